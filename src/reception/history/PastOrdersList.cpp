/*
 * Shows one customer's history in a list whose columns and rows depend on the mode, and works out
 * the right-click menu for its orders. Load sets the customer and SetMode the view; both end in
 * Reload, which reads just what the current mode shows. Clicks on an order leave as signals, so
 * the owner decides what happens with it. The menu is first computed as plain data from the order,
 * the mode and the rights, then shown by a separate function that returns the chosen number.
 */
#include "reception/history/PastOrdersList.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/Labels.h"
#include "core/document/DriverDoc.h"
#include "kit/forms/Layout.h"
#include "orders/history/ReceptionHistoryRows.h"
#include "platform/Clock.h"
#include "reception/history/HistoryQueries.h"

#include <QMenu>

namespace {

// Rider id 0 means that no rider is set, and the cell stays empty.
QString RiderText(const CObjOrder& order)
{
    return order.m_nRiderID == 0 ? QString() : QString("%1 %2").arg(order.m_nRiderNumber).arg(order.m_strRiderName);
}

// The texts follow the Older columns of ColumnsOf one by one, so a column moved or added there has
// to move here too. The region name is looked up by the last two digits of the region code (1234
// gives 34) and stays empty while no document is loaded.
class CRecordOldOrder : public RecordOf<OrderPtr>
{
public:
    explicit CRecordOldOrder(const OrderPtr& order)
        : RecordOf(order, {order->m_dtOrder.toString("yy-MM-dd HH:mm"), RiderText(*order), order->Start(),
                           order->Remarks(), order->Destination(), g_strPayKind[order->m_nPayKind],
                           FormatMoney(order->Fare()), FormatMoney(order->Fee()), order->Receptionist(),
                           theApp.m_pDoc ? theApp.Doc().GetLocateName(order->RegionCode() % 100) : QString()})
    {
    }
    qint64 Key() const override { return Value()->m_nOrderID; }
};

// The order of the columns is a contract: PickForColumn relies on Today's positions, and the row
// records supply their texts by position.
std::vector<ReportColumn> ColumnsOf(HistoryListMode mode)
{
    constexpr auto right = Qt::AlignRight;
    constexpr auto centre = Qt::AlignHCenter;
    switch (mode) {
    case HistoryListMode::Today:
        return {ReportColumn{"접수일시", 95}.Fits("00-00 00:00", true),
                ReportColumn{"진행", 40}.Fits(kUsualClock),
                {"기사", 70, centre},
                {"출발정보", 100},
                {"도착정보", 60},
                {"적요", 120},
                {"지불방법", 50, centre},
                ReportColumn{"금액", 55, right}.Fits(kUsualFare),
                ReportColumn{"수수료", 55, right}.Fits(kUsualDeposit),
                {"취소사유", 80},
                ReportColumn{"접수자", 60}.Fits(kUsualUserId)};
    case HistoryListMode::Older:
        return {ReportColumn{"일시", 90}.Fits("00-00-00 00:00"),
                ReportColumn{"기사", 80, centre}.Fits("0000 홍길동"),
                {"출발정보", 100},
                {"적요", 120},
                {"도착정보", 80},
                {"지불방법", 80},
                ReportColumn{"금액", 60, right}.Fits(kUsualFare),
                ReportColumn{"수수료", 50, right}.Fits(kUsualDeposit),
                ReportColumn{"접수자", 80}.Fits(kUsualUserId),
                {"지역", 80}};
    case HistoryListMode::Process:
        return {{"시간", 80}, {"상태", 80, centre}, {"기사", 100}, {"작업자", 100}, {"작업내용", 300}};
    case HistoryListMode::Sms: return {{"일시", 80}, {"고객명", 70, centre}, {"구분", 50, centre}, {"메세지내용", 300}};
    case HistoryListMode::Pay:
        return {{"날짜", 100, centre}, {"고객명", 60},          {"지급액", 50, right},
                {"차감액", 50, right}, {"전적립금", 50, right}, {"합계적립금", 50, right},
                {"메모", 250}};
    }
    return {};
}

} // namespace

// The numbers are positions in the Today layout. Columns with nothing to hand over, such as the
// rider (2) or the pay kind (6), give None, and a double click there emits nothing.
PastOrderPick PickForColumn(int column)
{
    switch (column) {
    case 0: return PastOrderPick::Whole;
    case 3: return PastOrderPick::Start;
    case 4: return PastOrderPick::Destination;
    case 5: return PastOrderPick::Remarks;
    case 7: return PastOrderPick::Fare;
    default: return PastOrderPick::None;
    }
}

bool IsInBusinessDay(const QDateTime& taken, const QDateTime& now)
{
    // Only the start of the day is checked, so a time later than `now` counts as inside too.
    return taken >= BusinessDayStart(BusinessDayOf(now));
}

std::vector<PastOrderMenuItem> PastOrderMenuItems(const CObjOrder& order, HistoryListMode mode,
                                                  const PastOrderMenuContext& context)
{
    // Older orders offer just their change log, whatever the company's rights are.
    if (mode == HistoryListMode::Older)
        return {{32880, "오더수정내역..."}};
    if (mode != HistoryListMode::Today || !context.companyMayChangeStates)
        return {};
    // An order from before the running business day, or a mere inquiry, gets no menu at all, not
    // even the log.
    if (!IsInBusinessDay(order.m_dtOrder, context.now) || order.m_nState == OrderState::Inquiry)
        return {};

    const OrderState state = order.m_nState;
    std::vector<PastOrderMenuItem> items;
    if (state == OrderState::Waiting)
        items.push_back({162, "접수 상태...(E)"});
    // Forcing a dispatch needs the right of both the company and the user.
    if (context.companyMayForceDispatch && context.userMayForceDispatch && state != OrderState::Reordered &&
        state != OrderState::Charged)
        items.push_back({163, "강제 배차...(R)"});
    if (state == OrderState::Dispatched || state == OrderState::Cancelled)
        items.push_back({164, "진행 상태...(T)"});
    if (state == OrderState::Received || state == OrderState::Driving || state == OrderState::Cancelled)
        items.push_back({184, "대기 상태...(Q)"});
    // An empty reason is left out but keeps its number: with texts at 0 and 2 only, the commands
    // are 170 and 172. PastOrderCommands::Run subtracts 170 to get the index back, so the reasons
    // must not be renumbered here.
    for (int reason = 0; reason < int(context.cancelReasons.size()); ++reason)
        if (!context.cancelReasons[reason].isEmpty())
            items.push_back({170 + reason, context.cancelReasons[reason], true});
    items.push_back({179, "기타사유", true});
    items.push_back({256, "신규 복사...(P)"});
    items.push_back({32965, "콜 복사...(H)"});
    items.push_back({32853, "타사처리(적립)"});
    items.push_back({32880, "오더수정내역...(S)"});
    items.push_back({32955, "고객문자...(F)"});
    // Without a rider there is nobody to send this SMS to.
    if (order.m_nRiderID != 0)
        items.push_back({32956, "기사문자...(G)"});
    return items;
}

// Blocks until the menu closes. 0 is returned for no items and for no choice, so no command may
// use the number 0.
int ChoosePastOrderCommand(const std::vector<PastOrderMenuItem>& items, const QPoint& screenPoint, QWidget* owner)
{
    if (items.empty())
        return 0;
    QMenu menu(owner);
    QMenu* reasons = nullptr;
    for (const auto& item : items) {
        QMenu* into = &menu;
        if (item.cancelReason) {
            // The submenu is made at the first cancel reason, which fixes its place among the
            // other items and avoids an empty submenu when there are none.
            if (!reasons)
                reasons = menu.addMenu("취소 사유");
            into = reasons;
        }
        into->addAction(item.text)->setData(item.command);
    }
    const QAction* chosen = menu.exec(screenPoint);
    return chosen ? chosen->data().toInt() : 0;
}

PastOrdersList::PastOrdersList(QWidget* parent) : QWidget(parent)
{
    std::vector<LayoutItem> buttons{&m_refresh};
    m_refresh.setObjectName("refreshHistory");
    // After a refresh the button stays disabled for 5 seconds; the single-shot timer enables it
    // again.
    m_refreshRest.setSingleShot(true);
    m_refreshRest.setInterval(5000);
    connect(&m_refreshRest, &QTimer::timeout, this, [this] { m_refresh.setEnabled(true); });
    connect(&m_refresh, &QPushButton::clicked, this, &PastOrdersList::Refresh);
    // The order must match the values of HistoryListMode, since m_modeButtons is indexed by
    // int(mode) elsewhere.
    const std::pair<const char*, HistoryListMode> modes[] = {{"당일내역", HistoryListMode::Today},
                                                             {"과거내역", HistoryListMode::Older},
                                                             {"처리내역", HistoryListMode::Process},
                                                             {"문자내역", HistoryListMode::Sms},
                                                             {"Z페이", HistoryListMode::Pay}};
    for (const auto& [caption, mode] : modes) {
        auto* button = new QPushButton(caption);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setChecked(mode == m_mode);
        // `clicked` comes from the user and not from setChecked, so the setChecked in SetMode does
        // not call SetMode again. The mode is copied into the lambda because the table is gone
        // once the constructor ends.
        connect(button, &QPushButton::clicked, this, [this, mode = mode] { SetMode(mode); });
        m_modeButtons.push_back(button);
        buttons.emplace_back(button);
    }
    buttons.push_back(Stretch);
    // The side windows these open belong to the owner; it enables them by what it knows of the order.
    for (QPushButton* button : {&m_riderCard, &m_customerComplaints, &m_riderComplaints}) {
        button->setCheckable(true);
        button->setEnabled(false);
        buttons.emplace_back(button);
    }
    m_list.setObjectName("CuPastOrderList");
    m_list.SetSortable(false);
    Tight(Column{Row(buttons), m_list}).FillToEdges(*this);

    connect(&m_list, &ReportList::DoubleClicked, this, [this](const ReportHit& hit) {
        // PickForColumn knows only Today's columns; in another mode the same column number would
        // mean something else.
        if (m_mode != HistoryListMode::Today)
            return;
        const auto row = hit.As<CReportRecordCuPastOrder>();
        if (!row)
            return;
        if (const PastOrderPick what = PickForColumn(hit.column); what != PastOrderPick::None)
            emit PastOrderPicked(row->Order(), what);
    });
    // Today's rows and older rows are different record types, so both are tried; a row of neither
    // type opens no menu.
    connect(&m_list, &ReportList::RightClicked, this, [this](const ReportHit& hit) {
        if (const auto row = hit.As<CReportRecordCuPastOrder>())
            emit PastOrderMenu(row->Order(), hit.screenPos);
        else if (const auto old = std::dynamic_pointer_cast<RecordOf<OrderPtr>>(hit.record))
            emit PastOrderMenu(*old->Value(), hit.screenPos);
    });
    // Has to come after the loop above, as Rebuild reaches into m_modeButtons.
    Rebuild();
}

// Today's orders are copied and older ones shared, so the result stays valid when a reload clears
// the list. Selected rows that hold no order are passed over.
std::vector<OrderPtr> PastOrdersList::SelectedOrders() const
{
    std::vector<OrderPtr> orders;
    for (const RecordPtr& record : m_list.Selection()) {
        if (const auto row = std::dynamic_pointer_cast<CReportRecordCuPastOrder>(record))
            orders.push_back(std::make_shared<const CObjOrder>(row->Order()));
        else if (const auto old = std::dynamic_pointer_cast<RecordOf<OrderPtr>>(record))
            orders.push_back(old->Value());
    }
    return orders;
}

bool PastOrdersList::OlderEnabled() const
{
    return m_customerId > 0;
}

// The mode is set first because Rebuild and Reload read it, and the columns change before the rows
// are filled. ModeChanged goes out last, when the list already shows the new mode.
void PastOrdersList::SetMode(HistoryListMode mode)
{
    m_mode = mode;
    m_modeButtons[int(mode)]->setChecked(true);
    Rebuild();
    Reload();
    emit ModeChanged(mode);
}

void PastOrdersList::Rebuild()
{
    m_list.Clear();
    m_list.SetColumns(ColumnsOf(m_mode));
    m_modeButtons[int(HistoryListMode::Older)]->setEnabled(OlderEnabled());
}

// Keeps the current mode and returns the number of rows now shown. Both ids are stored before the
// button state and the reload, which depend on them.
int PastOrdersList::Load(int customerId, int companyId)
{
    m_customerId = customerId;
    m_companyId = companyId;
    m_modeButtons[int(HistoryListMode::Older)]->setEnabled(OlderEnabled());
    return Reload();
}

// In Today mode OrdersLoaded is emitted with an empty list first and again after the read, so
// receivers let go of the former orders even when there is no customer. The other modes leave
// m_orders alone: it keeps what Today last read. A customer id of 0 or less ends with an empty
// list and 0.
int PastOrdersList::Reload()
{
    m_list.Clear();
    if (m_mode == HistoryListMode::Today) {
        m_orders.clear();
        emit OrdersLoaded(m_orders);
    }
    if (m_customerId <= 0)
        return 0;
    switch (m_mode) {
    case HistoryListMode::Today: {
        // A read that brings no value counts as no orders.
        const auto orders = LoadCustomerPastOrders(m_companyId, m_customerId).value_or(std::vector<CObjOrder>{});
        m_list.Fill<CReportRecordCuPastOrder>(orders, Clock::Now());
        for (const CObjOrder& order : orders)
            m_orders.push_back(std::make_shared<const CObjOrder>(order));
        emit OrdersLoaded(m_orders);
        break;
    }
    case HistoryListMode::Older: {
        std::vector<OrderPtr> orders;
        for (auto& order : LoadOldOrders(m_customerId))
            orders.push_back(std::make_shared<const CObjOrder>(std::move(order)));
        m_list.Fill<CRecordOldOrder>(orders);
        break;
    }
    // Nothing is read for this mode; the list keeps its columns and stays empty.
    case HistoryListMode::Process: break;
    case HistoryListMode::Sms:
        // SMS and pay movements are read for the application's company, Today's orders for the one
        // given to Load.
        m_list.Fill<CRecordFindCUSmsMsg>(
            LoadCustomerSms(theApp.m_nCompanyID, m_customerId).value_or(std::vector<CustomerSms>{}));
        break;
    case HistoryListMode::Pay:
        m_list.Fill<CRecordFindCUMisu>(
            LoadCustomerPayMovements(theApp.m_nCompanyID, m_customerId).value_or(std::vector<CustomerPayMovement>{}));
        break;
    }
    return m_list.RowCount();
}

// The pause starts in every mode, though only Today and Older are read again. Load, SetMode and a
// direct Reload are not held back by it.
void PastOrdersList::Refresh()
{
    m_refresh.setEnabled(false);
    m_refreshRest.start();
    if (m_mode == HistoryListMode::Today || m_mode == HistoryListMode::Older)
        Reload();
}

// Drops the customer but keeps the mode, so the next Load fills the same view. With the id at 0 a
// Reload in between reads nothing, and OrdersLoaded tells receivers in any mode that the orders
// are gone.
void PastOrdersList::Clear()
{
    m_customerId = 0;
    m_orders.clear();
    m_list.Clear();
    m_modeButtons[int(HistoryListMode::Older)]->setEnabled(false);
    emit OrdersLoaded(m_orders);
}
