/*
 * Builds the rows of a customer's history from the structs that the history queries return. The
 * cells are filled once, in the constructors, and an order's row also keeps a copy of the order.
 * GetItemMetrics() reads that copy at drawing time to choose colours, so the colours can change
 * while the texts and the icon stay as built.
 */
#include "orders/history/ReceptionHistoryRows.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "kit/Theme.h"
#include "orders/history/OrderRowTexts.h"
#include "platform/Clock.h"

namespace {

constexpr int kInquiryImage = 40;
// This and the fee column are positions in the cell list of CReportRecordCuPastOrder, counted from
// 0; moving a cell there means changing them too.
constexpr int kPayColumn = 6;
constexpr int kFeeColumn = 8;

/// Days since 1899-12-30, the same for every row of a day, so that the first column sorts them all alike.
double DayNumber(const QDateTime& now)
{
    // 1900-01-01 would be day 2.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(now.date()));
}

/// Leading blanks, a sign and digits; reading stops at anything else, so "12,000" is 12.
qint64 LeadingNumber(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    qint64 value = 0;
    // Digits are taken only while the value is below 10^12, so the result stays under 10^13 and a
    // long run of digits cannot overflow.
    for (; at < text.size() && text[at].isDigit() && value < 1'000'000'000'000; ++at)
        value = value * 10 + text[at].digitValue();
    return negative ? -value : value;
}

ReportCell Tipped(const QString& text)
{
    return ReportCell(text).WithToolTip(text);
}

} // namespace

QString PastOrderPayLabel(PayKind kind)
{
    // The position in the list is the number of the PayKind; a number outside it gives an empty
    // label.
    static const QStringList labels{"현금", "법인후불", "Z페이", "카드", "현금+법인후불", "현금+Z페이", "카드+Z페이"};
    return labels.value(static_cast<int>(kind));
}

CReportRecordCuPastOrder::CReportRecordCuPastOrder(const CObjOrder& order, const QDateTime& now)
    : ReportRecord{ReportCell(order.m_dtOrder.toString("MM-dd HH:mm"), DayNumber(now))
                       .WithIcon(Theme::OrderStateIcon(OrderStateImage(order, now, kInquiryImage))),
                   TimeFromState(order, order.m_dtProgress, OrderState::Driving),
                   ReportCell(RiderLabel(order.m_nRiderID, order.m_nRiderNumber, order.m_nRiderCompanyID))
                       .WithToolTip(order.m_nRiderID > 0
                                        ? RiderCard(order.m_nRiderNumber, order.m_strRiderName, order.m_nRiderCompanyID,
                                                    order.m_strRiderPda, order.m_strRiderPhone)
                                        : QString()),
                   order.Start(),
                   order.Destination(),
                   Tipped(order.Remarks()),
                   PastOrderPayLabel(order.m_nPayKind),
                   FormatMoney(order.Fare()),
                   FormatMoney(order.Fee()),
                   Tipped(order.CancelReason()),
                   order.Receptionist()},
      m_order(order)
{
}

void CReportRecordCuPastOrder::GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
{
    RowMetricsStandard(drawn, metrics);
    // The age is measured at drawing, not at `now` of the constructor, so a listed row turns grey
    // once its order passes twelve hours. An order without a valid time takes its state's colour.
    if (m_order.m_dtOrder.isValid() && m_order.m_dtOrder < Clock::Now().addSecs(-12 * 3600)) {
        metrics.background = Bgr(0xE7E7E7);
    } else {
        const QColor colour = theApp.StateColour(m_order.m_nState);
        if (colour.isValid())
            metrics.background = colour;
    }
    // Tested after the background is chosen, so the red text also appears on grey rows.
    const bool redPay = drawn.column == kPayColumn && m_order.m_nPayKind == PayKind::Deferred;
    const bool redFee = drawn.column == kFeeColumn && m_order.Fee() < 0;
    if (redPay || redFee) {
        // Bgr() takes blue in the high byte and red in the low one, so this is pure red.
        metrics.text = Bgr(0x0000FF);
        metrics.bold = true;
    }
}

CRecordFindCUSmsMsg::CRecordFindCUSmsMsg(const CustomerSms& sms)
    : ReportRecord{sms.sentAt, sms.customerName, sms.outcome, sms.message}
{
}

// The amount is parsed in a lambda because the base class needs its cells before the constructor's
// body runs. Only the sign matters: "-3,000" reads as -3 and puts the whole text in the fourth
// cell. An amount of 0, or text without a leading number, leaves both amount cells blank.
CRecordFindCUMisu::CRecordFindCUMisu(const CustomerPayMovement& movement)
    : ReportRecord{[&] {
          const qint64 amount = LeadingNumber(movement.amount);
          return std::vector<ReportCell>{movement.movedAt,
                                         movement.customerName,
                                         amount > 0 ? movement.amount : QString(),
                                         amount < 0 ? movement.amount : QString(),
                                         movement.balanceBefore,
                                         movement.balanceAfter,
                                         movement.memo};
      }()}
{
}
