#include "shell/frame/ViewTable.h"

#include "shell/startup/StartupLoad.h"
#include "support/Office.h"

TEST(FirstView, IsTheRidersScreenOnlyForAUserWhoMayOpenItAndDoesNotWorkTheBoard)
{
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
    EXPECT_EQ(SlotOf(32946), std::nullopt);
    EXPECT_TRUE(RefreshesHomePage(ViewId::RiderNoticeBoard));
    EXPECT_FALSE(RefreshesHomePage(ViewId::Home));
}
