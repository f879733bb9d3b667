#pragma once

#include "board/BoardFilter.h"
#include "board/RecordRefreshList.h"
#include "controls/workspace/View.h"
#include "kit/commands/Ribbon.h"
#include "kit/lists/ReportList.h"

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

/// The commands of an order's row that the board carries out itself.
namespace OrderRowCommand {

inline constexpr CommandId CallCopy = 32965;     ///< 콜 복사...(H)
inline constexpr CommandId OrderHistory = 32880; ///< 오더수정내역...(S)
inline constexpr CommandId EditInfo = 32882;     ///< 정보수정
inline constexpr CommandId RiderCharge = 32885;  ///< 기사충전...(D)

} // namespace OrderRowCommand

/// The order board: every order of the document's cache that passes the operator's filters, one row each, kept
/// current by the change log. The filters are worked from the ribbon tab and the keys F1 to F10; the order commands
/// act on the order of the row last clicked.
class CViewMain : public View
{
    Q_OBJECT
public:
    static constexpr int kViewId = 156;
    static std::vector<RibbonGroup> RibbonGroups();
    /// The row menu's own items; the state commands come before them.
    static Menu RowMenu();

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
    OrderState RememberedState() const { return m_nRememberedState; }
    ShareScope RememberedShare() const { return m_nShareScope; }
    bool RememberedHasRider() const { return m_bHasRider; }
    int ClickedColumn() const { return m_nClickedColumn; }
    /// 0 the rider, 1 the customer: whom the quick actions dial.
    int DialTarget() const { return m_nDialTarget; }
    void SetDialTarget(int target) { m_nDialTarget = target; }

    const BoardFilter& Filter() const { return m_filter; }
    bool OwnCallsOnly() const { return m_bOwnCalls; }
    ReportList& List() { return m_wndReport; }

private:
    void DeclareCommands();
    void DeclareKeys();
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

    void OnRowClick(const ReportHit& hit);
    void OnRowDblClick(const ReportHit& hit);
    void OnRowRightClick(const ReportHit& hit);
    void OnCallCopy();
    void OnEditInfo();

    RibbonTab& m_tab;
    ReportList m_wndReport;
    BoardFilter m_filter;
    bool m_bOwnCalls = false;
    int m_nCurrentOrderID = 0;
    OrderState m_nRememberedState = OrderState::Reserved;
    ShareScope m_nShareScope = ShareScope::None;
    bool m_bHasRider = false;
    int m_nClickedColumn = 0;
    int m_nDialTarget = 0;
    QTimer m_elapsedTimer;
};
