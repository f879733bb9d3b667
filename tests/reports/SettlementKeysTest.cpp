#include "reports/centre/ViewReportCenter.h"
#include "reports/company/CompanySettlementRows.h"
#include "reports/company/ViewReportReport.h"
#include "reports/rider/ViewReportRider.h"
#include "reports/shared/ViewReportCompany.h"

#include "platform/Clock.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/TestWorkspace.h"

namespace {

/// Every settlement tab numbers its period's pickers alike.
constexpr CommandId kStart = 581, kEnd = 583;
constexpr int kOrder = 9101;

/// The settlement views worked from the keyboard alone: their buttons on the ribbon take no focus.
class SettlementKeysScreens : public OfficeTest
{
protected:
    template <class View>
    View& Show()
    {
        auto& view = Frame().ShowView<View>();
        Frame().Window().resize(1366, 768);
        Frame().Window().show();
        return view;
    }

    int LoggedSearches() { return Number("SELECT count(*) FROM tbLogSearch WHERE Description LIKE '정산 - %'"); }

    /// Enter in each picker of the period: the first searches, the second falls within the rest and does nothing.
    void ExpectEnterInThePeriodSearchesOnce()
    {
        const int before = LoggedSearches();
        Frame().Tab().Date(kEnd).setFocus();
        Press(Qt::Key_Return);
        EXPECT_EQ(LoggedSearches(), before + 1);
        Frame().Tab().Date(kStart).setFocus();
        Press(Qt::Key_Return);
        EXPECT_EQ(LoggedSearches(), before + 1);
        EXPECT_THAT(TakeBoxes(), IsEmpty());
    }
};

TEST_F(SettlementKeysScreens, EnterInTheCentresPeriodSearches)
{
    Show<CViewReportCenter>();
    ExpectEnterInThePeriodSearchesOnce();
}

TEST_F(SettlementKeysScreens, EnterInTheSharedPeriodSearches)
{
    Show<CViewReportCompany>();
    ExpectEnterInThePeriodSearchesOnce();
}

TEST_F(SettlementKeysScreens, EnterInTheRiderPeriodSearchesOnceARiderIsChosen)
{
    auto& view = Show<CViewReportRider>();
    view.LoadRiderList();
    ASSERT_GT(view.Finder().RowCount(), 0);
    // Without a rider the one-rider report has nothing to search, from the keyboard as from its button.
    const int before = LoggedSearches();
    Frame().Tab().Date(kEnd).setFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(LoggedSearches(), before);
    view.Finder().SelectRow(0);
    ExpectEnterInThePeriodSearchesOnce();
}

// Enter on the order that the keyboard's mark is on does what a double click does: a reception for its customer.
TEST_F(SettlementKeysScreens, EnterInTheCompanysPeriodSearchesAndEnterOnAnOrderOpensItsCustomer)
{
    Sql("INSERT INTO tbOrder (OrderID, CoID, GroupID, InGroupID, TakenByCoID, UserID, ODate, State, CustomerID, Phone, "
        "CustomerName, Fare, Fee, OrderTime, ReserveTime, ReceiveTime, EndTime) "
        "SELECT ?, CoID, CoGroup, CoInGroup, CoID, 'admin', to_char(current_date - 1, 'YYYYMMDD')::integer, 4, 7, "
        "'01060000007', '손님가', 20000, 3000, t, t, t, t + interval '40 minutes' "
        "FROM tbCompany CROSS JOIN (SELECT current_date - 1 + time '22:00' AS t) x WHERE CoID = 1",
        kOrder);
    auto& view = Show<CViewReportReport>();
    ASSERT_TRUE(view.ChooseMode(CViewReportReport::Mode::Orders));
    Frame().Tab().Date(kStart).SetValue(Clock::Today().addDays(-3));
    ExpectEnterInThePeriodSearchesOnce();

    ReportList& list = view.List();
    const int position = list.PositionOf(list.Find(kOrder));
    ASSERT_GE(position, 0);
    list.SelectRow(position);
    list.View().setFocus();
    Press(Qt::Key_Return);
    const auto requests = Frame().TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests.front().startsWith("OpenOrderForCustomer(01060000007, ")) << requests.front().toStdString();
    EXPECT_TRUE(requests.front().endsWith(", 7)")) << "customer 7: " << requests.front().toStdString();
}

} // namespace
