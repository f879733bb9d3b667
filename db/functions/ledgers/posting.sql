-- A ledger row moves its balance, and nothing else can.

-- No single movement exceeds 100,000,000 won (or messages, or coins): a bigger one is a typing error or worse, and the
-- bound keeps every sum far from overflowing. KV413 is a refusal whose text the desk shows as it stands.
CREATE FUNCTION fn_CheckMovement(p_amount numeric) RETURNS void
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF abs(p_amount) > 100000000 THEN
        RAISE EXCEPTION '한 번에 100,000,000원을 넘는 금액은 처리할 수 없습니다.' USING ERRCODE = 'KV413';
    END IF;
END $$;

CREATE FUNCTION tg_PostRiderMoney() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_CheckMovement(NEW.Price);
    UPDATE tbRider SET MISU = MISU + NEW.Price WHERE RiderID = NEW.RiderID RETURNING MISU INTO STRICT NEW.Balance;
    NEW.NID := nextval('ledger_numbers');
    RETURN NEW;
END $$;

CREATE FUNCTION tg_PostCallMoney() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_CheckMovement(NEW.Amount);
    UPDATE tbCompany SET CallMoney = CallMoney + NEW.Amount WHERE CoID = NEW.CoID
    RETURNING CallMoney INTO STRICT NEW.Balance;
    NEW.NID := nextval('ledger_numbers');
    RETURN NEW;
END $$;

CREATE FUNCTION tg_PostSmsCredit() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_CheckMovement(NEW.coin);
    UPDATE tbCompany SET smsMoney = smsMoney + NEW.coin WHERE CoID = NEW.coid RETURNING smsMoney INTO STRICT NEW.SumCoin;
    NEW.nid := nextval('ledger_numbers');
    RETURN NEW;
END $$;

-- A customer's pay, coins and donations never go below nothing: KV402 refuses the movement that would take one there.
-- A balance left below nothing by an older program may still rise.
CREATE FUNCTION tg_PostCustomerMoney() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_CheckMovement(NEW.Amount);
    UPDATE tbCustomer
    SET CCash = CCash + CASE NEW.Kind WHEN 0 THEN NEW.Amount::bigint ELSE 0 END,
        zunoCoin = zunoCoin + CASE NEW.Kind WHEN 1 THEN NEW.Amount ELSE 0 END,
        donations = donations + CASE NEW.Kind WHEN 2 THEN NEW.Amount ELSE 0 END
    WHERE CustomerID = NEW.CustomerID
    RETURNING CASE NEW.Kind WHEN 0 THEN CCash WHEN 1 THEN zunoCoin ELSE donations END INTO STRICT NEW.Balance;
    IF NEW.Amount < 0 AND NEW.Balance < 0 THEN
        RAISE EXCEPTION '잔액이 부족합니다.' USING ERRCODE = 'KV402';
    END IF;
    NEW.NID := nextval('ledger_numbers');
    RETURN NEW;
END $$;

CREATE TRIGGER post BEFORE INSERT ON tbTongjang FOR EACH ROW EXECUTE FUNCTION tg_PostRiderMoney();
CREATE TRIGGER post BEFORE INSERT ON tbCallMoney FOR EACH ROW EXECUTE FUNCTION tg_PostCallMoney();
CREATE TRIGGER post BEFORE INSERT ON tbSmscoin FOR EACH ROW EXECUTE FUNCTION tg_PostSmsCredit();
CREATE TRIGGER post BEFORE INSERT ON tbCash FOR EACH ROW EXECUTE FUNCTION tg_PostCustomerMoney();

CREATE FUNCTION tg_RefuseMoneyChange() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION '%: money moves only by inserting a ledger row', TG_TABLE_NAME;
END $$;

CREATE TRIGGER unchangeable BEFORE UPDATE OR DELETE OR TRUNCATE ON tbTongjang EXECUTE FUNCTION tg_RefuseMoneyChange();
CREATE TRIGGER unchangeable BEFORE UPDATE OR DELETE OR TRUNCATE ON tbCallMoney EXECUTE FUNCTION tg_RefuseMoneyChange();
CREATE TRIGGER unchangeable BEFORE UPDATE OR DELETE OR TRUNCATE ON tbSmscoin EXECUTE FUNCTION tg_RefuseMoneyChange();
CREATE TRIGGER unchangeable BEFORE UPDATE OR DELETE OR TRUNCATE ON tbCash EXECUTE FUNCTION tg_RefuseMoneyChange();

CREATE TRIGGER ledger_only BEFORE UPDATE OF MISU ON tbRider
FOR EACH ROW WHEN (pg_trigger_depth() = 0) EXECUTE FUNCTION tg_RefuseMoneyChange();
CREATE TRIGGER ledger_only BEFORE UPDATE OF CallMoney, smsMoney ON tbCompany
FOR EACH ROW WHEN (pg_trigger_depth() = 0) EXECUTE FUNCTION tg_RefuseMoneyChange();
CREATE TRIGGER ledger_only BEFORE UPDATE OF CCash, zunoCoin, donations ON tbCustomer
FOR EACH ROW WHEN (pg_trigger_depth() = 0) EXECUTE FUNCTION tg_RefuseMoneyChange();

CREATE TRIGGER starts_at_zero BEFORE INSERT ON tbRider
FOR EACH ROW WHEN (NEW.MISU <> 0) EXECUTE FUNCTION tg_RefuseMoneyChange();
CREATE TRIGGER starts_at_zero BEFORE INSERT ON tbCompany
FOR EACH ROW WHEN (NEW.CallMoney <> 0 OR NEW.smsMoney <> 0) EXECUTE FUNCTION tg_RefuseMoneyChange();
CREATE TRIGGER starts_at_zero BEFORE INSERT ON tbCustomer
FOR EACH ROW WHEN (NEW.CCash <> 0 OR NEW.zunoCoin <> 0 OR NEW.donations <> 0) EXECUTE FUNCTION tg_RefuseMoneyChange();
