-- What only the server's superuser can take from the program's role, in the office's database: the creation of large
-- objects, with which it could store data without limit although it writes no table. Run once after the database is
-- created or restored (docs/office.md); `korvel-db audit` says when it is missing.
REVOKE EXECUTE ON FUNCTION lo_creat(integer), lo_create(oid), lo_import(text), lo_import(text, oid),
    lo_from_bytea(oid, bytea) FROM PUBLIC;
