#include "reports/company/ViewReportReport.h"

#include "controls/workspace/CommonCommands.h"
#include "core/App.h"
#include "platform/Clock.h"
#include "reports/company/CompanySettlementTab.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"
#include "support/Workbooks.h"

using testing::ElementsAre;

namespace {

class CompanySettlementScreens : public OfficeTest
{
protected:
    CViewReportReport& Show()
    {
        auto& view = Frame().ShowView<CViewReportReport>();
        // The whole of company 1's call-money ledger.
        Tab()
            .Date(CompanySettlementTab::Start)
            .SetValue(Sql("SELECT min(WDate)::date FROM tbCallMoney WHERE CoID = 1").Value<QDate>().value());
        Tab()
            .Date(CompanySettlementTab::End)
            .SetValue(Sql("SELECT max(WDate)::date FROM tbCallMoney WHERE CoID = 1").Value<QDate>().value());
        return view;
    }
    RibbonTab& Tab() { return Frame().Tab(); }
    bool Run(CommandId id) { return Frame().Router().Run(id); }
};

} // namespace

TEST_F(CompanySettlementScreens, ListsTheDepositsOfTheLedgerWithTheirTotalFirst)
{
    Sql("INSERT INTO tbCallMoney (CoID, Kind, Amount, Memo) VALUES (1, 0, 50000, '입금'), (1, 12, -4000, '출금')");
    auto& view = Show();
    EXPECT_EQ(view.ModeChoice().currentText(), "입금내역조회");
    ASSERT_TRUE(Run(CompanySettlementTab::Query));
    EXPECT_EQ(view.List().RowCount(), Number("SELECT count(*) FROM tbCallMoney WHERE CoID = 1"));
    EXPECT_EQ(view.List().Totals().at(0)->Cell(2).sortKey.value_or(-1),
              Number("SELECT sum(Amount) FROM tbCallMoney WHERE CoID = 1"));

    // Deposits only, and a search within the rest is refused.
    ASSERT_TRUE(Run(CompanySettlementTab::ShowDeposits));
    EXPECT_FALSE(Run(CompanySettlementTab::Query));
    Clock::Set(Clock::Now().addSecs(3));
    ASSERT_TRUE(Run(CompanySettlementTab::Query));
    Clock::Set(QDateTime::currentDateTime());
    Inspect(Frame().Window(), "company-settlement-deposits");
    const int deposits = Number("SELECT count(*) FROM tbCallMoney WHERE CoID = 1 AND Amount > 0");
    EXPECT_EQ(view.List().RowCount(), deposits);

    PassNextPasswordCheck();
    ASSERT_TRUE(Run(ViewCommand::ExportExcel));
    const auto rows = TakeExportedRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "@'일 시'|@'회 사'|'입금액'|'잔 액'|@'메 모'");
    EXPECT_EQ(rows[1], QString("@'합계'|@'%1건'|%2||@")
                           .arg(deposits)
                           .arg(Number("SELECT sum(Amount) FROM tbCallMoney WHERE CoID = 1 AND Amount > 0")));
    EXPECT_EQ(Text("SELECT Title FROM tbLogExcell ORDER BY WDate DESC LIMIT 1"), "회사정산-입금내역조회");
}

TEST_F(CompanySettlementScreens, ShowsEachCompanysDaysUnderItsOwnBranchWithTheLedgersTotal)
{
    const int other = Number("SELECT min(CoID) FROM vwCompanyReach WHERE ViewerID = 1 AND CoID <> 1");
    ASSERT_NE(other, kNoRow);
    Sql("INSERT INTO tbCallMoney (CoID, Kind, Amount, Memo) VALUES (1, 1, 70000, '가상'), (?, 2, -1500, '수수료'), "
        "(1, 8, -300, 'SMS'), (?, 0, 20000, '입금')",
        other, other);
    auto& view = Show();
    const QDate today = Sql("SELECT current_date").Value<QDate>().value();
    Tab().Date(CompanySettlementTab::Start).SetValue(today.addDays(-20));
    Tab().Date(CompanySettlementTab::End).SetValue(today);
    view.ModeChoice().setCurrentIndex(view.ModeChoice().findText("일자별 콜비 내역"));
    ASSERT_TRUE(Run(CompanySettlementTab::Query));

    Inspect(Frame().Window(), "company-settlement-daily-call-money");

    // Every company's days stand together, and the last of company 1's closes on the ledger's balance.
    std::vector<int> companies;
    QString lastOfFirst;
    int daysOfFirst = 0;
    for (const auto& row : view.List().Records()) {
        EXPECT_GE(view.List().PositionOf(row), 0) << "every day is unfolded";
        const int company = row->Cell(0).text == CompanyName(1) ? 1 : 0;
        daysOfFirst += company;
        if (companies.empty() || companies.back() != company)
            companies.push_back(company);
        if (company == 1)
            lastOfFirst = row->Cell(13).text;
    }
    EXPECT_EQ(std::count(companies.begin(), companies.end(), 1), 1);
    EXPECT_GE(daysOfFirst, 2);
    EXPECT_EQ(lastOfFirst.remove(',').toLongLong(),
              Number("SELECT Balance FROM tbCallMoney WHERE CoID = 1 ORDER BY NID DESC LIMIT 1"));

    const QString reach = "SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1";
    const auto& total = view.List().Totals().at(0);
    EXPECT_EQ(total->Cell(0).text, "합계");
    EXPECT_EQ(total->Cell(2).text, "0");
    EXPECT_EQ(
        total->Cell(13).sortKey.value_or(-1),
        Number("SELECT sum(Amount) FROM tbCallMoney WHERE WDate >= current_date - 20 AND CoID IN (" + reach + ")"));
    EXPECT_EQ(
        total->Cell(12).sortKey.value_or(-1),
        Number("SELECT count(*) FROM tbOrder WHERE State = 4 AND ODate BETWEEN ? AND ? AND CoID IN (" + reach + ")",
               today.addDays(-20).toString("yyyyMMdd").toInt(), today.toString("yyyyMMdd").toInt()));
}
