CREATE FUNCTION fn_Digits(p_text text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT regexp_replace(p_text, '\D', '', 'g')
$$;

-- A typed text as part of a LIKE pattern that matches only that text.
CREATE FUNCTION fn_LikeLiteral(p_text text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT regexp_replace(p_text, '([\\%_])', '\\\1', 'g')
$$;

-- When the running business day began: days run from 07:00 to 07:00.
CREATE FUNCTION fn_BusinessDayStart() RETURNS timestamp
LANGUAGE sql STABLE AS $$
    SELECT date_trunc('day', localtimestamp - interval '7 hours') + interval '7 hours'
$$;

-- bcrypt reads only the first 72 bytes of what it is given, so two passwords that share them would match each other.
-- It is given the password's SHA-256 in base64 instead: 44 bytes that depend on every byte of the password. Hashes
-- made so carry the prefix 'sha256+'; a hash from before has none and is checked as it was made, until the password
-- is next changed.
CREATE FUNCTION fn_PasswordDigest(p_password text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT encode(sha256(convert_to(p_password, 'UTF8')), 'base64')
$$;

CREATE FUNCTION fn_HashPassword(p_password text) RETURNS text
LANGUAGE sql AS $$
    SELECT 'sha256+' || crypto.crypt(fn_PasswordDigest(p_password), crypto.gen_salt('bf', 10))
$$;

CREATE FUNCTION fn_PasswordMatches(p_password text, p_hash text) RETURNS boolean
LANGUAGE sql AS $$
    SELECT CASE
        WHEN p_hash LIKE 'sha256+%' THEN crypto.crypt(fn_PasswordDigest(p_password), substr(p_hash, 8)) = substr(p_hash, 8)
        WHEN p_hash <> '' THEN crypto.crypt(p_password, p_hash) = p_hash
        ELSE false
    END
$$;
