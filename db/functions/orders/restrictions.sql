-- A company of the caller's reach restricts a rider of its call group, perhaps about an order that its desk holds or
-- towards a customer.

-- Restricts an order's rider for some days: 1 when he is restricted already, 0 when it was recorded.
CREATE FUNCTION bp_RiderStopDay(p_company integer, p_rider integer, p_order integer, p_days integer, p_reason text)
RETURNS integer
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_RequireReach(p_company);
    PERFORM fn_RequireGroupRider(p_rider);
    PERFORM fn_RequireOrder(p_order);
    PERFORM FROM tbRider WHERE RiderID = p_rider FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION '기사를 찾을 수 없습니다: %', p_rider;
    END IF;
    IF EXISTS (SELECT FROM tbRiderStop WHERE RiderID = p_rider AND CustomerID IS NULL AND ReleasedAt IS NULL
               AND WDate + make_interval(days => Days) > localtimestamp) THEN
        RETURN 1;
    END IF;
    INSERT INTO tbRiderStop (CoID, RiderID, OrderID, Days, Reason)
    VALUES (p_company, p_rider, nullif(p_order, 0), greatest(p_days, 0), p_reason);
    RETURN 0;
END $$;

-- Keeps a rider from this customer's orders until it is released.
CREATE FUNCTION bp_RiderStopDay(p_company integer, p_rider integer, p_order integer, p_days integer, p_reason text,
                                p_customer integer)
RETURNS integer
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_RequireReach(p_company);
    PERFORM fn_RequireGroupRider(p_rider);
    PERFORM fn_RequireOrder(p_order);
    -- The customer of that order, or one whom the reception takes calls for.
    IF NOT EXISTS (SELECT FROM tbOrder WHERE OrderID = p_order AND CustomerID = p_customer) THEN
        PERFORM fn_RequireReceptionCustomer(p_customer);
    END IF;
    PERFORM FROM tbCustomer WHERE CustomerID = p_customer FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION '고객을 찾을 수 없습니다: %', p_customer;
    END IF;
    PERFORM FROM tbRider WHERE RiderID = p_rider FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION '기사를 찾을 수 없습니다: %', p_rider;
    END IF;
    IF EXISTS (SELECT FROM tbRiderStop WHERE RiderID = p_rider AND CustomerID = p_customer AND ReleasedAt IS NULL) THEN
        RETURN 1;
    END IF;
    INSERT INTO tbRiderStop (CoID, RiderID, OrderID, CustomerID, Days, Reason)
    VALUES (p_company, p_rider, nullif(p_order, 0), p_customer, greatest(p_days, 0), p_reason);
    RETURN 0;
END $$;
