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

-- The particle that follows a word as its topic: 은 after a closing consonant, 는 after a vowel.
CREATE FUNCTION fn_TopicParticle(p_word text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN ascii(right(p_word, 1)) NOT BETWEEN 44032 AND 55203 THEN '은(는)'
                WHEN (ascii(right(p_word, 1)) - 44032) % 28 = 0 THEN '는' ELSE '은' END
$$;

-- Refuses a text longer than `p_width` characters before it is written, naming its field as the desk does:
-- `PERFORM fn_RequireWidths(80, '고객명', p_name, '차량', p_car);`. The tables' own width checks would refuse it too,
-- but their message shows the whole row, which may hold a resident number, and a long text can fail on an index first.
CREATE FUNCTION fn_RequireWidths(p_width integer, VARIADIC p_fields text[]) RETURNS void
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    FOR i IN 1 .. coalesce(array_length(p_fields, 1), 0) / 2 LOOP
        IF char_length(p_fields[2 * i]) > p_width THEN
            RAISE USING ERRCODE = 'string_data_right_truncation',
                MESSAGE = format('%s%s 최대 %s자까지 입력할 수 있습니다.', p_fields[2 * i - 1],
                                 fn_TopicParticle(p_fields[2 * i - 1]), p_width);
        END IF;
    END LOOP;
END $$;
