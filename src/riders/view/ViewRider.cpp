/*
 * Puts the rider screen together: a static table describes its ribbon tab, and the constructor
 * wires the list, the editor and the commands and ends with a first search. Searches come down to
 * OnSearch, which takes the company from m_nCompanyID and the other filters from the ribbon
 * fields, so the company has to be set before it runs. Double clicks, the editor commands and a
 * change of selection meet in ShowSelectedInEditor. New riders take another way: FillPropertyGrid
 * lays out a form, SavePropertyGrid checks and sends it, and a success searches again.
 */
#include "riders/view/ViewRider.h"

#include "controls/grid/PanePropertyGrid.h"
#include "controls/workspace/CommonCommands.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "kit/forms/Layout.h"
#include "platform/Format.h"
#include "riders/view/RiderTab.h"

namespace {

const QString kLayoutSection = "CViewRider";
const QString kEveryCompany = "전체";
/// A double click on the column at this place of the list charges the rider.
constexpr int kChargeColumnPlace = 8;

using Control = RibbonControl;

Control Big(CommandId id, const QString& caption, const QString& icon, int width = 50)
{
    Control control = Control::Large(id, caption, icon);
    control.width = width;
    return control;
}

CPanePropertyGrid& GridPane()
{
    return Workspace::Current().PropertyGridPane();
}

} // namespace

// The place of a caption in the state and field choosers carries meaning: OnSearch casts the index
// to RiderListState and RiderSearchField, so the captions and the enumerators must keep one order.
// 퇴사기사 stands at index 2 and is searched as state 2.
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
    m_wndReport.EnableHeaderRightClick();
    connect(&m_wndReport, &ReportList::HeaderRightClicked, this, &CViewRider::OnHeaderRightClick);
    // The columns must exist before the saved layout is laid over them.
    SetColumns();
    LoadListLayout();
    m_wndReport.SetEnterOpensRow(true);
    connect(&m_wndReport, &ReportList::DoubleClicked, this, &CViewRider::OnRowDblClk);
    connect(&m_wndReport, &ReportList::RightClicked, this,
            [this](const ReportHit& hit) { m_menuCommands.OnRowRightClick(hit); });
    // A shown editor follows the operator's choice of rider.
    connect(&m_wndReport, &ReportList::SelectionChanged, this, [this] {
        // An emptied selection leaves the editor with the rider it already holds, and a hidden
        // editor loads nothing.
        if (m_editor.isVisible() && m_wndReport.Selected<CRecordRiderAddToList>())
            ShowSelectedInEditor();
    });
    connect(&m_editor, &CDlgRiderInfo::RiderSaved, this, &CViewRider::OnRiderSaved);

    DeclareCommands();
    m_tab.Combo(RiderTab::RiderState).setCurrentIndex(0);
    m_tab.Combo(RiderTab::SearchKind).setCurrentIndex(0);
    // Chooses m_nCompanyID, which the first search reads; the other way round that search would
    // run with 0.
    FillCompanyCombo();
    OnSearch();
}

void CViewRider::SetColumns()
{
    m_wndReport.SetColumns(RiderListColumns());
    const QFont font = theApp.m_fontApp;
    // The row height is the largest of the setting, the font's height with 4 to spare, and 18: a
    // setting of 16 gives 19 with a font 15 high, and 18 with a font 12 high.
    m_wndReport.SetMetrics(font, std::max({theApp.m_nColHeight, QFontMetrics(font).height() + 4, 18}));
}

void CViewRider::LoadListLayout()
{
    m_wndReport.LoadLayout(kLayoutSection);
}

void CViewRider::SaveListLayout()
{
    m_wndReport.SaveLayout(kLayoutSection);
}

void CViewRider::OnSaveLayout()
{
    SaveLayoutIfAgreed([this] { SaveListLayout(); });
}

void CViewRider::OnResetLayout()
{
    ResetLayoutIfAgreed([this] {
        // The rows go before the columns are replaced, the search fills the new ones, and the
        // layout is saved last so that the default columns are what the next start loads.
        m_wndReport.Clear();
        SetColumns();
        OnSearch();
        SaveListLayout();
    });
}

void CViewRider::OnHeaderRightClick(const ReportHit& hit)
{
    m_wndReport.ShowHeaderMenu(hit);
}

void CViewRider::DeclareCommands()
{
    using namespace RiderTab;
    m_commands.On(Register, [this] { OnRegisterRider(); });
    m_commands.On(EditRider, [this] { OnEditRiderInfo(); });
    m_commands.On(RiderInfo, [this] { OnRiderInfo(); });
    m_commands.On(Search, [this] { OnSearch(); });
    m_commands.On(SearchWord, [this] { OnSearch(); });
    m_commands.On(RiderState, [this] { OnSearch(); });
    // The field is read by the next search.
    m_commands.On(SearchKind, [] {});
    // The company needs a handler of its own before the search, since OnSearch reads m_nCompanyID
    // and not the chooser.
    m_commands.On(Company, [this] { OnCompanyChanged(); });
    m_commands.On(ViewCommand::SaveLayout, [this] { OnSaveLayout(); });
    m_commands.On(ViewCommand::ResetLayout, [this] { OnResetLayout(); });
    m_tabCommands.Declare(m_commands);
    m_menuCommands.Declare(m_commands);
    m_commands.On(RiderInsuranceEntries::Inquiry, [this] { OnInsuranceInquiry(); });
    m_commands.On(RiderInsuranceEntries::MenuInquiry, [this] { OnInsuranceInquiry(); });
    m_commands.On(RiderInsuranceEntries::InsurerResults, [this] { OnInsurerResults(); });
    m_commands.On(RiderInsuranceEntries::InsuranceRequest, [this] { OnInsuranceRequest(); });
    m_insurance.DeclareRelayRequests(m_commands);
}

void CViewRider::FillCompanyCombo()
{
    ChoiceField& combo = m_tab.Combo(RiderTab::Company);
    combo.clear();
    // The method can be called again, so an earlier choice must not outlive the list it was made
    // from.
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
            // Lists the user's company and those directly under it: with own id 10, a company
            // whose parent is 10 is listed, one whose parent is 11 is not. Entries without a
            // company object are passed over.
            if (!company || (id != theApp.m_nCompanyID && company->ParentCompanyId() != theApp.m_nCompanyID))
                continue;
            combo.Add(company->m_strName, id);
            if (id == theApp.m_nCompanyID)
                m_nCompanyID = id;
        }
        combo.setCurrentIndex(m_nCompanyID ? combo.findData(m_nCompanyID) : -1);
        return;
    }
    // Everyone else gets a single entry. When the document does not hold the company, the name
    // kept by the application stands in, so the chooser is not left empty.
    const auto own = companies.find(theApp.m_nCompanyID);
    combo.Add(own != companies.end() && own->second ? own->second->m_strName : theApp.m_strCompanyName,
              theApp.m_nCompanyID);
    m_nCompanyID = theApp.m_nCompanyID;
    combo.setCurrentIndex(0);
}

void CViewRider::OnSearch()
{
    // An index of -1, which a chooser without a choice gives, becomes 0 by the clamp, so it stands
    // for 근무기사 or 사번 instead of a value outside the enums.
    m_fill.SearchRiders(
        {.companyId = m_nCompanyID,
         .state = static_cast<RiderListState>(std::clamp(m_tab.Combo(RiderTab::RiderState).currentIndex(), 0, 3)),
         .field = static_cast<RiderSearchField>(std::clamp(m_tab.Combo(RiderTab::SearchKind).currentIndex(), 0, 2)),
         .text = m_tab.Edit(RiderTab::SearchWord).Value()});
}

void CViewRider::OnCompanyChanged()
{
    m_nCompanyID = m_tab.Combo(RiderTab::Company).Value();
    OnSearch();
}

std::vector<RiderInsuranceEntries::Row> CViewRider::SelectedInsuranceRows() const
{
    std::vector<RiderInsuranceEntries::Row> rows;
    for (const auto& row : m_wndReport.Selection<CRecordRiderAddToList>())
        rows.push_back({.riderId = row->RiderId(), .insured = row->Rider().insured});
    return rows;
}

void CViewRider::OnInsuranceInquiry()
{
    m_insurance.OpenInquiry();
}

void CViewRider::OnInsurerResults()
{
    m_insurance.OpenInsurerResults();
}

void CViewRider::OnInsuranceRequest()
{
    m_insurance.RequestInsurance();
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

void CViewRider::OnRowDblClk(const ReportHit& hit)
{
    // Beside the last column there is nothing to open.
    if (hit.column < 0)
        return;
    // The column that stands ninth, where the pay column stands until the operator moves the columns.
    const std::vector<int> order = m_wndReport.ColumnOrder();
    // The order gives column numbers by place, while hit.column is a number, so place 8 is looked
    // up before comparing: if column 30 stands ninth, a double click on column 30 charges. The
    // size check covers a list with fewer places.
    if (std::ssize(order) > kChargeColumnPlace && order[kChargeColumnPlace] == hit.column) {
        m_tabCommands.OnChargeRider();
        return;
    }
    // A shown editor follows the selection through SelectionChanged, so it is not loaded again
    // here.
    if (!m_editor.isVisible())
        ShowSelectedInEditor();
}

void CViewRider::ToggleEditor(EditorOpening opening)
{
    if (m_editor.isVisible()) {
        m_editor.hide();
        return;
    }
    const bool selected = m_wndReport.Selected<CRecordRiderAddToList>() != nullptr;
    // Without a selection, 기사정보 수정 falls back to the editor as it stands and 상세정보 does nothing.
    // AsItIs does not load the selected rider even when there is one.
    if (opening == EditorOpening::AsItIs || (opening == EditorOpening::SelectedIfAny && !selected))
        m_editor.Present();
    else if (selected)
        ShowSelectedInEditor();
}

void CViewRider::ShowSelectedInEditor()
{
    if (const auto row = m_wndReport.Selected<CRecordRiderAddToList>()) {
        m_editor.LoadRider(row->RiderId());
        m_editor.Present();
    }
}

void CViewRider::OnRiderSaved(int)
{
    // A saved rider may no longer fit the filter, or newly fit it.
    OnSearch();
}

RiderFormOptions CViewRider::FormOptions() const
{
    RiderFormOptions options;
    const ChoiceField& combo = m_tab.Combo(RiderTab::Company);
    // Takes the form's companies from the chooser, so both offer the same ones. 전체 has id 0 and is
    // left out: entries with 0, 5 and 7 give two companies.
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

// The grid's own complaint comes first, then the form's, the black list and the registration; the
// first that fails ends the save with the entries left in the grid.
void CViewRider::SavePropertyGrid()
{
    CPanePropertyGrid& pane = GridPane();
    if (const QString complaint = pane.m_wndGrid.Complaint(); !complaint.isEmpty()) {
        Warn(complaint);
        pane.m_wndGrid.ShowComplaint();
        return;
    }
    // Built by the same method that gave the form its lines, so the reading looks for an optional
    // line under the same conditions that put it there.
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
        OnSearch();
        return;
    case static_cast<int>(RegistrationAnswer::Duplicate): Warn("중복된 기사가 있습니다."); return;
    case static_cast<int>(RegistrationAnswer::RestrictionRuns):
        Say("사용제한 기간이 남아있어서 제한상태를 해제 할 수 없습니다.");
        return;
    case static_cast<int>(RegistrationAnswer::LeavingRuns): Say("퇴사 기간이 남아있어서 복직 할 수 없습니다."); return;
    // An answer that matches no case above is the money still owed: 35000 would be shown as 미수금이
    // 35000입니다.
    default: Say(Format("미수금이 %d입니다. 미수금처리 하시고 퇴사 하시기 바랍니다.", *answer)); return;
    }
}
