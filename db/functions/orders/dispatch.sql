-- The riders that a desk may dispatch or restrict: those of its call group, which shares its riders, and those of
-- its reach. A missing rider is no refusal: the procedure answers for it as it always has.
CREATE FUNCTION fn_RequireGroupRider(p_rider integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF EXISTS (SELECT FROM tbRider r JOIN tbCompany c ON c.CoID = r.RCoID
               WHERE r.RiderID = p_rider
                 AND c.CoGroup <> (SELECT CoGroup FROM tbCompany WHERE CoID = v_caller.CoID)
                 AND NOT fn_CallerReaches(v_caller, r.RCoID)) THEN
        PERFORM fn_RefuseCall(NULL);
    END IF;
    RETURN v_caller;
END $$;

-- Riders of the caller's call group, which shares its riders, by number or by a part of the name, for a dispatch by
-- hand.
CREATE FUNCTION bp_SearchRiderForOrder1(p_group integer, p_in_group integer, p_company integer, p_number integer,
                                        p_name text)
RETURNS TABLE (RiderID integer, CompanyName text, RiderName text, Latitude integer, Longitude integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireCallGroup(p_group), fn_RequireReach(p_company);

    SELECT r.RiderID, c.CoName, r.RName, r.Latitude, r.Longitude
    FROM tbRider r
    JOIN tbCompany c ON c.CoID = r.RCoID
    WHERE c.CoGroup = p_group AND r.RIsOut = 0
      AND (CASE WHEN p_number <> 0 THEN r.RNum = p_number
                ELSE p_name <> '' AND r.RName LIKE '%' || fn_LikeLiteral(p_name) || '%' END)
    ORDER BY c.CoID <> p_company, r.RNum
    LIMIT 200
$$;

-- The dispatched order's places and customer, as an SMS to its rider on the order company's credit, which only a
-- desk that reaches that company may spend.
CREATE FUNCTION bp_SmsOrderToRider(p_order integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    o record;
    message integer;
BEGIN
    PERFORM fn_Caller();
    SELECT od.OrderID, od.CoID, od.StartPlace, od.Destination, od.Phone, od.CustomerName, coalesce(r.RHPNum, '') AS RHPNum,
           c.CoTel
    INTO o
    FROM tbOrder od
    LEFT JOIN tbRider r ON r.RiderID = od.RiderID
    JOIN tbCompany c ON c.CoID = od.CoID
    WHERE od.OrderID = p_order;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    PERFORM fn_RequireReach(o.CoID);
    IF fn_Digits(o.RHPNum) = '' THEN
        RETURN 0;
    END IF;
    INSERT INTO tbSmsMsg (CoID, RETTEL, Msg, TotalSend, Cost)
    VALUES (o.CoID, fn_Digits(o.CoTel), format('[배차] %s → %s %s %s', o.StartPlace, o.Destination, o.CustomerName, o.Phone),
            1, 1)
    RETURNING MID INTO message;
    INSERT INTO tbSmsQueue (MID, Phone, ReplyTel, Msg)
    SELECT MID, fn_Digits(o.RHPNum), RETTEL, Msg FROM tbSmsMsg WHERE MID = message;
    INSERT INTO tbSmscoin (coid, coin, memo) VALUES (o.CoID, -1, format('배차 문자 %s', p_order));
    RETURN message;
END $$;

-- The rider's text as the desk retries it: a retry with the same `p_request` answers the first sending's id and sends
-- and charges nothing more.
CREATE FUNCTION bp_SmsOrderToRider(p_order integer, p_request text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_answer jsonb := fn_ClaimRequest(p_request, 'bp_SmsOrderToRider', row(p_order)::text);
BEGIN
    IF v_answer IS NULL THEN
        v_answer := to_jsonb(bp_SmsOrderToRider(p_order));
        PERFORM fn_AnswerRequest(p_request, 'bp_SmsOrderToRider', v_answer);
    END IF;
    RETURN v_answer::integer;
END $$;
