-- An order's changes, oldest first. A rider's cell shows his phone when hovered.
CREATE FUNCTION bp_SelectLogOrder(p_order integer)
RETURNS TABLE (ChangedAt text, OldState integer, NewState integer, OldRiderID integer, OldRiderNumber integer,
               OldRiderName text, OldRiderCoID integer, NewRiderID integer, NewRiderNumber integer,
               NewRiderName text, NewRiderCoID integer, UserID text, Memo text, OldRiderTip text, NewRiderTip text)
LANGUAGE sql STABLE AS $$
    SELECT to_char(l.WDate, 'YYYY-MM-DD HH24:MI:SS'), l.OldState, l.NewState,
           coalesce(l.OldRiderID, 0), coalesce(o.RNum, 0), coalesce(o.RName, ''), coalesce(o.RCoID, 0),
           coalesce(l.NewRiderID, 0), coalesce(n.RNum, 0), coalesce(n.RName, ''), coalesce(n.RCoID, 0),
           l.UserID, l.Memo, coalesce(o.RHPNum, ''), coalesce(n.RHPNum, '')
    FROM tbLogOrder l
    LEFT JOIN tbRider o ON o.RiderID = l.OldRiderID
    LEFT JOIN tbRider n ON n.RiderID = l.NewRiderID
    WHERE l.OrderID = p_order
    ORDER BY l.NID
$$;
