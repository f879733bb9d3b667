/*
 * Checks which screens a user may open, which one is shown first and which slot a view id belongs
 * to. MayOpenView takes only the view id and answers for whoever is signed in, so the first test
 * needs a whole office; the other two pass everything as arguments and use no database.
 */
#include "shell/frame/ViewTable.h"

#include "shell/startup/StartupLoad.h"
#include "support/Office.h"

using ViewTable = OfficeTest;

TEST_F(ViewTable, FollowsTheRuleOfTheCommandThatOpensEachScreen)
{
    const QString users[] = {Sample::kAdmin, Sample::kManager, Sample::kOperator, Sample::kBranchOperator};
    // The last id, 999, is refused even to the administrator: an id without a rule must give
    // false.
    const struct
    {
        int viewId;
        std::array<bool, 4> mayOpen; ///< in the order of `users`
    } cases[] = {
        {ViewId::Home, {true, true, true, true}},
        {ViewId::RiderNoticeBoard, {true, true, true, true}},
        {ViewId::Board, {true, true, true, true}},
        {ViewId::Riders, {true, true, false, false}},
        {ViewId::Customers, {true, true, false, false}},
        {ViewId::Staff, {true, false, false, false}},
        {ViewId::Company, {true, false, false, false}},
        {ViewId::Notices, {true, true, true, true}},
        {ViewId::TerminalNotices, {true, true, true, false}},
        {ViewId::CompanySettlement, {true, true, false, false}},
        {ViewId::SmsReport, {true, true, true, true}},
        {ViewId::Coin, {true, true, false, false}},
        {ViewId::CentreSettlement, {true, false, false, false}},
        {ViewId::SharedSettlement, {true, true, false, false}},
        {ViewId::RiderSettlement, {true, true, false, false}},
        {999, {false, false, false, false}},
    };
    // Users form the outer loop because SignIn rebuilds and reloads the whole desk: four sign-ins
    // serve all 64 checks.
    for (size_t user = 0; user < std::size(users); ++user) {
        SignIn(users[user]);
        for (const auto& [viewId, mayOpen] : cases)
            EXPECT_EQ(MayOpenView(viewId), mayOpen[user]) << users[user].toStdString() << " " << viewId;
    }
}

TEST(FirstView, IsTheRidersScreenOnlyForAUserWhoMayOpenItAndDoesNotWorkTheBoard)
{
    // Only the second case leads to the riders' screen. Each other case breaks at least one of its
    // three conditions and must fall back to Home.
    const struct
    {
        bool showsHomeFirst, mayViewBoard, mayOpenRiders;
        int viewId;
    } cases[] = {
        {true, false, true, ViewId::Home},   {false, false, true, ViewId::Riders}, {false, true, true, ViewId::Home},
        {false, false, false, ViewId::Home}, {true, true, true, ViewId::Home},
    };
    for (const auto& [home, board, riders, viewId] : cases)
        EXPECT_EQ(FirstViewId(home, board, riders), viewId) << home << board << riders;
}

TEST(ViewSlots, ShareTheHomePageAndTheNoticesSlot)
{
    EXPECT_EQ(SlotOf(ViewId::HomeMenu3), ViewSlot::Home);
    EXPECT_EQ(SlotOf(ViewId::TerminalNotices), SlotOf(ViewId::Notices));
    // An id that belongs to no slot gives an empty optional, not a default slot.
    EXPECT_EQ(SlotOf(32946), std::nullopt);
    EXPECT_TRUE(RefreshesHomePage(ViewId::RiderNoticeBoard));
    EXPECT_FALSE(RefreshesHomePage(ViewId::Home));
}
