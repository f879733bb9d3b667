-- Customers' registered cards. The gateway's billing-key page stores a card; the desk lists, edits and deletes them.
-- Cards are paid and kept from the reception, so each needs what the reception's card button needs: a customer or
-- company that the desk takes calls for, and the right to take or edit calls.

-- The card of that id, refused unless the reception may reach its customer; a card that does not exist is not.
CREATE FUNCTION fn_RequireCard(p_card integer) RETURNS void
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReception();
BEGIN
    PERFORM fn_RequireReceptionCustomer(v_caller, CustomerID) FROM tbCard WHERE CardID = p_card;
END $$;

-- The company's merchant keys at the card gateway, and the buyer e-mail sent for a card that has none. Only a desk
-- whose company takes orders pays by card.
CREATE FUNCTION bp_GetComCardInfo(p_company integer)
RETURNS TABLE (MerchantID text, EncodeKey text, BuyerEmail text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireCompanyTakesOrders(fn_RequireReception(fn_RequireReceptionCompany(p_company)));
    SELECT MID, EncodeKey, BuyerEmail FROM tbCardMerchant WHERE CoID = p_company
$$;

CREATE FUNCTION bp_SearchCardInfo(p_customer integer)
RETURNS TABLE (BuyerName text, BuyerTel text, BuyerEmail text, CardKind text, Issuer text, RegisteredOn text,
               CardNumber text, BillingKey text, CardID integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReceptionCustomer(fn_RequireReception(), p_customer);
    SELECT BuyerName, BuyerTel, BuyerEmail, CardKind, Issuer, to_char(WDate, 'YYYY-MM-DD'), CardNumber, BillingKey,
           CardID
    FROM tbCard WHERE CustomerID = p_customer
    ORDER BY CardID
$$;

-- Each answers the number of cards changed.
CREATE FUNCTION bp_DelCard(p_card integer) RETURNS integer
LANGUAGE sql AS $$
    SELECT fn_RequireCard(p_card);
    WITH changed AS (DELETE FROM tbCard WHERE CardID = p_card RETURNING 1)
    SELECT count(*)::integer FROM changed
$$;

CREATE FUNCTION bp_SetCardTel(p_card integer, p_tel text) RETURNS integer
LANGUAGE sql AS $$
    SELECT fn_RequireCard(p_card);
    WITH changed AS (UPDATE tbCard SET BuyerTel = p_tel WHERE CardID = p_card RETURNING 1)
    SELECT count(*)::integer FROM changed
$$;

CREATE FUNCTION bp_SetCardEMail(p_card integer, p_email text) RETURNS integer
LANGUAGE sql AS $$
    SELECT fn_RequireCard(p_card);
    WITH changed AS (UPDATE tbCard SET BuyerEmail = p_email WHERE CardID = p_card RETURNING 1)
    SELECT count(*)::integer FROM changed
$$;

-- The card payment's form of the answer record: the order names its company.
CREATE FUNCTION bp_SetPaymentResult(p_order integer, p_tid text, p_code text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    company integer;
BEGIN
    PERFORM fn_Caller(), fn_RequireOrder(p_order);
    SELECT CoID INTO company FROM tbOrder WHERE OrderID = p_order;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'order % does not exist', p_order USING ERRCODE = 'no_data_found';
    END IF;
    RETURN bp_SetPaymentResult(p_order, company, p_tid, p_code);
END $$;
