#pragma once

#include "board/BoardFilter.h"
#include "board/BoardRowCommands.h"
#include "board/BoardRows.h"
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

/// The order board: every order of the document's cache that passes the operator's filters, one row each, kept
/// current by the change log. The board keeps the filter, worked from the ribbon tab and the keys F1 to F10; its
/// rows (`BoardRows`) follow the filter and the cache, and the order commands (`BoardRowCommands`) act on the order
/// of the row last clicked.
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
    int CurrentOrderId() const { return m_rowCommands.CurrentOrderId(); }
    /// Whom the quick actions dial and message.
    MessageTarget DialTarget() const { return m_rowCommands.DialTarget(); }

    /// The row menus' commands. They answer the row menus alone: their numbers repeat on the main window's ribbon.
    CommandRouter& RowMenuRouter() { return m_rowCommands.Router(); }

    const BoardFilter& Filter() const { return m_filter; }
    bool OwnCallsOnly() const { return m_bOwnCalls; }
    ReportList& List() { return m_wndReport; }

private:
    void DeclareCommands();
    void DeclareKeys();
    void OnTakenOrders();
    void ReadRibbon();
    void WriteCount(bool always);

    bool AllStatesShown() const;
    void OnAllStates();
    void OnStateToggle(OrderState state);
    void OnStateKey(int key);
    void OnCompanyChosen();
    void OnTimeWindow();
    void OnReload();
    void OnScopeReload();
    void OnMoneyInquiry();
    void OnExportExcel();
    void SetColumns(bool resetWidths);

    RibbonTab& m_tab;
    ReportList m_wndReport;
    BoardFilter m_filter;
    bool m_bOwnCalls = false;
    BoardRows m_rows;
    BoardRowCommands m_rowCommands;
    QTimer m_elapsedTimer;
    /// 받음 stays disabled for three seconds after a click.
    QTimer m_takenPause;
};
