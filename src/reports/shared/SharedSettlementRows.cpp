/*
 * Builds the list rows of the settlement reports from the loaded structs, and the sums that stand
 * above them. Each record's constructor writes its cells by position, so the cell order here has
 * to agree with the columns that the view declares. Sums are added slot by slot, rate included,
 * after which the rate is recomputed from the summed counts or left out. The daily sales are first
 * grouped by company, so that each company can have a row of its own over its days.
 */
#include "reports/shared/SharedSettlementRows.h"

#include "controls/lists/ReportItems.h"
#include "kit/Theme.h"
#include "reports/CancelRate.h"

#include <algorithm>
#include <climits>
#include <map>

namespace {

namespace S = Sales;

ReportCell Amount(qint64 value)
{
    return CMessageRecordItemCNumber(value);
}

// Carries the number beside its text, since by text alone 10% would sort before 9%.
ReportCell Percent(int rate)
{
    return {FormatMoney(rate) + "%", static_cast<double>(rate)};
}

/// yyyymmdd as yyyy-mm-dd.
QString DayText(int day)
{
    const QString digits = QString::number(day);
    // 20240305 becomes 2024-03-05. A number without eight digits, such as the default 0, is shown
    // as it is instead of being cut up.
    return digits.size() == 8 ? QString("%1-%2-%3").arg(digits.left(4), digits.mid(4, 2), digits.mid(6, 2)) : digits;
}

// Adds every slot, percentages too: rates of 10 and 20 come out as 30. A caller has to replace or
// hide the rate slot afterwards.
template <size_t N>
std::array<qint64, N> Sums(const std::array<qint64, N>& into, const std::array<qint64, N>& values)
{
    std::array<qint64, N> sums = into;
    for (size_t i = 0; i < N; ++i)
        sums[i] += values[i];
    return sums;
}

// Brings a 64-bit sum into the range of int before narrowing: -5 becomes 0 and 3,000,000,000
// becomes 2,147,483,647, where a bare cast would give an unrelated number.
int Clamped(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, 0, INT_MAX));
}

int RateOf(qint64 cancelled, qint64 total)
{
    return CancelRate(Clamped(cancelled), Clamped(total));
}

} // namespace

QIcon SharedSettlementIcon(SharedRowIcon index)
{
    static const QIcon row = Theme::Icon("report-row");
    static const QIcon total = Theme::Icon("report-total");
    return index == SharedRowIcon::Total ? total : row;
}

CRecordReportComapny::CRecordReportComapny(const SharedCompanyRow& row, bool isTotal) : m_bTotal(isTotal)
{
    using V = SharedCompanyRow;
    SetCell(0, ReportCell(row.company).WithIcon(SharedSettlementIcon(Icon())));
    int cell = 1;
    for (const V::Value value : {V::Total, V::Completed, V::Cancelled, V::Reordered})
        SetCell(cell++, Amount(row.values[value]));
    // In a total this slot holds added percentages, which mean nothing, so the cell stays blank.
    SetCell(cell++, isTotal ? ReportCell() : Percent(static_cast<int>(row.values[V::Rate])));
    // Walks the enumerators from Private to Sms into cells 6 to 15, so their declared order is the
    // column order. An enumerator inserted between them shifts the cells after it, the virtual
    // account in cell 16 included.
    for (int value = V::Private; value <= V::Sms; ++value)
        SetCell(cell++, Amount(row.values[static_cast<size_t>(value)]));
    SetCell(cell, row.virtualAccount);
}

CRecordReportComapny CRecordReportComapny::TotalOf(const std::vector<SharedCompanyRow>& rows)
{
    SharedCompanyRow total{.company = "합계"};
    for (const SharedCompanyRow& row : rows)
        total.values = Sums(total.values, row.values);
    return CRecordReportComapny(total, true);
}

CRecordReportDailyBalanceIngroup::CRecordReportDailyBalanceIngroup(const IngroupDay& day)
{
    SetCell(0, ReportCell(day.dayText).WithIcon(SharedSettlementIcon(SharedRowIcon::Row)));
    // Value i goes to cell i + 1, so the enum's order is the order of the columns here as well.
    for (size_t i = 0; i < day.values.size(); ++i)
        SetCell(1 + static_cast<int>(i), Amount(day.values[i]));
}

CRecordReportUsers::CRecordReportUsers(const ReceptionistRow& row, bool isTotal) : m_bTotal(isTotal)
{
    SetCell(0, ReportCell(isTotal ? QString("합 계") : row.company).WithIcon(SharedSettlementIcon(Icon())));
    SetCell(1, isTotal ? QString() : row.userId);
    int cell = 2;
    for (const S::Value value : {S::Total, S::Completed, S::Cancelled, S::Inquiries, S::Reordered})
        SetCell(cell++, Amount(row.values[value]));
    SetCell(cell++, Percent(static_cast<int>(row.values[S::Rate])));
    for (const S::Value value : {S::Private, S::Business, S::Corporate, S::OrderAmount, S::Fee})
        SetCell(cell++, Amount(row.values[value]));
}

CRecordReportUsers CRecordReportUsers::TotalOf(const std::vector<ReceptionistRow>& rows)
{
    ReceptionistRow total;
    for (const ReceptionistRow& row : rows)
        total.values = Sums(total.values, row.values);
    // Overwrites the added rates. Two receptionists at 10% each would otherwise show 20%.
    total.values[S::Rate] = RateOf(total.values[S::Cancelled], total.values[S::Total]);
    return CRecordReportUsers(total, true);
}

std::vector<CompanySales> GroupByCompany(const std::vector<CompanySalesDay>& days)
{
    std::vector<CompanySales> companies;
    std::map<int, size_t> positions;
    for (const CompanySalesDay& day : days) {
        // The size before the push is the index that a new company is about to get; a known id
        // keeps its old one. Ids 7, 9, 7 give the positions 0, 1, 0. Indexes stay valid when the
        // vector grows, which pointers to its elements would not.
        auto [position, isNew] = positions.try_emplace(day.companyId, companies.size());
        if (isNew)
            companies.push_back({day.companyId, day.company, {}});
        companies[position->second].days.push_back(day);
    }
    return companies;
}

SalesValues SumOf(const std::vector<CompanySalesDay>& days)
{
    SalesValues sums{};
    for (const CompanySalesDay& day : days)
        sums = Sums(sums, day.values);
    sums[S::Rate] = RateOf(sums[S::Cancelled], sums[S::Total]);
    return sums;
}

SalesValues CompanySumOf(const std::vector<CompanySalesDay>& days)
{
    SalesValues sums = SumOf(days);
    // Replaces the rate that SumOf set. With 10 orders, 6 completed and 2 cancelled, SumOf counts
    // from 2 and 10, this from 2 and 6, so a company's row and the grand total can differ over the
    // same days.
    sums[S::Rate] = EndedCancelRate(Clamped(sums[S::Cancelled]), Clamped(sums[S::Completed]));
    return sums;
}

DailyCompanyReport::DailyCompanyReport(Kind kind, int companyId, const QString& company, int day,
                                       const SalesValues& values)
    : m_kind(kind), m_nCompanyID(companyId)
{
    // The first two cells tell the kinds apart: a company has its name and "합계", a day has a blank
    // and its date, the grand total has "합계" and a blank.
    SetCell(0, kind == Kind::GrandTotal ? QString("합계") : kind == Kind::Company ? company : QString());
    SetCell(1, kind == Kind::Company ? QString("합계") : kind == Kind::Day ? DayText(day) : QString());
    int cell = 2;
    for (const S::Value value : {S::Total, S::Completed, S::Cancelled, S::Inquiries, S::Reordered})
        SetCell(cell++, Amount(values[value]));
    SetCell(cell++, Percent(static_cast<int>(values[S::Rate])));
    for (const S::Value value : {S::Private, S::Business, S::Corporate, S::OrderAmount, S::Fee, S::CentreFee})
        SetCell(cell++, Amount(values[value]));
    // This sum is no slot of the values but is worked out for each row: a fee of 3,000 and a
    // centre fee of 500 show 3,500.
    SetCell(cell, Amount(values[S::Fee] + values[S::CentreFee]));
}

void DailyCompanyReport::GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
{
    // Comes first, so that the colour and bold type set below have the last word. Day rows keep
    // the plain look.
    RowMetricsLight(drawn, metrics);
    if (m_kind == Kind::GrandTotal) {
        metrics.text = Bgr(0x0000FF);
        metrics.bold = true;
    } else if (m_kind == Kind::Company) {
        metrics.text = Bgr(0xFF0000);
    }
}
