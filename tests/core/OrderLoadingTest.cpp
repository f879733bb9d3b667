#include "support/Office.h"

namespace {

/// What the board should count: the visible orders, pick-ups left out, of the companies that count as the desk's own.
StateCounts CountsInTheDatabase(DatabaseTest& test)
{
    StateCounts counts{};
    const auto rows = test.Connect(Bound::As(theApp.m_strUserID))
                          .Run(R"(
            SELECT o.State, count(*)::integer
            FROM bp_GetAllOrder4(?, ?, ?, ?, ?, ?) o JOIN tbCompany c USING (CoID)
            WHERE o.Pickup = 0 AND ? IN (c.CoID, c.CenterID, c.CoInGroup, c.TopID)
            GROUP BY o.State)",
                               theApp.m_nOrgLevel, theApp.m_nCompanyID, theApp.m_nInGroupID, theApp.m_nCenterID,
                               theApp.CallBranchId(), theApp.m_nUserNo, theApp.m_nCompanyID)
                          .Rows(&std::pair<int, int>::first, &std::pair<int, int>::second);
    for (const auto& [state, count] : rows)
        counts[state] = count;
    return counts;
}

int Counted(const StateCounts& counts)
{
    return std::accumulate(counts.begin(), counts.end(), 0);
}

} // namespace

using OrderLoading = OfficeTest;

TEST_F(OrderLoading, CountsTheOrdersOfTheDeskAndOfTheCompaniesBelowIt)
{
    Sql("UPDATE tbOrder SET Pickup = 1 WHERE OrderID IN (2, 12)");
    // An order of the top company that a rider of company 4 drives: centre 3 sees it but does not count it.
    Sql("UPDATE tbOrder SET RiderID = 7 WHERE OrderID = 3");

    SignIn("admin3");
    const CDriverDoc& doc = theApp.Doc();
    ASSERT_NE(doc.FindOrder(3), nullptr);
    EXPECT_EQ(doc.FindOrder(3)->m_nCompanyID, 1);
    EXPECT_EQ(doc.OrderCounts(), CountsInTheDatabase(*this));
    EXPECT_LT(Counted(doc.OrderCounts()), static_cast<int>(doc.Orders().size()));

    SignIn(Sample::kAdmin);
    EXPECT_EQ(theApp.Doc().OrderCounts(), CountsInTheDatabase(*this));
    EXPECT_EQ(Counted(theApp.Doc().OrderCounts()), static_cast<int>(theApp.Doc().Orders().size()) - 2);
}

TEST_F(OrderLoading, AnOrderReturnedTwiceIsCountedOnceAndAStrangeStateNotAtAll)
{
    CDriverDoc& doc = theApp.Doc();
    StateCounts expected = doc.OrderCounts();
    const size_t orders = doc.Orders().size();
    ASSERT_EQ(doc.FindOrder(Sample::kReceivedOrder)->m_nState, OrderState::Received);

    // Order 2 comes again, by then dispatched; two more come in states that no counter has.
    Sql(R"(
        CREATE OR REPLACE FUNCTION bp_GetAllOrder4(p_level integer, p_company integer, p_in_group integer,
                                                   p_centre integer, p_branch integer, p_user_no integer)
        RETURNS SETOF vwOrderRow LANGUAGE sql STABLE SECURITY DEFINER SET search_path = dbo AS $$
            SELECT * FROM fn_VisibleOrders(p_company, p_branch, p_user_no)
            UNION ALL SELECT (jsonb_populate_record(o, '{"state": 2}')).* FROM vwOrderRow o
                      WHERE OrderID = 2
            UNION ALL SELECT (jsonb_populate_record(o, '{"orderid": 9001, "state": 12}')).* FROM vwOrderRow o
                      WHERE OrderID = 2
            UNION ALL SELECT (jsonb_populate_record(o, '{"orderid": 9002, "state": -1}')).* FROM vwOrderRow o
                      WHERE OrderID = 2
        $$)");
    ASSERT_GT(doc.LoadAllOrders(), -1) << testing::PrintToString(TakeBoxes());

    ASSERT_EQ(doc.Orders().size(), orders + 2);
    EXPECT_EQ(doc.FindOrder(Sample::kReceivedOrder)->m_nState, OrderState::Dispatched);
    EXPECT_EQ(doc.FindOrder(9001)->m_nState, static_cast<OrderState>(12));
    expected[static_cast<int>(OrderState::Received)] -= 1;
    expected[static_cast<int>(OrderState::Dispatched)] += 1;
    EXPECT_EQ(doc.OrderCounts(), expected);

    // A single load of such an order moves no counter either, in or out.
    const StateCounts before = doc.OrderCounts();
    Sql("CREATE OR REPLACE FUNCTION bp_GetOrderByID4(p_order integer, p_level integer, p_company integer, "
        "p_in_group integer, p_centre integer, p_branch integer, p_user_no integer) "
        "RETURNS SETOF vwOrderRow LANGUAGE sql STABLE SECURITY DEFINER SET search_path = dbo AS $$ "
        "SELECT (jsonb_populate_record(o, jsonb_build_object('orderid', p_order, 'state', 10))).* FROM vwOrderRow o "
        "WHERE OrderID = 2 $$");
    EXPECT_TRUE(doc.LoadOrder(9003));
    EXPECT_FALSE(doc.LoadOrder(9001));
    EXPECT_EQ(doc.OrderCounts(), before);
}

TEST_F(OrderLoading, ASingleLoadMovesTheOrderBetweenCounts)
{
    CDriverDoc& doc = theApp.Doc();
    StateCounts expected = doc.OrderCounts();
    const auto count = [&](OrderState state) -> int& { return expected[static_cast<int>(state)]; };
    const int order = Sample::kReceivedOrder;

    Sql("UPDATE tbOrder SET State = 2, RiderID = 9 WHERE OrderID = ?", order);
    EXPECT_FALSE(doc.LoadOrder(order));
    --count(OrderState::Received), ++count(OrderState::Dispatched);
    EXPECT_EQ(doc.OrderCounts(), expected);
    EXPECT_EQ(doc.FindOrder(order)->m_nRiderNumber, 109);

    // Out of this desk's sight: gone from the map and from its count.
    Sql("UPDATE tbOrder SET State = 4, EndTime = localtimestamp - interval '3 days' WHERE OrderID = ?", order);
    EXPECT_FALSE(doc.LoadOrder(order));
    --count(OrderState::Dispatched);
    EXPECT_EQ(doc.FindOrder(order), nullptr);
    EXPECT_EQ(doc.OrderCounts(), expected);

    Sql("UPDATE tbOrder SET State = 1, RiderID = NULL WHERE OrderID = ?", order);
    EXPECT_TRUE(doc.LoadOrder(order));
    ++count(OrderState::Received);
    EXPECT_EQ(doc.OrderCounts(), expected);
    EXPECT_EQ(doc.FindOrder(order)->m_nRiderNumber, 0);
    EXPECT_EQ(doc.FindOrder(order)->m_strRiderName, "");

    // A failed load changes nothing, and says so once for an outage however many orders it holds up.
    BreakProcedure("bp_GetOrderByID4");
    EXPECT_FALSE(doc.LoadOrder(order));
    EXPECT_FALSE(doc.LoadOrder(Sample::kDrivingOrder));
    EXPECT_THAT(TakeBoxes(), ElementsAre("에러- bp_GetOrderByIDNew"));
    EXPECT_EQ(doc.OrderCounts(), expected);
    EXPECT_NE(doc.FindOrder(order), nullptr);
}

TEST_F(OrderLoading, AnOrderUnderWayRingsWhenTheSoundIsOn)
{
    CDriverDoc& doc = theApp.Doc();
    TakeDesktopRequests();
    EXPECT_FALSE(doc.LoadOrder(Sample::kDrivingOrder));
    EXPECT_FALSE(doc.LoadOrder(Sample::kReceivedOrder));
    EXPECT_THAT(TakeDesktopRequests(), ElementsAre(Desktop::Request{Desktop::Request::PlaySound, "ding.wav"}));

    theApp.m_nSound = 0;
    EXPECT_FALSE(doc.LoadOrder(Sample::kDrivingOrder));
    EXPECT_THAT(TakeDesktopRequests(), IsEmpty());
}

TEST_F(OrderLoading, TheOrdersComeWithTheChangeLogPositionToFollowThemFrom)
{
    // The branch's desk sees none of tonight's orders.
    SignIn(Sample::kBranchOperator);
    CDriverDoc& doc = theApp.Doc();
    Sql("UPDATE tbOrder SET Fare = Fare + 1000 WHERE OrderID = 1");
    const int position = doc.LoadAllOrders();
    EXPECT_THAT(doc.Orders(), IsEmpty());
    EXPECT_EQ(doc.OrderCounts(), StateCounts{});
    EXPECT_EQ(position, Number("SELECT max(LogID) FROM tbLog"));
    EXPECT_GT(position, 0);

    // A change made after the load lies after the position.
    Sql("UPDATE tbOrder SET Fare = Fare + 1000 WHERE OrderID = 2");
    EXPECT_EQ(Connect()
                  .Run("SELECT count(*)::integer FROM bp_NextLogID3(0, ?, 1) WHERE Kind = 0 AND TargetID = 2", position)
                  .Value<int>(),
              1);

    // A load that fails leaves an empty board, not a mixture, and says so.
    SignIn(Sample::kAdmin);
    ASSERT_THAT(theApp.Doc().Orders(), testing::Not(IsEmpty()));
    BreakProcedure("bp_GetAllOrder4");
    EXPECT_EQ(theApp.Doc().LoadAllOrders(), -1);
    const std::vector<Box> boxes = TakeWholeBoxes();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_THAT(boxes.front().text, HasText("SQLSTATE:"));
    EXPECT_EQ(boxes.back().text, "에러- bp_GetAllOrder2");
    for (const Box& box : boxes)
        EXPECT_EQ(box.title, "") << "the program's own title, as every box of the load: " << box.text.toStdString();
    EXPECT_THAT(theApp.Doc().Orders(), IsEmpty());
    EXPECT_EQ(theApp.Doc().OrderCounts(), StateCounts{});
}

TEST_F(OrderLoading, TheDeskSeesItsOwnPhoneNumbersWithoutTheAreaCodeAndReservationsAtTheTimeAsked)
{
    Sql("UPDATE tbOrder SET Phone = '0631234567', ReserveTime = '2026-12-24 20:30' WHERE OrderID = 1");
    Sql("UPDATE tbOrder SET Phone = '06312345' WHERE OrderID = 2");
    Sql("UPDATE tbOrder SET Phone = '063-555-1234' WHERE OrderID = 3");
    Sql("UPDATE tbCompany SET ReserveMinutes = 90 WHERE CoID = 1");
    SignIn(Sample::kAdmin);
    const CDriverDoc& doc = theApp.Doc();
    EXPECT_EQ(doc.FindOrder(1)->m_strPhone, "1234567");
    EXPECT_EQ(doc.FindOrder(2)->m_strPhone, "06312345");
    EXPECT_EQ(doc.FindOrder(3)->m_strPhone, "555-1234");
    EXPECT_EQ(doc.FindOrder(4)->m_strPhone, "010-6000-0004");
    EXPECT_EQ(doc.FindOrder(1)->m_dtReserve, QDateTime({2026, 12, 24}, {22, 0}));
}
