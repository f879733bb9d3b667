/*
 * Turns the results of the rider settlement queries into list rows, and supplies the columns that
 * those rows fill. A row class hands its record and a list of cells to RecordOf; cells and columns
 * meet by position alone, so a column added, moved or dropped needs the same change in the row, in
 * the total where there is one, and in the column indexes that the view uses for its workbooks.
 * The totals are computed from the query's records, not from the cells. Order rows also read
 * theApp: for company names when they are built, for state colours and the user's own company when
 * they are drawn.
 */
#include "reports/rider/RiderSettlementRows.h"

#include "board/RecordRefreshList.h"
#include "controls/lists/ReportItems.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/Labels.h"
#include "core/document/DriverDoc.h"
#include "kit/Theme.h"
#include "orders/history/OrderRowTexts.h"
#include "platform/Format.h"

#include <array>
#include <numeric>

namespace {

/// The board's picture of 문의, so that every order list shows a state alike.
constexpr int kInquiryImage = 40;
// Zero-based positions in RiderOrderColumns: 접수회사 is the fifth column and 기사 the sixth.
// GetItemMetrics compares the drawn column with them, so they move with the columns.
constexpr int kCompanyColumn = 4;
constexpr int kRiderColumn = 5;
const QColor kOtherCompany = Bgr(0x66C800);

using Money = CMessageRecordItemCNumber;

/// The first cell of a report row, with the picture of its kind.
ReportCell Marked(ReportCell cell, RiderRowIcon icon)
{
    return std::move(cell).WithIcon(RiderRowImage(icon));
}

/// The palette colour of the company's setting for the state, as the board shows it; invalid outside the palette.
QColor StateBackground(OrderState state)
{
    const auto position = static_cast<size_t>(state);
    // The bound check also covers a negative state, which the cast turns into a huge position;
    // both cases pass -1 instead of reading past the palette.
    return BoardRowColour(position < theApp.m_arrStateColour.size() ? theApp.m_arrStateColour[position] : -1);
}

QString YesOrLocked(int flag)
{
    // Any flag other than 0 reads 예. The finder's 서버 and 일비 columns both take their text from
    // here.
    return flag ? "예" : "잠김";
}

QString Time(const QDateTime& time)
{
    // An unset time gives an empty text, so a state label without its time ends in empty brackets,
    // as in "4:종료()".
    return time.isValid() ? time.toString("HH:mm") : QString();
}

/// "%d" for a rider of the chosen company, else with his company's name.
QString RiderText(const CObjOrder& order, int companyId)
{
    // An id of 0 or less means that no rider has taken the order, and the cell stays blank.
    if (order.m_nRiderID <= 0)
        return {};
    if (order.m_nRiderCompanyID == companyId)
        return QString::number(order.m_nRiderNumber);
    // The company may be absent from the document, so the name has a fallback: rider 12 of an
    // unknown company shows as "12(이름없음)".
    const auto company = theApp.Doc().FindCompany(order.m_nRiderCompanyID);
    return Format("%d(%s)", order.m_nRiderNumber, company ? company->m_strName : QString("이름없음"));
}

// Follows the same rule as RiderText: without a rider there is no tooltip, so an empty cell
// doesn't raise a box of blank fields.
QString RiderToolTip(const CObjOrder& order)
{
    if (order.m_nRiderID <= 0)
        return {};
    return Format("기사번호:%d\n기 사 명:%s\n전화번호:%s", order.m_nRiderNumber, order.m_strRiderName,
                  FormatPhone(order.m_strRiderPhone));
}

template <class Row, class Field>
qint64 Sum(const std::vector<Row>& rows, Field field)
{
    // The start value sets the type that accumulate adds in. With a plain 0 the total would be
    // kept in an int and could overflow on large amounts. An empty list sums to 0.
    return std::accumulate(rows.begin(), rows.end(), qint64(0),
                           [field](qint64 total, const Row& row) { return total + row.*field; });
}

} // namespace

QIcon RiderRowImage(RiderRowIcon icon)
{
    // Built once, on the first call, because icons need the running application and a global would
    // be built before it exists. The order follows the values of RiderRowIcon, which index the
    // array: Data 0, Total 1, Rider 2.
    static const std::array<QIcon, 3> images{Theme::Icon("report-row"), Theme::Icon("report-total"),
                                             Theme::Icon("report-rider")};
    return images[static_cast<size_t>(icon)];
}

// Seven cells in the order of RiderFinderColumns. The rider's id is not among them; Key() gives
// it, and the view finds the row again by it.
CRecordReportRiderFind::CRecordReportRiderFind(const SettledRider& rider)
    : RecordOf(rider, {Marked(rider.number, RiderRowIcon::Rider), rider.name, Money(rider.balance),
                       YesOrLocked(rider.serverOpen), YesOrLocked(rider.dailyFeePaid), Money(rider.previousBalance),
                       CompanyName(rider.companyId)})
{
}

std::vector<ReportColumn> RiderFinderColumns()
{
    return {ReportColumn{"기사No", 55, Qt::AlignRight}.Fits("00000", true),
            {"기사명", 70},
            {"잔액", 75, Qt::AlignRight},
            {"서버", 40},
            {"일비", 40},
            {"전일잔액", 75, Qt::AlignRight},
            {"소속사", 90}};
}

// The number in front is the state's own value, written out for the first five states and
// formatted for the others. Each state picks the time that belongs to it, and only hours and
// minutes show, so the label doesn't tell the day.
QString RiderOrderStateLabel(const CObjOrder& order)
{
    switch (order.m_nState) {
    case OrderState::Reserved: return Format("0:예약(%s)", Time(order.m_dtReserve));
    case OrderState::Received: return Format("1:접수(%s)", Time(order.m_dtReceive));
    case OrderState::Dispatched: return Format("2:배차(%s)", Time(order.m_dtDispatch));
    case OrderState::Driving: return Format("3:진행(%s)", Time(order.m_dtProgress));
    case OrderState::Finished: return Format("4:종료(%s)", Time(order.m_dtFinish));
    // 대기, 재접 and 부과 read as cancels here, each with its own number.
    case OrderState::Cancelled:
    case OrderState::Waiting:
    case OrderState::Reordered:
    case OrderState::Charged: return Format("%d:취소(%s)", static_cast<int>(order.m_nState), Time(order.m_dtFinish));
    // A state without a case here has no name to show: its number stands before the colon and the
    // finish time, if there is one, after it.
    default: return Format("%d:%s", static_cast<int>(order.m_nState), Time(order.m_dtFinish));
    }
}

// `now` is only needed to pick the state picture, so a row keeps the picture of the moment it was
// built. An order whose company the document doesn't know reads "(외부)".
CRecordRiderRefreshList::CRecordRiderRefreshList(const CObjOrder& order, const QDateTime& now, int companyId)
    : RecordOf(
          order,
          {ReportCell(order.m_nOrderID).WithIcon(Theme::OrderStateIcon(OrderStateImage(order, now, kInquiryImage))),
           RiderOrderStateLabel(order), g_strShareScope[order.m_nShare], g_strPlaceKind[order.CallOption()],
           theApp.Doc().FindCompany(order.m_nCompanyID) ? CompanyName(order.m_nCompanyID) : "(외부)",
           ReportCell(RiderText(order, companyId)).WithToolTip(RiderToolTip(order)), Money(order.Fare()),
           Money(order.Fee()), "", "", "", order.Start()})
{
    // The list above gives cells 0 to 11. These add empty cells 12 to 22, so that the row has one
    // for each of the 23 columns.
    for (int column = 12; column < 23; ++column)
        SetCell(column, {});
}

void CRecordRiderRefreshList::GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
{
    // The order of the three steps matters, since each may replace the background set before it:
    // first the standard look, then the state's colour across the row, then the other company's
    // colour in two cells.
    RowMetricsStandard(drawn, metrics);
    // An invalid colour leaves the standard background in place.
    if (const QColor colour = StateBackground(Value().m_nState); colour.isValid())
        metrics.background = colour;
    // Another company's order: by its id, since two companies may share a name.
    if ((drawn.column == kCompanyColumn || drawn.column == kRiderColumn) && Value().m_nCompanyID != theApp.m_nCompanyID)
        metrics.background = kOtherCompany;
}

// Twelve columns with widths of their own, then eleven of width 60. Positions 0, 6 and 7 go to the
// workbook as numbers, and 4 and 5 take the other company's colour, so inserting a column before
// them shifts both rules.
std::vector<ReportColumn> RiderOrderColumns()
{
    std::vector<ReportColumn> columns{{"번호", 70, Qt::AlignRight},
                                      {"상태", 95},
                                      {"공유", 40},
                                      {"전화", 40},
                                      {"접수회사", 90},
                                      {"기사", 70},
                                      {"금액", 65, Qt::AlignRight},
                                      {"입금", 60, Qt::AlignRight},
                                      {"콜수", 40, Qt::AlignRight},
                                      {"연락처", 100},
                                      {"고객명", 70},
                                      {"출발정보", 150}};
    for (const char* caption :
         {"도착정보", "적요", "접수자", "날짜", "예약", "접수", "배차", "진행", "종료", "지역", "콜지사"})
        columns.push_back({caption, 60});
    return columns;
}

// The first cell carries the formatted date together with the raw day number, which gives the list
// a number to sort by instead of the text.
CRecordReportRiderReport::CRecordReportRiderReport(const RiderSalesDay& day)
    : RecordOf(day, {Marked({FormatDateNumber(day.day), double(day.day)}, RiderRowIcon::Data), Money(day.orders),
                     Money(day.fares), Money(day.fees)})
{
}

std::vector<ReportColumn> RiderSalesColumns()
{
    return {ReportColumn{"일자", 100}.Fits("0000/00/00", true),
            {"건 수", 70, Qt::AlignRight},
            {"총금액", 100, Qt::AlignRight},
            {"입금액", 100, Qt::AlignRight}};
}

RecordPtr RiderSalesTotal(const std::vector<RiderSalesDay>& days)
{
    // Days are added up as stored; with no days the row still appears, with zeros.
    return std::make_shared<ReportRecord>(
        ReportRecord{Marked("합  계", RiderRowIcon::Total), Money(Sum(days, &RiderSalesDay::orders)),
                     Money(Sum(days, &RiderSalesDay::fares)), Money(Sum(days, &RiderSalesDay::fees))});
}

// The text stops at the minute but the cell's number counts seconds. Entries of 09:30:05 and
// 09:30:40 look alike and still differ by 35, so they can be put in order.
CRecordReportRiderTongjang::CRecordReportRiderTongjang(const RiderStatementRow& row)
    : RecordOf(row, {Marked({row.movedAt.toString("yyyy/MM/dd HH:mm"), double(row.movedAt.toSecsSinceEpoch())},
                            RiderRowIcon::Data),
                     row.kind, Money(row.amount), row.worker, row.remark, row.item, Money(row.previousBalance)})
{
}

std::vector<ReportColumn> RiderLedgerColumns()
{
    return {ReportColumn{"입금일시", 130}.Fits("0000/00/00 00:00", true),
            {"입금방법", 70},
            {"입금액", 90, Qt::AlignRight},
            {"처리자", 80},
            {"비  고", 200},
            {"항  목", 90},
            {"이전잔액", 90, Qt::AlignRight}};
}

RecordPtr RiderLedgerTotal(const std::vector<RiderStatementRow>& rows)
{
    // Only the amounts are added. A previous balance is a standing figure, and a sum of them would
    // mean nothing, so its cell stays empty like the text cells.
    return std::make_shared<ReportRecord>(ReportRecord{Marked("합     계", RiderRowIcon::Total), "",
                                                       Money(Sum(rows, &RiderStatementRow::amount)), "", "", "", ""});
}

// The day is shown as the query gives it, without the formatting that the sales rows apply.
CRecordReportRiderBalanceAccounts::CRecordReportRiderBalanceAccounts(const RiderBalanceDay& day)
    : RecordOf(day,
               {Marked(day.day, RiderRowIcon::Data), Money(day.deposits), Money(day.withdrawals), Money(day.reorders),
                Money(day.otherOut), Money(day.fees), Money(day.movement), Money(day.balance)})
{
}

std::vector<ReportColumn> RiderBalanceColumns()
{
    std::vector<ReportColumn> columns{ReportColumn{"일자", 100}.Fits("0000-00-00", true)};
    // All seven amount columns share one width and alignment; their order is that of the cells in
    // the row above.
    for (const char* caption : {"총 입금", "총 출금", "재접 출금", "기타 출금", "수수료", "합계", "잔액"})
        columns.push_back({caption, 90, Qt::AlignRight});
    return columns;
}

CRecordReportRiderCntReport::CRecordReportRiderCntReport(const RiderPeriodCount& rider)
    : RecordOf(rider, {Marked(rider.number, RiderRowIcon::Data), rider.name, Money(rider.workDays), rider.car,
                       FormatPhone(rider.phone), Money(rider.previousBalance), Money(rider.balance),
                       Money(rider.finished), Money(rider.cancelled), rider.memo})
{
}

std::vector<ReportColumn> RiderCountColumns()
{
    return {ReportColumn{"기사번호", 60, Qt::AlignRight}.Fits("00000", true),
            {"기사명", 70},
            {"출근", 50, Qt::AlignRight},
            {"차량", 80},
            {"전화번호", 100},
            {"전일잔액", 90, Qt::AlignRight},
            {"현재잔액", 90, Qt::AlignRight},
            {"완료건수", 60, Qt::AlignRight},
            {"취소건수", 60, Qt::AlignRight},
            {"기사메모", 200}};
}

// One signed amount is split over two columns: 5000 gives 5000 and 0, -3000 gives 0 and 3000. It
// is widened before the sign is turned, because the smallest int has no positive counterpart.
CRecordReportRiderDailyDetailLog::CRecordReportRiderDailyDetailLog(const RiderLedgerDetail& row)
    : RecordOf(row,
               {Marked(row.movedAt, RiderRowIcon::Data), row.number, row.name, Money(row.amount > 0 ? row.amount : 0),
                Money(row.amount < 0 ? -qint64(row.amount) : 0), Money(row.balance), row.start, row.destination,
                Money(row.fare), Money(row.fee), row.kind, row.worker, row.remark})
{
}

std::vector<ReportColumn> RiderDetailColumns()
{
    // 입금 and 출금 stand at 3 and 4 and 잔액 at 5, where RiderDetailTotal puts its three sums.
    return {ReportColumn{"입금일", 120}.Fits("0000-00-00 00:00", true),
            {"기사번호", 60, Qt::AlignRight},
            {"기사명", 70},
            {"입금", 80, Qt::AlignRight},
            {"출금", 80, Qt::AlignRight},
            {"잔액", 90, Qt::AlignRight},
            {"출발지", 120},
            {"도착지", 120},
            {"요금", 70, Qt::AlignRight},
            {"수수료", 70, Qt::AlignRight},
            {"입금방법", 70},
            {"처리자", 80},
            {"비고", 150}};
}

RecordPtr RiderDetailTotal(const std::vector<RiderLedgerDetail>& rows)
{
    qint64 in = 0;
    qint64 out = 0;
    // `out` gathers negative amounts and stays at or below zero. A zero amount lands there too,
    // without effect. Amounts of 5000, -3000 and -1000 leave 5000 in `in` and -4000 in `out`.
    for (const RiderLedgerDetail& row : rows)
        (row.amount > 0 ? in : out) += row.amount;
    // 출금 shows as its rows do, without the minus; the net keeps its sign.
    const qint64 count = static_cast<qint64>(rows.size());
    // With those amounts the row shows "3 건", 5000, 4000 and 1000. The count stands under 기사번호,
    // and the cell under 잔액 holds the net of the listed rows, not a balance.
    return std::make_shared<ReportRecord>(
        ReportRecord{Marked("합  계", RiderRowIcon::Total), ReportCell(FormatMoney(count) + " 건", double(count)), "",
                     Money(in), Money(-out), Money(in + out), "", "", "", "", "", "", ""});
}

// A month of 0 gives a blank first cell without a picture, instead of showing the 0 as if it were
// a month.
CRecordCoronaReport::CRecordCoronaReport(const RiderMonth& month)
    : RecordOf(month, {month.month ? Marked(month.month, RiderRowIcon::Data) : ReportCell(), month.orders,
                       Money(month.fares), Money(month.income)})
{
}

std::vector<ReportColumn> RiderMonthColumns()
{
    return {ReportColumn{"년월", 80}.Fits("000000", true),
            {"콜수", 70, Qt::AlignRight},
            {"운행요금", 110, Qt::AlignRight},
            {"기사수입", 110, Qt::AlignRight}};
}

RecordPtr RiderMonthTotal(const std::vector<RiderMonth>& months)
{
    // The order count is a plain cell, as in the rows, while the two sums are formatted as money.
    return std::make_shared<ReportRecord>(
        ReportRecord{Marked("합  계", RiderRowIcon::Total), ReportCell(Sum(months, &RiderMonth::orders)),
                     Money(Sum(months, &RiderMonth::fares)), Money(Sum(months, &RiderMonth::income))});
}
