#include "reports/company/CompanySettlementQueries.h"

#include "core/App.h"

std::optional<std::vector<CompanyCallMoneyDay>> LoadCompanyCallMoneyDays(int companyId, QDate first, QDate last)
{
    odbc::Result result = theApp.Query("{call bp_CallMoneyDailyReport_Ex3 (?, ?, ?) }", companyId,
                                       first.toString("yyyyMMdd"), last.toString("yyyyMMdd"));
    std::vector<CompanyCallMoneyDay> days = result.Rows(&CompanyCallMoneyDay::company, &CompanyCallMoneyDay::companyId,
                                                        &CompanyCallMoneyDay::day, &CompanyCallMoneyDay::values);
    if (!result)
        return std::nullopt;
    return days;
}
