-- What the program's role may do. Applied afresh by every deploy.

REVOKE ALL ON ALL TABLES IN SCHEMA dbo FROM korvel;
GRANT USAGE ON SCHEMA dbo TO korvel;

-- It creates nothing anywhere: a function, view or policy that it made could be run by one that runs with the owner's
-- rights. So it may create in no schema (the SMS work tables are made by procedures) and has no temporary schema,
-- and pgcrypto's functions lie in a schema it cannot see.
REVOKE ALL ON SCHEMA senddata, crypto FROM PUBLIC, korvel;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
DO $$
BEGIN
    EXECUTE format('REVOKE TEMPORARY ON DATABASE %I FROM PUBLIC', current_database());
END $$;
-- Nor may it use the languages, where the deployer is a superuser, who alone can take that from it. With another
-- deployer what is above keeps it from creating code.
DO $$
BEGIN
    IF (SELECT rolsuper FROM pg_roles WHERE rolname = current_user) THEN
        REVOKE USAGE ON LANGUAGE sql, plpgsql FROM PUBLIC;
    END IF;
END $$;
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

-- Its plain reads: the version check, which runs before the sign-in, and of the companies the columns that every desk
-- may know of any company (the names on shared orders, the telephone, the cancel reasons); nothing of money, accounts
-- or owners.
GRANT SELECT ON tbVersion TO korvel;
GRANT SELECT (CoID, CoName, CoArea, CoTel, Cancel1, Cancel2, Cancel3, Cancel4, Cancel5, Cancel6, Cancel7, Cancel8,
              Cancel9) ON tbCompany TO korvel;

-- The change log is written by the business functions' triggers alone: a row that the role wrote could pause or stop
-- every desk's poller.

-- Its statements carry passwords and card data as parameters, so a server that logs statements logs none of their
-- values. The role may give itself defaults and take them away (ALTER ROLE korvel SET, RESET ALL), so these are the
-- database's, which only the owner changes (and the desk sets log_parameter_max_length_on_error as it connects, since
-- the role may also give itself another): the owner may set them once the server's superuser has let it
-- (docs/office.md); otherwise the deploy says so and goes on, and the server's own settings must do it. Whatever
-- defaults the role gave itself go: a desk sets what it depends on as it connects, and `korvel-db audit` names any
-- default that differs from these.
DO $$
BEGIN
    ALTER ROLE korvel RESET ALL;
    EXECUTE format('ALTER ROLE korvel IN DATABASE %I RESET ALL', current_database());
    EXECUTE format('ALTER DATABASE %I SET log_parameter_max_length = 0', current_database());
    EXECUTE format('ALTER DATABASE %I SET log_parameter_max_length_on_error = 0', current_database());
EXCEPTION WHEN insufficient_privilege THEN
    IF current_setting('log_parameter_max_length') <> '0'
       OR current_setting('log_parameter_max_length_on_error') <> '0' THEN
        RAISE WARNING 'The owner may not keep the values of the program''s statements out of the server''s log: a '
            'superuser must GRANT SET ON PARAMETER log_parameter_max_length, log_parameter_max_length_on_error to '
            'it, or set both to 0 in postgresql.conf';
    END IF;
END $$;

-- Large objects would let the role store data without limit although it writes no table. Only the server's superuser
-- can take them from it (db/superuser.sql), as a deployer that is one does here.
DO $$
BEGIN
    IF (SELECT rolsuper FROM pg_roles WHERE rolname = current_user) THEN
        REVOKE EXECUTE ON FUNCTION lo_creat(integer), lo_create(oid), lo_import(text), lo_import(text, oid),
            lo_from_bytea(oid, bytea) FROM PUBLIC;
    END IF;
END $$;
