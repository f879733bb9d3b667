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

CREATE FUNCTION fn_HashPassword(p_password text) RETURNS text
LANGUAGE sql AS $$
    SELECT crypt(p_password, gen_salt('bf', 10))
$$;

CREATE FUNCTION fn_PasswordMatches(p_password text, p_hash text) RETURNS boolean
LANGUAGE sql AS $$
    SELECT CASE WHEN p_hash <> '' THEN crypt(p_password, p_hash) = p_hash ELSE false END
$$;
