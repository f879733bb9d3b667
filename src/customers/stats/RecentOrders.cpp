#include "customers/stats/RecentOrders.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/Labels.h"
#include "core/database/Answered.h"
#include "core/document/DriverDoc.h"
#include "kit/Theme.h"

namespace {

QString Clock(const QDateTime& time)
{
    return time.isValid() ? time.toString("HH:mm") : QString();
}

std::vector<ReportCell> Cells(const RecentOrder& o, int viewCompanyId)
{
    const auto company = theApp.Doc().FindCompany(o.companyId);
    QString rider;
    QString riderTip;
    if (o.riderId > 0) {
        if (o.riderCompanyId == viewCompanyId)
            rider = QString("%1-%2").arg(o.riderNumber).arg(o.riderName);
        else if (const auto riderCompany = theApp.Doc().FindCompany(o.riderCompanyId))
            rider = QString("%1-%2(%3)").arg(o.riderNumber).arg(o.riderName, riderCompany->m_strName);
        else
            rider = QString("%1(이름없음)").arg(o.riderNumber);
        riderTip = QString("기사번호:%1\n기 사 명:%2\n전화번호:%3")
                       .arg(o.riderNumber)
                       .arg(o.riderName, FormatPhone(o.riderPhone));
    }
    QString branch;
    if (o.companyId == viewCompanyId) {
        if (o.childId <= 0)
            branch = "[본사]";
        else if (const auto child = theApp.Doc().FindChild(o.childId))
            branch = child->m_strName;
    }
    const int s = o.state;
    const auto money = [](int value) { return ReportCell(FormatMoney(value), value); };
    return {o.orderTime.toString("MM/dd"),
            ReportCell(QString::number(o.orderId), o.orderId),
            RecentOrderStateText(o),
            g_strShareScope[o.share],
            g_strPlaceKind[o.callSide],
            company ? company->m_strName : QString(),
            company ? FormatPhone(company->Phone()) : QString(),
            ReportCell(rider).WithToolTip(riderTip),
            g_strPayKind[o.payKind],
            money(o.fare),
            money(o.fee),
            money(o.useCount),
            o.PhoneMasked() ? o.phone : FormatPhone(o.phone),
            o.customerName,
            o.start,
            o.destination,
            o.remarks,
            o.userId,
            GetCustomerKindLabel(o.customerKind),
            GetPayKindLabel(o.riderPaidWeekly),
            s == 0 ? Clock(o.reserveTime) : QString(),
            s >= 1 ? Clock(o.receiveTime) : QString(),
            s >= 2 && o.dispatchTime != o.receiveTime ? Clock(o.dispatchTime) : QString(),
            s >= 3 && o.progressTime != o.dispatchTime ? Clock(o.progressTime) : QString(),
            s >= 4 ? Clock(o.endTime) : QString(),
            theApp.Doc().GetLocateName(o.regionCode),
            branch,
            o.cancelReason,
            o.customerMemo,
            money(o.payAmount),
            money(o.cardFee)};
}

} // namespace

std::optional<std::vector<RecentOrder>> LoadRecentOrders(const StatisticsFilters& f)
{
    using R = RecentOrder;
    odbc::Result result = theApp.ExecProc("bp_ReportOrderList(?,?,?,?,?,?,?)", f.companyId, DayNumber(f.start),
                                          DayNumber(f.end), f.customerChoice, f.searchKind, f.text, f.smsChoice);
    auto rows = result.Rows(
        &R::orderId, &R::state, &R::share, &R::callSide, &R::customerId, &R::riderId, &R::companyId, &R::fare, &R::fee,
        &R::useCount, &R::phone, &R::customerName, &R::start, &R::destination, &R::remarks, &R::userId, &R::groupId,
        &R::customerKind, &R::carName, &R::chargeKind, &R::cancelReason, &R::orderTime, &R::reserveTime,
        &R::receiveTime, &R::dispatchTime, &R::progressTime, &R::endTime, &R::riderName, &R::riderNumber,
        &R::riderPhone, &R::riderCompanyId, &R::regionCode, &R::childId, &R::payKind, &R::customerMemo,
        &R::riderPaidWeekly, &R::payAmount, odbc::Skip{}, &R::takenByCompanyId, &R::cardFee, &R::riderSecondPhone);
    return Answered(result, std::move(rows));
}

QString RecentOrderStateText(const RecentOrder& o)
{
    const auto text = [](const char* label, const QDateTime& time) { return QString(label).arg(Clock(time)); };
    switch (o.state) {
    case 0: return text("0:예약(%1)", o.reserveTime);
    case 1: return text("1:접수(%1)", o.receiveTime);
    case 2: return text("2:배차(%1)", o.dispatchTime);
    case 3: return text("3:진행(%1)", o.progressTime);
    case 4: return text("4:종료(%1)", o.endTime);
    case 5: return text("5:취소(%1)", o.endTime);
    case 9: return text("9:문의(%1)", o.receiveTime);
    }
    // 대기, 재접 and 부과 have no label here.
    return {};
}

CRecordLastOrderSearch::CRecordLastOrderSearch(RecentOrder order, int viewCompanyId)
    : ReportRecord(Cells(order, viewCompanyId)), m_order(std::move(order))
{
}

void CRecordLastOrderSearch::GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
{
    RowMetricsStandard(drawn, metrics);
    if (const QColor colour = theApp.StateColour(static_cast<OrderState>(m_order.state)); colour.isValid())
        metrics.background = colour;
    // A business customer's call kind stands out.
    if (drawn.column == 18 && m_order.customerKind == 1)
        metrics.background = Bgr(0xEBFFFF);
}
