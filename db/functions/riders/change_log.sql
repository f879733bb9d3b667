-- One row of a rider's change history for a field whose value changed: the content names the field, the remark says
-- what it was and what it became ("기존 → 새 값"), and the operator is the caller. An unchanged value writes nothing.
-- A caller that must not store a value in the clear (a resident number) passes it masked.
CREATE FUNCTION fn_LogRiderChange(p_caller tpCaller, p_rider integer, p_field text, p_old text, p_new text)
RETURNS void
LANGUAGE sql AS $$
    INSERT INTO tbRiderChange (RiderID, Content, Remark, UserID)
    SELECT p_rider, p_field, coalesce(p_old, '') || ' → ' || coalesce(p_new, ''), p_caller.UserID
    WHERE coalesce(p_old, '') IS DISTINCT FROM coalesce(p_new, '')
$$;

-- The history rows of a profile's save: one a field of the stored rider that differs from `p_old`, his row as it
-- was before. The rider editor and the rider card each change only some of these fields; the others are unchanged
-- and write nothing.
CREATE FUNCTION fn_LogRiderProfileChanges(p_caller tpCaller, p_old tbRider)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_LogRiderChange(p_caller, n.RiderID, f.Field, f.Old, f.New)
    FROM tbRider n,
         LATERAL (VALUES
             ('소속회사', p_old.RCoID::text, n.RCoID::text), ('사번', p_old.RNum::text, n.RNum::text),
             ('이름', p_old.RName, n.RName), ('단말기번호', p_old.RPdaNum, n.RPdaNum), ('핸드폰', p_old.RHPNum, n.RHPNum),
             ('면허종류', p_old.RLicenceKind, n.RLicenceKind), ('주소', p_old.RAddress, n.RAddress),
             ('주민번호', fn_MaskedJumin(p_old.Jumin), fn_MaskedJuminChange(p_old.Jumin, n.Jumin)),
             ('입사일', p_old.RJoinDate::date::text, n.RJoinDate::date::text),
             ('퇴사일', p_old.ROutDate::date::text, n.ROutDate::date::text),
             ('면허번호', p_old.RRicence, n.RRicence), ('보험번호', p_old.RBohum, n.RBohum), ('메모', p_old.RMemo, n.RMemo),
             ('퇴사', p_old.RIsOut::text, n.RIsOut::text), ('현금제', p_old.CashScheme::text, n.CashScheme::text),
             ('사용제한', p_old.RIsStop::text, n.RIsStop::text), ('콜지연', p_old.CallDelay::text, n.CallDelay::text),
             ('보험료', p_old.BohumPremium::text, n.BohumPremium::text),
             ('픽업기사', p_old.PickupRider::text, n.PickupRider::text), ('등급', p_old.Grade::text, n.Grade::text),
             ('납입방법', p_old.PaidWeekly::text, n.PaidWeekly::text), ('성별', p_old.RGender::text, n.RGender::text),
             ('보험종류', p_old.BohumKind::text, n.BohumKind::text), ('기사점수', p_old.Score::text, n.Score::text),
             ('프로그램사용료', p_old.PaysProgramFee::text, n.PaysProgramFee::text),
             ('콜기사', p_old.CallRider::text, n.CallRider::text),
             ('관리비', p_old.PaysManagementFee::text, n.PaysManagementFee::text), ('차종', p_old.RCar, n.RCar),
             ('안전보험', p_old.SafetyInsurance::text, n.SafetyInsurance::text),
             ('기타1', p_old.Other1::text, n.Other1::text), ('기타2', p_old.Other2::text, n.Other2::text),
             ('기타3', p_old.Other3::text, n.Other3::text), ('자사콜', p_old.OwnCallsOnly::text, n.OwnCallsOnly::text),
             ('인증상태', p_old.Approval::text, n.Approval::text),
             ('반려사유', p_old.RejectedDocuments, n.RejectedDocuments),
             ('보험금시작일', p_old.BohumStart::date::text, n.BohumStart::date::text),
             ('보험금만기일', p_old.BohumNext::date::text, n.BohumNext::date::text),
             ('보험구분', p_old.BohumType::text, n.BohumType::text),
             ('운전면허증', p_old.LicencePhoto, n.LicencePhoto), ('보험증권사진', p_old.BohumPhoto, n.BohumPhoto),
             ('차량전면사진', p_old.CarPhoto, n.CarPhoto), ('차량등록증사진', p_old.RegistrationPhoto, n.RegistrationPhoto),
             ('내사진', p_old.Photo, n.Photo),
             ('추천인', p_old.RecommenderName || ' ' || p_old.RecommenderCode,
                       n.RecommenderName || ' ' || n.RecommenderCode),
             ('일보험 번호', p_old.DailyBohum, n.DailyBohum), ('일보험 메모', p_old.DailyBohumMemo, n.DailyBohumMemo),
             ('출금은행', p_old.RBankCode::text, n.RBankCode::text), ('출금계좌', p_old.RAccount, n.RAccount),
             ('예금주', p_old.RAccountHolder, n.RAccountHolder),
             ('탁송기사', p_old.ConsignRider::text, n.ConsignRider::text),
             ('스틱불가', p_old.NoStickShift::text, n.NoStickShift::text),
             ('탁송보험구분', p_old.ConsignBohumType::text, n.ConsignBohumType::text),
             ('탁송보험 번호', p_old.ConsignBohum, n.ConsignBohum)) f(Field, Old, New)
    WHERE n.RiderID = p_old.RiderID;
END $$;

-- The rider's change history, newest first, as the history dialog lists it.
CREATE FUNCTION bp_SelectRiderLog(p_rider integer)
RETURNS TABLE (WDate text, Content text, Remark text, UserID text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    PERFORM fn_RequireRider(v_caller, p_rider);
    RETURN QUERY
    SELECT to_char(c.WDate, 'YYYY-MM-DD HH24:MI:SS'), c.Content, c.Remark, c.UserID
    FROM tbRiderChange c
    WHERE c.RiderID = p_rider
    ORDER BY c.WDate DESC, c.NID DESC;
END
$$;
