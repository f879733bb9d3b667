-- A company's ancestors follow from its parent's: each is the first company at or above it of that level or a higher one.
CREATE FUNCTION tg_DeriveAncestors() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    parent tbCompany;
BEGIN
    SELECT * INTO parent FROM tbCompany WHERE CoID = NEW.ParentID;
    IF parent.OrgLevel >= NEW.OrgLevel THEN
        RAISE EXCEPTION '상위회사는 더 높은 단계의 회사여야 합니다.';
    END IF;

    NEW.TopID := coalesce(parent.TopID, NEW.CoID);
    NEW.RoomID := coalesce(CASE WHEN NEW.OrgLevel > 2 THEN parent.RoomID END, NEW.CoID);
    NEW.CenterID := coalesce(CASE WHEN NEW.OrgLevel > 3 THEN parent.CenterID END, NEW.CoID);
    NEW.CoInGroup := coalesce(CASE WHEN NEW.OrgLevel > 4 THEN parent.CoInGroup END, NEW.CoID);
    NEW.DistrictID := CASE WHEN NEW.OrgLevel = 5 THEN NEW.CoID ELSE coalesce(parent.DistrictID, 0) END;
    RETURN NEW;
END $$;

CREATE TRIGGER derive_ancestors BEFORE INSERT OR UPDATE OF ParentID, OrgLevel ON tbCompany
FOR EACH ROW EXECUTE FUNCTION tg_DeriveAncestors();

CREATE FUNCTION tg_MoveDescendants() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE tbCompany SET ParentID = NEW.CoID WHERE ParentID = NEW.CoID;
    RETURN NULL;
END $$;

CREATE TRIGGER move_descendants AFTER UPDATE OF ParentID, OrgLevel ON tbCompany
FOR EACH ROW EXECUTE FUNCTION tg_MoveDescendants();
