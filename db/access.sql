-- What the program's role may do. Applied afresh by every deploy.

REVOKE ALL ON ALL TABLES IN SCHEMA dbo FROM korvel;
GRANT USAGE ON SCHEMA dbo TO korvel;
GRANT USAGE, CREATE ON SCHEMA senddata TO korvel;

-- It writes no code of its own, not even in the work tables' schema or for its session: a function that it made
-- could be run by one that runs with the owner's rights. (Only a superuser can take this from it; another deployer
-- is told so and goes on.)
REVOKE USAGE ON LANGUAGE sql, plpgsql FROM PUBLIC;
-- The extensions' functions are parts as well.
REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA dbo FROM PUBLIC;

-- It calls the procedures (bp_, br_, rp_, tp_, wgm_), which run with their owner's rights, as triggers (tg_) do.
-- Their parts (fn_) are closed to it.
DO $$
DECLARE
    f record;
BEGIN
    FOR f IN SELECT oid::regprocedure AS signature, proname FROM vwOwnFunctions LOOP
        EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC', f.signature);
        IF f.proname !~ '^fn_' THEN
            EXECUTE format('ALTER FUNCTION %s SECURITY DEFINER SET search_path = dbo, pg_temp', f.signature);
        END IF;
        IF f.proname ~ '^(bp|br|rp|tp|wgm)_' THEN
            EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO korvel', f.signature);
        END IF;
    END LOOP;
END $$;

-- Its plain statements.
GRANT SELECT ON tbVersion, tbCompany, tbCompanyGroup, tbInGroup, tbChild, tbCost, tbCostLocate, tbAddr, tbNotice,
    tbRider, tbCustomer, tbOrder, tbTongjang, tbSmscoin TO korvel;
GRANT INSERT ON tbLogRider, tbLogRiderBH, tbAddr TO korvel;
GRANT INSERT (tbID, tbKind, isPda, IsSend, CoID, GroupID) ON tbLog TO korvel;
GRANT UPDATE (Name, TelNum, Remark, AType, UserID) ON tbAddr TO korvel;

-- Its statements carry passwords and card data as parameters, so a server that logs statements logs none of their
-- values. Only a superuser can set this; another deployer is told so and goes on.
DO $$
BEGIN
    ALTER ROLE korvel SET log_parameter_max_length = 0;
    ALTER ROLE korvel SET log_parameter_max_length_on_error = 0;
EXCEPTION WHEN insufficient_privilege THEN
    RAISE WARNING 'Only a superuser can keep the values of the program''s statements out of the server''s log';
END $$;
