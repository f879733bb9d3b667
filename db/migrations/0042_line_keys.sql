-- A call on a line opens the reception of the one company that holds the line, so within a call group a line key
-- belongs to one company at most. An office whose companies already share a line is told which, and gives each its
-- own before it migrates again: which of them should keep the line is its own decision.
DO $$
DECLARE
    v_shared text;
BEGIN
    SELECT string_agg(format('line %s in call group %s: companies %s', CtiNumber, CoGroup, companies), '; ')
    INTO v_shared
    FROM (SELECT CoGroup, CtiNumber, string_agg(CoID::text, ', ' ORDER BY CoID) AS companies
          FROM tbCompany WHERE CtiNumber <> '' GROUP BY CoGroup, CtiNumber HAVING count(*) > 1) shared;
    IF v_shared IS NOT NULL THEN
        RAISE EXCEPTION 'several companies hold one line key: %', v_shared
            USING HINT = 'Give each of these companies its own CTI number, then migrate again.';
    END IF;
END $$;
CREATE UNIQUE INDEX tbCompany_line_key ON tbCompany (CoGroup, CtiNumber) WHERE CtiNumber <> '';
