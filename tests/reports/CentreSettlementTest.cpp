/*
 * Checks the centre settlement screen against sums and counts that the tests work out themselves
 * in SQL over the same period. The fixture adds an outside company and sets the longest period
 * allowed; Show opens the view with these dates but does not search, so each test runs the Query
 * command itself. Covered are the totals and the export, the icons, colours and blanked customers
 * of single rows, and the limits on a search. The last test calls the server's procedures
 * directly, since they must hold without the desk's own checks.
 */
#include "reports/centre/CentreSettlementTab.h"
#include "reports/centre/RecordInsertOrderItem.h"
#include "reports/centre/ViewReportCenter.h"

#include "OutsideCompany.h"
#include "controls/workspace/CommonCommands.h"
#include "kit/Theme.h"
#include "platform/Clock.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"
#include "support/Workbooks.h"

namespace {

namespace Tab = CentreSettlementTab;

/// The orders of the period that the centre of company 1 settles: its reach's, and those its riders drove.
const QString kCentreOrders = R"(
    FROM tbOrder o LEFT JOIN tbRider r ON r.RiderID = o.RiderID
    WHERE o.ODate BETWEEN ? AND ?
      AND (o.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1)
           OR r.RCoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1)))";

// Turns a result into one word to compare: "ran", the SQLSTATE of the first diagnostic, or
// "failed" if the error brought none.
QString Outcome(odbc::Result result)
{
    if (!result)
        return result.Diagnostics().empty() ? QString("failed") : result.Diagnostics().front().state;
    return "ran";
}

class CentreSettlementScreens : public OfficeTest
{
protected:
    CentreSettlementScreens()
    {
        // Must come first, so that orders from outside the centre's reach exist when the searches
        // run.
        AddOutsideCompany(*this);
        m_to = Sql("SELECT current_date").Value<QDate>().value();
        // Both ends count, so 30 days back makes a period of 31 days, the most a search accepts.
        m_from = m_to.addDays(-30);
    }
    CViewReportCenter& Show()
    {
        auto& view = Frame().ShowView<CViewReportCenter>();
        Tab().Date(Tab::Start).SetValue(m_from);
        Tab().Date(Tab::End).SetValue(m_to);
        return view;
    }
    RibbonTab& Tab() { return Frame().Tab(); }
    bool Run(CommandId id) { return Frame().Router().Run(id); }
    int CentreNumber(const QString& select, const QString& where = {})
    {
        // The two days fill the two placeholders of kCentreOrders. The select and where parts can
        // therefore have none of their own, and where must begin with AND.
        return Number(select + kCentreOrders + where, Day(m_from), Day(m_to));
    }
    // Gives the day as the number ODate holds: 5 March 2024 becomes 20240305.
    static int Day(QDate date) { return date.toString("yyyyMMdd").toInt(); }

    QDate m_from, m_to;
};

} // namespace

TEST_F(CentreSettlementScreens, ListsTheCentresOrdersWithTheirSumsFirstAndTheReordersOnlyWhenTicked)
{
    auto& view = Show();
    ASSERT_TRUE(Run(Tab::Query));
    // States 7 and 8 are the ones the list leaves out until the box is ticked.
    const QString noReorders = " AND o.State NOT IN (7, 8)";
    EXPECT_EQ(view.List().RowCount(), CentreNumber("SELECT count(*)", noReorders));
    const auto& total = view.List().Totals().at(0);
    // A total without a key becomes -1, so a missing sum cannot pass for a sum of zero.
    EXPECT_EQ(total->Cell(CentreColumn::Fare).sortKey.value_or(-1), CentreNumber("SELECT sum(o.Fare)", noReorders));
    EXPECT_EQ(total->Cell(CentreColumn::Deposit).sortKey.value_or(-1), CentreNumber("SELECT sum(o.Fee)", noReorders));
    EXPECT_EQ(total->Cell(CentreColumn::State).text, QString("%1건").arg(CentreNumber("SELECT count(*)", noReorders)));

    // 재접포함 shows 재접 and 부과 from the rows at hand: no search is logged for it.
    const int searches = Number("SELECT count(*) FROM tbLogSearch");
    ASSERT_TRUE(Run(Tab::WithReorders));
    EXPECT_EQ(view.List().RowCount(), CentreNumber("SELECT count(*)"));
    EXPECT_EQ(view.List().Totals().at(0)->Cell(CentreColumn::Fare).sortKey.value_or(-1),
              CentreNumber("SELECT sum(o.Fare)"));
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogSearch"), searches);
    Inspect(Frame().Window(), "centre-settlement");

    // Has to come before the export, which asks for the password.
    PassNextPasswordCheck();
    ASSERT_TRUE(Run(ViewCommand::ExportExcel));
    const auto rows = TakeExportedRows();
    // Header, totals and at least one order; it also guards the two indexed rows below.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_TRUE(rows[0].startsWith("'번호'|@'상태'|@'전화'")) << rows[0].toStdString();
    EXPECT_THAT(rows[1], HasText(QString("'합계'|@'%1건'|").arg(view.List().RowCount())));
    EXPECT_EQ(Text("SELECT Title FROM tbLogExcell ORDER BY WDate DESC LIMIT 1"), "센터정산");
}

TEST_F(CentreSettlementScreens, ShowsTheBoardsPicturesAndBlanksTheCustomersOfOrdersOutsideTheOrganisation)
{
    auto& view = Show();
    // Ticked first, because a row that is filtered out could not be found and the lookup below
    // would throw.
    ASSERT_TRUE(Run(Tab::WithReorders));
    ASSERT_TRUE(Run(Tab::Query));
    const auto order = [&view](int id) {
        const auto row = view.List().Find<CRecordInsertOrderItem>(id);
        // Throws with the order's number, so the checks below can use the row without testing it
        // for null.
        if (!row)
            throw std::runtime_error("no row of order " + std::to_string(id));
        return row;
    };
    // A reservation is no overdue order and an inquiry no 재.
    EXPECT_EQ(order(Sample::kReservedOrder)->IconIndex(), 31);
    EXPECT_EQ(order(Sample::kInquiryOrder)->IconIndex(), 40);
    EXPECT_EQ(order(Sample::kFinishedOrder)->IconIndex(), 34);
    // The icon follows the kind of charge: a ChargeKind of 1 gives 39.
    EXPECT_EQ(order(Sample::kChargedOrder)->IconIndex(),
              38 + Number("SELECT ChargeKind FROM tbOrder WHERE OrderID = ?", Sample::kChargedOrder));

    // This order is listed only because one of the centre's riders drove it. Its company and rider
    // are shown, but phone, customer name and remarks stay blank.
    const int outside = Number("SELECT min(OrderID) FROM tbOrder WHERE CoID = ?", kOutsideCompany);
    const auto foreign = order(outside);
    EXPECT_EQ(foreign->Cell(CentreColumn::Phone).text, "");
    EXPECT_EQ(foreign->Cell(CentreColumn::CustomerName).text, "");
    EXPECT_EQ(foreign->Cell(CentreColumn::Remarks).text, "");
    EXPECT_EQ(foreign->Cell(CentreColumn::Company).text, "바깥대리");
    EXPECT_EQ(foreign->Cell(CentreColumn::Rider).text,
              QString::number(Number("SELECT RNum FROM tbRider WHERE RiderID = 1")));
    // Asks for an order with remarks, so that the comparison below cannot succeed on two empty
    // texts.
    const int own =
        Number("SELECT max(OrderID) FROM tbOrder WHERE CoID = 1 AND Remarks <> '' AND ODate >= ?", Day(m_from));
    EXPECT_EQ(order(own)->Cell(CentreColumn::CustomerName).text,
              Text("SELECT CustomerName FROM tbOrder WHERE OrderID = ?", own));
    EXPECT_EQ(order(own)->Cell(CentreColumn::Remarks).text, Text("SELECT Remarks FROM tbOrder WHERE OrderID = ?", own));

    // No rider: "-" and no card; 문의 dark; a 업소 call's cell red on pale yellow, even on the dark row.
    const auto received = order(Sample::kReceivedOrder);
    EXPECT_EQ(received->Cell(CentreColumn::Rider).text, "-");
    EXPECT_EQ(received->Cell(CentreColumn::RiderCompany).text, "-");
    EXPECT_EQ(received->Cell(CentreColumn::Rider).toolTip, "");
    EXPECT_THAT(order(Sample::kFinishedOrder)->Cell(CentreColumn::Rider).toolTip, HasText("기사번호: "));
    ItemMetrics dark;
    const ReportCell any;
    order(Sample::kInquiryOrder)->GetItemMetrics({0, CentreColumn::Fare, any}, dark);
    EXPECT_EQ(dark.background, Bgr(0x212121));
    EXPECT_EQ(dark.text, Bgr(0xFFFFFF));
    // Works on a copy in an item of its own, so the row in the list keeps its value.
    CentreOrder business = order(Sample::kInquiryOrder)->Value();
    business.callKind = "업소";
    ItemMetrics callKind;
    CRecordInsertOrderItem(business, Clock::Now()).GetItemMetrics({0, CentreColumn::CallKind, any}, callKind);
    // Blue is the high byte here: 0xEBFFFF is full red and green with a little less blue, and
    // 0x0000FF is red.
    EXPECT_EQ(callKind.background, Bgr(0xEBFFFF));
    EXPECT_EQ(callKind.text, Bgr(0x0000FF));
}

TEST_F(CentreSettlementScreens, RefusesA32DaySearchAndASecondWithinTheRest)
{
    auto& view = Show();
    // One day more than the fixture's period, 32 in all.
    Tab().Date(Tab::Start).SetValue(m_from.addDays(-1));
    // The command counts as run although the search is refused; only the message tells. During the
    // rest, by contrast, Run itself gives false.
    EXPECT_TRUE(Run(Tab::Query));
    EXPECT_THAT(TakeBoxes(), ElementsAre("최대 31일까지 조회할 수 있습니다."));
    EXPECT_EQ(view.List().RowCount(), 0);

    // 기간 puts both days on the running business day.
    ASSERT_TRUE(Run(Tab::Period));
    EXPECT_EQ(Tab().Date(Tab::Start).Value(), BusinessDayOf(Clock::Now()));
    EXPECT_EQ(Tab().Date(Tab::End).Value(), BusinessDayOf(Clock::Now()));

    Tab().Date(Tab::Start).SetValue(m_from);
    Tab().Date(Tab::End).SetValue(m_to);
    // Succeeds right after the refused search, so a refusal does not start the rest.
    ASSERT_TRUE(Run(Tab::Query));
    EXPECT_GT(view.List().RowCount(), 0);
    EXPECT_FALSE(Run(Tab::Query)) << "resting";
    Clock::Set(Clock::Now().addSecs(9));
    EXPECT_FALSE(Run(Tab::Query)) << "still resting";
    // Now 11 seconds after the last search. That this one runs also shows that the attempt at 9
    // seconds did not prolong the rest.
    Clock::Set(Clock::Now().addSecs(2));
    EXPECT_TRUE(Run(Tab::Query));
    Clock::Set(QDateTime::currentDateTime());

    // One company of the centre.
    ChoiceField& company = Tab().Combo(Tab::Company);
    ASSERT_TRUE(company.SetValue(4));
    // The clock is back at real time, but the last search was made 11 seconds ahead of it. Going
    // 22 ahead leaves 11 seconds between the two, enough for the rest.
    Clock::Set(Clock::Now().addSecs(22));
    ASSERT_TRUE(Run(Tab::Query));
    Clock::Set(QDateTime::currentDateTime());
    EXPECT_EQ(view.List().RowCount(),
              Number("SELECT count(*) FROM tbOrder o LEFT JOIN tbRider r ON r.RiderID = o.RiderID "
                     "WHERE o.ODate BETWEEN ? AND ? AND o.State NOT IN (7, 8) AND (o.CoID = 4 OR r.RCoID = 4)",
                     Day(m_from), Day(m_to)));
}

TEST_F(CentreSettlementScreens, TheServerRefusesWhatTheDeskWould)
{
    const QString from = m_from.toString("yyyyMMdd"), to = m_to.toString("yyyyMMdd");
    // Every case but the first two breaks one rule: a period of 32 days, a start after the end, a
    // company outside the reach, or a user without the right.
    const struct
    {
        QString user;
        QString call;
        int unit;
        QString from;
        // Either "ran" or the SQLSTATE; 22023 is the standard one for an invalid parameter value.
        QString outcome;
    } cases[] = {
        {Sample::kAdmin, "bp_GetOrderListCenter2", 1, from, "ran"},
        {Sample::kAdmin, "bp_GetOrderListCompany2", 4, from, "ran"},
        {Sample::kAdmin, "bp_GetOrderListCenter2", 1, m_from.addDays(-1).toString("yyyyMMdd"), "22023"},
        {Sample::kAdmin, "bp_GetOrderListCenter2", 1, m_to.addDays(1).toString("yyyyMMdd"), "22023"},
        {Sample::kAdmin, "bp_GetOrderListCompany2", kOutsideCompany, from, "KV403"}, // outside the reach
        {Sample::kManager, "bp_GetOrderListCenter2", 1, from, "KV403"},              // no administrator
        {"admin4", "bp_GetOrderListCompany2", 4, from, "KV403"},                     // not a head company
    };
    for (const auto& c : cases) {
        // A connection for each case, because the server judges by the user who is logged in.
        odbc::Connection desk = Connect(Bound::As(c.user));
        EXPECT_EQ(Outcome(desk.Run(QString("{call %1 (?, ?, ?) }").arg(c.call), c.unit, c.from, to)), c.outcome)
            << c.user.toStdString() << " " << c.call.toStdString() << " " << c.unit << " " << c.from.toStdString();
    }
}
