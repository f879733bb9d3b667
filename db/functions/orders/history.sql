-- The changes of an order that the caller's desk holds, oldest first. A rider's cell shows his phone when hovered.
CREATE FUNCTION bp_SelectLogOrder(p_order integer)
RETURNS TABLE (ChangedAt text, OldState integer, NewState integer, OldRiderID integer, OldRiderNumber integer,
               OldRiderName text, OldRiderCoID integer, NewRiderID integer, NewRiderNumber integer,
               NewRiderName text, NewRiderCoID integer, UserID text, Memo text, OldRiderTip text, NewRiderTip text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireOrder(p_order);

    SELECT ChangedAt, OldState, NewState, OldRiderID, OldRiderNumber, OldRiderName, OldRiderCoID, NewRiderID,
           NewRiderNumber, NewRiderName, NewRiderCoID, UserID, Memo, OldRiderTip, NewRiderTip
    FROM vwOrderChanges
    WHERE OrderID = p_order
    ORDER BY NID
$$;
