/*
 * Lays out the rider list's columns and turns a rider's row into cells. The numbers in
 * `RiderColumn` tie the two together: they index the vector from `RiderListColumns` and select the
 * case in `Cell`. A record starts either complete or with just an id, to be given its values later
 * through `Fill`; until then `Cell` returns blanks except for the row number and the tick. No cell
 * is stored in the record: each call works it out from the row held at that moment.
 */
#include "riders/view/RecordRiderAddToList.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/Labels.h"
#include "core/document/DriverDoc.h"
#include "kit/Theme.h"

namespace {

// False is a blank, not a "no"; the server and daily fee columns spell out their "잠김" themselves.
QString Yes(bool set)
{
    return set ? "예" : "";
}

// Drops the time of day: 2024-03-05 18:30 becomes "2024-03-05". An invalid time, such as a date
// never set, becomes a blank.
QString Day(const QDateTime& time)
{
    return time.isValid() ? time.toString("yyyy-MM-dd") : QString();
}

// The text is rounded to three places while the cell also carries the full number: 1.23456 reads
// "1.235" but keeps 1.23456.
ReportCell Decimal(double value)
{
    return ReportCell(QString::number(value, 'f', 3), value);
}

} // namespace

std::vector<ReportColumn> RiderListColumns()
{
    constexpr auto L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
    // Without a fourth argument the header alignment stays unset, which is not the same as passing
    // the cells' own alignment.
    const auto column = [](const char* caption, int width, Qt::Alignment cells,
                           std::optional<Qt::Alignment> header = std::nullopt) {
        return ReportColumn{.caption = caption, .width = width, .alignment = cells, .headerAlignment = header};
    };
    // The position in this list is the column's number, so the order must be that of
    // `RiderColumn`: "사번" is the sixth entry and `RiderColumn::Number` is 5. A column added,
    // removed or moved here needs the same change in the enum, and `kCount` must follow; otherwise
    // every later caption stands over another column's values.
    std::vector<ReportColumn> columns{
        column("순번", 30, C, C),
        column("", 20, L),
        column("NO", 60, L),
        column("소속사", 80, C, C),
        column("이름", 80, C, C),
        column("사번", 100, R, R),
        column("단말기", 80, R, R),
        column("휴대폰", 80, L),
        column("주노페이", 80, R),
        column("주노코인", 80, R),
        column("기부금", 80, R, R),
        column("서버", 40, C),
        column("일비", 40, C, C),
        column("제한", 40, C, C),
        column("동명", 60, L),
        column("면허종류", 60, L),
        column("주소", 120, L),
        column("위치", 100, L),
        column("주민번호", 100, L),
        column("입사일", 80, L),
        column("퇴사", 40, L),
        column("퇴사일", 80, L),
        column("현금제", 60, L),
        column("SMS배차", 60, C, C),
        column("면허번호", 100, L),
        column("증권번호", 100, L),
        column("메모", 100, L),
        column("가상계좌", 110, L),
        column("보험", 50, C, C),
        column("종류", 50, C, C),
        column("가입일", 80, L),
        column("만기일", 80, L),
        column("보험료", 80, L),
        column("보험메모", 180, L),
        column("콜", 50, L),
        column("카바", 50, L),
        column("공격레벨", 50, L),
        column("방어레벨", 50, R, R),
        column("납입방법", 50, R, R),
        column("성별", 50, R, R),
        column("프로그램사용료", 80, C, C),
        column("관리비", 80, C, C),
        column("차종", 80, C, C),
        column("안심보험", 80, C, C),
        column("기타1", 80, C, C),
        column("기타2", 80, C, C),
        column("기타3", 80, C, C),
        column("자사콜", 80, C, C),
        column("보험개발원", 80, C, C),
        column("개인정보동의", 80, C, C),
        column("보험조회일시", 120, C, C),
        column("추천인", 80, C, C),
        column("추천인코드", 80, C, C),
        column("인증상태", 120, C, C),
        column("일보험증권", 80, L, C),
        column("일보험시작일", 80, C, C),
        column("일보험메모", 80, L, C),
        column("출금은행", 80, C, C),
        column("출금계좌", 120, C, C),
        column("예금주명", 80, C, C),
        column("KBI대리보험", 80, C, C),
        column("KBI탁송보험", 80, C, C),
    };
    // Indexed by name, so the sample texts stay with their columns when the order changes in both
    // places.
    columns[RiderColumn::Terminal] = columns[RiderColumn::Terminal].Fits("01000000000");
    columns[RiderColumn::Mobile] = columns[RiderColumn::Mobile].Fits("010-0000-0000");
    columns[RiderColumn::Pay] = columns[RiderColumn::Pay].Fits("-10,000,000");
    return columns;
}

QString ApprovalLabel(int state)
{
    switch (state) {
    case 1: return "대기";
    case 2: return "완료";
    case 3: return "반려";
    default: return "미인증";
    }
}

// For a row whose values are already at hand: `CellsReady` is true from the start. The sequence
// counts from 1, so position 0 becomes 1, and whoever replaces a record must pass `Sequence() - 1`
// to keep its number.
CRecordRiderAddToList::CRecordRiderAddToList(RiderListRow rider, int position)
    : m_nRiderID(rider.riderId),
      m_nSequence(position + 1),
      m_rider(std::make_unique<const RiderListRow>(std::move(rider)))
{
}

// Leaves `m_rider` null, which is what makes `CellsReady` false until `Fill` is called.
CRecordRiderAddToList::CRecordRiderAddToList(int riderId, int position) : m_nRiderID(riderId), m_nSequence(position + 1)
{
}

// Replaces whatever row the record held, so a reference taken from `Rider()` to an earlier row
// must not be used afterwards. The id has to be the record's own, as `Key` stays the same; the
// assertion checks that in debug builds only.
void CRecordRiderAddToList::Fill(RiderListRow rider)
{
    Q_ASSERT(rider.riderId == m_nRiderID);
    m_rider = std::make_unique<const RiderListRow>(std::move(rider));
}

const RiderListRow& CRecordRiderAddToList::Rider() const
{
    if (m_rider)
        return *m_rider;
    // Only after a failed fetch, which has been told; the id is `RiderId()`'s.
    static const RiderListRow unfilled;
    return unfilled;
}

ReportCell CRecordRiderAddToList::Cell(int column) const
{
    namespace Col = RiderColumn;
    // The first switch answers the columns that need no rider values, so a row not yet filled
    // still shows its number and tick box. For all other columns it returns an empty cell while
    // `m_rider` is null; dereferencing the pointer below relies on that.
    switch (column) {
    case Col::Position: {
        ReportCell cell;
        cell.showsRowNumber = true;
        return cell;
    }
    case Col::Tick: {
        ReportCell tick;
        // Every call hands out an unticked cell; the record itself keeps no tick state.
        tick.tick = false;
        return tick;
    }
    default:
        if (!m_rider)
            return {};
        break;
    }
    const RiderListRow& r = *m_rider;
    switch (column) {
    case Col::Id: {
        // A resigned rider's id shows him gone.
        static const QIcon resigned = Theme::Icon("user-offline"), working = Theme::Icon("user-online");
        // The icons are static, so they are looked up once, at the first filled id cell, and
        // shared by all rows.
        return ReportCell(r.riderId).WithIcon(r.resigned ? resigned : working);
    }
    case Col::Company: return CompanyName(r.companyId);
    case Col::Name: return r.name;
    // The text joins company code and rider number, while the number carried beside it is the
    // rider's alone.
    case Col::Number: return ReportCell(FormatCompanyCode(r.companyId) + "-" + QString::number(r.number), r.number);
    case Col::Terminal: return r.terminal;
    case Col::Mobile: return r.mobile;
    case Col::Pay: return ReportCell(FormatMoney(r.balance), static_cast<double>(r.balance));
    case Col::Coin: return Decimal(r.coin);
    case Col::Donations: return Decimal(r.donations);
    case Col::Server: return r.serverOpen ? "예" : "잠김";
    case Col::DailyFee: return r.dailyFeePaid ? "예" : "잠김";
    case Col::Restricted: return Yes(r.restricted);
    case Col::Dong: return r.dong;
    case Col::LicenceKind: return r.licenceKind;
    case Col::Address: return r.address;
    case Col::Location: return r.location;
    case Col::BirthDate: return r.birthDate;
    case Col::Joined: return Day(r.joinedAt);
    case Col::Resigned: return Yes(r.resigned);
    // The leaving date appears only for a resigned rider; one stored for a rider who is working
    // stays hidden.
    case Col::Left: return r.resigned ? Day(r.leftAt) : QString();
    case Col::CashScheme: return Yes(r.cashScheme);
    case Col::SmsDispatch: return Yes(r.smsDispatch);
    case Col::LicenceNumber: return r.licenceNumber;
    case Col::PolicyNumber: return r.policyNumber;
    case Col::Memo: return r.memo;
    case Col::VirtualAccount: return r.virtualAccount;
    case Col::Insured: return Yes(r.insured);
    case Col::InsuranceKind: return theApp.Doc().InsuranceKinds().value(r.insuranceKind);
    case Col::InsuranceStart: return Day(r.insuranceStart);
    case Col::InsuranceEnd: return Day(r.insuranceEnd);
    case Col::Premium: return r.premium;
    case Col::InsuranceMemo: return r.insuranceMemo;
    // Shows only whether a value is there: any `callRider` other than 0 gives "예". The two fee
    // columns and the own calls column work likewise, so no amount is seen in them.
    case Col::Call: return Yes(r.callRider != 0);
    case Col::Cover: return g_strYesNo[r.cover];
    case Col::AttackLevel: return r.attackLevel;
    case Col::DefenceLevel: return r.defenceLevel;
    case Col::PayScheme: return g_strPayScheme[r.payScheme];
    case Col::Gender: return g_strGender[r.gender];
    case Col::ProgramFee: return Yes(r.programFee != 0);
    case Col::ManagementFee: return Yes(r.managementFee != 0);
    case Col::Car: return r.car;
    case Col::SafetyInsurance: return r.safetyInsurance;
    case Col::Other1: return r.other1;
    case Col::Other2: return r.other2;
    case Col::Other3: return r.other3;
    case Col::OwnCalls: return Yes(r.ownCallsOnly != 0);
    case Col::InsurerRegistered: return Yes(r.insurerRegistered);
    case Col::DataConsent: return Yes(r.dataConsent);
    case Col::InsuranceInquiry: return r.insuranceInquiry;
    case Col::Recommender: return r.recommender;
    case Col::RecommenderCode: return r.recommenderCode;
    case Col::Approval: return ApprovalLabel(r.approval);
    case Col::DailyPolicy: return r.dailyPolicy;
    case Col::DailyStart: return r.dailyStart;
    case Col::DailyMemo: return r.dailyMemo;
    case Col::Bank: return theApp.GetBankName(r.bankCode);
    case Col::Account: return r.account;
    case Col::AccountHolder: return r.accountHolder;
    case Col::DrivingCover: return r.drivingCover ? "가입" : "";
    case Col::ConsignCover: return r.consignCover ? "가입" : "";
    // Reached by a column number outside the enum; position and tick have returned above. A column
    // added to the enum without a case here also ends up blank.
    default: return {};
    }
}
