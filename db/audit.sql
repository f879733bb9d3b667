-- What differs from the deploy in the settings that reach the program's sessions, one line each; nothing when all is
-- as the deploy left it. The role may give itself defaults (ALTER ROLE korvel SET ...), which the deploy takes away:
-- any it holds is named. The database's are the deploy's own; the two that keep statements' values out of the log
-- may instead be the server's. Run by `korvel-db audit`.
WITH deployed (setting) AS (
    VALUES ('search_path=dbo'), ('timezone=Asia/Seoul'), ('log_parameter_max_length=0'),
           ('log_parameter_max_length_on_error=0')
), held AS (
    SELECT CASE WHEN s.setrole = 0 THEN 'database ' || quote_ident(d.datname)
                WHEN s.setdatabase = 0 THEN 'role ' || quote_ident(r.rolname)
                ELSE format('role %I in database %I', r.rolname, d.datname) END AS holder,
           s.setrole = 0 AS of_database, setting,
           lower(split_part(setting, '=', 1)) || substr(setting, strpos(setting, '=')) AS normal
    FROM pg_db_role_setting s
    LEFT JOIN pg_roles r ON r.oid = s.setrole
    LEFT JOIN pg_database d ON d.oid = s.setdatabase,
         unnest(s.setconfig) AS setting
    -- The role's own defaults in another database of the server do not reach this one's sessions.
    WHERE (s.setrole = 0 OR r.rolname = 'korvel') AND (s.setdatabase = 0 OR d.datname = current_database())
)
SELECT format('%s sets %s, which the deploy does not', holder, setting)
FROM held
WHERE NOT (of_database AND normal IN (SELECT setting FROM deployed))
UNION ALL
SELECT format('database %I lacks %s', current_database(), d.setting)
FROM deployed d
WHERE NOT EXISTS (SELECT FROM held h WHERE h.of_database AND h.normal = d.setting)
  AND NOT (d.setting LIKE 'log_parameter%'
           AND (SELECT reset_val FROM pg_settings WHERE name = split_part(d.setting, '=', 1)) = '0')
UNION ALL
SELECT format('the program''s role may call %s: the server''s superuser must run db/superuser.sql', f)
FROM unnest(ARRAY['lo_creat(integer)', 'lo_create(oid)', 'lo_from_bytea(oid, bytea)']) AS f
WHERE has_function_privilege('korvel', f, 'EXECUTE')
ORDER BY 1;
