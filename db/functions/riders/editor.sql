-- The rider profile editor: one rider's whole profile, his equipment, the recommender search and the save.

-- Why a rider's save writes nothing: 0 when another serving rider of the company has the number, -2 when a stored
-- rider who has driven since the business day began would change company, NULL when neither stands in the way. The
-- caller has already locked the stored row; p_old_company is its company (NULL for a new rider).
CREATE FUNCTION fn_RiderSaveRefused(p_company integer, p_rider integer, p_number integer, p_resigned integer,
                                    p_old_company integer)
RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE
               WHEN p_resigned = 0 AND EXISTS (SELECT FROM tbRider WHERE RCoID = p_company AND RNum = p_number
                                                                    AND RIsOut = 0 AND RiderID <> p_rider) THEN 0
               WHEN p_rider <> 0 AND p_old_company <> p_company
                    AND EXISTS (SELECT FROM tbOrder WHERE RiderID = p_rider AND EndTime >= fn_BusinessDayStart())
                   THEN -2
           END
$$;

-- The profile as the editor shows it. The resident number comes as its first 6 characters only: the desk never holds
-- the whole of it. Levels come as whole levels and the experience within them (12.29 is level 12 with 29).
CREATE FUNCTION bp_GetRiderProfile(p_rider integer)
RETURNS TABLE (RiderID integer, RCoID integer, RName text, RNum integer, RPdaNum text, RHPNum text, RTel text,
               RLicenceKind text, RAddress text, RDong text, JuminShown text, HasJumin integer, RJoinDate timestamp,
               ROutDate timestamp, RRicence text, RBohum text, RMemo text, RIsOut integer, CashScheme integer,
               RIsStop integer, CallDelay integer, BohumPremium integer, PickupRider integer, PaidWeekly integer,
               RGender integer, BohumKind integer, RCompanyText text, PaysProgramFee integer, CallRider integer,
               PaysManagementFee integer, RCar text, Other1 integer, Other2 integer, Other3 integer,
               OwnCallsOnly integer, AttackLevel integer, AttackExperience integer, DefenceLevel integer,
               DefenceExperience integer, LicencePhoto text, BohumPhoto text, CarPhoto text, RegistrationPhoto text,
               Photo text, RecommenderID integer, RecommenderKind integer, RecommenderCode text,
               RecommenderName text, Approval integer, RejectedDocuments text, BohumType integer,
               BohumStart timestamp, BohumNext timestamp, DailyBohum text, DailyBohumMemo text,
               DailyBohumStart text, RBankCode integer, RAccount text, RAccountHolder text, ConsignRider integer,
               NoStickShift integer, ConsignBohumType integer, ConsignBohum text, ConsignBohumStart text,
               ConsignBohumNext text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    PERFORM fn_RequireRider(v_caller, p_rider);
    RETURN QUERY
    SELECT r.RiderID, r.RCoID, r.RName, r.RNum::integer, r.RPdaNum, r.RHPNum, r.RTel,
           r.RLicenceKind, r.RAddress, r.RDong, left(r.Jumin, 6), (r.Jumin <> '')::integer, r.RJoinDate,
           r.ROutDate, r.RRicence, r.RBohum, r.RMemo, r.RIsOut::integer, r.CashScheme::integer,
           r.RIsStop::integer, r.CallDelay::integer, r.BohumPremium, r.PickupRider::integer, r.PaidWeekly::integer,
           r.RGender::integer, r.BohumKind::integer, r.RCompanyText, r.PaysProgramFee::integer, r.CallRider::integer,
           r.PaysManagementFee::integer, r.RCar, r.Other1, r.Other2, r.Other3,
           r.OwnCallsOnly::integer, trunc(r.AttackLevel)::integer,
           round((r.AttackLevel - trunc(r.AttackLevel)) * 100)::integer, trunc(r.DefenceLevel)::integer,
           round((r.DefenceLevel - trunc(r.DefenceLevel)) * 100)::integer, r.LicencePhoto, r.BohumPhoto, r.CarPhoto,
           r.RegistrationPhoto, r.Photo, r.RecommenderID, r.RecommenderKind::integer, r.RecommenderCode,
           r.RecommenderName, r.Approval::integer, r.RejectedDocuments, r.BohumType::integer,
           r.BohumStart, r.BohumNext, r.DailyBohum, r.DailyBohumMemo,
           coalesce(to_char(r.DailyBohumStart, 'YYYY-MM-DD'), ''), coalesce(r.RBankCode, 0), r.RAccount,
           r.RAccountHolder, r.ConsignRider::integer, r.NoStickShift::integer, r.ConsignBohumType::integer,
           r.ConsignBohum, coalesce(to_char(r.ConsignBohumStart, 'MMDD'), ''),
           coalesce(to_char(r.ConsignBohumNext, 'MMDD'), '')
    FROM tbRider r
    WHERE r.RiderID = p_rider;
END $$;

-- The editor's save: registers a rider (id 0) or changes his profile, and writes one history row per changed field
-- (the resident number masked). The first 53 arguments are the editor's form as it has always sent it; the last six
-- carry what the form shows and can change beyond those: the insurance expiry, the daily and consignment insurance
-- numbers, the own photo (which a rejection clears), and the recommender's kind and name.
--
-- An empty resident number leaves the stored one; a typed one has 13 digits. A photo link is either kept or cleared:
-- the desk cannot point the profile at another picture. The daily insurance memo changes only for the top level.
-- Answers the rider's id; 0 when another working rider of the company has the number; -2 when he would change company
-- after driving today; -1 when the rider is gone. It needs 기사관리 and a rider and company within the caller's reach.
CREATE FUNCTION bp_Rider(p_company integer, p_rider integer, p_name text, p_number integer, p_terminal text,
                         p_mobile text, p_unused7 text, p_kept_a text, p_licence_kind text, p_address text,
                         p_kept_b text, p_jumin text, p_joined text, p_left text, p_licence text, p_insurance text,
                         p_memo text, p_resigned integer, p_cash integer, p_restricted integer, p_call_delay integer,
                         p_premium integer, p_pickup integer, p_user_id text, p_paid_weekly integer,
                         p_gender integer, p_insurance_kind integer, p_kept_c text, p_program_fee integer,
                         p_call_rider integer, p_management_fee integer, p_car text, p_other1 integer,
                         p_other2 integer, p_other3 integer, p_own_calls integer, p_approval integer,
                         p_rejected text, p_insurance_start text, p_insurance_type integer, p_licence_photo text,
                         p_insurance_photo text, p_car_photo text, p_registration_photo text,
                         p_recommender integer, p_recommender_code text, p_daily_memo text, p_bank integer,
                         p_account text, p_holder text, p_consign_rider integer, p_no_stick integer,
                         p_consign_type integer, p_insurance_next text, p_daily_insurance text,
                         p_consign_insurance text, p_photo text, p_recommender_kind integer,
                         p_recommender_name text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
    v_old tbRider;
    v_id integer;
    v_refused integer;
    v_bank integer := CASE WHEN p_bank > 0 THEN p_bank END;
BEGIN
    PERFORM fn_RequireReach(v_caller, p_company);
    IF p_rider <> 0 THEN
        PERFORM fn_RequireRider(v_caller, p_rider);
    END IF;
    PERFORM fn_RequireWidths(40, '단말기번호', p_terminal, '핸드폰', p_mobile);
    PERFORM fn_RequireWidths(80, '이름', p_name, '주민번호', p_jumin, '면허종류', p_licence_kind, '면허번호', p_licence,
                             '보험번호', p_insurance, '차종', p_car, '출금계좌', p_account, '예금주', p_holder,
                             '일보험 번호', p_daily_insurance, '탁송보험 번호', p_consign_insurance,
                             '추천인', p_recommender_name, '추천인 코드', p_recommender_code, 'A', p_kept_a,
                             'B', p_kept_b, 'C', p_kept_c);
    PERFORM fn_RequireWidths(150, '주소', p_address);
    PERFORM fn_RequireWidths(1000, '메모', p_memo, '반려사유', p_rejected, '일보험 메모', p_daily_memo);
    IF p_jumin <> '' AND p_jumin !~ '^[0-9]{13}$' THEN
        RAISE USING ERRCODE = 'invalid_parameter_value', MESSAGE = '주민번호는 13자리 숫자로 입력하십시오.';
    END IF;
    IF p_number IS NULL OR p_number NOT BETWEEN 1 AND 32767 THEN
        RAISE USING ERRCODE = 'numeric_value_out_of_range', MESSAGE = '사번은 1부터 32767까지 입력할 수 있습니다.';
    END IF;
    IF p_recommender_kind = 4 AND p_recommender = p_rider AND p_rider <> 0 THEN
        RAISE USING ERRCODE = 'invalid_parameter_value', MESSAGE = '추천인이 추천 할 수 없는 관계에 있습니다.';
    END IF;
    IF p_rider <> 0 THEN
        SELECT * INTO v_old FROM tbRider WHERE RiderID = p_rider FOR NO KEY UPDATE;
        IF NOT FOUND THEN
            RETURN -1;
        END IF;
    END IF;
    -- A recommender newly named must lie within the caller's reach, as the search offers him.
    IF p_recommender <> 0 AND (p_rider = 0 OR p_recommender IS DISTINCT FROM v_old.RecommenderID
                               OR p_recommender_kind IS DISTINCT FROM v_old.RecommenderKind::integer) THEN
        IF p_recommender_kind = 4 THEN
            IF fn_RequireRider(v_caller, p_recommender) IS NULL THEN
                RAISE USING ERRCODE = 'invalid_parameter_value', MESSAGE = '추천인을 찾을 수 없습니다.';
            END IF;
        ELSE
            PERFORM fn_RequireReach(v_caller, p_recommender);
        END IF;
    END IF;
    v_refused := fn_RiderSaveRefused(p_company, p_rider, p_number, p_resigned, v_old.RCoID);
    IF v_refused IS NOT NULL THEN
        RETURN v_refused;
    END IF;

    IF p_rider = 0 THEN
        INSERT INTO tbRider (RCoID, RNum, RName, RPdaNum, RHPNum, RTel, RLicenceKind, RAddress, RDong, Jumin,
                             RJoinDate, ROutDate, RRicence, RBohum, RMemo, RIsOut, CashScheme, RIsStop, CallDelay,
                             BohumPremium, PickupRider, RUserID, PaidWeekly, RGender, BohumKind, RCompanyText,
                             PaysProgramFee, CallRider, PaysManagementFee, RCar, Other1, Other2, Other3, OwnCallsOnly,
                             Approval, RejectedDocuments, BohumStart, BohumNext, BohumType, RecommenderID,
                             RecommenderKind, RecommenderCode, RecommenderName, DailyBohum, DailyBohumMemo,
                             RBankCode, RAccount, RAccountHolder, ConsignRider, NoStickShift, ConsignBohumType,
                             ConsignBohum)
        VALUES (p_company, p_number, p_name, p_terminal, p_mobile, p_kept_a, p_licence_kind, p_address, p_kept_b,
                p_jumin, p_joined::timestamp, p_left::timestamp, p_licence, p_insurance, p_memo, p_resigned, p_cash,
                p_restricted, p_call_delay, p_premium, p_pickup, v_caller.UserID, p_paid_weekly, p_gender,
                p_insurance_kind, p_kept_c, p_program_fee, p_call_rider, p_management_fee, p_car, p_other1,
                p_other2, p_other3, p_own_calls, p_approval, p_rejected, p_insurance_start::timestamp,
                p_insurance_next::timestamp, p_insurance_type, p_recommender, p_recommender_kind,
                p_recommender_code, p_recommender_name, p_daily_insurance,
                CASE WHEN v_caller.OrgLevel = 1 THEN p_daily_memo ELSE '' END, v_bank, p_account, p_holder,
                p_consign_rider, p_no_stick, p_consign_type, p_consign_insurance)
        RETURNING RiderID INTO v_id;
        PERFORM fn_LogRiderChange(v_caller, v_id, '기사등록', '', p_name);
        RETURN v_id;
    END IF;

    UPDATE tbRider SET RCoID = p_company, RNum = p_number, RName = p_name, RPdaNum = p_terminal, RHPNum = p_mobile,
                       RTel = p_kept_a, RLicenceKind = p_licence_kind, RAddress = p_address, RDong = p_kept_b,
                       Jumin = CASE WHEN p_jumin = '' THEN Jumin ELSE p_jumin END,
                       RJoinDate = p_joined::timestamp, ROutDate = p_left::timestamp, RRicence = p_licence,
                       RBohum = p_insurance, RMemo = p_memo, RIsOut = p_resigned, CashScheme = p_cash,
                       RIsStop = p_restricted, CallDelay = p_call_delay, BohumPremium = p_premium,
                       PickupRider = p_pickup, PaidWeekly = p_paid_weekly, RGender = p_gender,
                       BohumKind = p_insurance_kind, RCompanyText = p_kept_c, PaysProgramFee = p_program_fee,
                       CallRider = p_call_rider, PaysManagementFee = p_management_fee, RCar = p_car,
                       Other1 = p_other1, Other2 = p_other2, Other3 = p_other3, OwnCallsOnly = p_own_calls,
                       Approval = p_approval, RejectedDocuments = p_rejected,
                       BohumStart = p_insurance_start::timestamp, BohumNext = p_insurance_next::timestamp,
                       BohumType = p_insurance_type,
                       LicencePhoto = CASE WHEN p_licence_photo = '' THEN '' ELSE LicencePhoto END,
                       BohumPhoto = CASE WHEN p_insurance_photo = '' THEN '' ELSE BohumPhoto END,
                       CarPhoto = CASE WHEN p_car_photo = '' THEN '' ELSE CarPhoto END,
                       RegistrationPhoto = CASE WHEN p_registration_photo = '' THEN '' ELSE RegistrationPhoto END,
                       Photo = CASE WHEN p_photo = '' THEN '' ELSE Photo END,
                       RecommenderID = p_recommender, RecommenderKind = p_recommender_kind,
                       RecommenderCode = p_recommender_code, RecommenderName = p_recommender_name,
                       DailyBohum = p_daily_insurance,
                       DailyBohumMemo = CASE WHEN v_caller.OrgLevel = 1 THEN p_daily_memo ELSE DailyBohumMemo END,
                       RBankCode = v_bank, RAccount = p_account, RAccountHolder = p_holder,
                       ConsignRider = p_consign_rider, NoStickShift = p_no_stick, ConsignBohumType = p_consign_type,
                       ConsignBohum = p_consign_insurance
    WHERE RiderID = p_rider;

    PERFORM fn_LogRiderProfileChanges(v_caller, v_old);
    RETURN p_rider;
END $$;

-- The equipment a rider owns, worn or not: name, 0 attack or 1 defence, level, expiry and whether he wears it.
CREATE FUNCTION bp_GetRiderInventory(p_rider integer)
RETURNS TABLE (ItemName text, Purpose integer, Level integer, ExpiresOn text, Worn integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    PERFORM fn_RequireRider(v_caller, p_rider);
    RETURN QUERY
    SELECT s.ItemName, s.Defensive::integer, s.Level, to_char(i.ExpiresOn, 'YYYY-MM-DD'), i.Worn::integer
    FROM tbRiderInventory i
    JOIN tbShopItem s ON s.ItemID = i.ItemID
    WHERE i.RiderID = p_rider
    ORDER BY i.Worn DESC, s.ItemName COLLATE "ko-x-icu", i.NID;
END $$;

-- Who may be named as a rider's recommender: the riders (target 0) or the companies (target 1) within the caller's
-- reach whose name (kind 0) or telephone digits (kind 1) hold the typed text. A company's kind is 0 센터 for the
-- levels above a head office, then 1 본사, 2 지부, 3 지사; a rider's is 4.
CREATE FUNCTION bp_FindRRecommender(p_company integer, p_target integer, p_kind integer, p_text text)
RETURNS TABLE (ID integer, CoID integer, Name text, Phone text, Kind integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_name text := '%' || fn_LikeLiteral(p_text) || '%';
    v_digits text := '%' || fn_LikeLiteral(fn_Digits(p_text)) || '%';
BEGIN
    IF p_target = 0 THEN
        RETURN QUERY
        SELECT r.RiderID, r.RCoID, r.RName, r.RHPNum, 4
        FROM tbRider r
        JOIN vwCompanyReach reach ON reach.CoID = r.RCoID AND reach.ViewerID = v_caller.CoID
        WHERE r.RIsOut = 0
          AND CASE WHEN p_kind = 1 THEN fn_Digits(r.RHPNum) LIKE v_digits ELSE r.RName LIKE v_name END
        ORDER BY r.RName COLLATE "ko-x-icu", r.RiderID
        LIMIT 500;
    ELSE
        RETURN QUERY
        SELECT c.CoID, c.CoID, c.CoName, c.CoTel, greatest(c.OrgLevel - 3, 0)::integer
        FROM tbCompany c
        JOIN vwCompanyReach reach ON reach.CoID = c.CoID AND reach.ViewerID = v_caller.CoID
        WHERE CASE WHEN p_kind = 1 THEN fn_Digits(c.CoTel) LIKE v_digits ELSE c.CoName LIKE v_name END
        ORDER BY c.CoName COLLATE "ko-x-icu", c.CoID
        LIMIT 500;
    END IF;
END $$;
