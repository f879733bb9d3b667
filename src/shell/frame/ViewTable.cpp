#include "shell/frame/ViewTable.h"

#include "board/DlgOrderList2.h"
#include "board/ViewMain.h"
#include "companies/coin/FormCoin.h"
#include "companies/company/FormCompany.h"
#include "customers/view/ViewCustomer.h"
#include "messaging/notices/FormGongji.h"
#include "messaging/notices/ViewGongji.h"
#include "messaging/results/ViewReportSms.h"
#include "reception/customer/AutoPost.h"
#include "reports/centre/ViewReportCenter.h"
#include "reports/company/ViewReportReport.h"
#include "reports/rider/ViewReportRider.h"
#include "reports/shared/ViewReportCompany.h"
#include "riders/insurance/FormBohum.h"
#include "riders/view/ViewRider.h"
#include "shell/MainFrm.h"
#include "shell/home/FormHome.h"
#include "shell/staff/ViewUser.h"

namespace {

/// A screen with its ribbon tab; none when this user has no such tab.
template <class V>
View* WithTab(CMainFrame& frame, void (*follow)(CMainFrame&, V&) = nullptr)
{
    RibbonTab* tab = frame.Tab(V::kViewId);
    if (!tab)
        return nullptr;
    auto* view = new V(*tab);
    if (follow)
        follow(frame, *view);
    return view;
}

/// The board follows the change log through the frame.
void ConnectBoard(CMainFrame& frame, CViewMain& board)
{
    QObject::connect(&frame, &CMainFrame::OrderChanged, &board,
                     [&board](int orderId, bool isNew) { board.UpdateOrderRow(isNew, orderId); });
    QObject::connect(&frame, &CMainFrame::OrdersReloaded, &board, &CViewMain::RebuildRows);
    QObject::connect(&frame, &CMainFrame::CompaniesReloaded, &board, &CViewMain::FillCompanyCombos);
    QObject::connect(&frame, &CMainFrame::WaitingMinutesDue, &board, &CViewMain::UpdateWaitingMinutes);
}

/// A company that another desk registers or changes reaches the list with the companies' reload.
void ConnectCompanies(CMainFrame& frame, CFormCompany& companies)
{
    QObject::connect(&frame, &CMainFrame::CompaniesReloaded, &companies, &CFormCompany::Reload);
}

/// The postal-code lookup of a neighbourhood line in the frame's property grid, whose pick the frame writes into the
/// grid's postal-code and address lines.
MakePostLookup FramePostLookup(CMainFrame& frame)
{
    return [&frame]() -> std::unique_ptr<PostLookupPopup> {
        auto lookup = std::make_unique<CAutoPost>(&frame.PropertyGridPane().m_wndGrid);
        QObject::connect(lookup.get(), &CAutoPost::PostCodePicked, lookup.get(),
                         [&frame](const PostCodeRow& row) { frame.OnAutoPost(row.postCode, row.address); });
        return lookup;
    };
}

/// The customer record opens a customer's orders, which lie with the board; the grid's 동명 is a postal-code line.
void ConnectCustomers(CMainFrame& frame, CViewCustomer& view)
{
    view.SetPostLookup(FramePostLookup(frame));
    RecordLinks().openOrders = [](int customerId, int companyId, const QString& phone) {
        CDlgOrderList2 orders;
        orders.m_nCustomerID = customerId;
        orders.m_nCompanyID = companyId;
        orders.m_strPhone = phone;
        orders.Run();
    };
}

/// The notices slot holds the ribbon tab's screen or the menu's form, whichever was asked for last.
View* MakeNoticeScreen(CMainFrame& frame)
{
    if (frame.ViewIdAsked() == ViewId::TerminalNotices)
        return new CFormGongji;
    return WithTab<CViewGongji>(frame);
}

/// The rider list follows the change log's riders, and the form's 거주지 동 line looks postal codes up for the frame.
void ConnectRiders(CMainFrame& frame, CViewRider& riders)
{
    QObject::connect(&frame, &CMainFrame::RiderNamed, &riders, &CViewRider::UpdateRiderRow);
    riders.SetPostLookup(FramePostLookup(frame));
}

} // namespace

const std::map<ViewSlot, ViewFactory>& ViewFactories()
{
    // One line for each screen that the program has.
    static const std::map<ViewSlot, ViewFactory> factories{
        {ViewSlot::Home, [](CMainFrame&) -> View* { return new CFormHome; }},
        {ViewSlot::Coin, [](CMainFrame&) -> View* { return new CFormCoin; }},
        {ViewSlot::Board, [](CMainFrame& frame) { return WithTab<CViewMain>(frame, ConnectBoard); }},
        {ViewSlot::Staff, [](CMainFrame& frame) { return WithTab<CViewUser>(frame); }},
        {ViewSlot::Riders, [](CMainFrame& frame) { return WithTab<CViewRider>(frame, ConnectRiders); }},
        {ViewSlot::Customers, [](CMainFrame& frame) { return WithTab<CViewCustomer>(frame, ConnectCustomers); }},
        {ViewSlot::Company, [](CMainFrame& frame) { return WithTab<CFormCompany>(frame, ConnectCompanies); }},
        {ViewSlot::Notices, MakeNoticeScreen},
        {ViewSlot::Insurance, [](CMainFrame&) -> View* { return new CFormBohum; }},
        {ViewSlot::SmsReport, [](CMainFrame& frame) { return WithTab<CViewReportSms>(frame); }},
        {ViewSlot::CompanySettlement, [](CMainFrame& frame) { return WithTab<CViewReportReport>(frame); }},
        {ViewSlot::CentreSettlement, [](CMainFrame& frame) { return WithTab<CViewReportCenter>(frame); }},
        {ViewSlot::SharedSettlement, [](CMainFrame& frame) { return WithTab<CViewReportCompany>(frame); }},
        {ViewSlot::RiderSettlement, [](CMainFrame& frame) { return WithTab<CViewReportRider>(frame); }},
    };
    return factories;
}
