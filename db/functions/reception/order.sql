-- The reception window's order: saved in one call, loaded in one row.

-- Stores a new order (p_order 0) or updates one, with its history row; the change log follows from the table's
-- trigger. Answers the order's id, or -100 when a new order would take the company's call money below what must
-- stay. An edit leaves the state and the rider alone: they change only through the state commands, which compare
-- the state they were shown with the stored one. The order is taken by the signed-in user, for a company that his desk
-- takes calls for, in his call group: a new one with 콜 접수, an edit of one within his reach with 콜 접수 or 콜 수정,
-- and neither while his company may take no orders.
CREATE FUNCTION bp_order_in(
    p_company integer, p_order integer, p_state integer, p_share integer, p_call_option integer,
    p_customer integer, p_rider integer, p_fare integer, p_fee integer, p_use_count integer,
    p_reserve text, p_phone text, p_customer_name text, p_start text, p_destination text,
    p_remarks text, p_user text, p_group integer, p_in_group integer, p_customer_kind integer,
    p_car_name text, p_order_option integer, p_region integer, p_unused24 integer, p_cover integer,
    p_unused26 text, p_start_latitude integer, p_start_longitude integer, p_pay_kind integer, p_gender integer,
    p_cancel_count integer, p_source_order integer, p_destination_detail text, p_second_amount integer,
    p_stick integer, p_card_fee_percent integer, p_card_fee integer, p_dest_latitude integer,
    p_dest_longitude integer, p_consign integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReceptionCompany(p_company);
    v_company tbCompany%ROWTYPE;
    v_user tbUser%ROWTYPE;
    v_order integer;
    v_old_state smallint;
    v_reserve timestamp := p_reserve::timestamp;
BEGIN
    PERFORM fn_RequireCompanyTakesOrders(v_caller),
            fn_RequireOrderNaming(v_caller, p_company, p_user, p_group, p_in_group),
            CASE WHEN p_order = 0 THEN fn_RequireTakesCalls(v_caller) ELSE fn_RequireReception(v_caller) END,
            CASE WHEN p_order <> 0 THEN fn_RequireOrder(p_order) END,
            CASE WHEN p_customer > 0 THEN fn_RequireReceptionCustomer(v_caller, p_customer) END,
            CASE WHEN p_source_order > 0 THEN fn_RequireOrder(p_source_order) END;
    SELECT * INTO STRICT v_user FROM tbUser WHERE UserID = p_user;
    -- The amounts are what finishing the order moves: no more than one movement may carry.
    PERFORM fn_CheckMovement(greatest(abs(p_fare), abs(p_fee), abs(p_second_amount), abs(p_card_fee)));
    IF p_order = 0 THEN
        -- Taking an order moves no money; the balance is only a gate here, and a change in flight may pass it.
        SELECT * INTO STRICT v_company FROM tbCompany WHERE CoID = p_company;
        IF v_company.CallMoney < v_company.BaseCallMoney THEN
            RETURN -100;
        END IF;
        INSERT INTO tbOrder (CoID, ChID, GroupID, InGroupID, UserID, TakenByCoID, SourceOrderID, State, RiderID,
                             Share, CallOption, OrderOption, Gender, Cover, Consign, StickShift, CustomerID, Phone,
                             CustomerName, CustomerKind, CarName, UseCount, CancelCount, RegionCode, StartPlace,
                             StartLatitude, StartLongitude, Destination, DestinationDetail, DestLatitude,
                             DestLongitude, Remarks, PayKind, Fare, Fee, SecondAmount, CardFeePercent, CardFee,
                             ReserveTime)
        VALUES (p_company, v_user.ChID, p_group, CASE WHEN p_in_group > 0 THEN p_in_group ELSE v_company.CoInGroup END,
                p_user, v_user.CoID, nullif(p_source_order, 0), p_state, nullif(p_rider, 0), p_share, p_call_option,
                p_order_option, p_gender, p_cover, p_consign, p_stick, nullif(p_customer, 0), p_phone,
                p_customer_name, p_customer_kind, p_car_name, p_use_count, p_cancel_count, p_region, p_start,
                p_start_latitude, p_start_longitude, p_destination, p_destination_detail, p_dest_latitude,
                p_dest_longitude, p_remarks, p_pay_kind, p_fare, p_fee, p_second_amount, p_card_fee_percent,
                p_card_fee, v_reserve)
        RETURNING OrderID, -1 INTO v_order, v_old_state;
    ELSE
        UPDATE tbOrder o
        SET CoID = p_company, Share = p_share, CallOption = p_call_option, OrderOption = p_order_option,
            Gender = p_gender, Cover = p_cover, Consign = p_consign, StickShift = p_stick,
            CustomerID = nullif(p_customer, 0), Phone = p_phone, CustomerName = p_customer_name,
            CustomerKind = p_customer_kind, CarName = p_car_name, UseCount = p_use_count,
            CancelCount = p_cancel_count, RegionCode = p_region, StartPlace = p_start,
            StartLatitude = p_start_latitude, StartLongitude = p_start_longitude, Destination = p_destination,
            DestinationDetail = p_destination_detail, DestLatitude = p_dest_latitude,
            DestLongitude = p_dest_longitude, Remarks = p_remarks, PayKind = p_pay_kind, Fare = p_fare, Fee = p_fee,
            SecondAmount = p_second_amount, CardFeePercent = p_card_fee_percent, CardFee = p_card_fee,
            SourceOrderID = nullif(p_source_order, 0), FromApp = 0,
            ReserveTime = CASE WHEN o.State = 0 THEN v_reserve ELSE o.ReserveTime END
        WHERE OrderID = p_order
        RETURNING OrderID, State INTO v_order, v_old_state;
        IF v_order IS NULL THEN
            RAISE EXCEPTION 'order % does not exist', p_order USING ERRCODE = 'no_data_found';
        END IF;
    END IF;

    INSERT INTO tbLogOrder (OrderID, OldState, NewState, OldRiderID, NewRiderID, UserID, Memo)
    SELECT OrderID, v_old_state, State, RiderID, RiderID, p_user, CASE WHEN p_order = 0 THEN '접수' ELSE '수정' END
    FROM tbOrder WHERE OrderID = v_order;
    RETURN v_order;
END $$;

-- One order as the reception shows it for editing or copying. After the 36 columns that the window has always read
-- come the values that an edit must send back unchanged: the reservation time, the destination detail and the order
-- it was copied from.
CREATE FUNCTION bp_get_order_info1_by_id3(p_order integer)
RETURNS TABLE (Share integer, CallOption integer, RegionCode integer, ChildID integer, CoID integer, Fare integer,
               Fee integer, UsePoints integer, StartPlace text, Destination text, Remarks text, Cover integer,
               StartLatitude integer, StartLongitude integer, PayKind integer, Unused16 integer, RiderID integer,
               SecondAmount integer, State integer, RiderNumber integer, RiderName text, CancelCount integer,
               OrderTime timestamp, Gender integer, Phone text, Unused26 text, CardTID text, CardResult text,
               CardFeePercent integer, CardFee integer, StickShift integer, DestLatitude integer,
               DestLongitude integer, CustomerKind integer, CustomerID integer, Consign integer,
               ReserveTime timestamp, DestinationDetail text, SourceOrderID integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller(), fn_RequireOrder(p_order);
    SELECT o.Share, o.CallOption, o.RegionCode, coalesce(o.ChID, 0), o.CoID, o.Fare, o.Fee, 0, o.StartPlace,
           o.Destination, o.Remarks, o.Cover, o.StartLatitude, o.StartLongitude, o.PayKind, o.State,
           coalesce(o.RiderID, 0), o.SecondAmount, o.State, coalesce(r.RNum, 0), coalesce(r.RName, ''),
           o.CancelCount, o.OrderTime, o.Gender, o.Phone, '', o.CardTID, o.CardResult, o.CardFeePercent, o.CardFee,
           o.StickShift, o.DestLatitude, o.DestLongitude, o.CustomerKind, coalesce(o.CustomerID, 0), o.Consign,
           o.ReserveTime, o.DestinationDetail, coalesce(o.SourceOrderID, 0)
    FROM tbOrder o LEFT JOIN tbRider r USING (RiderID)
    WHERE o.OrderID = p_order
$$;


-- The card number and approval day of a payment, as the gateway recorded them.
CREATE FUNCTION bp_GetPaymentInfo(p_tid text) RETURNS TABLE (CardNumber text, AuthDate text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller(), fn_RequireOrder((SELECT OrderID FROM tbPayment WHERE TID = p_tid ORDER BY NID DESC LIMIT 1));
    SELECT CardNumber, to_char(WDate, 'YYMMDD') FROM tbPayment WHERE TID = p_tid ORDER BY NID DESC LIMIT 1
$$;

-- The order's latest payment answer; no row for an order never sent to the gateway.
CREATE FUNCTION bp_PaymentRenew(p_order integer) RETURNS TABLE (TID text, ResultCode text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller(), fn_RequireOrder(p_order);
    SELECT CardTID, CardResult FROM tbOrder WHERE OrderID = p_order AND CardResult <> ''
$$;

-- Records a gateway answer for the order. A cancel names no TID: it concerns the payment the order holds. Only a desk
-- whose company takes orders pays by card.
CREATE FUNCTION bp_SetPaymentResult(p_order integer, p_company integer, p_tid text, p_code text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_tid text;
BEGIN
    PERFORM fn_RequireOrder(p_order),
            fn_RequireCompanyTakesOrders(fn_RequireReception(fn_RequireReceptionCompany(p_company)));
    UPDATE tbOrder SET CardTID = coalesce(nullif(p_tid, ''), CardTID), CardResult = p_code
    WHERE OrderID = p_order AND CoID = p_company
    RETURNING CardTID INTO v_tid;
    IF v_tid IS NULL THEN
        RAISE EXCEPTION 'order % of company % does not exist', p_order, p_company USING ERRCODE = 'no_data_found';
    END IF;
    INSERT INTO tbPayment (OrderID, TID, ResultCode) VALUES (p_order, v_tid, p_code);
    RETURN 1;
END $$;

-- The reception's save as the desk retries it: `p_request` names the operator's save, and a retry with it answers the
-- order that the first try stored instead of storing another.
CREATE FUNCTION bp_order_in(
    p_company integer, p_order integer, p_state integer, p_share integer, p_call_option integer,
    p_customer integer, p_rider integer, p_fare integer, p_fee integer, p_use_count integer,
    p_reserve text, p_phone text, p_customer_name text, p_start text, p_destination text,
    p_remarks text, p_user text, p_group integer, p_in_group integer, p_customer_kind integer,
    p_car_name text, p_order_option integer, p_region integer, p_unused24 integer, p_cover integer,
    p_unused26 text, p_start_latitude integer, p_start_longitude integer, p_pay_kind integer, p_gender integer,
    p_cancel_count integer, p_source_order integer, p_destination_detail text, p_second_amount integer,
    p_stick integer, p_card_fee_percent integer, p_card_fee integer, p_dest_latitude integer,
    p_dest_longitude integer, p_consign integer, p_request text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_answer jsonb := fn_ClaimRequest(p_request, 'bp_order_in', row(
        p_company, p_order, p_state, p_share, p_call_option, p_customer, p_rider, p_fare, p_fee, p_use_count,
        p_reserve, p_phone, p_customer_name, p_start, p_destination, p_remarks, p_user, p_group, p_in_group,
        p_customer_kind, p_car_name, p_order_option, p_region, p_unused24, p_cover, p_unused26, p_start_latitude,
        p_start_longitude, p_pay_kind, p_gender, p_cancel_count, p_source_order, p_destination_detail,
        p_second_amount, p_stick, p_card_fee_percent, p_card_fee, p_dest_latitude, p_dest_longitude,
        p_consign)::text);
BEGIN
    IF v_answer IS NULL THEN
        v_answer := to_jsonb(bp_order_in(
            p_company, p_order, p_state, p_share, p_call_option, p_customer, p_rider, p_fare, p_fee, p_use_count,
            p_reserve, p_phone, p_customer_name, p_start, p_destination, p_remarks, p_user, p_group, p_in_group,
            p_customer_kind, p_car_name, p_order_option, p_region, p_unused24, p_cover, p_unused26,
            p_start_latitude, p_start_longitude, p_pay_kind, p_gender, p_cancel_count, p_source_order,
            p_destination_detail, p_second_amount, p_stick, p_card_fee_percent, p_card_fee, p_dest_latitude,
            p_dest_longitude, p_consign));
        PERFORM fn_AnswerRequest(p_request, 'bp_order_in', v_answer);
    END IF;
    RETURN v_answer::integer;
END $$;
