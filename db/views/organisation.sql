CREATE VIEW tbCompanyGroup AS
SELECT CoID, CoGroup, CenterID, CoInGroup FROM tbCompany;

-- Whose orders a company sees: its own, and those of every company that names it at its level.
CREATE VIEW vwCompanyReach AS
SELECT viewer.CoID AS ViewerID, seen.CoID
FROM tbCompany viewer
JOIN tbCompany seen ON viewer.CoID IN (seen.CoID, CASE viewer.OrgLevel
    WHEN 1 THEN seen.TopID
    WHEN 2 THEN seen.RoomID
    WHEN 3 THEN seen.CenterID
    WHEN 4 THEN seen.CoInGroup
    WHEN 5 THEN seen.ParentID
END);
