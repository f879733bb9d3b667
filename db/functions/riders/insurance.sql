-- Riders' insurance. A call group keeps one insurance password, stored as a hash; a session that gives it may work
-- the insurance screen (its list, a rider's record, premiums), for the riders of its call group. The rider screen's
-- insurance entries (the inquiry, the insurer's results, a request) need no password, as that screen asks for none.
-- The insurer writes tbBohumRequest; nothing here writes it.

CREATE FUNCTION fn_CallerGroup(p_caller tpCaller) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CoGroup FROM tbCompany WHERE CoID = p_caller.CoID
$$;

-- The rider's company, when the rider belongs to the caller's call group, which keeps its riders' insurance together;
-- NULL for no such rider, KV403 for one of another group.
CREATE FUNCTION fn_RequireInsuranceRider(p_caller tpCaller, p_rider integer) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_rider record;
BEGIN
    SELECT r.RCoID, c.CoGroup INTO v_rider FROM tbRider r JOIN tbCompany c ON c.CoID = r.RCoID WHERE r.RiderID = p_rider;
    IF FOUND AND v_rider.CoGroup IS DISTINCT FROM fn_CallerGroup(p_caller) THEN
        PERFORM fn_RefuseCall(format('rider %s is not of the caller''s call group', p_rider));
    END IF;
    RETURN v_rider.RCoID;
END $$;

-- The rider's company, for the rider screen's insurance entries: the rider must be of the caller's call group and of a
-- company whose riders the rider screen lists for him (his reach, widened by his company's rider scope). NULL for no
-- such rider, KV403 for one outside.
CREATE FUNCTION fn_RequireListedInsuranceRider(p_caller tpCaller, p_rider integer) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_company integer := fn_RequireInsuranceRider(p_caller, p_rider);
BEGIN
    IF v_company IS NOT NULL AND NOT v_company = ANY (fn_RiderListCompanies(p_caller)) THEN
        PERFORM fn_RefuseCall(format('rider %s is not among the riders the caller''s company manages', p_rider));
    END IF;
    RETURN v_company;
END $$;

-- Whether the caller's session has given his call group's insurance password.
CREATE FUNCTION fn_PassedInsuranceGate(p_caller tpCaller) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT FROM tbBohumPassed
                   WHERE SessionID = p_caller.SessionID AND GroupID = fn_CallerGroup(p_caller))
$$;

-- The caller, once his session has given his call group's insurance password.
CREATE FUNCTION fn_RequireInsuranceGate() RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF NOT fn_PassedInsuranceGate(v_caller) THEN
        PERFORM fn_RefuseCall('the insurance password was not given in this session');
    END IF;
    RETURN v_caller;
END $$;

CREATE FUNCTION fn_BohumPassFailures() RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT 5
$$;

-- How long wrong passwords are counted, and how long the gate then stays shut for that user.
CREATE FUNCTION fn_BohumPassLockTime() RETURNS interval
LANGUAGE sql IMMUTABLE AS $$
    SELECT interval '10 minutes'
$$;

-- Whether the password is the call group's: 1 yes, 0 no (also when the group has none), -2 while the caller is
-- locked out after too many wrong ones, without looking at the password. Every wrong one is counted.
CREATE FUNCTION fn_CheckBohumPass(p_caller tpCaller, p_group integer, p_password text) RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_guard tbBohumPassGuard;
BEGIN
    SELECT * INTO v_guard FROM tbBohumPassGuard WHERE UserNo = p_caller.UserNo AND GroupID = p_group FOR UPDATE;
    IF v_guard.LockedUntil > localtimestamp THEN
        RETURN -2;
    END IF;
    IF coalesce(p_password, '') <> ''
       AND EXISTS (SELECT FROM tbBohumPass WHERE GroupID = p_group AND fn_PasswordMatches(p_password, PWD)) THEN
        DELETE FROM tbBohumPassGuard WHERE UserNo = p_caller.UserNo AND GroupID = p_group;
        RETURN 1;
    END IF;
    INSERT INTO tbBohumPassGuard AS g (UserNo, GroupID, Failures, FirstFailedAt)
    VALUES (p_caller.UserNo, p_group, 1, localtimestamp)
    ON CONFLICT (UserNo, GroupID) DO UPDATE
    SET Failures = CASE WHEN g.FirstFailedAt > localtimestamp - fn_BohumPassLockTime() THEN g.Failures + 1 ELSE 1 END,
        FirstFailedAt = CASE WHEN g.FirstFailedAt > localtimestamp - fn_BohumPassLockTime() THEN g.FirstFailedAt
                             ELSE localtimestamp END,
        LockedUntil = NULL;
    UPDATE tbBohumPassGuard
    SET LockedUntil = localtimestamp + fn_BohumPassLockTime(), Failures = 0, FirstFailedAt = NULL
    WHERE UserNo = p_caller.UserNo AND GroupID = p_group AND Failures >= fn_BohumPassFailures();
    RETURN 0;
END $$;

-- 1 when the call group has an insurance password, 0 when it has none yet. The password itself never leaves.
CREATE FUNCTION bp_BohumPass(p_group integer) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireCallGroup(p_group);
BEGIN
    RETURN CASE WHEN EXISTS (SELECT FROM tbBohumPass WHERE GroupID = p_group) THEN 1 ELSE 0 END;
END $$;

-- The gate of the insurance screen: as fn_CheckBohumPass answers. A right password opens the screen's calls to this
-- session.
CREATE FUNCTION bp_BohumPassCheck(p_group integer, p_password text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireCallGroup(p_group);
    v_answer integer := fn_CheckBohumPass(v_caller, p_group, p_password);
BEGIN
    IF v_answer = 1 THEN
        INSERT INTO tbBohumPassed (SessionID, GroupID) VALUES (v_caller.SessionID, p_group)
        ON CONFLICT (SessionID) DO UPDATE SET GroupID = EXCLUDED.GroupID, PassedAt = localtimestamp;
    END IF;
    RETURN v_answer;
END $$;

-- Sets the call group's insurance password, for a company's administrator alone, checking in this order: 0 when the
-- group has one and the old password typed is not it; -2 while he is locked out; -3 for a new one shorter than four
-- characters; -4 when the confirmation differs from it; 1 when set. The first password of a group needs no old one.
-- A new password closes the gate again to every other session that passed with the old one.
CREATE FUNCTION bp_BohumPassChange(p_group integer, p_old text, p_new text, p_confirm text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireCallGroup(fn_RequireAdministrator(), p_group);
    v_answer integer;
BEGIN
    PERFORM fn_RequireWidths(80, '신규비밀번호', p_new);
    PERFORM GroupID FROM tbBohumPass WHERE GroupID = p_group FOR UPDATE;
    IF FOUND THEN
        v_answer := fn_CheckBohumPass(v_caller, p_group, p_old);
        IF v_answer <> 1 THEN
            RETURN v_answer;
        END IF;
    END IF;
    IF length(coalesce(p_new, '')) < 4 THEN
        RETURN -3;
    END IF;
    IF p_new IS DISTINCT FROM p_confirm THEN
        RETURN -4;
    END IF;
    INSERT INTO tbBohumPass (GroupID, PWD) VALUES (p_group, fn_HashPassword(p_new))
    ON CONFLICT (GroupID) DO UPDATE SET PWD = EXCLUDED.PWD;
    DELETE FROM tbBohumPassed WHERE GroupID = p_group AND SessionID <> v_caller.SessionID;
    RETURN 1;
END $$;

-- The insurance screen's list: the riders of the call group, narrowed by in-group (0 all), working state (0 working,
-- 1 restricted, 2 left, 3 all), kind (0 all, else the stored kind + 1), insured (0 all, 1 no, 2 yes) and number (0 all).
-- The resident number comes as its first six characters only.
CREATE FUNCTION bp_RiderSelectBohumGroupKind(p_group integer, p_in_group integer, p_state integer, p_kind integer,
                                             p_insured integer, p_number integer)
RETURNS TABLE (RiderID integer, InGroupName text, CoName text, RName text, RNum smallint, RIsStop smallint,
               RJoinDate timestamp, Jumin text, RRicence text, Balance bigint, bBohum smallint, BohumKind integer,
               RBohum text, BohumMemo text, CompanyMemo text, BohumStart timestamp, BohumNext timestamp,
               BohumOur integer, BohumPremium integer, BohumRegistered smallint, BohumConsent smallint,
               BohumInquiry text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireCallGroup(fn_RequireInsuranceGate(), p_group);
BEGIN
    RETURN QUERY
    SELECT r.RiderID, coalesce(g.CoName, ''), c.CoName, r.RName, r.RNum, r.RIsStop::smallint, r.RJoinDate, left(r.Jumin, 6),
           r.RRicence, r.MISU, r.bBohum::smallint, r.BohumKind::integer, r.RBohum, r.BohumMemo, r.RMemo, r.BohumStart,
           r.BohumNext, r.BohumOur, r.BohumPremium, r.BohumRegistered::smallint, r.BohumConsent::smallint,
           coalesce(to_char(r.BohumInquiry, 'YYYY-MM-DD HH24:MI:SS'), '')
    FROM tbRider r
    JOIN tbCompany c ON c.CoID = r.RCoID
    LEFT JOIN tbCompany g ON g.CoID = c.CoInGroup
    WHERE c.CoGroup = p_group
      AND (p_in_group = 0 OR c.CoInGroup = p_in_group)
      AND CASE p_state WHEN 0 THEN r.RIsOut = 0 AND r.RIsStop = 0
                       WHEN 1 THEN r.RIsOut = 0 AND r.RIsStop = 1
                       WHEN 2 THEN r.RIsOut = 1
                       ELSE true END
      AND (p_kind = 0 OR r.BohumKind = p_kind - 1)
      AND CASE p_insured WHEN 1 THEN r.bBohum = 0 WHEN 2 THEN r.bBohum = 1 ELSE true END
      AND (p_number = 0 OR r.RNum = p_number)
    ORDER BY c.CoID, r.RNum, r.RiderID;
END $$;

-- One rider's insurance record, with his whole resident number: no row for a rider that does not exist.
CREATE FUNCTION bp_BohumRider(p_rider integer)
RETURNS TABLE (CoName text, RName text, RNum smallint, RPdaNum text, RHPNum text, Jumin text, RRicence text,
               Balance bigint, bBohum smallint, BohumOur integer, BohumKind integer, BohumStart timestamp,
               BohumNext timestamp, RBohum text, BohumMemo text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireInsuranceGate();
BEGIN
    PERFORM fn_RequireInsuranceRider(v_caller, p_rider);
    RETURN QUERY
    SELECT c.CoName, r.RName, r.RNum, r.RPdaNum, r.RHPNum, r.Jumin, r.RRicence, r.MISU, r.bBohum::smallint, r.BohumOur,
           r.BohumKind::integer, r.BohumStart, r.BohumNext, r.RBohum, r.BohumMemo
    FROM tbRider r JOIN tbCompany c ON c.CoID = r.RCoID
    WHERE r.RiderID = p_rider;
END $$;

-- A line of the rider's insurance log, by the caller at the PC of his sign-in.
CREATE FUNCTION fn_LogBohum(p_caller tpCaller, p_rider integer, p_memo text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_pc record;
BEGIN
    SELECT * INTO v_pc FROM fn_CallerPc(p_caller);
    INSERT INTO tbLogRiderBH (CoID, RiderID, WorkType, UserID, PcName, HddSerial, Memo)
    VALUES (0, p_rider, 11, p_caller.UserID, coalesce(v_pc.PcName, ''), coalesce(v_pc.HddSerial, ''), p_memo);
END $$;

-- Saves a rider's insurance record and logs it, the values written in and no single quote among them. 1 when saved,
-- 0 for a rider that does not exist. Insured and side are 0 or 1, the kind a position of tbBohumKind or 0 (미정).
CREATE FUNCTION bp_BohumRiderSave(p_rider integer, p_insured integer, p_side integer, p_kind integer, p_start date,
                                  p_end date, p_policy text, p_memo text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireInsuranceGate();
BEGIN
    PERFORM fn_RequireInsuranceRider(v_caller, p_rider);
    PERFORM fn_RequireWidths(80, '증권번호', p_policy);
    PERFORM fn_RequireWidths(1000, '보험메모', p_memo);
    IF p_insured NOT IN (0, 1) OR p_side NOT IN (0, 1)
       OR (p_kind <> 0 AND NOT EXISTS (SELECT FROM tbBohumKind WHERE BohumKind = p_kind))
       OR p_start IS NULL OR p_end IS NULL THEN
        RAISE EXCEPTION '보험 정보가 올바르지 않습니다.' USING ERRCODE = 'invalid_parameter_value';
    END IF;
    UPDATE tbRider
    SET bBohum = p_insured, BohumOur = p_side, BohumKind = p_kind, RBohum = coalesce(p_policy, ''),
        BohumMemo = coalesce(p_memo, ''), BohumStart = p_start, BohumNext = p_end
    WHERE RiderID = p_rider;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    PERFORM fn_LogBohum(v_caller, p_rider,
                        replace(format('Update tbRider Set bBohum = %s, BohumOur = %s, BohumKind = %s, RBohum = %s, '
                                       'BohumMemo = %s, BohumStart = %s, BohumNext = %s where RiderID = %s',
                                       p_insured, p_side, p_kind, p_policy, p_memo, to_char(p_start, 'YYYY-MM-DD'),
                                       to_char(p_end, 'YYYY-MM-DD'), p_rider), '''', ''));
    RETURN 1;
END $$;

-- Corrects the rider's name (field 1), resident number (2: thirteen digits, a dash allowed after the sixth, as the
-- black list and the registration match riders by it) or licence number (3) at once; nothing is logged. 1 when
-- corrected, 0 for a rider that does not exist.
CREATE FUNCTION bp_BohumRiderCorrect(p_rider integer, p_field integer, p_value text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireInsuranceGate();
    v_value text := btrim(coalesce(p_value, ''));
BEGIN
    PERFORM fn_RequireInsuranceRider(v_caller, p_rider);
    CASE p_field
    WHEN 1 THEN
        PERFORM fn_RequireWidths(80, '이름', v_value);
        UPDATE tbRider SET RName = v_value WHERE RiderID = p_rider;
    WHEN 2 THEN
        IF v_value !~ '^[0-9]{6}-?[0-9]{7}$' THEN
            RAISE EXCEPTION '주민번호는 13자리 숫자로 입력하십시오.' USING ERRCODE = 'KV413';
        END IF;
        UPDATE tbRider SET Jumin = v_value WHERE RiderID = p_rider;
    WHEN 3 THEN
        PERFORM fn_RequireWidths(80, '면허번호', v_value);
        UPDATE tbRider SET RRicence = v_value WHERE RiderID = p_rider;
    ELSE
        RAISE EXCEPTION 'unknown field %', p_field USING ERRCODE = 'invalid_parameter_value';
    END CASE;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    RETURN 1;
END $$;

-- Pays an insurance premium out of the rider's credit: one 보험료 row of his ledger, under his lock, so that two desks
-- cannot both spend the same credit; an amount of 0 is booked as it stands. Result 1 with the new balance; -1 for an
-- amount below 0, which would credit him; -2 when his credit
-- is short (with the balance as it stands); -3 for a rider that does not exist.
CREATE FUNCTION bp_BohumMoneyIn(p_rider integer, p_amount integer, p_memo text)
RETURNS TABLE (Result integer, Balance bigint)
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireInsuranceGate();
    v_rider record;
    v_balance bigint;
BEGIN
    PERFORM fn_RequireInsuranceRider(v_caller, p_rider);
    PERFORM fn_RequireWidths(1000, '메모', p_memo);
    SELECT r.RCoID, r.MISU INTO v_rider FROM tbRider r WHERE r.RiderID = p_rider FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RETURN QUERY SELECT -3, 0::bigint;
        RETURN;
    END IF;
    IF coalesce(p_amount, 0) < 0 THEN
        RETURN QUERY SELECT -1, v_rider.MISU;
        RETURN;
    END IF;
    IF p_amount > v_rider.MISU THEN
        RETURN QUERY SELECT -2, v_rider.MISU;
        RETURN;
    END IF;
    INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID, Remark, tCode)
    VALUES (p_rider, 3 /* 보험료 */, -p_amount, v_rider.RCoID, '[보험관리]', coalesce(p_memo, ''), '보험료')
    RETURNING tbTongjang.Balance INTO v_balance;
    RETURN QUERY SELECT 1, v_balance;
END $$;

-- The premiums that riders of the call group paid from the first day up to, not including, the last; newest first.
-- The amount comes as paid, above 0.
CREATE FUNCTION bp_BohumMoney(p_group integer, p_from date, p_to date)
RETURNS TABLE (NID bigint, PaidAt text, InGroupName text, CoName text, RName text, RNum integer, Amount integer,
               Remark text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireCallGroup(fn_RequireInsuranceGate(), p_group);
BEGIN
    RETURN QUERY
    SELECT t.NID, to_char(t.tDate, 'YYYY-MM-DD HH24:MI'), coalesce(g.CoName, ''), c.CoName, r.RName, r.RNum::integer,
           -t.Price, t.Remark
    FROM tbTongjang t
    JOIN tbRider r ON r.RiderID = t.RiderID
    JOIN tbCompany c ON c.CoID = r.RCoID
    LEFT JOIN tbCompany g ON g.CoID = c.CoInGroup
    WHERE t.Type = 3 AND c.CoGroup = p_group AND t.tDate >= p_from AND t.tDate < p_to
    ORDER BY t.NID DESC;
END $$;

-- What the database knows of a rider's insurance at the insurer: registered, consent, the last inquiry and the
-- insurer's latest answers, newest first. No row for a rider that does not exist. The rider screen asks it of the
-- riders it lists; a session past the insurance password asks it of any rider of its call group, as that screen lists.
CREATE FUNCTION bp_BohumSearchRider(p_rider integer)
RETURNS TABLE (BohumRegistered smallint, BohumConsent smallint, BohumInquiry text, InsuranceText text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF fn_PassedInsuranceGate(v_caller) THEN
        PERFORM fn_RequireInsuranceRider(v_caller, p_rider);
    ELSE
        PERFORM fn_RequireListedInsuranceRider(v_caller, p_rider);
    END IF;
    RETURN QUERY
    SELECT r.BohumRegistered::smallint, r.BohumConsent::smallint, coalesce(to_char(r.BohumInquiry, 'YYYY-MM-DD HH24:MI:SS'), ''),
           coalesce((SELECT string_agg(format('%s %s %s: %s', to_char(q.RequestedAt, 'YYYY-MM-DD'),
                                              CASE q.Cover WHEN 1 THEN '대리' ELSE '탁송' END,
                                              CASE q.Stage WHEN 0 THEN '가입설계' ELSE '기명' END, q.Result),
                                       E'\r\n' ORDER BY q.NID DESC)
                     FROM (SELECT * FROM tbBohumRequest WHERE tbBohumRequest.RiderID = p_rider
                           ORDER BY tbBohumRequest.NID DESC LIMIT 20) q), '')
    FROM tbRider r
    WHERE r.RiderID = p_rider;
END $$;

-- The insurer's answers about the call group's riders that the rider screen lists for the caller, for one cover (1 대리, 2 탁송): the underwriting consents, and
-- the registrations with their cancellations. Newest first.
CREATE FUNCTION fn_BohumRequests(p_cover integer, p_stage integer)
RETURNS TABLE (RiderID integer, RNum integer, RName text, RPdaNum text, RequestedOn text, ReviewedOn text,
               StartsOn text, EndsOn text, UserID text, Result text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_companies integer[] := fn_RiderListCompanies(v_caller);
BEGIN
    RETURN QUERY
    SELECT q.RiderID, r.RNum::integer, r.RName, r.RPdaNum, to_char(q.RequestedAt, 'YYYY-MM-DD'),
           coalesce(to_char(q.ReviewedAt, 'YYYY-MM-DD'), ''), coalesce(to_char(q.StartsOn, 'YYYY-MM-DD'), ''),
           coalesce(to_char(q.EndsOn, 'YYYY-MM-DD'), ''), q.UserID, q.Result
    FROM tbBohumRequest q
    JOIN tbRider r ON r.RiderID = q.RiderID
    JOIN tbCompany c ON c.CoID = r.RCoID
    WHERE q.Cover = p_cover AND q.Stage = p_stage AND c.CoGroup = fn_CallerGroup(v_caller)
      AND r.RCoID = ANY (v_companies)
    ORDER BY q.NID DESC;
END $$;

CREATE FUNCTION bp_SelectUnderwriting(p_cover integer)
RETURNS TABLE (RiderID integer, RNum integer, RName text, RPdaNum text, RequestedOn text, ReviewedOn text,
               UserID text, Result text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT q.RiderID, q.RNum, q.RName, q.RPdaNum, q.RequestedOn, q.ReviewedOn, q.UserID, q.Result
    FROM fn_BohumRequests(p_cover, 0) q
$$;

CREATE FUNCTION bp_SelectRegister(p_cover integer)
RETURNS TABLE (RiderID integer, RNum integer, RName text, RPdaNum text, RequestedOn text, ReviewedOn text,
               StartsOn text, EndsOn text, Result text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT q.RiderID, q.RNum, q.RName, q.RPdaNum, q.RequestedOn, q.ReviewedOn, q.StartsOn, q.EndsOn, q.Result
    FROM fn_BohumRequests(p_cover, 1) q
$$;

-- Puts an uninsured rider forward for insurance, in the signed-in user's name whatever the desk sends: 1 when put
-- forward, 0 when he is insured already or waits for the insurer already. It needs 기사관리, as the rider screen does.
CREATE FUNCTION bp_RequestBohum(p_rider integer, p_user text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
BEGIN
    IF fn_RequireListedInsuranceRider(v_caller, p_rider) IS NULL THEN
        RAISE EXCEPTION '기사를 찾을 수 없습니다.';
    END IF;
    PERFORM RiderID FROM tbRider WHERE RiderID = p_rider FOR NO KEY UPDATE;
    IF EXISTS (SELECT FROM tbRider WHERE RiderID = p_rider AND bBohum = 1)
       OR EXISTS (SELECT FROM tbBohumApplication WHERE RiderID = p_rider AND TakenAt IS NULL) THEN
        RETURN 0;
    END IF;
    INSERT INTO tbBohumApplication (RiderID, UserID) VALUES (p_rider, v_caller.UserID);
    RETURN 1;
END $$;
