-- A company's dividend settings: for one region, the share of a fare's profit that each of eleven parties receives,
-- in won (unit 0) or percent (unit 1). The top company keeps them, and its records choose one; bp_SearchDividendData
-- lists them.

-- The caller, when the company is his own and keeps the dividend settings of its tree.
CREATE FUNCTION fn_RequireDividendKeeper(p_company integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireOwnCompany(p_company);
BEGIN
    IF v_caller.CoID <> v_caller.TopID THEN
        PERFORM fn_RefuseCall(format('company %s keeps no dividend settings', p_company));
    END IF;
    RETURN v_caller;
END $$;

-- Adds a setting (id 0) or changes one of the company's, the shares in the order 회사, 센터, 본사, 찍기, 본사, 지부,
-- 지사, 고객 본인, 1촌, VIP, 기부금, each value then unit. Answers the setting's id, 0 for an id that is not the
-- company's. The shares are stored as given: no calculation of money reads them.
CREATE FUNCTION bp_SaveDividend(
    p_company integer, p_dividend integer, p_region text,
    p_value1 integer, p_unit1 integer, p_value2 integer, p_unit2 integer, p_value3 integer, p_unit3 integer,
    p_value4 integer, p_unit4 integer, p_value5 integer, p_unit5 integer, p_value6 integer, p_unit6 integer,
    p_value7 integer, p_unit7 integer, p_value8 integer, p_unit8 integer, p_value9 integer, p_unit9 integer,
    p_value10 integer, p_unit10 integer, p_value11 integer, p_unit11 integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireDividendKeeper(p_company);
    v_values integer[] := ARRAY[p_value1, p_value2, p_value3, p_value4, p_value5, p_value6, p_value7, p_value8,
                                p_value9, p_value10, p_value11];
    v_units integer[] := ARRAY[p_unit1, p_unit2, p_unit3, p_unit4, p_unit5, p_unit6, p_unit7, p_unit8, p_unit9,
                               p_unit10, p_unit11];
    v_id integer;
BEGIN
    PERFORM fn_RequireWidths(80, '지역', p_region);
    FOR i IN 1 .. 11 LOOP
        IF v_units[i] IS NULL OR v_units[i] NOT IN (0, 1) THEN
            RAISE EXCEPTION 'a share''s unit is 0 or 1, not %', v_units[i] USING ERRCODE = '22023';
        ELSIF v_values[i] IS NULL THEN
            RAISE EXCEPTION 'share % has no value', i USING ERRCODE = '22023';
        END IF;
    END LOOP;
    IF p_dividend = 0 THEN
        INSERT INTO tbDividend (CoID, Region, Shares, Units)
        VALUES (v_caller.CoID, coalesce(p_region, ''), v_values, v_units::smallint[])
        RETURNING DividendID INTO v_id;
    ELSE
        UPDATE tbDividend SET Region = coalesce(p_region, ''), Shares = v_values, Units = v_units::smallint[]
        WHERE DividendID = p_dividend AND CoID = v_caller.CoID
        RETURNING DividendID INTO v_id;
    END IF;
    RETURN coalesce(v_id, 0);
END $$;

-- Deletes a setting of the company; the records that chose it then choose none. Answers 1, or 0 when the company has
-- no such setting.
CREATE FUNCTION bp_DelDividend(p_company integer, p_dividend integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireDividendKeeper(p_company);
BEGIN
    DELETE FROM tbDividend WHERE DividendID = p_dividend AND CoID = v_caller.CoID;
    RETURN CASE WHEN FOUND THEN 1 ELSE 0 END;
END $$;
