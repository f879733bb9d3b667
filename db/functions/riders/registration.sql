-- Registering a rider from the rider management screen's form, and the black list that it is checked against.

-- 1 when a resident number or a terminal number is on the black list, else 0. An empty number matches nothing.
CREATE FUNCTION bp_IsBlackRider(p_jumin text, p_terminal text) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
BEGIN
    RETURN (EXISTS (SELECT FROM tbBlackRider
                    WHERE (Jumin = p_jumin AND p_jumin <> '') OR (RPdaNum = p_terminal AND p_terminal <> '')))::integer;
END $$;

-- The form's registration of a new rider (serial 0), with its own answers: -1 registered; 0 when a working rider of the
-- company has the number; and, when the resident number is that of a rider known under the caller's top company, -2
-- while a restriction of his runs, -3 while his leaving runs (he resigned with a leaving date still to come), or the
-- amount he owes (above 0) while his balance is below 0. It writes the work log's row (joined) under the new rider's
-- id and company, and one history row for each field given, the resident number masked. A grade of -1 (the form
-- without the grade row) stores the default, 2. It needs 기사관리, a company within the caller's reach, and
-- 기사등급관리 for any other grade. Values are checked before the row is written, so that no refusal's detail ever
-- shows the row.
CREATE FUNCTION bp_Rider(p_company integer, p_rider integer, p_name text, p_number integer, p_terminal text,
                         p_mobile text, p_telephone text, p_dong text, p_licence_kind text, p_address text,
                         p_location text, p_jumin text, p_joined text, p_left text, p_licence text, p_insurance text,
                         p_memo text, p_resigned integer, p_cash integer, p_restricted integer, p_call_delay integer,
                         p_premium integer, p_cover integer, p_user_id text, p_grade integer, p_paid_weekly integer,
                         p_gender integer, p_insurance_kind integer, p_company_text text, p_score integer,
                         p_program_fee integer, p_call_rider integer, p_management_fee integer, p_car text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_pc record;
    v_known integer[];
    v_owed bigint;
    v_id integer;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageRiders');
    IF p_grade <> -1 THEN
        PERFORM fn_RequireRight(v_caller, 'MaySetRiderGrade');
    END IF;
    IF p_rider <> 0 THEN
        RAISE EXCEPTION '이 양식은 새 기사만 등록합니다.' USING ERRCODE = '22023';
    END IF;
    PERFORM fn_RequireWidths(40, '단말기번호', p_terminal, '휴대번호', p_mobile);
    PERFORM fn_RequireWidths(80, '이름', p_name, '전화번호', p_telephone, '거주지 동', p_dong, '면허종류',
                             p_licence_kind, '면허번호', p_licence, '보험번호', p_insurance, '차종', p_car,
                             '소속회사', p_company_text);
    PERFORM fn_RequireWidths(150, '주소', p_address, '위치', p_location);
    PERFORM fn_RequireWidths(1000, '메모', p_memo);
    IF p_number IS NULL OR p_number NOT BETWEEN 1 AND 32767 THEN
        RAISE EXCEPTION '기사번호는 1부터 32767까지 입력할 수 있습니다.' USING ERRCODE = '22003';
    END IF;
    IF p_jumin !~ '^[0-9]{13}$' THEN
        RAISE EXCEPTION '주민번호는 13자리 숫자로 입력해 주십시오.' USING ERRCODE = '22023';
    END IF;
    IF NOT (p_resigned IN (0, 1) AND p_cash IN (0, 1) AND p_restricted IN (0, 1) AND p_call_delay IN (0, 1)
            AND p_cover IN (0, 1) AND p_paid_weekly IN (0, 1) AND p_program_fee IN (0, 1) AND p_call_rider IN (0, 1)
            AND p_management_fee IN (0, 1) AND p_gender IN (1, 2) AND p_grade BETWEEN -1 AND 2) THEN
        RAISE EXCEPTION '기사 정보의 선택 항목 값이 올바르지 않습니다.' USING ERRCODE = '22023';
    END IF;
    IF p_premium < 0 OR p_premium > 100000000 OR p_score IS NULL
       OR (p_insurance_kind <> 0 AND NOT EXISTS (SELECT FROM tbBohumKind WHERE BohumKind = p_insurance_kind)) THEN
        RAISE EXCEPTION '보험종류, 보험료 또는 기사점수가 올바르지 않습니다.' USING ERRCODE = '22023';
    END IF;
    IF EXISTS (SELECT FROM tbBlackRider WHERE Jumin = p_jumin OR (RPdaNum = p_terminal AND p_terminal <> '')) THEN
        RAISE EXCEPTION '등록 제한 기사입니다. 관리자에게 문의하여 주십시오.' USING ERRCODE = 'KV403';
    END IF;

    IF p_resigned = 0 AND EXISTS (SELECT FROM tbRider WHERE RCoID = p_company AND RNum = p_number AND RIsOut = 0) THEN
        RETURN 0;
    END IF;
    SELECT array_agg(r.RiderID ORDER BY r.RiderID) INTO v_known
    FROM tbRider r JOIN tbCompany c ON c.CoID = r.RCoID
    WHERE r.Jumin = p_jumin AND c.TopID = v_caller.TopID;
    IF v_known IS NOT NULL THEN
        -- Locked in the house's order, riders by id, so that his balance cannot move while it is weighed.
        PERFORM FROM tbRider WHERE RiderID = ANY (v_known) ORDER BY RiderID FOR NO KEY UPDATE;
        IF EXISTS (SELECT FROM tbRider WHERE RiderID = ANY (v_known) AND RIsStop = 1)
           OR EXISTS (SELECT FROM tbRiderStop s
                      WHERE s.RiderID = ANY (v_known)
                        AND fn_RiderStopInForce(s.CustomerID, s.Days, s.WDate, s.ReleasedAt)) THEN
            RETURN -2;
        END IF;
        IF EXISTS (SELECT FROM tbRider WHERE RiderID = ANY (v_known) AND RIsOut = 1 AND ROutDate > localtimestamp) THEN
            RETURN -3;
        END IF;
        SELECT sum(-MISU) INTO v_owed FROM tbRider WHERE RiderID = ANY (v_known) AND MISU < 0;
        IF v_owed > 0 THEN
            RETURN least(v_owed, 2147483647)::integer;
        END IF;
    END IF;

    INSERT INTO tbRider (RCoID, RNum, RName, RPdaNum, RHPNum, RTel, RDong, RLicenceKind, RAddress, RLocation, Jumin,
                         RJoinDate, ROutDate, RRicence, RBohum, RMemo, RIsOut, CashScheme, RIsStop, CallDelay,
                         BohumPremium, CoverMode, RUserID, Grade, PaidWeekly, RGender, BohumKind, RCompanyText, Score,
                         PaysProgramFee, CallRider, PaysManagementFee, RCar)
    VALUES (p_company, p_number, p_name, p_terminal, p_mobile, p_telephone, p_dong, p_licence_kind, p_address,
            p_location, p_jumin, p_joined::date, p_left::date, p_licence, p_insurance, p_memo, p_resigned, p_cash,
            p_restricted, p_call_delay, p_premium, p_cover, v_caller.UserID, CASE WHEN p_grade = -1 THEN 2 ELSE p_grade END,
            p_paid_weekly, p_gender, p_insurance_kind, p_company_text, p_score, p_program_fee, p_call_rider,
            p_management_fee, p_car)
    RETURNING RiderID INTO v_id;

    SELECT * INTO v_pc FROM fn_CallerPc(v_caller);
    INSERT INTO tbLogRider (CoID, RiderID, WorkType, UserID, PcName, HddSerial, Memo)
    VALUES (p_company, v_id, 0, v_caller.UserID, coalesce(v_pc.PcName, ''), coalesce(v_pc.HddSerial, ''),
            CASE WHEN p_resigned = 1 THEN '상세정보창 퇴사로등록' ELSE '상세정보창 신규등록' END);
    PERFORM fn_LogRiderChange(v_caller, v_id, field, '', value)
    FROM (VALUES ('소속회사', (SELECT CoName FROM tbCompany WHERE CoID = p_company)), ('이름', p_name),
                 ('기사번호', p_number::text), ('단말기번호', p_terminal), ('휴대번호', p_mobile),
                 ('전화번호', p_telephone), ('거주지 동', p_dong), ('면허번호', p_licence),
                 ('면허종류', p_licence_kind), ('주소', p_address), ('위치', p_location),
                 ('주민번호', left(p_jumin, 6) || '-*******'), ('입사일', p_joined),
                 ('퇴사', CASE p_resigned WHEN 1 THEN '예' END), ('보험번호', p_insurance), ('메모', p_memo),
                 ('차종', p_car)) AS given (field, value);
    RETURN -1;
END $$;
