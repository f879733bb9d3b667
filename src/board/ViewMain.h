#pragma once

#include "board/BoardFilter.h"
#include "board/RecordRefreshList.h"
#include "controls/workspace/View.h"
#include "kit/commands/Ribbon.h"
#include "kit/lists/ReportList.h"
#include "orders/OrderRowMenu.h"

#include <QTimer>

/// The commands of the board's ribbon tab.
namespace BoardTab {

inline constexpr CommandId AllStates = 258;    ///< 전체
inline constexpr CommandId FirstState = 259;   ///< 예약; then 접수 .. 문의 up to 267
inline constexpr CommandId LastState = 267;    ///< 문의
inline constexpr CommandId TakenOrders = 268;  ///< 받음
inline constexpr CommandId Pickup = 269;       ///< 픽업
inline constexpr CommandId Consign = 2690;     ///< 탁송
inline constexpr CommandId Company = 61455;    ///< 회사
inline constexpr CommandId SearchFor = 274;    ///< 타입
inline constexpr CommandId Search = 61456;     ///< 검색
inline constexpr CommandId Rider = 271;        ///< 기사/사번
inline constexpr CommandId Payment = 220;      ///< 지불 방법
inline constexpr CommandId TimeWindow = 272;   ///< 시간설정
inline constexpr CommandId CustomerType = 273; ///< 고객타입
inline constexpr CommandId Reload = 431;       ///< 갱신
inline constexpr CommandId MoneyInquiry = 334; ///< 금액조회
inline constexpr CommandId OwnCalls = 491;     ///< 본인콜

} // namespace BoardTab

/// The order board: every order of the document's cache that passes the operator's filters, one row each, kept
/// current by the change log. The filters are worked from the ribbon tab and the keys F1 to F10; the order commands
/// act on the order of the row last clicked.
class CViewMain : public View
{
    Q_OBJECT
public:
    static constexpr int kViewId = 156;
    static std::vector<RibbonGroup> RibbonGroups();

    explicit CViewMain(RibbonTab& tab, QWidget* parent = nullptr);

    void OnShowView() override { ShowOrderCount(); }

    // What the frame calls

    /// When it shows the board.
    void ShowOrderCount();
    void ClearOrderGrid();
    /// After the companies were reloaded.
    void FillCompanyCombos();
    /// Every row afresh from the cache, after all orders were reloaded or a filter changed.
    void RebuildRows();
    /// After the document reloaded one order. The row comes, changes or goes at once, as the filters say.
    void UpdateOrderRow(bool isNew, int orderId);
    /// After one state's switch changed. 재접 stands for 부과 too.
    void ReapplyFilters(OrderState state, bool on);
    /// After the time window or a search narrowed or widened the list: rows that now fail go, orders that now pass
    /// come, and the rest stay as they are.
    void RebuildForScope();
    /// The waiting minutes of received orders, from the frame's ten-minute timer.
    void UpdateWaitingMinutes();
    bool PassesFilters(const CObjOrder& order) const;

    // What the order commands read

    /// Of the row last clicked; -1 when the click hit no row, 0 when the order is beyond the operator's reach.
    int CurrentOrderId() const { return m_nCurrentOrderID; }
    /// The order as it was when the row menu opened; the menu's commands act on it and are enabled by it.
    OrderState RememberedState() const;
    bool RememberedHasRider() const;
    /// Whom the quick actions dial and message.
    MessageTarget DialTarget() const { return m_messageTarget; }

    /// The row menus' commands. They answer the row menus alone: their numbers repeat on the main window's ribbon.
    CommandRouter& RowMenuRouter() { return m_rowRouter; }

    const BoardFilter& Filter() const { return m_filter; }
    bool OwnCallsOnly() const { return m_bOwnCalls; }
    ReportList& List() { return m_wndReport; }

private:
    void DeclareCommands();
    void DeclareKeys();
    void DeclareOrderKeys();
    /// The remembered order while the current order id still names it and the document holds it.
    OrderPtr RememberedOrder() const;
    std::vector<OrderPtr> SelectedOrders() const;
    /// The key's way to the rider SMS, while the SMS windows are there.
    std::function<void(const CObjOrder&)> RiderSmsKey();
    void OnTakenOrders();
    void ReadRibbon();
    BoardViewer Viewer() const;
    std::shared_ptr<CRecordRefreshList> MakeRow(const OrderPtr& order, FillRule rule) const;
    void WriteCount(bool always);

    void OnAllStates();
    void OnStateToggle(OrderState state);
    void OnStateKey(int key);
    void OnCompanyChosen();
    void OnTimeWindow();
    void OnReload();
    void OnScopeReload();
    void OnMoneyInquiry();
    void OnExportExcel();
    void OnSaveLayout();
    void OnResetLayout();
    void SetColumns(bool resetWidths);
    void RefreshElapsed();

    /// Makes the hit row's order the current one (-1 for no row) and gives it when the document holds it.
    OrderPtr TakeHitOrder(const ReportHit& hit);
    void OnRowClick(const ReportHit& hit);
    void OnRowDblClick(const ReportHit& hit);
    void OnRowRightClick(const ReportHit& hit);
    void OnEditInfo();

    RibbonTab& m_tab;
    ReportList m_wndReport;
    BoardFilter m_filter;
    bool m_bOwnCalls = false;
    int m_nCurrentOrderID = 0;
    OrderPtr m_remembered;
    MessageTarget m_messageTarget = MessageTarget::Rider;
    OrderRowActions m_rowActions;
    OrderStateCommands m_stateCommands;
    CommandTarget m_rowCommands;
    CommandRouter m_rowRouter{{&m_rowCommands}};
    QTimer m_elapsedTimer;
    /// 받음 stays disabled for three seconds after a click.
    QTimer m_takenPause;
};
