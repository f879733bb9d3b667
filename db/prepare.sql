-- The start of every deploy: makes what the migrations stand on, and drops what db/views and db/functions define.

SET client_min_messages = warning;
SET search_path = dbo;
SET timezone = 'Asia/Seoul';
-- Functions may call each other in any order of files; the tests check every body.
SET check_function_bodies = off;

CREATE SCHEMA IF NOT EXISTS dbo;
CREATE TABLE IF NOT EXISTS tbMigration (
    Name       text PRIMARY KEY,
    AppliedAt  timestamp NOT NULL DEFAULT localtimestamp
);
LOCK tbMigration;

CREATE OR REPLACE VIEW vwOwnFunctions AS
SELECT p.oid, p.proname, p.prolang, p.prorettype
FROM pg_proc p
WHERE p.pronamespace = 'dbo'::regnamespace
  AND NOT EXISTS (SELECT FROM pg_depend d WHERE d.classid = 'pg_proc'::regclass AND d.objid = p.oid AND d.deptype = 'e');

DO $$
DECLARE
    statement text;
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'korvel') THEN
        CREATE ROLE korvel LOGIN;
    END IF;
    EXECUTE format('ALTER DATABASE %I SET search_path = dbo', current_database());
    EXECUTE format('ALTER DATABASE %I SET timezone = ''Asia/Seoul''', current_database());

    FOREACH statement IN ARRAY ARRAY(
        SELECT format('DROP FUNCTION IF EXISTS %s CASCADE', oid::regprocedure) FROM vwOwnFunctions
        UNION ALL
        SELECT format('DROP VIEW IF EXISTS %I CASCADE', viewname) FROM pg_views
        WHERE schemaname = 'dbo' AND viewname <> 'vwownfunctions'
        UNION ALL
        SELECT format('DROP TYPE IF EXISTS %I CASCADE', t.typname) FROM pg_type t
        JOIN pg_class c ON c.oid = t.typrelid AND c.relkind = 'c'
        WHERE t.typnamespace = 'dbo'::regnamespace AND t.typname LIKE 'tp%')
    LOOP
        EXECUTE statement;
    END LOOP;
END $$;
