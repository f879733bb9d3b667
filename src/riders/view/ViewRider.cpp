#include "riders/view/ViewRider.h"

#include "companies/money/DlgCallMoneyReq.h"
#include "companies/money/PopMoney.h"
#include "controls/excel/ExportGate.h"
#include "controls/grid/PanePropertyGrid.h"
#include "controls/workspace/CommonCommands.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "kit/Programs.h"
#include "kit/commands/Menu.h"
#include "kit/forms/Layout.h"
#include "messaging/BulkSms.h"
#include "messaging/DlgSms.h"
#include "messaging/SmsText.h"
#include "platform/Format.h"
#include "platform/Profile.h"
#include "riders/DlgStopRider2.h"
#include "riders/logs/DlgPopMoney.h"
#include "riders/logs/DlgRiderLog.h"
#include "riders/logs/DlgRiderScore.h"
#include "riders/logs/RiderUseStop.h"
#include "riders/view/RiderTab.h"

#include <QTimer>

#include <unordered_map>

namespace {

const QString kLayoutSection = "CViewRider";
const QString kEveryCompany = "전체";
/// Only a 회사 charges riders one by one from this screen.
constexpr OrgLevel kChargingLevel = OrgLevel::Company;
/// A double click on the column at this place of the list charges the rider.
constexpr int kChargeColumnPlace = 8;

/// The road-traffic authority's licence-check page, whose path and query are "/oel/oel110e.jsp?topFlag=4".
const Setting<QString> kLicenceCheckPage{"Web", "LicenceCheck", {}};

using Control = RibbonControl;

Control Big(CommandId id, const QString& caption, const QString& icon, int width = 50)
{
    Control control = Control::Large(id, caption, icon);
    control.width = width;
    return control;
}

/// A mobile number that a text can reach: 10 to 13 characters, beginning with "01".
bool IsMobileNumber(const QString& number)
{
    return number.size() >= 10 && number.size() <= 13 && number.startsWith("01");
}

CPanePropertyGrid& GridPane()
{
    return Workspace::Current().PropertyGridPane();
}

} // namespace

std::vector<RibbonGroup> CViewRider::RibbonGroups()
{
    using namespace RiderTab;
    return {
        {RegisterGroup, "등록", {Big(Register, "기사 등록", "list-add-user").Separated()}, true},
        {SearchGroup,
         "기사검색",
         {Control::Combo(Company, "회사", 120),
          Control::Combo(RiderState, "기사", 120, {"근무기사", "잠긴기사", "퇴사기사", "전체기사"}),
          Control::Combo(SearchKind, "타입", 120, {"사번", "이름", "휴대폰"}).Separated(),
          Control::Edit(SearchWord, "검색", 120), Big(Search, "검색", "edit-find", 60).Separated()},
         false,
         true},
        {ButtonGroup,
         "기사관리 버튼",
         {Big(Restrict, "사용 제한", "object-locked"), Big(Unrestrict, "제한 해제", "object-unlocked"),
          Big(SendSms, "문자 전송", "mail-send"), Big(BadRiders, "불량기사 관리", "im-ban-user"),
          Big(CheckLicence, "면허증 확인", "view-certificate"),
          Big(ChargeAll, "일괄 충전", "view-financial-transfer").Described("일괄 충전은 체크박스를 사용합니다.")}},
        {348,
         "기타",
         {Big(EditRider, "기사정보 수정", "document-edit"), Big(Charge, "기사 충전", "view-bank-account"),
          Big(ViewCommand::ExportExcel, "엑셀 출력", "application-vnd.ms-excel"),
          Big(ViewCommand::SaveLayout, "설정 저장", "document-save").Described("설정한 항목을 저장합니다."),
          Big(ViewCommand::ResetLayout, "설정 초기화", "document-revert").Described("설정된 항목을 초기화합니다."),
          Big(Insurance, "보험가입 조회", "security-high", 60),
          Big(InsuranceApplications, "KB손해보험 청약관리", "document-sign", 60)}},
    };
}

CViewRider::CViewRider(RibbonTab& tab, QWidget* parent) : m_tab(tab)
{
    setParent(parent);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    Tight(Column{m_wndReport}).FillToEdges(*this);

    m_wndReport.SetMultipleSelection(true);
    m_wndReport.SetPreparer([this](const std::vector<RecordPtr>& records) { FetchRows(records); });
    // The server sorts: a sort of the cells would fetch every rider's row.
    m_wndReport.SetOwnerSorting([this] { ResortRiders(); });
    m_wndReport.EnableHeaderMenu();
    SetColumns();
    LoadListLayout();
    m_wndReport.SetEnterOpensRow(true);
    connect(&m_wndReport, &ReportList::DoubleClicked, this, &CViewRider::OnRowDblClk);
    connect(&m_wndReport, &ReportList::RightClicked, this, &CViewRider::OnRowRightClick);
    // A shown editor follows the operator's choice of rider.
    connect(&m_wndReport, &ReportList::SelectionChanged, this, [this] {
        if (m_editor.isVisible() && FirstSelected())
            ShowSelectedInEditor();
    });
    connect(&m_editor, &CDlgRiderInfo::RiderSaved, this, &CViewRider::OnRiderSaved);

    DeclareCommands();
    m_tab.Combo(RiderTab::RiderState).setCurrentIndex(0);
    m_tab.Combo(RiderTab::SearchKind).setCurrentIndex(0);
    FillCompanyCombo();
    SearchRiders();
}

void CViewRider::LoadListLayout()
{
    m_wndReport.LoadLayout(kLayoutSection);
}

void CViewRider::SetColumns()
{
    m_wndReport.SetColumns(RiderListColumns());
    const QFont font = theApp.m_fontApp;
    m_wndReport.SetMetrics(font, std::max({theApp.m_nColHeight, QFontMetrics(font).height() + 4, 18}));
}

void CViewRider::DeclareCommands()
{
    using namespace RiderTab;
    m_commands.On(Register, [this] { OnRegisterRider(); });
    m_commands.On(EditRider, [this] { OnEditRiderInfo(); });
    m_commands.On(RiderInfo, [this] { OnRiderInfo(); });
    m_commands.On(Search, [this] { SearchRiders(); });
    m_commands.On(SearchWord, [this] { SearchRiders(); });
    m_commands.On(RiderState, [this] { SearchRiders(); });
    // The field is read by the next search.
    m_commands.On(SearchKind, [] {});
    m_commands.On(Company, [this] { OnCompanyChanged(); });

    m_commands.On(Charge, [this] { OnChargeRider(); }).EnabledWhen([this] { return OnUpdateChargeRider(); });
    // Shut without the charge right, as the screen's own button is; the charge asks for the management right itself.
    m_commands.On(ChargeAll, [this] { OnBatchCharge(); }).EnabledWhen([] { return theApp.MayChargeRiders(); });
    m_commands.On(Restrict, [this] { OnStopRider(); });
    m_commands.On(Unrestrict, [this] { OnReleaseRider(); });
    m_commands.On(SendSms, [this] { OnSendSms(); });
    m_commands.On(CheckLicence, [this] { OnLicenceCheck(); }).EnabledWhen([] {
        return !kLicenceCheckPage.Get().isEmpty();
    });
    m_commands.On(BadRiders, [this] { CDlgStopRider2(this).Run(); });
    m_commands.On(ViewCommand::ExportExcel, [this] { OnExcel(); });
    m_commands.On(ViewCommand::RunExcel, [this] { OnExcel(); });
    DeclareLayoutCommands(m_wndReport, kLayoutSection, [this] {
        SetColumns();
        SearchRiders();
    });

    m_commands.On(RiderMenu::IssueAccount, [this] { OnAccountIssue(); });
    m_commands.On(RiderMenu::WithdrawAccount, [this] { OnAccountWithdraw(); });
    m_commands.On(RiderMenu::AccountSms, [this] { OnAccountSms(); });
    m_commands.On(RiderMenu::TickSelected, [this] { OnCheckSelected(); });
    m_commands.On(RiderMenu::UntickSelected, [this] { OnUncheckSelected(); });
    m_commands.On(RiderMenu::Score, [this] { OnRiderScore(); });
    m_commands.On(RiderMenu::ChangeHistory, [this] { OnRiderLog(); });
    m_commands.On(RiderMenu::Notice, [this] { OnRiderNotice(); });
    m_insurance.Declare(m_commands);
    m_commands.On(RiderMenu::Refund, [this] { OnRefundRequest(); });
}

void CViewRider::OnRegisterRider()
{
    ToggleEditor(EditorOpening::AsItIs);
}

void CViewRider::OnEditRiderInfo()
{
    ToggleEditor(EditorOpening::SelectedIfAny);
}

void CViewRider::OnRiderInfo()
{
    ToggleEditor(EditorOpening::SelectedOnly);
}

void CViewRider::OnCompanyChanged()
{
    m_nCompanyID = m_tab.Combo(RiderTab::Company).Value();
    SearchRiders();
}

void CViewRider::OnChargeRider()
{
    ChargeRider();
}

bool CViewRider::OnUpdateChargeRider() const
{
    return theApp.m_nOrgLevel == kChargingLevel;
}

void CViewRider::OnRiderScore()
{
    if (const auto row = FirstSelected();
        row && AskRiderScore(row->RiderId(), row->Rider().number, row->Rider().name, this))
        SearchRiders();
}

void CViewRider::OnRiderLog()
{
    if (const auto row = FirstSelected())
        ShowRiderChanges(row->RiderId(), this);
}

void CViewRider::OnRiderNotice()
{
    if (const std::vector<tagRiderMsg> riders = SelectedNoticeRiders(); !riders.empty())
        SendRiderNotice(riders, this);
}

void CViewRider::OnRefundRequest()
{
    if (const auto row = FirstSelected()) {
        CDlgCallMoneyReq request(WithdrawalOwner::Rider, row->RiderId(), this);
        request.SetMemo("환급요청");
        request.Run();
    }
}

void CViewRider::FillCompanyCombo()
{
    ChoiceField& combo = m_tab.Combo(RiderTab::Company);
    combo.clear();
    m_nCompanyID = 0;
    const auto& companies = theApp.Doc().RiderCompanies();
    if (theApp.RiderScope() >= 2) {
        combo.Add(kEveryCompany, 0);
        for (const auto& [id, company] : companies)
            if (company)
                combo.Add(company->m_strName, id);
        combo.setCurrentIndex(0);
        return;
    }
    if (theApp.m_nOrgLevel == OrgLevel::Company) {
        for (const auto& [id, company] : companies) {
            if (!company || (id != theApp.m_nCompanyID && company->ParentCompanyId() != theApp.m_nCompanyID))
                continue;
            combo.Add(company->m_strName, id);
            if (id == theApp.m_nCompanyID)
                m_nCompanyID = id;
        }
        combo.setCurrentIndex(m_nCompanyID ? combo.findData(m_nCompanyID) : -1);
        return;
    }
    const auto own = companies.find(theApp.m_nCompanyID);
    combo.Add(own != companies.end() && own->second ? own->second->m_strName : theApp.m_strCompanyName,
              theApp.m_nCompanyID);
    m_nCompanyID = theApp.m_nCompanyID;
    combo.setCurrentIndex(0);
}

void CViewRider::SearchRiders()
{
    WaitCursor busy;
    m_search = {
        .companyId = m_nCompanyID,
        .state = static_cast<RiderListState>(std::clamp(m_tab.Combo(RiderTab::RiderState).currentIndex(), 0, 3)),
        .field = static_cast<RiderSearchField>(std::clamp(m_tab.Combo(RiderTab::SearchKind).currentIndex(), 0, 2)),
        .text = m_tab.Edit(RiderTab::SearchWord).Value()};
    m_wndReport.Clear();
    m_bRowsFailed = false;
    ListRiders();
}

void CViewRider::ResortRiders()
{
    // The same riders as the last search, in the new order; the rows already fetched keep their values.
    WaitCursor busy;
    ListRiders();
}

void CViewRider::ListRiders()
{
    m_search.sortColumn = m_wndReport.SortColumn();
    m_search.sortOrder = m_wndReport.SortOrder();
    // The listing holds every rider's id, in the list's order; a row's values are fetched when it comes on screen, so
    // a centre of ten thousand riders lists about as fast as a company of a hundred.
    const auto riders = SearchRiderIds(m_search);
    if (!riders)
        return;
    std::vector<RecordPtr> rows;
    rows.reserve(riders->size());
    for (const int riderId : *riders)
        AddRiderRow(rows, riderId);
    m_wndReport.SetRecords(std::move(rows));
    ShowRiderCount();
}

void CViewRider::AddRiderRow(std::vector<RecordPtr>& rows, int riderId) const
{
    // A row already fetched keeps its values; a new one gets them when it comes on screen.
    RecordPtr known = m_wndReport.FindAsItStands(riderId);
    rows.push_back(known ? std::move(known)
                         : std::make_shared<CRecordRiderAddToList>(riderId, static_cast<int>(rows.size())));
}

void CViewRider::FetchRows(const std::vector<RecordPtr>& records)
{
    // After a failed fetch the rows stay empty until the next search, rather than ask again at every paint.
    if (m_bRowsFailed)
        return;
    std::vector<int> ids;
    for (const RecordPtr& record : records)
        ids.push_back(static_cast<int>(record->Key()));
    auto riders = LoadRiderListRows(ids);
    if (!riders) {
        m_bRowsFailed = true;
        return;
    }
    std::unordered_map<int, RiderListRow*> byId;
    for (RiderListRow& rider : *riders)
        byId.emplace(rider.riderId, &rider);
    std::vector<int> gone;
    for (const RecordPtr& record : records) {
        auto& row = static_cast<CRecordRiderAddToList&>(*record);
        if (const auto found = byId.find(row.RiderId()); found != byId.end()) {
            row.Fill(std::move(*found->second));
        } else {
            // No longer within the list's reach: his row goes, once the list is no longer busy reading it.
            row.Fill(RiderListRow{.riderId = row.RiderId()});
            gone.push_back(row.RiderId());
        }
    }
    if (!gone.empty())
        QTimer::singleShot(0, this, [this, gone] {
            for (const int riderId : gone)
                m_wndReport.Remove(riderId);
            ShowRiderCount();
        });
}

void CViewRider::ShowRiderCount()
{
    Workspace::Current().ShowRowCount(m_wndReport.RowCount());
}

void CViewRider::UpdateRiderRow(int riderId)
{
    const auto shown = std::dynamic_pointer_cast<CRecordRiderAddToList>(m_wndReport.FindAsItStands(riderId));
    // A row whose values have not been fetched yet gets them fresh when it comes on screen.
    if (!shown || !shown->CellsReady())
        return;
    if (auto rider = LoadRiderListRow(riderId)) {
        m_wndReport.Put(std::make_shared<CRecordRiderAddToList>(std::move(*rider), shown->Sequence() - 1));
    } else {
        m_wndReport.Remove(riderId);
        ShowRiderCount();
    }
}

std::shared_ptr<CRecordRiderAddToList> CViewRider::FirstSelected() const
{
    return m_wndReport.Selected<CRecordRiderAddToList>();
}

std::vector<int> CViewRider::SelectedRiderIds() const
{
    std::vector<int> ids;
    for (const auto& row : m_wndReport.Selection<CRecordRiderAddToList>())
        ids.push_back(row->RiderId());
    return ids;
}

std::vector<RiderInsuranceEntries::Row> CViewRider::SelectedInsuranceRows() const
{
    std::vector<RiderInsuranceEntries::Row> rows;
    for (const auto& row : m_wndReport.Selection<CRecordRiderAddToList>())
        rows.push_back({.riderId = row->RiderId(), .insured = row->Rider().insured});
    return rows;
}

void CViewRider::ChargeRider()
{
    if (!theApp.MayChargeRiders()) {
        Inform("권한이 없습니다. 관리자에게 문의하십시오.", "알림");
        return;
    }
    if (theApp.RiderMoneyMode() == 0) {
        Inform("회사 콜비 잔액이 부족합니다.", "알림");
        return;
    }
    const auto row = FirstSelected();
    if (!row)
        return;
    const int riderId = row->RiderId();
    // The booking shows its own refusals; the change log brings the new balance to the row.
    if (const auto charge = AskRiderCharge(riderId, DepositKind::Cash, this))
        theApp.SaveRiderMoney(charge->kind, charge->amount, riderId, charge->memo);
}

void CViewRider::OnRowDblClk(const ReportHit& hit)
{
    // Beside the last column there is nothing to open.
    if (hit.column < 0)
        return;
    // The column that stands ninth, where the pay column stands until the operator moves the columns.
    const std::vector<int> order = m_wndReport.ColumnOrder();
    if (std::ssize(order) > kChargeColumnPlace && order[kChargeColumnPlace] == hit.column) {
        ChargeRider();
        return;
    }
    if (!m_editor.isVisible())
        ShowSelectedInEditor();
}

void CViewRider::ToggleEditor(EditorOpening opening)
{
    if (m_editor.isVisible()) {
        m_editor.hide();
        return;
    }
    const bool selected = FirstSelected() != nullptr;
    if (opening == EditorOpening::AsItIs || (opening == EditorOpening::SelectedIfAny && !selected))
        m_editor.Present();
    else if (selected)
        ShowSelectedInEditor();
}

void CViewRider::ShowSelectedInEditor()
{
    if (const auto row = FirstSelected()) {
        m_editor.LoadRider(row->RiderId());
        m_editor.Present();
    }
}

void CViewRider::OnRiderSaved(int)
{
    // A saved rider may no longer fit the filter, or newly fit it.
    SearchRiders();
}

void CViewRider::OnRowRightClick(const ReportHit& hit)
{
    if (!hit.record)
        return;
    namespace M = RiderMenu;
    const Menu menu{
        {M::IssueAccount, "가상계좌발급"},
        {M::WithdrawAccount, "가상계좌철회"},
        MenuItem::Separator(),
        {M::AccountSms, "계좌번호 문자전송"},
        MenuItem::Separator(),
        MenuItem(M::InsuranceRequest, "보험 처리 요청").Prompted("선택된 기사의 보험 처리를 요청합니다."),
        MenuItem::Separator(),
        {M::TickSelected, "선택된 고객 체크 표시"},
        {M::UntickSelected, "선택된 고객 체크 해제"},
        MenuItem::Separator(),
        {M::Score, "기사점수 설정"},
        {M::ChangeHistory, "기사수정 내역"},
        MenuItem::Separator(),
        {M::Notice, "기사 공지"},
        {M::Insurance, "보험가입조회"},
        {M::RelayRegister, "보험개발원등록"},
        {M::RelayInquire, "보험개발원 보험조회"},
        {M::RelayDelete, "보험개발원 기사삭제"},
        MenuItem::Separator(),
        {M::Refund, "주노페이 환급요청"},
    };
    menu.Popup(Workspace::Current().Router(), hit.screenPos);
}

void CViewRider::OnStopRider()
{
    RestrictSelected(true);
}

void CViewRider::OnReleaseRider()
{
    RestrictSelected(false);
}

void CViewRider::RestrictSelected(bool restrict)
{
    // The server logs each rider under his own company, also one who was so already.
    const std::vector<int> riders = SelectedRiderIds();
    if (restrict ? RestrictSelectedRiders(riders) : ReleaseSelectedRiders(riders))
        SearchRiders();
}

void CViewRider::OnBatchCharge()
{
    std::vector<int> riders;
    for (const auto& row : m_wndReport.Ticked<CRecordRiderAddToList>())
        riders.push_back(row->RiderId());
    BulkRiderCharge charge;
    connect(&charge, &BulkRiderCharge::Finished, this, &CViewRider::SearchRiders);
    charge.Run(riders, this);
}

std::vector<tagRiderMsg> CViewRider::SelectedNoticeRiders() const
{
    std::vector<tagRiderMsg> riders;
    for (const auto& row : m_wndReport.Selection<CRecordRiderAddToList>())
        riders.push_back({row->RiderId(), row->Rider().number, row->Rider().name, row->Rider().terminal});
    return riders;
}

void CViewRider::OnSendSms()
{
    const auto selection = m_wndReport.Selection<CRecordRiderAddToList>();
    if (selection.empty()) {
        Say("발송할 자료를 선택해 주세요");
        return;
    }
    std::vector<QString> numbers;
    for (const auto& row : selection)
        if (IsMobileNumber(row->Rider().mobile))
            numbers.push_back(row->Rider().mobile);
    // The money check weighs every selected rider; each rider with a mobile number gets his SMS at once, and the
    // sending costs the call money what those SMS come to, cut down to the won. The compose box shows the company's
    // SMS count as what remains.
    SendBulkSms(numbers, {.companyId = theApp.m_nCompanyID,
                          .count = static_cast<int>(selection.size()),
                          .wording = BulkSmsWording::Riders,
                          .remaining = theApp.m_nSmsCount,
                          .reservable = false,
                          .eachNumberGiven = true});
}

void CViewRider::OnLicenceCheck()
{
    if (Confirm("면허증 조회는 도로교통공단 홈페이지에서 직접 조회해야 합니다. 홈페이지로 이동할까요?", "확인"))
        OpenPageOrSay(QUrl(kLicenceCheckPage.Get()));
}

void CViewRider::OnExcel()
{
    WaitCursor busy;
    if (!PassExportGate(m_wndReport.RowCount(), "기사관리", m_nCompanyID))
        return;
    ExportReportToExcel(m_wndReport, TextColumns::AllBut({0,  3,  7,  29, 34, 46, 47, 48, 49, 50, 51,
                                                          52, 53, 54, 55, 56, 57, 58, 59, 60, 61}));
}

void CViewRider::OnAccountIssue()
{
    ChangeAccount(true);
}

void CViewRider::OnAccountWithdraw()
{
    ChangeAccount(false);
}

void CViewRider::ChangeAccount(bool issue)
{
    const auto row = FirstSelected();
    if (!row)
        return;
    // The rider's own company, which is the chosen one unless the list shows every company.
    const int companyId = row->Rider().companyId;
    if (issue)
        IssueRiderAccount(companyId, row->RiderId());
    else
        WithdrawRiderAccount(companyId, row->RiderId());
    SearchRiders();
}

void CViewRider::OnAccountSms()
{
    const auto row = FirstSelected();
    if (!row)
        return;
    const RiderListRow& rider = row->Rider();
    if (rider.virtualAccount.size() < 10) {
        Warn("계좌를 발급해 주세요.");
        return;
    }
    CDlgSms sms(this);
    sms.m_strReceiver = rider.mobile;
    sms.m_strMessage =
        Format("(%d)호 %s님 입금계좌%s은행%s 입니다.", rider.number, rider.name, QString("신한"), rider.virtualAccount);
    sms.m_nMessageBytes = SmsBytes(sms.m_strMessage);
    sms.m_strReply = theApp.m_strCompanyTel;
    sms.Run();
}

void CViewRider::OnCheckSelected()
{
    TickSelected(true);
}

void CViewRider::OnUncheckSelected()
{
    TickSelected(false);
}

void CViewRider::TickSelected(bool ticked)
{
    for (const auto& row : m_wndReport.Selection<CRecordRiderAddToList>()) {
        row->SetTick(RiderColumn::Tick, ticked);
        m_wndReport.Refresh(row);
    }
}

RiderFormOptions CViewRider::FormOptions() const
{
    RiderFormOptions options;
    const ChoiceField& combo = m_tab.Combo(RiderTab::Company);
    for (int i = 0; i < combo.count(); ++i)
        if (const int id = combo.itemData(i).toInt(); id != 0)
            options.companies.push_back({combo.itemText(i), id});
    options.selectedCompanyId = m_nCompanyID;
    options.insuranceKinds = theApp.Doc().InsuranceKinds();
    options.hasGradeLine = theApp.MaySetRiderGrade();
    options.hasCompanyTextLine = theApp.m_CallGroup != 100;
    options.postLookup = m_postLookup;
    return options;
}

void CViewRider::FillPropertyGrid()
{
    CPanePropertyGrid& pane = GridPane();
    pane.m_wndGrid.SetCategories(RiderFormCategories(FormOptions()));
    pane.m_bSaveEnabled = true;
}

void CViewRider::SavePropertyGrid()
{
    CPanePropertyGrid& pane = GridPane();
    if (const QString complaint = pane.m_wndGrid.Complaint(); !complaint.isEmpty()) {
        Warn(complaint);
        pane.m_wndGrid.ShowComplaint();
        return;
    }
    const RiderFormOptions options = FormOptions();
    const RiderFormReading reading = ReadRiderForm(pane.m_wndGrid, options);
    if (!reading.rider) {
        Warn(reading.complaint);
        return;
    }
    const RiderRegistration& rider = *reading.rider;
    // A failed check has shown why and counts as not listed: the registration checks the black list itself.
    if (IsBlackRider(rider.identityNumber, rider.terminal).value_or(false)) {
        Inform("등록 제한 기사입니다. 관리자에게 문의하여 주십시오.", "알림");
        return;
    }
    const auto answer = RegisterRider(rider);
    if (!answer)
        return;
    switch (*answer) {
    case static_cast<int>(RegistrationAnswer::Registered):
        Say("등록되었습니다.");
        // The form keeps what was entered; a second 저장 finds the rider's number taken.
        SearchRiders();
        return;
    case static_cast<int>(RegistrationAnswer::Duplicate): Warn("중복된 기사가 있습니다."); return;
    case static_cast<int>(RegistrationAnswer::RestrictionRuns):
        Say("사용제한 기간이 남아있어서 제한상태를 해제 할 수 없습니다.");
        return;
    case static_cast<int>(RegistrationAnswer::LeavingRuns): Say("퇴사 기간이 남아있어서 복직 할 수 없습니다."); return;
    default: Say(Format("미수금이 %d입니다. 미수금처리 하시고 퇴사 하시기 바랍니다.", *answer)); return;
    }
}
