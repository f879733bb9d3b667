-- Triggers write the change log, so no procedure can forget to, and neither can a rider's terminal or an app.
-- The kinds are those of ChangeLogKind in src/core/ChangeLog.h.

-- With company 0 the row reaches every call group.
CREATE FUNCTION fn_LogChange(p_kind integer, p_company integer, p_target integer) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO tbLog (tbKind, CoID, tbID) VALUES (p_kind, p_company, p_target);
END $$;

CREATE FUNCTION tg_LogOrder() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF coalesce(NEW.RiderID, OLD.RiderID) IS NULL AND coalesce(OLD.CoID = NEW.CoID, true) THEN
        INSERT INTO tbLog (tbKind, CoID, tbID) VALUES (0, coalesce(NEW.CoID, OLD.CoID), coalesce(NEW.OrderID, OLD.OrderID));
        RETURN NULL;
    END IF;

    -- Once for each call group that sees the order, or saw it until now.
    INSERT INTO tbLog (tbKind, CoID, tbID)
    SELECT DISTINCT ON (CoGroup) 0, CoID, coalesce(NEW.OrderID, OLD.OrderID)
    FROM tbCompany
    WHERE CoID = ANY (ARRAY[NEW.CoID, OLD.CoID] || ARRAY(SELECT RCoID FROM tbRider WHERE RiderID IN (NEW.RiderID, OLD.RiderID)))
    ORDER BY CoGroup, CoID <> NEW.CoID;

    -- The riders pane shows each rider's orders in hand and his destination.
    IF (NEW.RiderID, NEW.State, NEW.Destination) IS DISTINCT FROM (OLD.RiderID, OLD.State, OLD.Destination) THEN
        PERFORM fn_LogChange(2, RCoID, RiderID) FROM tbRider WHERE RiderID IN (NEW.RiderID, OLD.RiderID);
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER log_change AFTER INSERT OR UPDATE OR DELETE ON tbOrder FOR EACH ROW EXECUTE FUNCTION tg_LogOrder();

CREATE FUNCTION tg_LogRider() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF (NEW.RCoID, NEW.RIsOut) IS DISTINCT FROM (OLD.RCoID, OLD.RIsOut) THEN
        PERFORM fn_LogChange(17, NEW.RCoID, NEW.RiderID);
    ELSIF (NEW.RNum, NEW.RName, NEW.RHPNum, NEW.RDress, NEW.MISU) <> (OLD.RNum, OLD.RName, OLD.RHPNum, OLD.RDress, OLD.MISU) THEN
        PERFORM fn_LogChange(2, NEW.RCoID, NEW.RiderID);
    END IF;
    IF NEW.AtWork <> OLD.AtWork THEN
        PERFORM fn_LogChange(CASE NEW.AtWork WHEN 1 THEN 12 ELSE 13 END, NEW.RCoID, NEW.RiderID);
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER log_change AFTER INSERT OR UPDATE OF RCoID, RIsOut, RNum, RName, RHPNum, RDress, MISU, AtWork ON tbRider
FOR EACH ROW EXECUTE FUNCTION tg_LogRider();

CREATE FUNCTION tg_LogCompany() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    -- A balance moves only through its ledger, and then nothing else of the row does.
    -- The row carries the new balance where it fits; a desk reads the balance afresh in any case.
    IF NEW.CallMoney <> OLD.CallMoney THEN
        PERFORM fn_LogChange(14, NEW.CoID, greatest(least(NEW.CallMoney, 2147483647), -2147483648)::integer);
    ELSIF NEW.smsMoney <> OLD.smsMoney THEN
        PERFORM fn_LogChange(15, NEW.CoID, greatest(least(NEW.smsMoney, 2147483647), -2147483648)::integer);
    ELSIF NEW IS DISTINCT FROM OLD THEN
        PERFORM fn_LogChange(4, 0, NEW.CoInGroup);
    END IF;
    RETURN NULL;
END $$;

CREATE TRIGGER log_change AFTER INSERT OR UPDATE ON tbCompany FOR EACH ROW EXECUTE FUNCTION tg_LogCompany();

-- For the tables that desks reload whole; the argument is the kind.
CREATE FUNCTION tg_LogTable() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_LogChange(TG_ARGV[0]::integer, 0, 0);
    RETURN NULL;
END $$;

CREATE TRIGGER log_change AFTER INSERT OR UPDATE OR DELETE ON tbCost EXECUTE FUNCTION tg_LogTable(6);
CREATE TRIGGER log_change AFTER INSERT OR UPDATE OR DELETE ON tbCostLocate EXECUTE FUNCTION tg_LogTable(9);
CREATE TRIGGER log_change AFTER INSERT OR UPDATE OR DELETE ON tbAddr EXECUTE FUNCTION tg_LogTable(10);

CREATE FUNCTION tg_LogNotice() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_LogChange(11, 0, NEW.MID);
    RETURN NULL;
END $$;

CREATE TRIGGER log_change AFTER INSERT ON tbNotice FOR EACH ROW EXECUTE FUNCTION tg_LogNotice();

CREATE FUNCTION tg_LogVersion() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_LogChange(7, 0, NEW.Version);
    RETURN NULL;
END $$;

CREATE TRIGGER log_change AFTER UPDATE OF Version ON tbVersion FOR EACH ROW EXECUTE FUNCTION tg_LogVersion();
