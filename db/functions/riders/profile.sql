-- One rider's profile: the 72 columns of the profile editor. Columns 30 and 54, which the editor does not read, carry
-- the balance and the grade for the reception's rider card. Kept texts A, B and C are RTel, RDong and RCompanyText.
-- Only a rider within the caller's reach is shown, and of his resident number only the first six characters (the
-- birth date), as in the profile editor: the card sends an empty number back for "unchanged".
CREATE FUNCTION bp_GetRiderInfo(p_rider integer)
RETURNS TABLE (RiderID integer, RName text, RNum smallint, RPdaNum text, RHPNum text, Unused6 text, Unused7 smallint,
               CallDelay smallint, RIsStop smallint, RTel text, RLicenceKind text, RAddress text, RDong text,
               Jumin text, RJoinDate timestamp, ROutDate timestamp, RRicence text, RBohum text, RMemo text,
               RIsOut smallint, CashScheme smallint, Unused22 smallint, Unused23 text, Unused24 smallint,
               BohumKind smallint, Unused26 text, Unused27 timestamp, Unused28 timestamp, RCoID integer,
               Balance bigint, BohumPremium integer, PickupRider integer, PaidWeekly smallint, RGender smallint,
               RCompanyText text, PaysProgramFee integer, CallRider integer, PaysManagementFee integer, RCar text,
               Other1 integer, Other2 integer, Other3 integer, OwnCallsOnly integer, AttackLevel real,
               DefenceLevel real, LicencePhoto text, BohumPhoto text, CarPhoto text, RegistrationPhoto text,
               RecommenderCode text, RecommenderName text, Approval integer, RecommenderID integer, Grade integer,
               RejectedDocuments text, BohumType integer, BohumStart timestamp, BohumNext timestamp,
               DailyBohum text, DailyBohumMemo text, DailyBohumStart timestamp, RBankCode integer, RAccount text,
               RAccountHolder text, Photo text, ConsignRider integer, NoStickShift integer,
               ConsignBohumType integer, Unused69 smallint, ConsignBohum text, ConsignBohumStart text,
               ConsignBohumNext text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller(), fn_RequireRider(p_rider);
    SELECT r.RiderID, r.RName, r.RNum, r.RPdaNum, r.RHPNum, '', 0::smallint,
           r.CallDelay, r.RIsStop, r.RTel, r.RLicenceKind, r.RAddress, r.RDong,
           left(r.Jumin, 6), r.RJoinDate, r.ROutDate, r.RRicence, r.RBohum, r.RMemo,
           r.RIsOut, r.CashScheme, 0::smallint, '', 0::smallint,
           r.BohumKind, '', NULL::timestamp, NULL::timestamp, r.RCoID,
           r.MISU, r.BohumPremium, r.PickupRider::integer, r.PaidWeekly, r.RGender,
           r.RCompanyText, r.PaysProgramFee::integer, r.CallRider::integer, r.PaysManagementFee::integer, r.RCar,
           r.Other1, r.Other2, r.Other3, r.OwnCallsOnly::integer, r.AttackLevel::real,
           r.DefenceLevel::real, r.LicencePhoto, r.BohumPhoto, r.CarPhoto, r.RegistrationPhoto,
           r.RecommenderCode, r.RecommenderName, r.Approval::integer, r.RecommenderID, r.Grade::integer,
           r.RejectedDocuments, r.BohumType::integer, r.BohumStart, r.BohumNext,
           r.DailyBohum, r.DailyBohumMemo, r.DailyBohumStart, coalesce(r.RBankCode, 0), r.RAccount,
           r.RAccountHolder, r.Photo, r.ConsignRider::integer, r.NoStickShift::integer,
           r.ConsignBohumType::integer, 0::smallint, r.ConsignBohum, coalesce(to_char(r.ConsignBohumStart, 'MMDD'), ''),
           coalesce(to_char(r.ConsignBohumNext, 'MMDD'), '')
    FROM tbRider r
    WHERE r.RiderID = p_rider
$$;

-- The rider card's save: registers a rider (id 0) or changes the columns that the card carries and leaves every other
-- one as it was. An empty score or safety insurance is left as it was too. Answers the rider's id; 0 when another
-- rider of the company has the number; -2 when he would change company after driving today; -1 when the rider is
-- gone. It needs 기사관리, a rider and a company within the caller's reach, and 기사등급관리 to change the grade.
-- An empty resident number leaves the stored one; a typed one has 13 digits. Every changed field is one row of the
-- rider's change history, the resident number masked.
CREATE FUNCTION bp_Rider(p_company integer, p_rider integer, p_name text, p_number integer, p_terminal text,
                         p_mobile text, p_unused7 text, p_kept_a text, p_unused9 text, p_address text,
                         p_kept_b text, p_jumin text, p_joined text, p_left text, p_licence text, p_insurance text,
                         p_memo text, p_resigned integer, p_cash integer, p_restricted integer, p_call_delay integer,
                         p_premium integer, p_pickup integer, p_user_id text, p_grade integer, p_paid_weekly integer,
                         p_gender integer, p_insurance_kind integer, p_kept_c text, p_score text,
                         p_program_fee integer, p_call_rider integer, p_management_fee integer, p_car text,
                         p_safety text, p_other1 integer, p_other2 integer, p_other3 integer,
                         p_own_calls integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
    v_old tbRider;
    v_id integer;
    v_refused integer;
BEGIN
    PERFORM fn_RequireReach(v_caller, p_company), CASE WHEN p_rider <> 0 THEN fn_RequireRider(v_caller, p_rider) END;
    PERFORM fn_RequireWidths(40, '단말기번호', p_terminal, '핸드폰', p_mobile);
    PERFORM fn_RequireWidths(80, '이름', p_name, '주민번호', p_jumin, '면허번호', p_licence, '보험', p_insurance,
                             '아이디', p_user_id, '차종', p_car, 'A', p_kept_a, 'B', p_kept_b, 'C', p_kept_c);
    PERFORM fn_RequireWidths(150, '주소', p_address);
    PERFORM fn_RequireWidths(1000, '메모', p_memo);
    IF p_jumin <> '' AND p_jumin !~ '^[0-9]{13}$' THEN
        RAISE USING ERRCODE = 'invalid_parameter_value', MESSAGE = '주민번호는 13자리 숫자로 입력하십시오.';
    END IF;
    IF p_rider <> 0 THEN
        SELECT * INTO v_old FROM tbRider WHERE RiderID = p_rider FOR UPDATE;
        IF NOT FOUND THEN
            RETURN -1;
        END IF;
    END IF;
    IF p_grade IS DISTINCT FROM coalesce(v_old.Grade::integer, 0) THEN
        PERFORM fn_RequireRight(v_caller, 'MaySetRiderGrade');
    END IF;
    v_refused := fn_RiderSaveRefused(p_company, p_rider, p_number, p_resigned, v_old.RCoID);
    IF v_refused IS NOT NULL THEN
        RETURN v_refused;
    END IF;
    IF p_rider = 0 THEN
        -- The registrar is the signed-in user, whoever the desk names.
        INSERT INTO tbRider (RCoID, RNum, RName, RPdaNum, RHPNum, RTel, RAddress, RDong, Jumin, RJoinDate, ROutDate,
                             RRicence, RBohum, RMemo, RIsOut, CashScheme, RIsStop, CallDelay, BohumPremium,
                             PickupRider, RUserID, Grade, PaidWeekly, RGender, BohumKind, RCompanyText, Score,
                             PaysProgramFee, CallRider, PaysManagementFee, RCar, SafetyInsurance, Other1, Other2,
                             Other3, OwnCallsOnly)
        VALUES (p_company, p_number, p_name, p_terminal, p_mobile, p_kept_a, p_address, p_kept_b, p_jumin,
                p_joined::timestamp, p_left::timestamp, p_licence, p_insurance, p_memo, p_resigned, p_cash,
                p_restricted, p_call_delay, p_premium, p_pickup, v_caller.UserID, p_grade, p_paid_weekly, p_gender,
                p_insurance_kind, p_kept_c, coalesce(nullif(p_score, '')::integer, 0), p_program_fee,
                p_call_rider, p_management_fee, p_car, coalesce(nullif(p_safety, '')::integer, 0), p_other1,
                p_other2, p_other3, p_own_calls)
        RETURNING RiderID INTO v_id;
        PERFORM fn_LogRiderChange(v_caller, v_id, '기사등록', '', p_name);
        RETURN v_id;
    END IF;
    UPDATE tbRider SET RCoID = p_company, RNum = p_number, RName = p_name, RPdaNum = p_terminal, RHPNum = p_mobile,
                       RTel = p_kept_a, RAddress = p_address, RDong = p_kept_b,
                       Jumin = CASE WHEN p_jumin = '' THEN Jumin ELSE p_jumin END,
                       RJoinDate = p_joined::timestamp, ROutDate = p_left::timestamp, RRicence = p_licence,
                       RBohum = p_insurance, RMemo = p_memo, RIsOut = p_resigned, CashScheme = p_cash,
                       RIsStop = p_restricted, CallDelay = p_call_delay, BohumPremium = p_premium,
                       PickupRider = p_pickup, Grade = p_grade, PaidWeekly = p_paid_weekly, RGender = p_gender,
                       BohumKind = p_insurance_kind, RCompanyText = p_kept_c,
                       Score = coalesce(nullif(p_score, '')::integer, Score),
                       PaysProgramFee = p_program_fee, CallRider = p_call_rider,
                       PaysManagementFee = p_management_fee, RCar = p_car,
                       SafetyInsurance = coalesce(nullif(p_safety, '')::integer, SafetyInsurance),
                       Other1 = p_other1, Other2 = p_other2, Other3 = p_other3, OwnCallsOnly = p_own_calls
    WHERE RiderID = p_rider;

    PERFORM fn_LogRiderProfileChanges(v_caller, v_old);
    RETURN p_rider;
END $$;

-- A line of a rider's work log, or of his insurance log, written by the signed-in user at his PC, for a rider within
-- his reach. The PC is that of his sign-in record, whatever the desk sends (as for the exports' log).
CREATE FUNCTION bp_LogRiderWork(p_company integer, p_rider integer, p_work_type integer, p_pc_name text,
                                p_pc_serial text, p_memo text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_pc record;
BEGIN
    SELECT * INTO v_pc FROM fn_CallerPc(v_caller);
    PERFORM fn_RequireRider(v_caller, p_rider);
    INSERT INTO tbLogRider (CoID, RiderID, WorkType, UserID, PcName, HddSerial, Memo)
    VALUES (p_company, p_rider, p_work_type, v_caller.UserID, coalesce(v_pc.PcName, p_pc_name),
            coalesce(v_pc.HddSerial, p_pc_serial), p_memo);
    RETURN 1;
END $$;

CREATE FUNCTION bp_LogRiderInsurance(p_rider integer, p_work_type integer, p_pc_name text, p_pc_serial text,
                                     p_memo text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_pc record;
BEGIN
    SELECT * INTO v_pc FROM fn_CallerPc(v_caller);
    PERFORM fn_RequireRider(v_caller, p_rider);
    INSERT INTO tbLogRiderBH (CoID, RiderID, WorkType, UserID, PcName, HddSerial, Memo)
    VALUES (0, p_rider, p_work_type, v_caller.UserID, coalesce(v_pc.PcName, p_pc_name),
            coalesce(v_pc.HddSerial, p_pc_serial), p_memo);
    RETURN 1;
END $$;
