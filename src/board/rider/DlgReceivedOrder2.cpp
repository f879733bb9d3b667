/*
 * Fills the dialog once, from its constructor: the columns are set first, then LoadList queries
 * with the application's centre and company ids and turns each order into one row. The row's
 * constructor formats the cells and asks LateTimesOf which of the last three times the order's
 * state lets it show.
 */
#include "board/rider/DlgReceivedOrder2.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "kit/Theme.h"
#include "platform/Format.h"

namespace {

QString HourAndMinute(const QString& time)
{
    // Keeps the last five characters: "2024-03-05 14:07" gives "14:07", and an empty time stays
    // empty.
    return time.right(5);
}

} // namespace

ReceivedOrderTimes LateTimesOf(const ReceivedOrder& order)
{
    ReceivedOrderTimes times{order.progressTime < order.dispatchTime ? HourAndMinute(order.dispatchTime) : QString(),
                             HourAndMinute(order.progressTime), HourAndMinute(order.endTime)};
    // Blanks times by state code. For an order that ended at 14:20, state 3 leaves only "14:20",
    // while state 5 drops the end; a code without a case, such as 4, keeps all three as computed.
    switch (order.state) {
    case 0:
    case 1: times = {}; break;
    case 2: times.single.clear(); break;
    case 3:
    case 6:
        times.single.clear();
        times.progress.clear();
        break;
    case 5:
    case 7:
    case 8: times.end.clear(); break;
    default: break;
    }
    return times;
}

CRecordGetTodayReceivedOrderList::CRecordGetTodayReceivedOrderList(const ReceivedOrder& order)
    : ReportRecord{[&] {
          // The lambda runs at once, so that the late times are worked out a single time before
          // the base class takes the cells. The cells follow the dialog's sixteen columns by
          // position; a change to one list needs the same change in the other.
          const ReceivedOrderTimes late = LateTimesOf(order);
          return std::vector<ReportCell>{
              ReportCell(order.number).WithIcon(Theme::OrderStateIcon(0)),
              order.stateName,
              order.companyName,
              ReportCell(order.riderName)
                  .WithToolTip(Format("기사번호: %s\n   기사명: %s\n전화번호: %s", order.riderNumber, order.riderName,
                                      FormatPhone(order.riderPhone))),
              FormatMoney(order.fare),
              FormatMoney(order.fee),
              order.start,
              order.destination,
              order.remarks,
              order.receptionist,
              order.orderTime.mid(5, 5),
              HourAndMinute(order.receiveTime),
              late.single,
              late.progress,
              late.end,
              order.regionName};
      }()}
{
}

CDlgReceivedOrder2::CDlgReceivedOrder2(QWidget* parent) : Dialog("받은 접수 내역", parent)
{
    setWindowIcon(Theme::Icon("view-list-details"));
    setMinimumSize(500, 300);
    m_list.SetColumns({{"번호", 80},
                       {"상태", 40},
                       {"접수회사", 100},
                       {"기사명", 100},
                       {"금액", 60, Qt::AlignRight},
                       {"입금", 60, Qt::AlignRight},
                       {"출발지", 140},
                       {"도착지", 140},
                       {"적요", 140},
                       {"접수자", 140},
                       {"날짜", 50, Qt::AlignCenter},
                       {"접수", 40, Qt::AlignCenter},
                       {"개별", 40, Qt::AlignCenter},
                       {"진행", 40, Qt::AlignCenter},
                       {"종료", 40, Qt::AlignCenter},
                       {"지역", 60}});
    SetBody(Column{m_list});
    LoadList();
}

void CDlgReceivedOrder2::LoadList()
{
    // This tests whether the query ran, not whether it found orders: a failure leaves the list
    // untouched, an empty answer still reaches Fill.
    if (const auto orders = LoadReceivedOrders(theApp.m_nCenterID, theApp.m_nCompanyID))
        m_list.Fill<CRecordGetTodayReceivedOrderList>(*orders);
}
