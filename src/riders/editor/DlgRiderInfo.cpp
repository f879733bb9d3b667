/*
 * Edits one rider's whole profile, held in m_profile. LoadRider or Reset fills it, ShowProfile
 * copies it to the widgets, and ReadForm copies the editable widgets back just before OnOK hands
 * everything to SaveRiderProfile. A chosen recommender and a cleared photo go into m_profile at
 * once, because ReadForm does not collect them. A newly typed resident number travels apart, in
 * m_identity. After a successful save the rider is loaded again, so that the form shows what was
 * stored.
 */
#include "riders/editor/DlgRiderInfo.h"

#include "riders/insurance/DlgRiderBohum.h"

#include "companies/find/DlgFindCompany.h"
#include "controls/map/HtmlMapView.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "riders/editor/DlgImageView.h"
#include "riders/editor/DlgRFindRecommender.h"
#include "riders/editor/DlgRiderJumin.h"
#include "riders/editor/PhotoPages.h"
#include "riders/editor/RiderEditorRules.h"

namespace {

// The position in this list is the number kept in the profile, for both insuranceType and
// consignmentType: a stored 2 shows as 대리월보험. A new kind belongs at the end, since one put in the
// middle would relabel the riders stored already.
const QStringList kInsuranceTypes{"미가입",   "자사보험",     "대리월보험", "대리건당보험", "개인보험",
                                  "공유보험", "탁송건당보험", "탁송월보험", "KB손해보험"};
// The position of 반려 in the choices of m_approval, counted from 0.
constexpr int kRejected = 3;
// Indexed by Document, so the order must follow that enum. The names serve as button texts and
// also go into the rejection reasons.
const std::array<QString, CDlgRiderInfo::DocumentCount> kDocumentNames{"운전면허증", "보험증권사진", "차량전면사진",
                                                                       "차량등록증사진", "내사진"};

/// One piece of the rider's equipment; what he wears is painted yellow.
class CRecordReportIventory : public RecordOf<InventoryItem>
{
public:
    // The five texts follow the columns set with SetColumns in the dialog's constructor: name,
    // purpose, level, expiry and worn.
    explicit CRecordReportIventory(const InventoryItem& item)
        : RecordOf(item, {item.name, item.purpose == 0 ? "공격용" : "방어용", item.level, item.expiresOn,
                          item.worn == 1 ? "O" : "X"})
    {
    }
    // The standard metrics come first, as the background set afterwards has to override theirs.
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override
    {
        RowMetricsStandard(drawn, metrics);
        if (Value().worn != 0)
            metrics.background = Bgr(0xFFD800);
    }
};

// Puts a date from the form on a stored time without losing its time of day, which the date fields
// do not show. A stored 2024-03-05 14:30 with 2024-04-01 picked gives 2024-04-01 14:30; an invalid
// time gives midnight.
QDateTime WithDate(const QDateTime& time, QDate date)
{
    return QDateTime(date, time.isValid() ? time.time() : QTime(0, 0));
}

} // namespace

// Sets up the choices and the rights that depend on the user's level, then the layout, and ends
// with an empty form. The level is read only here, so the enabled state of the search buttons
// holds for the dialog's whole life.
CDlgRiderInfo::CDlgRiderInfo(QWidget* parent) : Dialog("기사정보", parent), m_photo(new CHtmlMapView)
{
    SetBackground(Theme::kDialogBackground);
    const int level = static_cast<int>(theApp.m_nOrgLevel);

    m_findCompany = new Button("검색", [this] { FindCompany(); });
    m_findCompany->setEnabled(level < 4);
    m_identityButton = new Button("입력", [this] { EnterIdentity(); });
    m_findRecommender = new Button("검색", [this] { FindRecommender(); });
    m_findRecommender->setEnabled(level == 1);
    // The memo stays readable at the other levels, and ReadForm still reads it back, so their
    // saves send the loaded text again.
    m_dailyMemo.setReadOnly(level != 1);
    m_left.setEnabled(false);
    m_insuranceType.SetItems(kInsuranceTypes);
    m_consignmentType.SetItems(kInsuranceTypes);
    m_insuranceKind.SetItems(theApp.Doc().InsuranceKinds());
    // The entry 0 must exist, because ShowProfile falls back to it for a bank code that the list
    // does not hold.
    m_bank.Add("미정", 0);
    for (const BANK_CODE& bank : theApp.Doc().BankCodes())
        m_bank.Add(bank.name, bank.code);
    // The format shows the bare value instead of a percentage.
    for (QProgressBar* bar : {&m_attackExperience, &m_defenceExperience}) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setFormat("%v");
    }
    for (TextField* number :
         {&m_attackLevel, &m_attackEquipment, &m_attackTotal, &m_defenceLevel, &m_defenceEquipment, &m_defenceTotal})
        number->setAlignment(Qt::AlignRight);

    m_equipment.SetColumns({{"장비명", 70}, {"구분", 50}, {"레벨", 40}, {"만료일", 70}, {"착용", 40}});
    m_equipment.SetFitToWidth(true);
    m_equipment.SetMetrics(theApp.m_fontApp, theApp.ListRowHeight());

    m_photo->setFixedSize(287, 187);
    // The licence is already visible in the photo page, so its button rejects it directly, where
    // the other documents' buttons open a viewer first.
    auto* rejectLicence = new Button("운전면허증 반려처리", [this] { RejectDocument(Licence); });
    m_documentButtons[Licence] = rejectLicence;
    for (const Document document : {InsurancePolicy, CarFront, CarRegistration, OwnPhoto}) {
        // The document is captured by value, as the loop variable is gone by the time the button
        // is pressed.
        m_documentButtons[document] =
            new Button(kDocumentNames[document], [this, document] { OpenDocument(document); });
        // ShowProfile enables the button once the profile has a photo for it.
        m_documentButtons[document]->setEnabled(false);
    }
    auto* inquiry = new Button("보험가입조회", [this] { OpenInsuranceInquiry(); });
    m_saveButton = AcceptButton("등록");
    // These two boxes share the single 사번 row of the form, so each gets a name of its own.
    SetFieldLabel(m_companyCode, "회사코드");
    SetFieldLabel(m_number, "사번");

    // In the row of the leaving date the check box 퇴사 itself stands where the other rows have
    // their caption.
    const LayoutItem person = Form{{"일련번호", m_id},
                                   {"소속회사", Row{Grow(m_company), m_findCompany}},
                                   {"이름", m_name},
                                   {"주민번호", Row{Grow(m_identityShown), m_identityButton}},
                                   {"사번", Row{m_companyCode, "-", m_number}},
                                   {"단말기번호", m_terminal},
                                   {"핸드폰", m_mobile},
                                   {"성별", m_gender},
                                   {"면허종류", m_licenceKind},
                                   {"면허번호", m_licenceNumber},
                                   {"차종", m_car},
                                   {"입사일", m_joined},
                                   {m_resigned, m_left},
                                   {"추천인 코드", m_recommenderCode},
                                   {"추천인", Row{Grow(m_recommenderName), m_findRecommender}},
                                   {"인증상태", m_approval},
                                   {"출금은행", m_bank},
                                   {"출금계좌", m_account},
                                   {"예금주", m_holder},
                                   {"주소", m_address}};
    const LayoutItem insurance = Column{
        Group("대리운전보험 정보", Form{{"보험구분", m_insuranceType, "보험종류", m_insuranceKind},
                                        {"보험번호", m_insuranceNumber, "보험료", m_premium},
                                        {"보험금시작일", m_insuranceStart, "보험금만기일", m_insuranceExpiry}}),
        Group("탁송운전보험 정보", Form{{"보험구분", m_consignmentType, "보험번호", m_consignmentNumber},
                                        {"보험금시작일", m_consignmentStart, "보험금만기일", m_consignmentExpiry}}),
        Group("일보험 정보",
              Form{{"보험번호", m_dailyNumber, "보험시작일", m_dailyStart}, {"일보험 메모", m_dailyMemo}}),
        Form{{"납입방법", m_paymentScheme, "기타1", m_others[0]},
             {"기타2", m_others[1], "기타3", m_others[2]},
             {"반려사유", m_rejected}},
        Form{{m_cash, m_restricted, m_callDelay, m_callRider, m_pickup},
             {m_consignmentRider, m_managementFee, m_ownCalls, m_programmeFee, m_noStick}},
        Form{{"메모", m_memo}}};
    // The level rows have six cells, a caption and five more, so each experience bar spans the
    // five cells after its caption.
    const LayoutItem equipment =
        Group("장비 정보", Column{Form{{"공격레벨", m_attackLevel, "장비", m_attackEquipment, "합계", m_attackTotal},
                                       {"방어레벨", m_defenceLevel, "장비", m_defenceEquipment, "합계", m_defenceTotal},
                                       {"공격경험치", Span(m_attackExperience, 5)},
                                       {"방어경험치", Span(m_defenceExperience, 5)}},
                                  m_equipment});
    SetBody(Column{Row{Column{m_photo, rejectLicence, equipment}, person, insurance},
                   Row{new Button("초기화", [this] { Reset(); }), inquiry, m_documentButtons[InsurancePolicy],
                       m_documentButtons[CarFront], m_documentButtons[CarRegistration], m_documentButtons[OwnPhoto],
                       Stretch, m_saveButton, RejectButton("취소")}});

    // The companies must be listed first: Reset ends in ShowProfile, which selects the company 0
    // among them.
    FillCompanies();
    Reset();
}

CDlgRiderInfo::~CDlgRiderInfo() = default;

// Builds the list of companies that this user may give a rider. A user at company level gets his
// own company and every group's head company; any other user gets the head companies of his centre
// when the rider scope is 3, and otherwise just that of his own group.
void CDlgRiderInfo::FillCompanies()
{
    m_company.clear();
    // The list sorts its entries by their text, "선택" (no company) among them.
    std::vector<std::pair<QString, int>> entries{{"선택", 0}};
    if (theApp.m_nOrgLevel == OrgLevel::Company)
        entries.emplace_back(theApp.m_strCompanyName, theApp.m_nCompanyID);
    for (const auto& [id, company] : theApp.Doc().RiderCompanies()) {
        // Only a company that is its own group's head passes: one with id 12 and group 12 stays,
        // one with id 15 and group 12 is skipped. Empty entries are skipped too.
        if (!company || company->m_nCompanyID != company->InGroupId())
            continue;
        const bool offered = theApp.m_nOrgLevel == OrgLevel::Company ||
                             (theApp.RiderScope() == 3 ? company->CentreId() == theApp.m_nCenterID
                                                       : company->m_nCompanyID == theApp.m_nInGroupID);
        // The top company stands in the list already; every other company may be one of its own entries.
        const bool listed = theApp.m_nOrgLevel == OrgLevel::Company && company->m_nCompanyID == theApp.m_nCompanyID;
        if (offered && !listed)
            entries.emplace_back(company->m_strName, company->m_nCompanyID);
    }
    // Pairs compare by name first and by id second, so companies of the same name keep a fixed
    // order.
    std::ranges::sort(entries);
    for (const auto& [name, id] : entries)
        m_company.Add(name, id);
    // Selected by value, since the sort may have put 선택 anywhere in the list.
    m_company.SetValue(0);
}

void CDlgRiderInfo::OpenInsuranceInquiry()
{
    // The window is made once, with this dialog as its parent, and then reused. The rider's id is
    // therefore handed over at each opening, before the load that needs it.
    if (!m_inquiry)
        m_inquiry = new CDlgRiderBohum(this);
    m_inquiry->SetRiderId(m_profile.riderId);
    m_inquiry->LoadRiderInsurance();
    m_inquiry->Present();
}

// Selects a company by id, where 0 means 선택. An unlisted company is added when its name is known,
// and that entry then stays in the list, because FillCompanies runs only in the constructor. When
// no name is found, nothing is selected, and ReadForm reads that as -1.
void CDlgRiderInfo::SelectCompany(int companyId)
{
    // A rider's own company is offered even where the usual entries leave it out, so that his save need not move him.
    if (companyId > 0 && !m_company.SetValue(companyId)) {
        if (const QString name = CompanyName(companyId); !name.isEmpty()) {
            m_company.Add(name, companyId);
            m_company.SetValue(companyId);
        } else {
            m_company.setCurrentIndex(-1);
        }
    }
    if (companyId == 0)
        m_company.SetValue(0);
}

void CDlgRiderInfo::Open(int riderId, int companyId)
{
    if (riderId > 0) {
        LoadRider(riderId);
    } else {
        // Reset comes first, since it puts the company back to 0. The given company is set only on
        // the widgets; m_profile gets it from ReadForm at the save.
        Reset();
        SelectCompany(companyId);
        m_companyCode.SetValue(companyId > 0 ? FormatCompanyCode(companyId) : QString());
    }
    Present();
    m_name.setFocus(Qt::TabFocusReason);
}

void CDlgRiderInfo::showEvent(QShowEvent* event)
{
    Dialog::showEvent(event);
    // However the view opens it, the operator starts with the person, not with the photo and the equipment beside
    // him; the photo's page, started by the first opening, would otherwise keep the keys.
    m_name.setFocus(Qt::TabFocusReason);
}

// Replaces the form's content with the stored rider. A failed query leaves the form untouched,
// while a query that ran without finding the rider empties it and says so.
void CDlgRiderInfo::LoadRider(int riderId)
{
    const WaitCursor wait;
    if (riderId <= 0 || theApp.RiderScope() == 0)
        return;
    const ProfileLoad load = LoadRiderProfile(riderId);
    if (load.failed)
        return;
    if (!load.profile) {
        Reset();
        Say("기사 정보를 찾을 수 없습니다.", "알림");
        return;
    }
    m_profile = *load.profile;
    // Cleared before ShowProfile, which would otherwise show the digits typed for the previous
    // rider in place of this one's.
    m_identity.clear();
    ShowProfile();
    // Must follow ShowProfile, which sets the equipment sums to 0 and the totals to the bare
    // levels.
    LoadEquipment();
}

void CDlgRiderInfo::Reset()
{
    m_profile = RiderProfile{};
    const QDateTime now = QDateTime::currentDateTime();
    // A new rider's dates start at this moment. ReadForm later replaces the date part and keeps
    // this time of day.
    m_profile.joinedAt = m_profile.leftAt = m_profile.insuranceStart = m_profile.insuranceExpiry = now;
    m_identity.clear();
    // ShowProfile does not touch the equipment list, so the last rider's items have to go here.
    m_equipment.Clear();
    ShowProfile();
}

// Copies m_profile to every widget and sets the buttons to match. A rider id above 0 means a
// stored rider, which turns the button texts from 등록 and 입력 into 수정. It overwrites whatever was
// typed, so it runs only after a load or a reset.
void CDlgRiderInfo::ShowProfile()
{
    const RiderProfile& p = m_profile;
    const bool stored = p.riderId > 0;
    m_id.SetValue(stored ? QString::number(p.riderId) : QString());
    SelectCompany(p.companyId);
    m_companyCode.SetValue(p.companyId > 0 ? FormatCompanyCode(p.companyId) : QString());
    m_name.SetValue(p.name);
    // A number typed since the load wins over the stored text, cut to its first six digits:
    // 1234567890123 shows as 123456.
    m_identityShown.SetValue(m_identity.isEmpty() ? p.identityShown : m_identity.left(6));
    m_number.SetValue(p.number);
    m_terminal.SetValue(p.terminal);
    m_mobile.SetValue(p.mobile);
    m_gender.setCurrentIndex(p.gender);
    m_licenceKind.SetValue(p.licenceKind);
    m_licenceNumber.SetValue(p.licenceNumber);
    m_car.SetValue(p.car);
    m_joined.SetValue(p.joinedAt.date());
    m_resigned.SetValue(p.resigned != 0);
    m_left.SetValue(p.leftAt.date());
    m_recommenderCode.SetValue(p.recommenderCode);
    m_recommenderName.SetValue(p.recommenderName);
    m_approval.setCurrentIndex(p.approval);
    // A code that the bank list does not know shows as 미정.
    if (!m_bank.SetValue(p.bankCode))
        m_bank.SetValue(0);
    m_account.SetValue(p.account);
    m_holder.SetValue(p.accountHolder);
    m_address.SetValue(p.address);
    m_insuranceType.setCurrentIndex(p.insuranceType);
    m_insuranceKind.setCurrentIndex(p.insuranceKind);
    m_insuranceNumber.SetValue(p.insuranceNumber);
    m_premium.SetValue(p.premium);
    m_insuranceStart.SetValue(p.insuranceStart.date());
    m_insuranceExpiry.SetValue(p.insuranceExpiry.date());
    m_consignmentType.setCurrentIndex(p.consignmentType);
    m_consignmentNumber.SetValue(p.consignmentInsurance);
    m_consignmentStart.SetValue(p.consignmentStart);
    m_consignmentExpiry.SetValue(p.consignmentExpiry);
    m_dailyNumber.SetValue(p.dailyInsurance);
    m_dailyStart.SetValue(p.dailyInsuranceStart);
    m_dailyMemo.SetValue(p.dailyInsuranceMemo);
    m_paymentScheme.setCurrentIndex(p.paymentScheme);
    for (int i = 0; i < 3; ++i)
        m_others[i].SetValue(p.others[size_t(i)]);
    m_rejected.SetValue(p.rejectedDocuments);
    const std::pair<CheckField*, int> flags[]{{&m_cash, p.cashScheme},
                                              {&m_restricted, p.restricted},
                                              {&m_callDelay, p.callDelay},
                                              {&m_callRider, p.callRider},
                                              {&m_pickup, p.pickupRider},
                                              {&m_consignmentRider, p.consignmentRider},
                                              {&m_managementFee, p.managementFee},
                                              {&m_ownCalls, p.ownCompanyCalls},
                                              {&m_programmeFee, p.programmeFee},
                                              {&m_noStick, p.noStickShift}};
    // Any value other than 0 checks the box.
    for (const auto& [field, value] : flags)
        field->SetValue(value != 0);
    m_memo.SetValue(p.memo);
    m_attackLevel.SetValue(QString::number(p.attackLevel));
    m_defenceLevel.SetValue(QString::number(p.defenceLevel));
    m_attackExperience.setValue(p.attackExperience);
    m_defenceExperience.setValue(p.defenceExperience);
    // Until LoadEquipment adds the items, the totals equal the levels. They stay so for a new
    // rider and when the inventory cannot be read.
    m_attackEquipment.SetValue("0");
    m_defenceEquipment.SetValue("0");
    m_attackTotal.SetValue(QString::number(p.attackLevel));
    m_defenceTotal.SetValue(QString::number(p.defenceLevel));
    // The licence is left out, because its button works without a photo too.
    for (const Document document : {InsurancePolicy, CarFront, CarRegistration, OwnPhoto})
        m_documentButtons[document]->setEnabled(!PhotoOf(document).isEmpty());
    ShowPhoto();
    m_saveButton->setText(stored ? "수정" : "등록");
    m_identityButton->setText(stored ? "수정" : "입력");
}

// Copies the editable widgets into m_profile and leaves the rest as loaded. The recommender, the
// photos and the game levels are not read here, nor are homePhone, dong and companyText, which
// have no widget and pass unchanged from load to save. A new editable field needs a line both here
// and in ShowProfile.
void CDlgRiderInfo::ReadForm()
{
    RiderProfile& p = m_profile;
    p.companyId = m_company.Value();
    p.name = m_name.Value();
    p.number = m_number.Value();
    p.terminal = m_terminal.Value();
    p.mobile = m_mobile.Value();
    p.gender = m_gender.currentIndex();
    p.licenceKind = m_licenceKind.Value();
    p.licenceNumber = m_licenceNumber.Value();
    p.car = m_car.Value();
    p.joinedAt = WithDate(p.joinedAt, m_joined.Value());
    p.resigned = m_resigned.Value();
    p.leftAt = WithDate(p.leftAt, m_left.Value());
    p.approval = m_approval.currentIndex();
    p.bankCode = m_bank.Value();
    p.account = m_account.Value();
    p.accountHolder = m_holder.Value();
    p.address = m_address.Value();
    p.insuranceType = m_insuranceType.currentIndex();
    // With nothing selected, as when the document supplies no kinds, the index is -1; it is stored
    // as 0.
    p.insuranceKind = std::max(m_insuranceKind.currentIndex(), 0);
    p.insuranceNumber = m_insuranceNumber.Value();
    p.premium = m_premium.Value();
    p.insuranceStart = WithDate(p.insuranceStart, m_insuranceStart.Value());
    p.insuranceExpiry = WithDate(p.insuranceExpiry, m_insuranceExpiry.Value());
    p.consignmentType = m_consignmentType.currentIndex();
    p.consignmentInsurance = m_consignmentNumber.Value();
    p.dailyInsurance = m_dailyNumber.Value();
    p.dailyInsuranceMemo = m_dailyMemo.Value();
    p.paymentScheme = m_paymentScheme.currentIndex();
    for (int i = 0; i < 3; ++i)
        p.others[size_t(i)] = m_others[i].Value();
    p.rejectedDocuments = m_rejected.Value();
    p.cashScheme = m_cash.Value();
    p.restricted = m_restricted.Value();
    p.callDelay = m_callDelay.Value();
    p.callRider = m_callRider.Value();
    p.pickupRider = m_pickup.Value();
    p.consignmentRider = m_consignmentRider.Value();
    p.managementFee = m_managementFee.Value();
    p.ownCompanyCalls = m_ownCalls.Value();
    p.programmeFee = m_programmeFee.Value();
    p.noStickShift = m_noStick.Value();
    p.memo = m_memo.Value();
}

// Lists the rider's items and adds their levels to his own. Purpose 0 counts for attack, any other
// for defence, worn or not. With attack level 5, items of 3 and 2 for attack and one of 4 for
// defence, the attack fields show 5 and 10, and the defence equipment shows 4.
void CDlgRiderInfo::LoadEquipment()
{
    m_equipment.Clear();
    const auto items = LoadRiderInventory(m_profile.riderId);
    // No value means that the query failed; the list then stays empty and the sums stay as
    // ShowProfile set them. A rider without items goes on and gets sums of 0.
    if (!items)
        return;
    int attack = 0;
    int defence = 0;
    for (const InventoryItem& item : *items)
        (item.purpose == 0 ? attack : defence) += item.level;
    m_equipment.Fill<CRecordReportIventory>(*items);
    m_attackEquipment.SetValue(QString::number(attack));
    m_defenceEquipment.SetValue(QString::number(defence));
    m_attackTotal.SetValue(QString::number(m_profile.attackLevel + attack));
    m_defenceTotal.SetValue(QString::number(m_profile.defenceLevel + defence));
}

// Gives a reference into m_profile, so that RejectDocument can clear the photo through it.
// DocumentCount is no document; it shares the last return so that every path returns something.
QString& CDlgRiderInfo::PhotoOf(Document document)
{
    switch (document) {
    case Licence: return m_profile.licencePhoto;
    case InsurancePolicy: return m_profile.insurancePhoto;
    case CarFront: return m_profile.carPhoto;
    case CarRegistration: return m_profile.registrationPhoto;
    case OwnPhoto:
    case DocumentCount: break;
    }
    return m_profile.ownPhoto;
}

// Must run again whenever licencePhoto changes, as the page gets the photo's address only when it
// is opened.
void CDlgRiderInfo::ShowPhoto()
{
    const QString& licence = m_profile.licencePhoto;
    m_photo->OpenPage(PhotoPageAddress(licence.isEmpty() ? PhotoPage::NoImage : PhotoPage::Licence, licence));
}

void CDlgRiderInfo::OpenDocument(Document document)
{
    // Indexed by Document. The first entry only fills the licence's place, since no button opens
    // the licence here.
    static constexpr CDlgImageView::Kind kinds[]{CDlgImageView::InsurancePolicy, CDlgImageView::InsurancePolicy,
                                                 CDlgImageView::CarFront, CDlgImageView::CarRegistration,
                                                 CDlgImageView::OwnPhoto};
    CDlgImageView viewer(PhotoOf(document), kinds[document], this);
    // A true result from the viewer means that the operator rejected the document there.
    if (viewer.Run())
        RejectDocument(document);
}

// Changes only the form and m_profile; nothing reaches the server before OnOK. The reasons and the
// approval have to be set on the widgets as well, because ReadForm takes both from there.
void CDlgRiderInfo::RejectDocument(Document document)
{
    // Starts from the text in the box, not from the profile, so that reasons typed since the load
    // are kept.
    m_profile.rejectedDocuments = RejectedReasons(m_rejected.Value(), kDocumentNames[document]);
    PhotoOf(document).clear();
    m_rejected.SetValue(m_profile.rejectedDocuments);
    m_approval.setCurrentIndex(kRejected);
    if (document == Licence)
        ShowPhoto();
    else
        m_documentButtons[document]->setEnabled(false);
}

// Keeps the whole number in m_identity for the save and shows only its first six digits. A
// cancelled entry leaves an earlier typed number in place.
void CDlgRiderInfo::EnterIdentity()
{
    CDlgRiderJumin entry(m_profile.riderId > 0, this);
    if (!entry.Run())
        return;
    m_identity = entry.Number();
    m_identityShown.SetValue(m_identity.left(6));
}

// Writes the choice straight into m_profile, id and kind included, as the two fields on the form
// are read-only and hold no more than the code and the name. The picked phone number becomes the
// recommender's code.
void CDlgRiderInfo::FindRecommender()
{
    CDlgRFindRecommender search(m_recommenderCode.Value(), this);
    if (!search.Run())
        return;
    const std::optional<Recommender> picked = search.Picked();
    if (!picked || picked->id <= 0)
        return;
    m_profile.recommenderId = picked->id;
    // Kept within 0 to 4 before the cast, so a kind of 7 becomes 4 and one of -1 becomes 0.
    m_profile.recommenderKind = static_cast<RecommenderKind>(std::clamp(picked->kind, 0, 4));
    m_profile.recommenderCode = picked->phone;
    m_profile.recommenderName = picked->name;
    m_recommenderCode.SetValue(picked->phone);
    m_recommenderName.SetValue(picked->name);
}

void CDlgRiderInfo::FindCompany()
{
    CDlgFindCompany search(this);
    if (!search.Run())
        return;
    // Only a company that the list offers becomes the rider's; another leaves none chosen, which the server refuses.
    const int picked = search.PickedCompany();
    if (!m_company.SetValue(picked))
        m_company.setCurrentIndex(-1);
    // Follows the selection, not the search: a picked company that the list refused leaves the
    // code empty.
    m_companyCode.SetValue(m_company.Value() > 0 ? FormatCompanyCode(picked) : QString());
}

// Checks the fields, collects the form, saves, and reports the outcome. RiderSaved follows each
// attempt that got as far as the save, but not a refusal by the checks before it.
bool CDlgRiderInfo::OnOK()
{
    if (!CheckFields(*this))
        return false;
    // The company (-1 when none is chosen) and the number go as they are: the server refuses what it cannot store.
    ReadForm();
    // A new rider still has id 0 and cannot be his own recommender. A recommender of another kind
    // may have the same id number, so the kind is compared too.
    if (m_profile.riderId != 0 && m_profile.recommenderKind == RecommenderKind::Rider &&
        m_profile.recommenderId == m_profile.riderId) {
        Inform("추천인이 추천 할 수 없는 관계에 있습니다.", "알림");
        return false;
    }
    const std::optional<int> answer = SaveRiderProfile(m_profile, m_identity);
    // A positive answer is the stored rider's id; no answer at all means that the call itself
    // failed and ends in the general error.
    const bool saved = answer && *answer > 0;
    if (saved) {
        // The message must come before LoadRider, which gives m_profile the new id; after it, a
        // first registration would also read as a change.
        Inform(m_profile.riderId > 0 ? "수정 되었습니다." : "등록 되었습니다.", "알림");
        // From now on the form is that rider's, as stored: 등록 again changes him instead of adding another.
        LoadRider(*answer);
    } else if (answer && *answer == kDuplicateRider) {
        ShowBox({.text = "중복된 기사가 있습니다.", .title = "에러", .icon = Box::Icon::Error});
    } else if (answer && *answer == kDroveToday) {
        ShowBox({.text = "금일 처리한 오더가 있어서 소속사를 변경할 수 없습니다.",
                 .title = "에러",
                 .icon = Box::Icon::Error});
    } else {
        ShowBox({.text = "오류가 발생 했습니다.", .title = "에러", .icon = Box::Icon::Error});
    }
    // After a failed save this is the id the form had before, 0 for a rider not stored yet.
    emit RiderSaved(saved ? *answer : m_profile.riderId);
    return saved;
}

bool CDlgRiderInfo::OnCancel()
{
    // The dialog lives on after it is closed, so the rider's details and a typed resident number
    // are dropped here.
    Reset();
    return true;
}
