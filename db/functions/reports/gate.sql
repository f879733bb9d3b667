-- Whether the server may take a settlement search now: 0 free, 1 busy, 2 backlog.
-- Busy: 8 or more settlement searches logged within the last 10 seconds, by any desk of the server; each of them
-- reads a month of orders. Backlog: 500 or more change-log rows that no desk has numbered for over 5 seconds, which
-- means the desks' pollers are not keeping up, and a long read would put them further behind. A backlog answers
-- before busy, since it is the worse of the two.
CREATE FUNCTION br_ReportServerState() RETURNS integer
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_Caller();
    IF (SELECT count(*) FROM (SELECT FROM tbLog
                              WHERE LogID IS NULL AND WDate < localtimestamp - interval '5 seconds'
                              LIMIT 500) unnumbered) >= 500 THEN
        RETURN 2;
    END IF;
    IF (SELECT count(*) FROM (SELECT FROM tbLogSearch
                              WHERE WDate > localtimestamp - interval '10 seconds' AND Description LIKE '정산%'
                              LIMIT 8) recent) >= 8 THEN
        RETURN 1;
    END IF;
    RETURN 0;
END $$;

-- The period of a settlement search, yyyymmdd to yyyymmdd, both days included, refused when it runs backwards, as the
-- desk's search gate refuses it; each report adds its own limit on the length.
CREATE FUNCTION fn_ForwardPeriod(p_from text, p_to text) RETURNS daterange
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_from date := to_date(p_from, 'YYYYMMDD');
    v_to date := to_date(p_to, 'YYYYMMDD');
BEGIN
    IF v_from > v_to THEN
        RAISE EXCEPTION '시작일이 종료일보다 늦습니다. 기간을 확인하십시오.' USING ERRCODE = 'invalid_parameter_value';
    END IF;
    RETURN daterange(v_from, v_to, '[]');
END $$;

-- The period of a settlement report: forwards and at most a year, as no daily report reads more at once.
CREATE FUNCTION fn_SettlementPeriod(p_from text, p_to text) RETURNS daterange
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_period daterange := fn_ForwardPeriod(p_from, p_to);
BEGIN
    PERFORM fn_RequirePeriodWithinYear(lower(v_period), upper(v_period) - 1);
    RETURN v_period;
END $$;

-- The first and the last business day of a period as the orders' ODate holds them, yyyymmdd.
CREATE FUNCTION fn_FirstODate(p_period daterange) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT to_char(lower(p_period), 'YYYYMMDD')::integer
$$;

CREATE FUNCTION fn_LastODate(p_period daterange) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT to_char(upper(p_period) - 1, 'YYYYMMDD')::integer
$$;
