#pragma once

#include "kit/lists/ReportRecord.h"
#include "reports/shared/SharedSettlementQueries.h"

// The rows of the shared settlement's reports. Amounts and counts show with separators and sort by value; a total
// row says so by its flag, whatever its text, and the view fixes it above the data. A row shows the cancel rate of
// whoever counted its orders: the server's for the rows it gives, the desk's for the sums it adds.

/// The pictures of the rows' first cells.
enum class SharedRowIcon { Row = 0, Total = 1 };
QIcon SharedSettlementIcon(SharedRowIcon index);

/// 회사별 정산 조회: one company, or the sums of them all.
class CRecordReportComapny : public ReportRecord
{
public:
    CRecordReportComapny(const SharedCompanyRow& row, bool isTotal = false);
    /// "합계" over the rows, its 취소율 and 가상계좌 empty.
    static CRecordReportComapny TotalOf(const std::vector<SharedCompanyRow>& rows);
    bool IsTotal() const { return m_bTotal; }
    SharedRowIcon Icon() const { return m_bTotal ? SharedRowIcon::Total : SharedRowIcon::Row; }

private:
    bool m_bTotal;
};

/// 내부공유 정산: one day.
class CRecordReportDailyBalanceIngroup : public ReportRecord
{
public:
    explicit CRecordReportDailyBalanceIngroup(const IngroupDay& day);
};

/// 접수자별 정산: one receptionist, or the sums of them all ("합 계").
class CRecordReportUsers : public ReportRecord
{
public:
    explicit CRecordReportUsers(const ReceptionistRow& row, bool isTotal = false);
    /// "합 계" over the rows, with the cancel rate of the sums.
    static CRecordReportUsers TotalOf(const std::vector<ReceptionistRow>& rows);
    bool IsTotal() const { return m_bTotal; }
    SharedRowIcon Icon() const { return m_bTotal ? SharedRowIcon::Total : SharedRowIcon::Row; }

private:
    bool m_bTotal;
};

/// One company's days of 일자별영업통계, in the order the company first came in the result.
struct CompanySales
{
    int companyId = 0;
    QString company;
    std::vector<CompanySalesDay> days;
};
/// Groups the days by company id: a company whose days are not together in the result still has them all under it.
std::vector<CompanySales> GroupByCompany(const std::vector<CompanySalesDay>& days);
/// The sums of the days' values, with the cancel rate of the sums (`CancelRate`): the grand total's.
SalesValues SumOf(const std::vector<CompanySalesDay>& days);
/// The sums of one company's days, with the cancel rate of its ended orders (`EndedCancelRate`): its row's.
SalesValues CompanySumOf(const std::vector<CompanySalesDay>& days);

/// 일자별영업통계: a company's sums ("합계" in 날짜), one of its days under it, or the grand total, each showing the
/// cancel rate in its values.
class DailyCompanyReport : public ReportRecord
{
public:
    enum class Kind { Company, Day, GrandTotal };

    DailyCompanyReport(Kind kind, int companyId, const QString& company, int day, const SalesValues& values);
    Kind RowKind() const { return m_kind; }
    int CompanyId() const { return m_nCompanyID; }
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;

private:
    Kind m_kind;
    int m_nCompanyID;
};
