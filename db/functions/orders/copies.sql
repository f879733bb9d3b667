-- A copy is a new call with the same customer, places and fare. It starts as 접수 with no rider and unpaid: a copy
-- of a 재접 order is not 재접, and cancelling its card payment would refund the original order.
CREATE FUNCTION fn_CopyOrder(p_order integer, p_user text, p_keep_source boolean) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    copy tbOrder;
BEGIN
    SELECT * INTO copy FROM tbOrder WHERE OrderID = p_order;
    IF NOT FOUND THEN
        RAISE EXCEPTION '오더를 찾을 수 없습니다: %', p_order;
    END IF;
    INSERT INTO tbOrder (CoID, ChID, GroupID, InGroupID, UserID, TakenByCoID, SourceOrderID, State, Share, CallOption,
                         OrderOption, Gender, Cover, Pickup, Consign, StickShift, CustomerID, Phone, SafeNumber,
                         CustomerName, CustomerKind, CarName, UseCount, CancelCount, RegionCode, StartPlace,
                         StartLatitude, StartLongitude, Destination, DestinationDetail, DestLatitude, DestLongitude,
                         Remarks, PayKind, Fare, Fee, SecondAmount, CardFeePercent)
    VALUES (copy.CoID, copy.ChID, copy.GroupID, copy.InGroupID, p_user, copy.TakenByCoID,
            CASE WHEN p_keep_source THEN p_order END, 1, copy.Share, copy.CallOption, copy.OrderOption, copy.Gender,
            copy.Cover, copy.Pickup, copy.Consign, copy.StickShift, copy.CustomerID, copy.Phone, copy.SafeNumber,
            copy.CustomerName, copy.CustomerKind, copy.CarName, copy.UseCount, copy.CancelCount, copy.RegionCode,
            copy.StartPlace, copy.StartLatitude, copy.StartLongitude, copy.Destination, copy.DestinationDetail,
            copy.DestLatitude, copy.DestLongitude, copy.Remarks,
            CASE copy.PayKind WHEN 3 THEN 0 WHEN 6 THEN 5 ELSE copy.PayKind END, copy.Fare, copy.Fee,
            copy.SecondAmount, 0)
    RETURNING * INTO copy;
    INSERT INTO tbLogOrder (OrderID, OldState, NewState, UserID, Memo)
    VALUES (copy.OrderID, -1, 1, p_user, format('%s 복사', p_order));
    RETURN copy.OrderID;
END $$;

-- 신규 복사, of an order that the caller's desk holds; the copy names the signed-in user, whatever the desk passes.
CREATE FUNCTION bp_OrderDup(p_order integer, p_user text, p_memo text) RETURNS TABLE (OrderID integer)
LANGUAGE sql AS $$
    SELECT fn_RequireOrder(p_order);

    SELECT fn_CopyOrder(p_order, (fn_Caller()).UserID, false)
$$;

-- The copy after a 재접 or a 신규 접수, which remembers the order it replaces.
CREATE FUNCTION bp_OrderDupWithPOID(p_order integer, p_user text, p_memo text) RETURNS TABLE (OrderID integer)
LANGUAGE sql AS $$
    SELECT fn_RequireOrder(p_order);

    SELECT fn_CopyOrder(p_order, (fn_Caller()).UserID, true)
$$;
