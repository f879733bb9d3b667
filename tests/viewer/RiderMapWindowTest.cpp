/*
 * Tests the rider map viewer: how it reads its arguments, how its map follows the riders at work,
 * and what it does when its query fails. The window tests change the database by SQL and call
 * `Refresh` themselves, so they do not wait for a timer.
 */
#include "viewer/RiderMapWindow.h"

#include "controls/map/MapPages.h"
#include "support/Office.h"
#include "support/Screens.h"

TEST(ViewerArguments, NeedBothNumbersAndNeitherZero)
{
    // Empty braces are a missing number: arguments that are refused give neither, even when one of
    // them is good.
    const struct
    {
        QStringList arguments;
        std::optional<int> company, user;
    } cases[] = {
        {{"Lumaris", "4", "12"}, 4, 12},  {{"Lumaris", "4"}, {}, {}},      {{"Lumaris"}, {}, {}},
        {{"Lumaris", "0", "12"}, {}, {}}, {{"Lumaris", "4", "x"}, {}, {}},
    };
    for (const auto& [arguments, company, user] : cases) {
        const auto numbers = ParseViewerArguments(arguments);
        EXPECT_EQ(numbers ? std::optional(numbers->companyId) : std::nullopt, company)
            << arguments.join(' ').toStdString();
        EXPECT_EQ(numbers ? std::optional(numbers->userNo) : std::nullopt, user);
    }
}

using ViewerScreens = OfficeTest;

TEST_F(ViewerScreens, ShowsTheCompanysWorkingRidersAndFollowsThem)
{
    // Sends everyone home first, so that the map shows only the riders put to work here.
    Sql("UPDATE tbRider SET AtWork = 0");
    Sql("UPDATE tbRider SET AtWork = 1, RName = '한빛기사', Latitude = 35824200, Longitude = 127147000 WHERE RiderID = "
        "1");
    kMapTiles.Set("");
    RiderMapWindow window(1);
    window.show();
    CHtmlMapView& page = window.Map();
    const auto names = [&] {
        return page.Evaluate("Array.from(document.querySelectorAll('.rider'), e => e.textContent).join('|')")
            .value_or("")
            .toString();
    };
    // The page loads in its own time, so the first look has to wait; the checks after it make no
    // sense without this rider.
    ASSERT_TRUE(WaitUntil([&] { return names() == "101-한빛기사"; }));
    Inspect(window, "rider-map-viewer");

    Sql("UPDATE tbRider SET AtWork = 1 WHERE RiderID = 2");
    window.Refresh();
    EXPECT_EQ(names(), "101-한빛기사|102-" + Text("SELECT RName FROM tbRider WHERE RiderID = 2"));
    Sql("UPDATE tbRider SET AtWork = 0 WHERE RiderID = 1");
    window.Refresh();
    // A refresh also takes away the rider who stopped working.
    EXPECT_EQ(names(), "102-" + Text("SELECT RName FROM tbRider WHERE RiderID = 2"));
}

TEST_F(ViewerScreens, ADatabaseMessageIsNotPiledUpByTheNextRefresh)
{
    RiderMapWindow window(1);
    // With the function gone under its old name, the refresh fails in the database and brings up a
    // message.
    Sql("ALTER FUNCTION bp_SearchRiderPosition(integer) RENAME TO bp_searchriderposition_away");
    window.Refresh();
    // The number of boxes from one failing refresh is the measure for the second round, where a
    // refresh inside the open message must add none.
    const size_t once = TakeBoxes().size();
    ASSERT_GE(once, 1u);

    // As the refresh timer would while the message is open.
    DuringNextBox([&] { window.Refresh(); });
    window.Refresh();
    EXPECT_EQ(TakeBoxes().size(), once);
}
