#include "support/Outcomes.h"
#include "support/Rights.h"

// Each right that keeps a management screen or command shut on the desk is the server's too: the screen's own call,
// with arguments that a desk with the right sends, is refused to a user of company 1 who lacks exactly that right, and
// answered for one who holds it.

namespace {

using RightsGate = DatabaseTest;

/// Today as the settlement screens send a day.
const QString kToday = "to_char(current_date, 'YYYYMMDD')";
/// The customer screen's search by SMS result lists its company's sendings.
const QString kCompanySendings = "SELECT * FROM bp_SmsBatches(1, localtimestamp - interval '1 day', localtimestamp)";

QString Period(const QString& function, const QString& company = "1")
{
    return QString("SELECT * FROM %1(%2, %3, %3)").arg(function, company, kToday);
}

} // namespace

TEST_F(RightsGate, EachScreensCallIsRefusedWithoutItsRightAndAnsweredWithIt)
{
    const int fare = Number("SELECT min(CID) FROM tbCostLocate WHERE CoID = 1");
    const QString registration =
        "SELECT bp_Rider(1, 0, '새기사', 901, '', '', '', '', '', '', '', '9001011234567', "
        "'2026-01-01', '2026-01-01', '', '', '', 0, 0, 0, 0, 0, 0, 'x', 1, 0, 1, 0, '', 0, 0, 0, 0, '')";
    const struct
    {
        QString right; ///< the column of tbUser, as StaffLacking names it
        QString call;
    } cases[] = {
        // 기사 관리 and 입금 관리
        {"MayManageRiders", "SELECT * FROM bp_RiderSearchIds(0, 3)"},
        {"MayManageRiders", "SELECT * FROM bp_GetRiderDebts(1)"},
        // 고객 관리
        {"MayManageCustomers", "SELECT * FROM bp_FindCustomer(1, '전체 그룹', 0, '', 0, 0, 0, 0)"},
        {"MayManageCustomers", kCompanySendings},
        // 회사 정산, and its 접수 내역 조회 by the first report tab
        {"MayCompanySettle", Period("bp_CallMoneyDailyReport_Ex3")},
        {"MayCompanySettle", Period("bp_ReportCaba2")},
        {"ReportTabs",
         QString("SELECT * FROM bp_ReportReportOrderList_Ex(1, %1, %1, 0, -1, -1, -1, -1, 0, '')").arg(kToday)},
        // 기사 정산 and 공유 정산
        {"MayRiderSettle", "SELECT * FROM br_ReportRiderFind1(0, 3, '')"},
        {"MaySharedSettle", Period("bp_ReportComapny2")},
        // SMS 결과 조회
        {"MaySendSms", QString("SELECT * FROM br_ReportSMS(1, 0, %1, %1, 1)").arg(kToday)},
        // Every export is logged first.
        {"MayExportExcel", "SELECT bp_SaveExcellLog(1, 5, 'x', 'PC', 'S', '기사 목록', 0)"},
        // The rider view's charges, its registration with a grade, the customer view's pay and the fare list
        {"MayChargeRiders", "SELECT bp_RSaveMoney(1, 0, 1000, 1, 1, 'x', '충전', '')"},
        {"MaySetRiderGrade", registration},
        {"MayEditPoints", "SELECT bp_SetCash(1, 1000, 1, 'x', 1, '')"},
        {"MayDeleteFares", QString("SELECT bp_DelCostLocate(%1)").arg(fare)},
        // The administrator's: staff, company management, money between companies, fees, SMS credit, branches
        {"UserClass", "SELECT * FROM bp_UserSelect2(1, 0)"},
        {"UserClass", "SELECT * FROM bp_SearchCompany3(1, '')"},
        {"UserClass", "SELECT bp_TransCallMoney(0, 1, 4, 1000, '', '')"},
        {"UserClass", "SELECT * FROM bp_ImposeCallmoneyIngroupCompanyList(1)"},
        {"UserClass", "SELECT * FROM bp_GetCompanyConfig(1, 0)"},
        {"UserClass", "SELECT * FROM bp_MoneyChange(1, 1, 100, '')"},
        {"UserClass", "SELECT * FROM bp_SelectChild(1)"},
    };
    std::map<QString, QString> lacking;
    for (const auto& [right, call] : cases) {
        if (!lacking.contains(right))
            lacking[right] = StaffLacking(*this, right);
        // Refused first, so that a write that the holder then makes cannot hide what the refusal would have written.
        const CallOutcome outcomes[] = {{lacking[right], call, "KV403"}, {HolderOf(right), call, "ran"}};
        SCOPED_TRACE(right.toStdString());
        ExpectOutcomes(*this, outcomes);
    }
    // 문자발송 is the results screen's alone: a customer manager without it still searches his customers by a sending.
    const CallOutcome customerScreen[] = {{lacking["MaySendSms"], kCompanySendings, "ran"}};
    ExpectOutcomes(*this, customerScreen);
}
