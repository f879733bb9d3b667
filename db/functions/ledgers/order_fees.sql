-- The fees that a company's settings charge for its orders, booked as an order moves (fn_RecordMove). The ledgers
-- hold what was booked for each order, so a reversal returns exactly that, whatever the settings say by then.

-- One amount between two companies' call money, in kind `p_kind`: the two rows are written in company id order, the
-- order in which companies are locked.
CREATE FUNCTION fn_MoveCallMoney(p_from integer, p_to integer, p_kind integer, p_amount integer, p_order integer,
                                 p_user text, p_memo text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    side record;
BEGIN
    FOR side IN
        SELECT * FROM (VALUES (p_from, p_to, -p_amount), (p_to, p_from, p_amount)) AS s (CoID, OtherCoID, Amount)
        ORDER BY 1
    LOOP
        INSERT INTO tbCallMoney (CoID, Kind, Amount, OtherCoID, OrderID, UserID, Memo)
        VALUES (side.CoID, p_kind, side.Amount, side.OtherCoID, p_order, p_user, p_memo);
    END LOOP;
END $$;

-- An order that reaches 종료 pays its centre the company's centre fee, and for an order marked 카바 its cover fee
-- too; one that leaves 종료 gets back what it paid. A company that is its own centre pays nobody. An order that a
-- rider gives back (재접) is logged in tbReorder; no setting gives a re-reception fee, so the row's amount is 0 and
-- no ledger moves. The first rider who comes to hold its copy is noted as the one who took it.
CREATE FUNCTION fn_BookOrderFees(p_old tbOrder, p_new tbOrder, p_user text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    company tbCompany;
    booked record;
BEGIN
    IF (p_old.State = 4) <> (p_new.State = 4) THEN
        SELECT * INTO STRICT company FROM tbCompany WHERE CoID = p_new.CoID;
    END IF;

    IF p_old.State = 4 AND p_new.State <> 4 THEN
        FOR booked IN
            SELECT CoID, Kind, sum(Amount)::integer AS Amount, min(OtherCoID) AS OtherCoID FROM tbCallMoney
            WHERE OrderID = p_new.OrderID AND Kind IN (3, 4)
            GROUP BY CoID, Kind HAVING sum(Amount) <> 0 ORDER BY CoID, Kind
        LOOP
            INSERT INTO tbCallMoney (CoID, Kind, Amount, OtherCoID, OrderID, UserID, Memo)
            VALUES (booked.CoID, booked.Kind, -booked.Amount, booked.OtherCoID, p_new.OrderID, p_user,
                    format('%s 취소', p_new.OrderID));
        END LOOP;
    ELSIF p_new.State = 4 AND p_old.State <> 4 AND company.CenterID <> company.CoID THEN
        IF company.CenterFee > 0 THEN
            PERFORM fn_MoveCallMoney(company.CoID, company.CenterID, 3, company.CenterFee, p_new.OrderID, p_user,
                                     format('%s 센타비', p_new.OrderID));
        END IF;
        IF company.CoverFee > 0 AND p_new.Cover = 1 THEN
            PERFORM fn_MoveCallMoney(company.CoID, company.CenterID, 4, company.CoverFee, p_new.OrderID, p_user,
                                     format('%s 카바비', p_new.OrderID));
        END IF;
    END IF;

    IF p_new.State = 7 AND p_old.State IN (2, 3, 4) AND p_new.RiderID IS NOT NULL THEN
        INSERT INTO tbReorder (OrderID, Kind, Amount, RiderID) VALUES (p_new.OrderID, 1, 0, p_new.RiderID);
    END IF;

    IF p_new.SourceOrderID IS NOT NULL AND fn_CommissionHolder(p_new.State, p_new.RiderID) IS NOT NULL
       AND fn_CommissionHolder(p_old.State, p_old.RiderID) IS NULL THEN
        UPDATE tbReorder SET TakerRiderID = p_new.RiderID, TakenAt = localtimestamp
        WHERE OrderID = p_new.SourceOrderID AND TakerRiderID IS NULL;
    END IF;
END $$;
