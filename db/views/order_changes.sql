-- The history of orders as the history lists show it: each change with the riders before and after. A rider's tip is
-- his phone, shown when his cell is hovered.
CREATE VIEW vwOrderChanges AS
SELECT l.NID, l.OrderID, l.WDate,
       to_char(l.WDate, 'YYYY-MM-DD HH24:MI:SS') AS ChangedAt, l.OldState, l.NewState,
       coalesce(l.OldRiderID, 0) AS OldRiderID, coalesce(o.RNum, 0) AS OldRiderNumber,
       coalesce(o.RName, '') AS OldRiderName, coalesce(o.RCoID, 0) AS OldRiderCoID,
       coalesce(l.NewRiderID, 0) AS NewRiderID, coalesce(n.RNum, 0) AS NewRiderNumber,
       coalesce(n.RName, '') AS NewRiderName, coalesce(n.RCoID, 0) AS NewRiderCoID,
       l.UserID, l.Memo, coalesce(o.RHPNum, '') AS OldRiderTip, coalesce(n.RHPNum, '') AS NewRiderTip
FROM tbLogOrder l
LEFT JOIN tbRider o ON o.RiderID = l.OldRiderID
LEFT JOIN tbRider n ON n.RiderID = l.NewRiderID;
