-- pgcrypto's functions move to a schema of their own that the program's role cannot see. Installed by an owner that
-- is no superuser, they belong to the server's superuser, so the owner could not take their EXECUTE right from the
-- role; outside dbo the role cannot name them at all. Nothing stored depends on them: only function bodies call them,
-- and every deploy makes those again.
DROP EXTENSION pgcrypto;
CREATE SCHEMA crypto;
CREATE EXTENSION pgcrypto SCHEMA crypto;
