/*
 * Builds the customer screen and answers its commands. A change of tab runs `ApplyModeLayout`,
 * which puts the dates back to the current business day, shows the mode's ribbon items, drops the
 * old results and sets new columns. A change of selection refreshes the property grid and the row
 * count, and in the customer list also the tick count and an open record. The record is loaded
 * before it is presented, and a save there repeats the search so that the list catches up.
 */
#include "customers/view/ViewCustomer.h"

#include "controls/grid/PanePropertyGrid.h"
#include "controls/workspace/CommonCommands.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "customers/app/DlgCuNotice.h"
#include "customers/list/CustomerSearchRules.h"
#include "customers/list/RecordAddToList.h"
#include "customers/stats/StatisticsRows.h"
#include "customers/view/CustomerPropertyGrid.h"
#include "customers/view/CustomerTab.h"
#include "kit/Boxes.h"
#include "kit/forms/Layout.h"
#include "platform/Clock.h"

namespace {

// The layout commands and `LoadListState` share this key, so what one stores the other finds; with
// a new value, layouts already kept would no longer be read.
const QString kLayoutSection = "CViewCustomer";
constexpr int kTabHeight = 23;

} // namespace

CViewCustomer::CViewCustomer(RibbonTab& tab, QWidget* parent) : m_tab(tab)
{
    setParent(parent);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    // The captions must come in the order of `CustomerMode`, since `Mode()` and `ChooseMode` cast
    // between tab index and mode.
    for (const QString& caption : CustomerModeCaptions())
        m_tabs.addTab(caption);
    m_tabs.setExpanding(false);
    m_tabs.setFixedHeight(kTabHeight);
    m_tabs.setDrawBase(true);
    Tight(Column{m_tabs, m_checking, m_wndReport}).FillToEdges(*this);

    m_wndReport.SetMultipleSelection(true);
    // Connected only once the tabs exist: `QTabBar` reports a change when its first tab is added,
    // and the handler would then lay out a mode before the commands and combos are ready. The
    // constructor calls `ApplyModeLayout` itself instead.
    connect(&m_tabs, &QTabBar::currentChanged, this, &CViewCustomer::OnModeTabChanged);
    connect(&m_wndReport, &ReportList::SelectionChanged, this, &CViewCustomer::OnListSelChanged);
    connect(&m_wndReport, &ReportList::TicksChanged, this, &CViewCustomer::CountCheckedRows);
    connect(&m_wndReport, &ReportList::RightClicked, this,
            [this](const ReportHit& hit) { m_rowCommands.OnListRightClick(hit, Mode()); });
    m_wndReport.SetEnterOpensRow(true);
    connect(&m_wndReport, &ReportList::DoubleClicked, this, &CViewCustomer::OnListDoubleClick);
    connect(&m_dlgCustomerInfo, &CDlgCustomerInfo::Saved, this, &CViewCustomer::OnCustomerSaved);
    connect(&m_searches, &CustomerSearches::StatisticsShown, this, &CViewCustomer::UpdateSelectionInfo);

    DeclareCommands();
    m_searches.Declare(m_commands);
    m_bulk.Declare(m_commands, m_rowCommands.Commands());

    using namespace CustomerTab;
    m_tab.Combo(SearchKind).setCurrentIndex(0);
    m_tab.Combo(SmsConsent).setCurrentIndex(0);
    m_tab.Edit(SearchWord).setPlaceholderText(SearchWordCue(0));
    m_searches.FillCompanyCombo();
    m_searches.FillGroupCombo();
    ApplyModeLayout();
    m_tab.Combo(CustomerChoice).setCurrentIndex(0);
}

void CViewCustomer::DeclareCommands()
{
    using namespace CustomerTab;
    m_commands.On(Register, [this] { OnNewCustomer(); });
    m_commands.On(AppNotice, [this] { OnCustomerAppNotice(); }).EnabledWhen([] { return theApp.IsCompanyAdmin(); });
    m_commands.On(EditCustomer, [this] { OnEditCustomer(); });
    m_commands.On(Details, [this] { OnShowDetails(); });
    DeclareLayoutCommands(m_wndReport, kLayoutSection, [this] { SetupColumns(); });
    // 인쇄 and 인쇄 미리 보기 print the envelopes of the ticked customers; the other modes' rows tick none.
    DeclarePrintCommands(m_envelopes);
    // The customer list's layout alone is kept; the other modes' are rebuilt from their tables every time.
    for (const CommandId id : {ViewCommand::SaveLayout, ViewCommand::ResetLayout})
        m_commands.Rules(id).EnabledWhen([this] { return Mode() == CustomerMode::Customers; });
}

// Works through the tab bar's signal, so choosing the mode already on display changes nothing: its
// rows and dates stay.
void CViewCustomer::ChooseMode(CustomerMode mode)
{
    m_tabs.setCurrentIndex(static_cast<int>(mode));
}

void CViewCustomer::ApplyModeLayout()
{
    using namespace CustomerTab;
    const QDate businessDay = BusinessDayOf(Clock::Now());
    for (const CommandId date : {PeriodStart, PeriodEnd, ReferenceDate})
        m_tab.Date(date).SetValue(businessDay);

    const int mode = static_cast<int>(Mode());
    m_checking.setVisible(Mode() == CustomerMode::Customers);
    for (const ModeRibbonItem& item : CustomerModeRibbon()) {
        if (item.isGroup)
            m_tab.SetGroupVisible(item.id, item.shown[mode]);
        else
            m_tab.SetControlVisible(item.id, item.shown[mode]);
    }
    m_checking.Clear();
    m_searches.Forget();
    // Columns come first, because the stored layout needs them in place to act on; the other modes
    // keep their table's columns as they are.
    SetupColumns();
    if (Mode() == CustomerMode::Customers)
        LoadListState();
    UpdateSelectionInfo();
}

void CViewCustomer::OnModeTabChanged()
{
    ApplyModeLayout();
}

void CViewCustomer::LoadListState()
{
    m_wndReport.LoadLayout(kLayoutSection);
}

void CViewCustomer::SetupColumns()
{
    m_wndReport.Clear();
    m_wndReport.SetColumns(CustomerModeColumns(Mode()));
    m_wndReport.SetFitToWidth(FitsColumnsToWidth(Mode()));
    // Only the customer list's columns may be hidden, aligned and kept.
    m_wndReport.EnableHeaderMenu(Mode() == CustomerMode::Customers);
}

void CViewCustomer::UpdateSelectionInfo()
{
    FillPropertyGrid(SelectedCustomer(m_wndReport));
    Workspace::Current().ShowRowCount(static_cast<int>(m_wndReport.Selection().size()));
}

void CViewCustomer::ShowRecord()
{
    m_dlgCustomerInfo.Present();
}

void CViewCustomer::OnNewCustomer()
{
    if (m_dlgCustomerInfo.isVisible()) {
        m_dlgCustomerInfo.hide();
        return;
    }
    // A new customer, whatever the record held: a save must never overwrite the customer still loaded.
    m_dlgCustomerInfo.SetNewCustomerCompany(m_tab.Combo(CustomerTab::Company).Value());
    m_dlgCustomerInfo.ResetForm();
    ShowRecord();
}

// The selection is tested before the record's visibility, so with nothing selected the message
// appears and an open record stays open.
void CViewCustomer::OnEditCustomer()
{
    const CustomerListRow* customer = SelectedCustomer(m_wndReport);
    if (!customer) {
        Say("선택된 고객이 없습니다");
        return;
    }
    if (m_dlgCustomerInfo.isVisible()) {
        m_dlgCustomerInfo.hide();
        return;
    }
    m_dlgCustomerInfo.LoadCustomer(customer->customerId);
    ShowRecord();
}

void CViewCustomer::OnCustomerSaved()
{
    m_searches.RepeatSearch();
}

// Unlike `OnEditCustomer`, this never hides the record and needs no selection: without one, the
// record appears with what it already held.
void CViewCustomer::OnShowDetails()
{
    if (const CustomerListRow* customer = SelectedCustomer(m_wndReport))
        m_dlgCustomerInfo.LoadCustomer(customer->customerId);
    ShowRecord();
}

void CViewCustomer::CountCheckedRows()
{
    if (IsCustomerList())
        m_checking.Ticks().Recount();
}

void CViewCustomer::OnCustomerAppNotice()
{
    CDlgCuNotice(this).Run();
}

// Does nothing outside a row or while the record is open. A statistics row whose id is 0 or less
// names no customer, so it loads none.
void CViewCustomer::OnListDoubleClick(const ReportHit& hit)
{
    if (!hit.record || m_dlgCustomerInfo.isVisible())
        return;
    // A row names its customer where it has one; a recent order or a day of the new customers opens the record
    // with what it showed before.
    if (const auto row = hit.As<CRecordAddToList>())
        m_dlgCustomerInfo.LoadCustomer(row->CustomerId());
    else if (const auto stats = hit.As<CRecordCustomerStats>(); stats && stats->CustomerId() > 0)
        m_dlgCustomerInfo.LoadCustomer(stats->CustomerId());
    ShowRecord();
}

// The grid and row count are refreshed in every mode, the rest in the customer list only. Ids are
// compared before loading, so selecting the loaded customer again does not load it over what the
// form holds.
void CViewCustomer::OnListSelChanged()
{
    UpdateSelectionInfo();
    if (!IsCustomerList())
        return;
    CountCheckedRows();
    // An open record follows the selection.
    if (const CustomerListRow* customer = SelectedCustomer(m_wndReport);
        customer && m_dlgCustomerInfo.isVisible() && customer->customerId != m_dlgCustomerInfo.CustomerId())
        m_dlgCustomerInfo.LoadCustomer(customer->customerId);
}

void CViewCustomer::FillPropertyGrid(const CustomerListRow* customer)
{
    CPanePropertyGrid& pane = Workspace::Current().PropertyGridPane();
    // The pane is shared, so each fill marks it with this view's id and turns saving off, whatever
    // it was set to before.
    pane.m_nOwnerViewId = kViewId;
    pane.m_bSaveEnabled = false;
    // Read before the categories are replaced and set again afterwards, so that the order in use
    // outlasts a change of customer.
    const PropertyGrid::Order order = pane.m_wndGrid.CurrentOrder();
    pane.m_wndGrid.SetCategories(CustomerGridCategories(customer, m_postLookup));
    pane.m_wndGrid.SetOrder(order);
}
