-- A user works only on a PC that an entry of tbAuthNew authorises for him (State 1). He asks for it from the sign-in
-- window: the request sends a one-time number to the mobile phone of his in-group's administrator, who passes it on
-- by telephone; or an administrator authorises the entry from his list.

CREATE FUNCTION fn_SignInFailures() RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT 5
$$;

-- Both how long the wrong passwords are counted and how long the login is then locked.
CREATE FUNCTION fn_SignInLockTime() RETURNS interval
LANGUAGE sql IMMUTABLE AS $$
    SELECT interval '10 minutes'
$$;

-- The number of the user whom the login id and password name; 0 for an unknown or retired user or a wrong password;
-- -2 while the login is locked, without looking at the password, so that a locked login tells nobody whether a
-- password was right. Every password typed at a sign-in window passes here.
CREATE FUNCTION fn_CheckPassword(p_user text, p_password text) RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_user_no integer;
    v_guard tbSignInGuard;
BEGIN
    SELECT * INTO v_guard FROM tbSignInGuard WHERE UserID = p_user FOR UPDATE;
    IF v_guard.LockedUntil > localtimestamp THEN
        RETURN -2;
    END IF;
    SELECT UserNo INTO v_user_no
    FROM tbUser
    WHERE UserID = p_user AND Retired = 0 AND fn_PasswordMatches(p_password, PasswordHash);
    IF FOUND THEN
        DELETE FROM tbSignInGuard WHERE UserID = p_user;
        RETURN v_user_no;
    END IF;
    -- An id that no user has is counted and locked alike, so that the answers tell nobody which ids exist. What a
    -- run of wrong passwords leaves goes once its count and its lock are over, so typing at random keeps no rows.
    DELETE FROM tbSignInGuard
    WHERE coalesce(LockedUntil, localtimestamp - fn_SignInLockTime()) <= localtimestamp
      AND coalesce(FirstFailedAt, localtimestamp - fn_SignInLockTime()) <= localtimestamp - fn_SignInLockTime();
    INSERT INTO tbSignInGuard AS g (UserID, Failures, FirstFailedAt) VALUES (p_user, 1, localtimestamp)
    ON CONFLICT (UserID) DO UPDATE
    SET Failures = CASE WHEN g.FirstFailedAt > localtimestamp - fn_SignInLockTime() THEN g.Failures + 1 ELSE 1 END,
        FirstFailedAt = CASE WHEN g.FirstFailedAt > localtimestamp - fn_SignInLockTime() THEN g.FirstFailedAt
                             ELSE localtimestamp END;
    UPDATE tbSignInGuard
    SET LockedUntil = localtimestamp + fn_SignInLockTime(), Failures = 0, FirstFailedAt = NULL
    WHERE UserID = p_user AND Failures >= fn_SignInFailures();
    RETURN 0;
END $$;

-- The sign-in. Result: the user number of a user who may work on this PC; 0 for an unknown, retired or wrongly typed
-- user; -1 when this PC is not authorised for him; -2 while the login is locked after too many wrong passwords.
-- SessionToken: the token of the session it opened, which binds the desk's connections (bp_BindSession); '' unless
-- signed in.
CREATE FUNCTION bp_LoginAuthLevel2(p_user text, p_password text, p_serial text, p_pc_name text)
RETURNS TABLE (Result integer, SessionToken text)
LANGUAGE plpgsql AS $$
DECLARE
    v_user_no integer := fn_CheckPassword(p_user, p_password);
BEGIN
    IF v_user_no <= 0 THEN
        RETURN QUERY SELECT v_user_no, '';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT FROM tbAuthNew
                   WHERE UserID = p_user AND HddSerial = p_serial AND PcName = p_pc_name AND State = 1) THEN
        RETURN QUERY SELECT -1, '';
        RETURN;
    END IF;
    RETURN QUERY SELECT v_user_no, fn_OpenSession(v_user_no);
END $$;

-- Six random digits.
CREATE FUNCTION fn_NewAuthNumber() RETURNS text
LANGUAGE sql VOLATILE AS $$
    SELECT lpad(((('x' || encode(crypto.gen_random_bytes(4), 'hex'))::bit(32)::bigint) % 1000000)::text, 6, '0')
$$;

CREATE FUNCTION fn_AuthNumberLifetime() RETURNS interval
LANGUAGE sql IMMUTABLE AS $$
    SELECT interval '30 minutes'
$$;

CREATE FUNCTION fn_AuthNumberTries() RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT 5
$$;

-- The entries that an administrator manages: his company's, his in-group's, and at a centre the whole centre's.
CREATE FUNCTION fn_ManagesAuthOf(p_caller tpCaller, p_company integer) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT FROM tbCompany c
                   WHERE c.CoID = p_company
                     AND (c.CoID = p_caller.CoID OR c.CoInGroup = p_caller.CoID
                          OR (p_caller.CoID = p_caller.CenterID AND c.CenterID = p_caller.CoID)))
$$;

-- Those of the signed-in administrator, whatever company and centre the desk names. p_view: 0 all, 1 authorised only,
-- 2 not authorised only.
CREATE FUNCTION bp_SelectAuth(p_company integer, p_centre integer, p_view integer)
RETURNS TABLE (NID integer, CoID integer, UserID text, bAdmin integer, PcName text, HddSerial text, State integer,
               ATime text, memo text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
BEGIN
    RETURN QUERY
    SELECT a.NID, a.CoID, a.UserID, a.bAdmin::integer, a.PcName, a.HddSerial, a.State::integer,
           to_char(a.ATime, 'YYYY-MM-DD HH24:MI:SS'), a.memo
    FROM tbAuthNew a
    WHERE fn_ManagesAuthOf(v_caller, a.CoID)
      AND (p_view = 0 OR (p_view = 1) = (a.State = 1))
    ORDER BY a.ATime DESC, a.NID DESC;
END $$;

-- A request to authorise this PC for a user. 0: the number went to the administrator; 1: this PC is authorised for him
-- already; 3: no such user, or a wrong password; 5: his in-group has no administrator mobile number; 6: the login is
-- locked after too many wrong passwords.
CREATE FUNCTION bp_LoginAuthReq2(p_user text, p_password text, p_serial text, p_pc_name text, p_phone text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_user tbUser;
    v_master text;
    v_reply text;
    v_number text := fn_NewAuthNumber();
    v_text text;
    v_message integer;
    v_user_no integer := fn_CheckPassword(p_user, p_password);
BEGIN
    IF v_user_no = -2 THEN
        RETURN 6;
    END IF;
    SELECT * INTO v_user FROM tbUser WHERE UserNo = v_user_no;
    IF NOT FOUND THEN
        RETURN 3;
    END IF;
    IF EXISTS (SELECT FROM tbAuthNew
               WHERE UserID = p_user AND HddSerial = p_serial AND PcName = p_pc_name AND State = 1) THEN
        RETURN 1;
    END IF;
    SELECT fn_Digits(g.MasterHp), fn_Digits(c.CoTel) INTO v_master, v_reply
    FROM tbCompany c LEFT JOIN tbInGroup g ON g.InGroupID = c.CoInGroup
    WHERE c.CoID = v_user.CoID;
    IF coalesce(v_master, '') = '' THEN
        RETURN 5;
    END IF;

    INSERT INTO tbAuthNew AS a (CoID, UserID, bAdmin, PcName, HddSerial, Phone, NumberHash, NumberExpires)
    VALUES (v_user.CoID, p_user, (v_user.UserClass = 0)::integer, p_pc_name, p_serial, fn_Digits(p_phone),
            crypto.crypt(v_number, crypto.gen_salt('bf', 6)), localtimestamp + fn_AuthNumberLifetime())
    ON CONFLICT (UserID, HddSerial, PcName) DO UPDATE
    SET CoID = excluded.CoID, bAdmin = excluded.bAdmin, Phone = excluded.Phone, NumberHash = excluded.NumberHash,
        NumberExpires = excluded.NumberExpires, ATime = localtimestamp,
        -- Asking again while a number is valid gives no fresh tries; only one that has run out does.
        NumberTries = CASE WHEN a.NumberExpires > localtimestamp THEN a.NumberTries ELSE 0 END;

    v_text := format('[PC 인증요청] 아이디 %s, PC %s, 연락처 %s. 인증번호 %s (30분간 유효)',
                     p_user, p_pc_name, fn_Digits(p_phone), v_number);
    INSERT INTO tbSmsMsg (CoID, RETTEL, Msg, USERID, TotalSend)
    VALUES (v_user.CoID, v_reply, v_text, p_user, 1)
    RETURNING MID INTO v_message;
    INSERT INTO tbSmsQueue (MID, Phone, ReplyTel, Msg) VALUES (v_message, v_master, v_reply, v_text);
    RETURN 0;
END $$;

-- The number that the administrator passed on. 0: this PC is authorised for the user; 2: there is no request, or its
-- number has expired or been tried too often; 3: no such user, or a wrong password; 4: a wrong number; 6: the login
-- is locked after too many wrong passwords.
CREATE FUNCTION bp_LoginAuthNumIn2(p_user text, p_password text, p_serial text, p_pc_name text, p_number text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_entry tbAuthNew;
    v_user_no integer := fn_CheckPassword(p_user, p_password);
BEGIN
    IF v_user_no = -2 THEN
        RETURN 6;
    END IF;
    IF v_user_no = 0 THEN
        RETURN 3;
    END IF;
    SELECT * INTO v_entry FROM tbAuthNew
    WHERE UserID = p_user AND HddSerial = p_serial AND PcName = p_pc_name
    FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RETURN 2;
    END IF;
    IF v_entry.State = 1 THEN
        RETURN 0;
    END IF;
    IF v_entry.NumberHash IS NULL OR v_entry.NumberExpires < localtimestamp
       OR v_entry.NumberTries >= fn_AuthNumberTries() THEN
        RETURN 2;
    END IF;
    -- An empty number never matches.
    IF p_number = '' OR crypto.crypt(p_number, v_entry.NumberHash) <> v_entry.NumberHash THEN
        UPDATE tbAuthNew SET NumberTries = NumberTries + 1 WHERE NID = v_entry.NID;
        RETURN 4;
    END IF;
    UPDATE tbAuthNew SET State = 1, NumberHash = NULL, NumberExpires = NULL, NumberTries = 0 WHERE NID = v_entry.NID;
    RETURN 0;
END $$;
