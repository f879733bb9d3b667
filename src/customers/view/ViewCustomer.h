#pragma once

#include "controls/grid/CustomItemPost.h"
#include "controls/workspace/View.h"
#include "customers/bulk/CustomerBulkCommands.h"
#include "customers/envelopes/EnvelopePrinting.h"
#include "customers/record/DlgCustomerInfo.h"
#include "customers/view/CustomerCheckingRow.h"
#include "customers/view/CustomerModes.h"
#include "customers/view/CustomerRibbon.h"
#include "customers/view/CustomerRowCommands.h"
#include "customers/view/CustomerScreenParts.h"
#include "customers/view/CustomerSearches.h"
#include "kit/commands/Ribbon.h"
#include "kit/lists/ReportList.h"

#include <QTabBar>

#include <functional>

/// The customer management screen: one list whose columns follow the mode tab above it, and a ribbon tab that
/// carries every filter and button, shown or hidden as the mode needs them. The view puts each mode's layout in place,
/// shows the selected customer and keeps the customer record; its parts do the rest: the searches that fill the list
/// (`CustomerSearches`), the checking row above the customer list (`CustomerCheckingRow`), the rows' menus
/// (`CustomerRowCommands`), and the commands that act on many customers (`CustomerBulkCommands`), which see the
/// screen as its parts (`CustomerScreenParts`).
class CViewCustomer : public View
{
    Q_OBJECT
public:
    static constexpr int kViewId = 835;
    static std::vector<RibbonGroup> RibbonGroups() { return CustomerRibbonGroups(); }

    explicit CViewCustomer(RibbonTab& tab, QWidget* parent = nullptr);

    /// What the property grid's neighbourhood line would look postal codes up in; the program hands it down.
    void SetPostLookup(MakePostLookup lookup) { m_postLookup = std::move(lookup); }

    /// The number of selected rows in the status bar, each time the screen comes on display.
    void OnShowView() override { UpdateSelectionInfo(); }
    using View::FillPropertyGrid;
    void UpdateSelectionInfo();

    CustomerMode Mode() const { return static_cast<CustomerMode>(m_tabs.currentIndex()); }
    /// As if the operator had chosen that tab.
    void ChooseMode(CustomerMode mode);

    /// 251: a new customer in the record, or the record hidden again.
    void OnNewCustomer();
    /// 255: the first selected customer in the record, or the record hidden again.
    void OnEditCustomer();
    void OnShowDetails();
    /// A customer or a recommender saved in the record: the list shows what was saved.
    void OnCustomerSaved();
    void OnCustomerAppNotice();
    /// The ticks of the rows on display.
    void CountCheckedRows();

    CustomerSearches& Searches() { return m_searches; }
    /// The row of checking controls, which only the customer list shows.
    CustomerCheckingRow& Checking() { return m_checking; }
    CustomerBulkCommands& Bulk() { return m_bulk; }
    CDlgCustomerInfo& Record() { return m_dlgCustomerInfo; }
    CommandRouter& RowRouter() { return m_rowCommands.Router(); }
    ReportList& List() { return m_wndReport; }

private:
    void DeclareCommands();
    void OnListDoubleClick(const ReportHit& hit);
    void OnListSelChanged();
    /// Shows the customer in the shared property grid, read-only; nothing for none. The grid's "신규" (the base's
    /// overload) does nothing here.
    void FillPropertyGrid(const CustomerListRow* customer);
    void ShowRecord();
    void ApplyModeLayout();
    void OnModeTabChanged();
    void SetupColumns();
    /// The customer list's own column layout, kept in the profile.
    void LoadListState();
    bool IsCustomerList() const { return Mode() == CustomerMode::Customers; }

    RibbonTab& m_tab;
    QTabBar m_tabs;
    ReportList m_wndReport;
    CustomerCheckingRow m_checking{m_wndReport};
    CDlgCustomerInfo m_dlgCustomerInfo{this};
    CustomerSearches m_searches{m_tab, m_tabs, m_wndReport, m_checking, m_dlgCustomerInfo, *this};
    /// The envelopes go to the ticked customers.
    EnvelopePrinting m_envelopes{std::bind_front(&CustomerListTicks::TickedRecipients, &m_checking.Ticks())};
    CustomerScreenParts m_parts{*this, m_tabs, m_wndReport, m_checking, m_searches, m_envelopes};
    CustomerBulkCommands m_bulk{m_parts};
    CustomerRowCommands m_rowCommands{m_wndReport, m_checking.Ticks(), m_bulk, *this};
    MakePostLookup m_postLookup;
};
