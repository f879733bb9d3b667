/*
 * Checks which orders a board filter lets through and what a board row shows: its icon, state
 * text, elapsed minutes and colour. Order builds an order in memory, Passes judges it against the
 * fixed instant kNow, and so no result hangs on the real clock. The filter tests are mostly
 * tables: a case changes a filter, and the outcome it states is compared with what Passes returns.
 * The row tests call the row functions directly, with hand-set times where minutes matter.
 */
#include "board/BoardFilter.h"
#include "board/RecordRefreshList.h"
#include "kit/Theme.h"

#include <gmock/gmock.h>

namespace {

// Ages below are offsets from this instant. They reach back an hour at most and forward two
// minutes, so at 23:00 none of them crosses midnight.
const QDateTime kNow(QDate(2026, 12, 28), QTime(23, 0));

// Gives a plain order of company 1 that a default filter lets through when it is Received. Callers
// change just the fields their case is about.
CObjOrder Order(OrderState state = OrderState::Received)
{
    CObjOrder order;
    order.m_nOrderID = 1;
    order.m_nState = state;
    order.m_nCompanyID = 1;
    // All five times lie 600 seconds back, so whichever of them a rule reads, the age is ten
    // minutes unless the test sets that time itself.
    order.m_dtOrder = order.m_dtReceive = order.m_dtDispatch = order.m_dtProgress = order.m_dtFinish =
        kNow.addSecs(-600);
    return order;
}

// The viewer holds a company, a level and the company map, in that order. The default is company 1
// at level 1 with no map, which serves the tests where reach plays no part; level 1 passes even
// another company's order, as the reach table shows.
bool Passes(const CObjOrder& order, const BoardFilter& filter, BoardViewer viewer = {1, 1, nullptr})
{
    return PassesFilters(order, filter, viewer, kNow);
}

} // namespace

TEST(BoardFilterRules, EachStateFollowsItsOwnSwitchAndFinishedOrdersNeedTheRight)
{
    BoardFilter filter;
    filter.flags.fill(false);
    // With the right granted, the Finished case hangs on its switch alone; the end of the test
    // takes the right away again.
    filter.mayViewFinished = true;
    // Charged has no switch of its own: it is paired with Reordered, so switching Reordered on
    // lets both states through.
    const struct
    {
        OrderState state;
        BoardFlag flag;
    } cases[] = {
        {OrderState::Reserved, BoardFlag::Reserved},     {OrderState::Received, BoardFlag::Received},
        {OrderState::Dispatched, BoardFlag::Dispatched}, {OrderState::Driving, BoardFlag::Driving},
        {OrderState::Finished, BoardFlag::Finished},     {OrderState::Cancelled, BoardFlag::Cancelled},
        {OrderState::Waiting, BoardFlag::Waiting},       {OrderState::Reordered, BoardFlag::Reordered},
        {OrderState::Charged, BoardFlag::Reordered},     {OrderState::Inquiry, BoardFlag::Inquiry},
    };
    for (const auto& [state, flag] : cases) {
        // Works on a copy, so the switches set for one state don't carry over to the next.
        BoardFilter only = filter;
        only.SetFlag(flag, true);
        EXPECT_TRUE(Passes(Order(state), only)) << static_cast<int>(state);
        only.flags.fill(true);
        only.SetFlag(flag, false);
        EXPECT_FALSE(Passes(Order(state), only)) << static_cast<int>(state);
    }
    // The switch is on but the right is missing, and the order is still refused: the right
    // outranks the switch.
    BoardFilter finished = filter;
    finished.SetFlag(BoardFlag::Finished, true);
    finished.mayViewFinished = false;
    EXPECT_FALSE(Passes(Order(OrderState::Finished), finished));
}

TEST(BoardFilterRules, CustomerKindRiderPaymentSearchAndKinds)
{
    // One order carries every trait the cases probe. As it is a pick-up, each case but the second
    // turns Pickup on; otherwise that rule would hide the order and mask the rule under study.
    CObjOrder order = Order();
    order.m_nColumn18 = static_cast<int>(CustomerKind::Business);
    order.m_nRiderNumber = 7;
    order.m_strRiderName = "김기사";
    order.m_nPayKind = PayKind::Pay;
    order.m_strColumn15 = "공항 가는 손님";
    order.m_strColumn16 = "manager";
    order.m_nPickup = true;

    const struct
    {
        const char* what;
        std::function<void(BoardFilter&)> set;
        bool passes;
    } cases[] = {
        {"전체", [](BoardFilter& f) { f.SetFlag(BoardFlag::Pickup, true); }, true},
        {"pick-ups hidden without 지원", [](BoardFilter&) {}, false},
        {"업소 with 지원",
         [](BoardFilter& f) {
             // Choice 2 matches the Business kind stored in m_nColumn18; choice 1 below does not,
             // so the same order drops out.
             f.customerKindChoice = 2;
             f.SetFlag(BoardFlag::Pickup, true);
         },
         true},
        {"개인",
         [](BoardFilter& f) {
             f.customerKindChoice = 1;
             f.SetFlag(BoardFlag::Pickup, true);
         },
         false},
        {"본인콜 of the user who took it",
         [](BoardFilter& f) {
             // Compared with m_strColumn16, which holds "manager". The comparison heeds case, as
             // "Manager" in the next case finds nothing.
             f.ownCallsOf = "manager";
             f.SetFlag(BoardFlag::Pickup, true);
         },
         true},
        {"본인콜 of another user",
         [](BoardFilter& f) {
             f.ownCallsOf = "Manager";
             f.SetFlag(BoardFlag::Pickup, true);
         },
         false},
        {"rider 7",
         [](BoardFilter& f) {
             // Digits are compared with the rider number 7, not searched for in the name.
             f.riderText = "7";
             f.SetFlag(BoardFlag::Pickup, true);
         },
         true},
        {"rider 8",
         [](BoardFilter& f) {
             f.riderText = "8";
             f.SetFlag(BoardFlag::Pickup, true);
         },
         false},
        {"one letter tests nothing",
         [](BoardFilter& f) {
             // 박 does not occur in 김기사, yet the order passes: a single letter is too short to be
             // applied as a name filter. Two letters are enough, so 박기 below does refuse it.
             f.riderText = "박";
             f.SetFlag(BoardFlag::Pickup, true);
         },
         true},
        {"name part",
         [](BoardFilter& f) {
             f.riderText = "김기";
             f.SetFlag(BoardFlag::Pickup, true);
         },
         true},
        {"other name",
         [](BoardFilter& f) {
             f.riderText = "박기";
             f.SetFlag(BoardFlag::Pickup, true);
         },
         false},
        {"0 tests nothing",
         [](BoardFilter& f) {
             // The rider number is 7, so 0 would refuse the order if it were compared; it counts
             // as no rider filter.
             f.riderText = "0";
             f.SetFlag(BoardFlag::Pickup, true);
         },
         true},
        {"서비스",
         [](BoardFilter& f) {
             f.payChoice = 3;
             f.SetFlag(BoardFlag::Pickup, true);
         },
         true},
        {"선불",
         [](BoardFilter& f) {
             f.payChoice = 1;
             f.SetFlag(BoardFlag::Pickup, true);
         },
         false},
        {"적요 공항",
         [](BoardFilter& f) {
             // Field 4 searches m_strColumn15, where the word stands. Field 1 in the next case
             // looks elsewhere and finds nothing.
             f.searchField = 4;
             f.searchText = "공항";
             f.SetFlag(BoardFlag::Pickup, true);
         },
         true},
        {"고객명 공항",
         [](BoardFilter& f) {
             f.searchField = 1;
             f.searchText = "공항";
             f.SetFlag(BoardFlag::Pickup, true);
         },
         false},
        {"탁송 only",
         [](BoardFilter& f) {
             // Consign narrows the list to such orders, whereas Pickup adds orders to it. This
             // order is no consignment, so it goes.
             f.SetFlag(BoardFlag::Consign, true);
             f.SetFlag(BoardFlag::Pickup, true);
         },
         false},
        {"company 2",
         [](BoardFilter& f) {
             f.companyId = 2;
             f.SetFlag(BoardFlag::Pickup, true);
         },
         false},
        {"an hour",
         [](BoardFilter& f) {
             // The order is 600 seconds old: inside a window of 3600, outside the 300 of the next
             // case.
             f.windowSeconds = 3600;
             f.SetFlag(BoardFlag::Pickup, true);
         },
         true},
        {"five minutes",
         [](BoardFilter& f) {
             f.windowSeconds = 300;
             f.SetFlag(BoardFlag::Pickup, true);
         },
         false},
    };
    for (const auto& [what, set, passes] : cases) {
        // A fresh filter for each case, so a case shows the effect of its own settings on top of
        // the defaults.
        BoardFilter filter;
        set(filter);
        EXPECT_EQ(Passes(order, filter), passes) << what;
    }
}

TEST(BoardFilterRules, ReachByLevelWidensWithTakenOrders)
{
    // 3 a centre; 4 a head office under it; 5 a district under 4; 6 a branch under 5.
    ObjectMap<CObjCompany> companies;
    // The last three arguments fill m_nOrgLevel3 to m_nOrgLevel5. The parent in m_nOrgLevel5
    // chains 6 to 5, 5 to 4 and 4 to 3, while 4, 5 and 6 share 4 in m_nOrgLevel4.
    const auto add = [&](int id, int centre, int inGroup, int parent) {
        auto company = std::make_shared<CObjCompany>();
        company->m_nCompanyID = id;
        company->m_nOrgLevel3 = centre;
        company->m_nOrgLevel4 = inGroup;
        company->m_nOrgLevel5 = parent;
        companies[id] = company;
    };
    add(3, 3, 3, 2);
    add(4, 3, 4, 3);
    add(5, 3, 4, 4);
    add(6, 3, 4, 5);
    add(9, 9, 9, 1); // elsewhere

    const auto order = [](int company, int riderCompany) {
        CObjOrder o = Order();
        o.m_nCompanyID = company;
        o.m_nRiderCompanyID = riderCompany;
        return o;
    };
    // Taken adds orders of outside companies driven by a rider from below the viewer. Level 5 sees
    // order(6, 0) because 6 hangs under 5, but order(9, 6) only with Taken on. Level 3 sees
    // order(9, 4) without it, and order(9, 9) not even with it, since neither company belongs to
    // centre 3.
    const struct
    {
        int level, viewer;
        bool taken;
        CObjOrder order;
        bool passes;
    } cases[] = {
        {1, 1, false, order(9, 0), true},   {6, 6, false, order(6, 0), true},
        {6, 6, false, order(9, 6), false},  {6, 6, true, order(9, 6), true},
        {5, 5, false, order(6, 0), true},   {5, 5, false, order(9, 6), false},
        {5, 5, true, order(9, 6), true},    {4, 4, false, order(5, 0), true},
        {4, 4, false, order(6, 0), true},   {4, 4, true, order(9, 6), true},
        {4, 4, false, order(9, 6), false},  {3, 3, false, order(6, 0), true},
        {3, 3, false, order(9, 4), true}, // its head office's rider
        {3, 3, false, order(9, 0), false},  {3, 3, true, order(9, 9), false},
        {4, 4, false, order(77, 0), false}, // a company the desk does not know
        {2, 4, false, order(9, 0), true},
    };
    for (const auto& [level, viewer, taken, o, passes] : cases) {
        BoardFilter filter;
        filter.SetFlag(BoardFlag::Taken, taken);
        EXPECT_EQ(Passes(o, filter, {viewer, level, &companies}), passes)
            << "level " << level << " order of " << o.m_nCompanyID << " rider of " << o.m_nRiderCompanyID;
    }
}

TEST(BoardRowRules, IconStateTextAndElapsedMinutes)
{
    // A negative argument puts the receive time in the future.
    const auto received = [](int secondsAgo) {
        CObjOrder o = Order();
        o.m_dtReceive = kNow.addSecs(-secondsAgo);
        return o;
    };
    // A received order's icon is its waiting time in minutes: 600 seconds give 10, 45 minutes stop
    // at 30, and a time still ahead gives 0. The states after these have fixed icons from 31 up.
    EXPECT_EQ(BoardIconIndex(received(600), kNow), 10);
    EXPECT_EQ(BoardIconIndex(received(45 * 60), kNow), 30);
    EXPECT_EQ(BoardIconIndex(received(-120), kNow), 0);
    EXPECT_EQ(BoardIconIndex(Order(OrderState::Reserved), kNow), 31);
    EXPECT_EQ(BoardIconIndex(Order(OrderState::Dispatched), kNow), 32);
    EXPECT_EQ(BoardIconIndex(Order(OrderState::Reordered), kNow), 37);
    CObjOrder charged = Order(OrderState::Charged);
    charged.m_nColumn20 = 1;
    EXPECT_EQ(BoardIconIndex(charged, kNow), 39);
    EXPECT_EQ(BoardIconIndex(Order(OrderState::Inquiry), kNow), 40);

    CObjOrder order = Order(OrderState::Waiting);
    // Waiting and Charged append the hour and minute of m_dtFinish to the number and name of the
    // state.
    order.m_dtFinish = QDateTime(kNow.date(), QTime(22, 5));
    EXPECT_EQ(BoardStateText(order), "0:대기 22:05");
    order.m_nState = OrderState::Charged;
    EXPECT_EQ(BoardStateText(order), "8:부과 22:05");
    // A state without a text gives an empty string, not a bare number.
    order.m_nState = static_cast<OrderState>(12);
    EXPECT_EQ(BoardStateText(order), "");

    // Started 20 minutes after the order came, finished 40 minutes after it.
    CObjOrder ride = Order(OrderState::Finished);
    ride.m_dtOrder = kNow.addSecs(-3600);
    ride.m_dtProgress = kNow.addSecs(-2400);
    ride.m_dtFinish = kNow.addSecs(-1200);
    // For a finished ride Rebuilt counts from start to finish, 2400 - 1200 = 1200 seconds or 20
    // minutes; Widened counts from the order's arrival, 3600 - 1200 = 2400 seconds or 40 minutes.
    EXPECT_EQ(ElapsedMinutes(ride, FillRule::Rebuilt, kNow), 20);
    EXPECT_EQ(ElapsedMinutes(ride, FillRule::Widened, kNow), 40);
    ride.m_nState = OrderState::Driving;
    // A ride under way has no end yet, so the count runs up to now and m_dtFinish is ignored.
    EXPECT_EQ(ElapsedMinutes(ride, FillRule::Widened, kNow), 60);
    ride.m_nState = OrderState::Received;
    // 3659 seconds since m_dtOrder give 60, as begun minutes are dropped. Counting from
    // m_dtReceive would give 10.
    EXPECT_EQ(ElapsedMinutes(ride, FillRule::Rebuilt, kNow.addSecs(59)), 60);
}

TEST(BoardRowRules, ColoursOutsideThePaletteLeaveTheStandardShading)
{
    // 8 is the last index with a colour. 9 and -1 give an invalid QColor, which a caller can tell
    // from a real one.
    EXPECT_EQ(BoardRowColour(2), Bgr(0xAEF2FF));
    EXPECT_EQ(BoardRowColour(8), Bgr(0xE8D3F5));
    EXPECT_FALSE(BoardRowColour(9).isValid());
    EXPECT_FALSE(BoardRowColour(-1).isValid());
}
