-- A rider's resident number as his change history shows it: the birth date, the rest masked; nothing when unknown.
CREATE FUNCTION fn_MaskedJumin(p_jumin text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_jumin <> '' THEN left(p_jumin, 6) || '-*******' END
$$;

-- The new resident number of a change, masked; marked as changed when only its masked part differs, so such a change
-- still writes a row of the history.
CREATE FUNCTION fn_MaskedJuminChange(p_old text, p_new text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT fn_MaskedJumin(p_new)
           || CASE WHEN p_new <> p_old AND left(p_new, 6) = left(p_old, 6) THEN ' (변경)' ELSE '' END
$$;
