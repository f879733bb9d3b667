/*
 * Follows orders from the database into the document, by the full load, which fetches them in
 * parts, and by the load of a single order. Three things have to agree afterwards: the map of
 * orders, the counters per state, and the change log position that the full load returns. A full
 * load that fails returns -1 and leaves map and counters empty, whereas a failed single load
 * leaves both as they were. Several tests replace or break database functions to bring about cases
 * that ordinary data does not.
 */
#include "core/document/DocumentQueries.h"
#include "core/document/OrderLoad.h"
#include "platform/Profile.h"
#include "support/Office.h"

#include <thread>

namespace {

/// What the board should count: the visible orders, pick-ups left out, of the companies that count as the desk's own.
StateCounts CountsInTheDatabase(DatabaseTest& test)
{
    // A company counts as the desk's own if the desk's number is the company's own or that of its
    // centre, its in-group or its top company. So a centre takes in everything below it, but not
    // what lies above.
    const auto own =
        test.Sql("SELECT CoID FROM tbCompany WHERE ? IN (CoID, CenterID, CoInGroup, TopID)", theApp.m_nCompanyID)
            .Values<int>();
    StateCounts counts{};
    // The query runs bound to the signed-in user and with the level and ids of his desk, so call
    // this after SignIn and before another user signs in.
    const auto rows =
        test.Connect(Bound::As(theApp.m_strUserID))
            .Run("SELECT State, CoID FROM bp_GetAllOrder4(?, ?, ?, ?, ?, ?) WHERE Pickup = 0", theApp.m_nOrgLevel,
                 theApp.m_nCompanyID, theApp.m_nInGroupID, theApp.m_nCenterID, theApp.CallBranchId(), theApp.m_nUserNo)
            .Rows(&std::pair<int, int>::first, &std::pair<int, int>::second);
    for (const auto& [state, company] : rows)
        counts[state] += std::ranges::count(own, company) > 0 ? 1 : 0;
    return counts;
}

// The sum falls short of the number of orders held by those that are shown but not counted, such
// as pick-ups.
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
    // Strictly less, because order 3 is on the board of centre 3 without being counted there.
    EXPECT_LT(Counted(doc.OrderCounts()), static_cast<int>(doc.Orders().size()));

    SignIn(Sample::kAdmin);
    EXPECT_EQ(theApp.Doc().OrderCounts(), CountsInTheDatabase(*this));
    // The top company counts all it sees except the two orders made pick-ups above.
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
                                                   p_centre integer, p_branch integer, p_user_no integer,
                                                   p_part integer DEFAULT 0, p_parts integer DEFAULT 1)
        RETURNS SETOF vwOrderRow LANGUAGE sql STABLE SECURITY DEFINER SET search_path = dbo AS $$
            SELECT * FROM (
                SELECT * FROM fn_VisibleOrders(p_company, p_branch, p_user_no)
                UNION ALL SELECT (jsonb_populate_record(o, '{"state": 2}')).* FROM vwOrderRow o
                          WHERE OrderID = 2
                UNION ALL SELECT (jsonb_populate_record(o, '{"orderid": 9001, "state": 12}')).* FROM vwOrderRow o
                          WHERE OrderID = 2
                UNION ALL SELECT (jsonb_populate_record(o, '{"orderid": 9002, "state": -1}')).* FROM vwOrderRow o
                          WHERE OrderID = 2
            ) o WHERE OrderID % p_parts = p_part
        $$)");
    ASSERT_GT(doc.LoadAllOrders(), -1) << testing::PrintToString(TakeBoxes());

    // The repeated order replaces its first row and adds no entry; the two new entries are 9001
    // and 9002.
    ASSERT_EQ(doc.Orders().size(), orders + 2);
    EXPECT_EQ(doc.FindOrder(Sample::kReceivedOrder)->m_nState, OrderState::Dispatched);
    EXPECT_EQ(doc.FindOrder(9001)->m_nState, static_cast<OrderState>(12));
    // The counter of the first row has to be given back when the second replaces it. Otherwise
    // order 2 would be counted as received and as dispatched.
    expected[static_cast<int>(OrderState::Received)] -= 1;
    expected[static_cast<int>(OrderState::Dispatched)] += 1;
    EXPECT_EQ(doc.OrderCounts(), expected);

    // A single load of such an order moves no counter either, in or out.
    const StateCounts before = doc.OrderCounts();
    // Whatever order is asked for, this returns the row of order 2 under that number in state 10.
    Sql("CREATE OR REPLACE FUNCTION bp_GetOrderByID4(p_order integer, p_level integer, p_company integer, "
        "p_in_group integer, p_centre integer, p_branch integer, p_user_no integer) "
        "RETURNS SETOF vwOrderRow LANGUAGE sql STABLE SECURITY DEFINER SET search_path = dbo AS $$ "
        "SELECT (jsonb_populate_record(o, jsonb_build_object('orderid', p_order, 'state', 10))).* FROM vwOrderRow o "
        "WHERE OrderID = 2 $$");
    // The result tells whether the order is new to the map, not whether the load worked: 9003 was
    // not held and gives true, 9001 was and gives false.
    EXPECT_TRUE(doc.LoadOrder(9003));
    EXPECT_FALSE(doc.LoadOrder(9001));
    EXPECT_EQ(doc.OrderCounts(), before);
}

TEST_F(OrderLoading, ASingleLoadMovesTheOrderBetweenCounts)
{
    CDriverDoc& doc = theApp.Doc();
    StateCounts expected = doc.OrderCounts();
    // Returns a reference, so the expected counters can be moved in place alongside the
    // document's.
    const auto count = [&](OrderState state) -> int& { return expected[static_cast<int>(state)]; };
    const int order = Sample::kReceivedOrder;

    Sql("UPDATE tbOrder SET State = 2, RiderID = 9 WHERE OrderID = ?", order);
    EXPECT_FALSE(doc.LoadOrder(order));
    --count(OrderState::Received), ++count(OrderState::Dispatched);
    EXPECT_EQ(doc.OrderCounts(), expected);
    // The order carries the rider's number, 109, and not his id, 9.
    EXPECT_EQ(doc.FindOrder(order)->m_nRiderNumber, 109);

    // Out of this desk's sight: gone from the map and from its count.
    Sql("UPDATE tbOrder SET State = 4, EndTime = localtimestamp - interval '3 days' WHERE OrderID = ?", order);
    // When the database returns no row, the order is dropped from the map. This differs from a
    // rider, whom the document keeps in that case.
    EXPECT_FALSE(doc.LoadOrder(order));
    // The order leaves the counter it was in, and no counter for its new state goes up, since it
    // is no longer held.
    --count(OrderState::Dispatched);
    EXPECT_EQ(doc.FindOrder(order), nullptr);
    EXPECT_EQ(doc.OrderCounts(), expected);

    Sql("UPDATE tbOrder SET State = 1, RiderID = NULL WHERE OrderID = ?", order);
    EXPECT_TRUE(doc.LoadOrder(order));
    ++count(OrderState::Received);
    EXPECT_EQ(doc.OrderCounts(), expected);
    // The fields of the former rider must not linger once the order has none.
    EXPECT_EQ(doc.FindOrder(order)->m_nRiderNumber, 0);
    EXPECT_EQ(doc.FindOrder(order)->m_strRiderName, "");

    // A failed load changes nothing, and says so once for an outage however many orders it holds up.
    BreakProcedure("bp_GetOrderByID4");
    EXPECT_FALSE(doc.LoadOrder(order));
    EXPECT_FALSE(doc.LoadOrder(Sample::kDrivingOrder));
    // The name in the box is not that of the procedure called, bp_GetOrderByID4. Two loads have
    // failed, yet there is one box.
    EXPECT_THAT(TakeBoxes(), ElementsAre("에러- bp_GetOrderByIDNew"));
    EXPECT_EQ(doc.OrderCounts(), expected);
    EXPECT_NE(doc.FindOrder(order), nullptr);
}

TEST_F(OrderLoading, AnOrderUnderWayRingsWhenTheSoundIsOn)
{
    CDriverDoc& doc = theApp.Doc();
    // Clears what signing in may have requested, so that the list below holds the requests of
    // these two loads alone.
    TakeDesktopRequests();
    EXPECT_FALSE(doc.LoadOrder(Sample::kDrivingOrder));
    EXPECT_FALSE(doc.LoadOrder(Sample::kReceivedOrder));
    // Both orders were held already and gave false, so the sound does not depend on that result:
    // the order under way rings, the received one does not.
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
    // An empty board is a valid result and is told from a failure by the position, which is not
    // -1. The position comes from the change log, not from the orders returned.
    const int position = doc.LoadAllOrders();
    EXPECT_THAT(doc.Orders(), IsEmpty());
    EXPECT_EQ(doc.OrderCounts(), StateCounts{});
    EXPECT_EQ(position, Number("SELECT max(LogID) FROM tbLog"));
    EXPECT_GT(position, 0);

    // A change made after the load lies after the position.
    Sql("UPDATE tbOrder SET Fare = Fare + 1000 WHERE OrderID = 2");
    // An entry of kind 0 carries the order's number in TargetID. Asking from the returned position
    // must bring the later change, and exactly once.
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
    // Just the first and the last box are fixed: the database's own message comes first and the
    // document's closes the series. How many lie between is left open.
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_THAT(boxes.front().text, HasText("SQLSTATE:"));
    EXPECT_EQ(boxes.back().text, "에러- bp_GetAllOrder2");
    for (const Box& box : boxes)
        EXPECT_EQ(box.title, "") << "the program's own title, as every box of the load: " << box.text.toStdString();
    EXPECT_THAT(theApp.Doc().Orders(), IsEmpty());
    EXPECT_EQ(theApp.Doc().OrderCounts(), StateCounts{});
}

TEST_F(OrderLoading, TheLoadInPartsHoldsExactlyTheRowsOfOneCall)
{
    // The branch's desk holds the branch's orders, narrowed by 오더보기 to one kind of customer.
    Sql("UPDATE tbOrder SET ChID = 1 WHERE OrderID <= 9");
    Sql("UPDATE tbOrder SET CustomerKind = 1 WHERE OrderID IN (3, 7)");
    Sql("UPDATE tbUser SET OrderScope = 1 WHERE UserID = ?", Sample::kBranchOperator);

    for (const QString& user : {QString("admin3"), Sample::kAdmin, Sample::kBranchOperator}) {
        SignIn(user);
        odbc::Connection desk = Connect(Bound::As(user));
        // The part arguments are left out and default to part 0 of 1. Any number modulo 1 is 0, so
        // this one call returns every row and serves as the measure for the load in parts.
        odbc::Result result =
            desk.Run("{ call bp_GetAllOrder4(?,?,?,?,?,?) }", theApp.m_nOrgLevel, theApp.m_nCompanyID,
                     theApp.m_nInGroupID, theApp.m_nCenterID, theApp.CallBranchId(), theApp.m_nUserNo);
        std::map<int, OrderPtr> single;
        std::set<int> parts;
        // The loop ends on a null order, which alone does not tell the end of the rows from an
        // error. The check of result afterwards does.
        while (const OrderPtr order = ReadOrder(result)) {
            single[order->m_nOrderID] = order;
            parts.insert(order->m_nOrderID % OrderLoad::kParts);
        }
        ASSERT_TRUE(result) << user.toStdString();
        // A part without orders would go unexamined, so the sample data must reach every remainder
        // of OrderLoad::kParts.
        EXPECT_EQ(parts.size(), size_t{OrderLoad::kParts}) << user.toStdString() << ": some part holds no order";

        const OrderMap& loaded = theApp.Doc().Orders();
        // Equal sizes, together with each order being found below, mean that the load has neither
        // lost a row nor added one.
        ASSERT_EQ(loaded.size(), single.size()) << user.toStdString();
        for (const auto& [id, order] : single) {
            ASSERT_TRUE(loaded.contains(id)) << user.toStdString() << " misses order " << id;
            // Compares the orders field by field through their values, not the pointers.
            EXPECT_EQ(*loaded.at(id), *order) << user.toStdString() << ", order " << id;
        }
    }
    // The branch operator was the last to sign in, so this is his board. Order 3 is of customer
    // kind 1 and is filtered out by his order scope, while order 2 remains.
    EXPECT_FALSE(theApp.Doc().FindOrder(3));
    EXPECT_TRUE(theApp.Doc().FindOrder(2));
}

TEST_F(OrderLoading, ADeskThatCannotOpenMoreConnectionsReadsEveryPartOnItsOwn)
{
    const size_t orders = theApp.Doc().Orders().size();
    // The changed fare tells orders that were read again from those already held; their number
    // alone would be the same either way.
    Sql("UPDATE tbOrder SET Fare = Fare + 1000 WHERE OrderID = ?", Sample::kReceivedOrder);
    const int fare = Number("SELECT Fare FROM tbOrder WHERE OrderID = ?", Sample::kReceivedOrder);
    // The document's connection is open already; no other one can open.
    const QString host = Profile::Read("Database", "Host").toString();
    Profile::Write("Database", "Host", "/nonexistent");
    const int position = theApp.Doc().LoadAllOrders();
    // Put back directly after the load, so that connections opened later find the server again.
    Profile::Write("Database", "Host", host);

    EXPECT_GE(position, 0);
    // Falling back to a single connection is no failure for the operator: the load succeeds and
    // shows no box.
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    EXPECT_EQ(theApp.Doc().Orders().size(), orders);
    EXPECT_EQ(theApp.Doc().FindOrder(Sample::kReceivedOrder)->Fare(), fare);
}

TEST_F(OrderLoading, AnOrderChangedBetweenThePositionAndTheRowsIsInTheRowsAndHeardAgain)
{
    // The position waits, once it has been taken, for a lock that the test holds while another desk saves order 2.
    Sql("ALTER FUNCTION bp_GetLogPosition() RENAME TO fn_LogPositionUnderTest");
    // The position is taken in DECLARE, before the body waits for the lock. A change saved during
    // the wait thus lies after the position but before the rows are read, which is the moment
    // under test.
    Sql(R"(
        CREATE FUNCTION bp_GetLogPosition() RETURNS integer
        LANGUAGE plpgsql SECURITY DEFINER SET search_path = dbo AS $$
        DECLARE
            v_position integer := fn_LogPositionUnderTest();
        BEGIN
            PERFORM pg_advisory_xact_lock(4242);
            RETURN v_position;
        END $$)");
    // Grants stay with the renamed function, so the new one under the old name needs its own.
    Sql("GRANT EXECUTE ON FUNCTION bp_GetLogPosition() TO korvel");
    const int fare = Number("SELECT Fare FROM tbOrder WHERE OrderID = ?", Sample::kReceivedOrder);

    odbc::Connection holder = Connect(true);
    // A session lock stays until the same connection gives it up, hence the unlock through holder
    // below. It must be held before the load starts, or the load would not wait at all.
    ASSERT_TRUE(holder.Run("SELECT pg_advisory_lock(4242)"));
    // The change needs a thread of its own because this one is stuck in LoadAllOrders until the
    // lock is released.
    std::thread otherDesk([&] {
        odbc::Connection writer = Connect(true);
        // At most 1000 tries of 10 ms, about ten seconds; then the thread goes on and releases the
        // lock, so the test cannot hang here.
        for (int tries = 0; tries < 1000; ++tries) {
            // A request for the lock that is not yet granted shows that the load has its position
            // and is waiting.
            if (writer.Run("SELECT 1 FROM pg_locks WHERE locktype = 'advisory' AND objid = 4242 AND NOT granted")
                    .Value<int>())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The change must be saved before the unlock. The other way round the load could read its
        // rows first and miss it.
        EXPECT_TRUE(writer.Run("UPDATE tbOrder SET Fare = Fare + 1000 WHERE OrderID = ?", Sample::kReceivedOrder));
        EXPECT_TRUE(holder.Run("SELECT pg_advisory_unlock(4242)"));
    });
    const int position = theApp.Doc().LoadAllOrders();
    // Joined before the first ASSERT, which leaves the test on failure: destroying a std::thread
    // that is still joinable ends the program, and the thread uses locals of this test.
    otherDesk.join();

    ASSERT_GE(position, 0) << testing::PrintToString(TakeBoxes());
    EXPECT_EQ(theApp.Doc().FindOrder(Sample::kReceivedOrder)->Fare(), fare + 1000);
    // The change is in the rows and still comes up after the position. Hearing of it twice costs a
    // reload; with the position taken after the rows, a change between the two would be lost.
    EXPECT_EQ(Connect()
                  .Run("SELECT count(*)::integer FROM bp_NextLogID3(0, ?, 1) WHERE Kind = 0 AND TargetID = ?", position,
                       Sample::kReceivedOrder)
                  .Value<int>(),
              1);
}

TEST_F(OrderLoading, APartThatFailsOrLosesItsLinkLeavesAnEmptyBoardAndSaysSo)
{
    // Keeps the definition as PostgreSQL prints it, a complete CREATE OR REPLACE statement that
    // can be run as it stands.
    const QString whole =
        Text("SELECT pg_get_functiondef('bp_GetAllOrder4(integer, integer, integer, integer, integer, "
             "integer, integer, integer)'::regprocedure)");
    // Part 1 of the load fails: by an error, and by losing its connection.
    for (const QString failure :
         {"RAISE EXCEPTION 'part % fails', p_part", "PERFORM pg_terminate_backend(pg_backend_pid())"}) {
        // Signing in again fills the board that the previous round left empty. It needs the
        // working function, which is why each round ends by restoring it.
        SignIn(Sample::kAdmin);
        ASSERT_THAT(theApp.Doc().Orders(), testing::Not(IsEmpty()));
        // The text of the failure is spliced in as a statement for part 1. The other parts return
        // their rows as usual, so there is a partial result that the load has to discard.
        Sql(R"(
            CREATE OR REPLACE FUNCTION bp_GetAllOrder4(p_level integer, p_company integer, p_in_group integer,
                                                       p_centre integer, p_branch integer, p_user_no integer,
                                                       p_part integer DEFAULT 0, p_parts integer DEFAULT 1)
            RETURNS SETOF vwOrderRow LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = dbo AS $$
            BEGIN
                IF p_part = 1 THEN
                    )" +
            failure + R"(;
                END IF;
                RETURN QUERY SELECT * FROM fn_VisibleOrders(p_company, p_branch, p_user_no)
                             WHERE OrderID % p_parts = p_part;
            END $$)");
        EXPECT_EQ(theApp.Doc().LoadAllOrders(), -1) << failure.toStdString();
        // Contains is used because the two failures may bring different boxes besides this one.
        EXPECT_THAT(TakeBoxes(), testing::Contains("에러- bp_GetAllOrder2")) << failure.toStdString();
        EXPECT_THAT(theApp.Doc().Orders(), IsEmpty()) << failure.toStdString();
        EXPECT_EQ(theApp.Doc().OrderCounts(), StateCounts{});
        Sql(whole);
    }
}

TEST_F(OrderLoading, TheDeskSeesItsOwnPhoneNumbersWithoutTheAreaCodeAndReservationsAtTheTimeAsked)
{
    // The area code goes together with a dash behind it: 063-555-1234 becomes 555-1234. 06312345
    // begins with the same digits but is left whole, as is the mobile number of order 4.
    Sql("UPDATE tbOrder SET Phone = '0631234567', ReserveTime = '2026-12-24 20:30' WHERE OrderID = 1");
    Sql("UPDATE tbOrder SET Phone = '06312345' WHERE OrderID = 2");
    Sql("UPDATE tbOrder SET Phone = '063-555-1234' WHERE OrderID = 3");
    Sql("UPDATE tbCompany SET ReserveMinutes = 90 WHERE CoID = 1");
    // Settings and orders are both read anew at sign-in, which the changed ReserveMinutes needs as
    // much as the changed orders do.
    SignIn(Sample::kAdmin);
    const CDriverDoc& doc = theApp.Doc();
    EXPECT_EQ(doc.FindOrder(1)->m_strPhone, "1234567");
    EXPECT_EQ(doc.FindOrder(2)->m_strPhone, "06312345");
    EXPECT_EQ(doc.FindOrder(3)->m_strPhone, "555-1234");
    EXPECT_EQ(doc.FindOrder(4)->m_strPhone, "010-6000-0004");
    // The stored time lies ReserveMinutes ahead of the one the customer asked for: 20:30 plus 90
    // minutes is 22:00.
    EXPECT_EQ(doc.FindOrder(1)->m_dtReserve, QDateTime({2026, 12, 24}, {22, 0}));
}
