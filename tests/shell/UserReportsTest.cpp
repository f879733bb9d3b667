/*
 * Each test writes orders or log rows by SQL into a database of its own, sets the two date fields
 * of a report dialog, clicks its search button and compares the texts in the list with what was
 * inserted. CDlgLogUser and CDlgUserCnt already search as they open, so their rows must exist
 * before the dialog is built; CDlgUserReport stays empty until the button is clicked. The dialogs
 * are reused for several periods, so a search must also replace what the one before it showed.
 */
#include "shell/reports/DlgLogUser.h"
#include "shell/reports/DlgUserCnt.h"
#include "shell/reports/DlgUserReport.h"

#include "platform/Clock.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/Workbooks.h"

using testing::_;

namespace {

class ReceptionistReports : public OfficeTest
{
protected:
    /// An order of the company taken by the user, on the order date (yyyymmdd).
    void AddOrder(int companyId, const QString& userId, int orderDate, int state)
    {
        // The group columns are copied from the company's own row, so an unknown company id
        // inserts nothing and raises no database error.
        Sql("INSERT INTO tbOrder (CoID, GroupID, InGroupID, UserID, TakenByCoID, ODate, State) "
            "SELECT CoID, CoGroup, CoInGroup, ?, CoID, ?, ? FROM tbCompany WHERE CoID = ?",
            userId, orderDate, state, companyId);
    }
    void SetPeriod(QWidget& dialog, QDate from, QDate to)
    {
        // The date fields are found by index: 0 must be the from date and 1 the to date.
        Child<DateField>(dialog, 0).SetValue(from);
        Child<DateField>(dialog, 1).SetValue(to);
    }
};

using ReceptionistReportsScreens = ReceptionistReports;

TEST_F(ReceptionistReportsScreens, TheOrderLogCoversThePickedBusinessDays)
{
    const QDate running = BusinessDayOf(Clock::Now());
    const QDateTime today = BusinessDayStart(running);
    const QString rider = Text("SELECT RName FROM tbRider WHERE RiderID = 4");
    // newState is passed twice, once for its column and once for the CASE. Only state 2 names
    // rider 4; the CASE has no ELSE, so other states leave the rider null.
    const auto log = [&](const QDateTime& at, int oldState, int newState, const QString& memo) {
        Sql("INSERT INTO tbLogOrder (OrderID, OldState, NewState, NewRiderID, UserID, Memo, WDate) "
            "VALUES (3, ?, ?, CASE WHEN ? = 2 THEN 4 END, 'trainee', ?, ?)",
            oldState, newState, newState, memo, at);
    };
    // The rows straddle the business day: an hour before it starts, two within it, and one at the
    // very start of the next day. The opening search must show the middle two, so its upper bound
    // is exclusive.
    log(today.addSecs(-3600), 1, 5, "어제 밤");
    log(today.addSecs(60), -1, 1, "조회");
    log(today.addSecs(120), 1, 2, "배차");
    log(today.addDays(1), 2, 4, "내일");

    CDlgLogUser dialog(Sample::kTrainee);
    Inspect(dialog, "receptionist-order-log");
    const auto& list = Child<ReportList>(dialog);
    ASSERT_EQ(list.RowCount(), 2);
    // The first column is left unchecked. Old state -1 is expected as a word instead of a number
    // with a name, and null riders as dashes.
    EXPECT_THAT(RowTexts(list, 0), ElementsAre(_, "조회", "1:접수", "-", "-", "trainee", "조회"));
    EXPECT_THAT(RowTexts(list, 1), ElementsAre(_, "1:접수", "2:개별", "-", "한빛대리-104:" + rider, "trainee", "배차"));

    // Moving the from date back one day brings in the row from an hour before the start;
    // tomorrow's stays out.
    SetPeriod(dialog, running.addDays(-1), running);
    Click(dialog, "검색");
    EXPECT_THAT(ColumnTexts(list, 6), ElementsAre("어제 밤", "조회", "배차"));
}

TEST_F(ReceptionistReportsScreens, TheStatisticsIncludeTheLastDayPicked)
{
    // The dates sit on both sides of a month's end and a year's end. State 4 counts as completed
    // and 5 as cancelled, while 1 shows in the total alone: 31 January to 1 February gives 3, 1,
    // 1.
    AddOrder(1, Sample::kTrainee, 20010131, 4);
    AddOrder(1, Sample::kTrainee, 20010201, 5);
    AddOrder(1, Sample::kTrainee, 20010201, 1);
    AddOrder(1, Sample::kOperator, 20011231, 4);
    AddOrder(1, Sample::kOperator, 20020101, 4);

    CDlgUserReport dialog;
    Inspect(dialog, "receptionist-statistics");
    const auto& list = Child<ReportList>(dialog);
    EXPECT_EQ(list.RowCount(), 0) << "No search before the operator asks";

    const struct
    {
        QDate from, to;
        std::vector<std::vector<QString>> rows;
    } cases[] = {
        {{2001, 1, 31}, {2001, 1, 31}, {{"박수습", "1", "1", "0"}}},
        {{2001, 1, 31}, {2001, 2, 1}, {{"박수습", "3", "1", "1"}}},
        {{2001, 12, 31}, {2001, 12, 31}, {{"이접수", "1", "1", "0"}}},
        {{2001, 2, 2}, {2001, 12, 30}, {}},
    };
    // The last period lies between the orders, so the row found by the case before it has to
    // disappear.
    for (const auto& [from, to, rows] : cases) {
        SetPeriod(dialog, from, to);
        Click(dialog, "검색");
        std::vector<std::vector<QString>> shown;
        for (int row = 0; row < list.RowCount(); ++row)
            shown.push_back(RowTexts(list, row));
        EXPECT_EQ(shown, rows) << from.toString(Qt::ISODate).toStdString();
    }

    SetPeriod(dialog, {2001, 1, 31}, {2001, 2, 1});
    Click(dialog, "검색");
    // The export is expected to ask for the password, then to write the captions and the rows on
    // display.
    PassNextPasswordCheck();
    Click(dialog, "엑셀출력");
    EXPECT_THAT(TakeExportedRows(), ElementsAre("@'접수자명'|'전체'|'완료'|'취소'", "@'박수습'|3|1|1"));
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogExcell WHERE Title = '접수자별 통계'"), 1);
}

TEST_F(ReceptionistReportsScreens, CountsRunningAndFinishedOrdersPerUserWithTheirTotal)
{
    // One order in each of ten states, of which 3 and 4 count. With the order at company 7 that
    // makes trainee's 3.
    for (int state = 0; state <= 9; ++state)
        AddOrder(4, Sample::kTrainee, 20010301, state);
    AddOrder(7, Sample::kTrainee, 20010302, 4);
    AddOrder(7, "admin7", 20010302, 3);
    AddOrder(1, Sample::kTrainee, 20010302, 4); // another centre's
    SignIn("admin3");

    CDlgUserCnt centre(true);
    Inspect(centre, "order-counts-per-user");
    auto& list = Child<ReportList>(centre);
    EXPECT_GT(list.RowCount(), 0) << "The first search covers tonight's orders";
    EXPECT_EQ(list.Totals().size(), 1u);

    SetPeriod(centre, {2001, 3, 1}, {2001, 3, 2});
    Click(centre, "조회");
    EXPECT_THAT(ColumnTexts(list, 0), ElementsAre("admin7", "trainee"));
    EXPECT_THAT(ColumnTexts(list, 1), ElementsAre("1", "3"));
    ASSERT_EQ(list.Totals().size(), 1u);
    // The total is kept apart from the rows, so ColumnTexts does not return it; 1 + 3 gives the 4.
    EXPECT_EQ(list.Totals()[0]->Cell(0).text, "[합   계]");
    EXPECT_EQ(list.Totals()[0]->Cell(1).text, "4");

    CDlgUserCnt company(false);
    SetPeriod(company, {2001, 3, 1}, {2001, 3, 2});
    Click(company, "조회");
    EXPECT_THAT(ColumnTexts(Child<ReportList>(company), 1), IsEmpty()) << "Company 3 took none itself";

    // A from date after the to date finds nothing.
    SetPeriod(centre, {2001, 3, 2}, {2001, 3, 1});
    Click(centre, "조회");
    EXPECT_EQ(list.RowCount(), 0);
    // An empty result must also take away the total left by the earlier search.
    EXPECT_TRUE(list.Totals().empty());
}

} // namespace
