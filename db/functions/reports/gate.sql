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
