#include "reception/maps/BasePointMap.h"

#include "controls/map/MapPages.h"
#include "reception/maps/DlgOrderMap.h"
#include "reception/maps/RiderMap.h"
#include "support/Office.h"
#include "support/Screens.h"

#include <QUrlQuery>
#include <QWebEngineView>

namespace {

RiderPosition Rider(int id, int latitude, int longitude)
{
    return {.riderId = id,
            .riderNumber = 100 + id,
            .riderName = "기사" + QString::number(id),
            .latitude = latitude,
            .longitude = longitude};
}

int Markers(CHtmlMapView& page)
{
    return page.Evaluate("document.querySelectorAll('.rider').length").value_or(-1).toInt();
}

} // namespace

TEST(RidersNear, ListsAroundACentreAndMarksOnlyThoseWithin500Km)
{
    const std::vector riders{Rider(1, 37010000, 127000000), Rider(2, 46000000, 127000000),
                             Rider(3, 37000000, 127020000)};
    EXPECT_THAT(RidersNear(0, 127000000, riders), IsEmpty()) << "no centre, no one near it";

    const auto near = RidersNear(37000000, 127000000, riders);
    ASSERT_EQ(near.size(), 3u);
    EXPECT_TRUE(near[0].marked);
    EXPECT_FALSE(near[1].marked) << near[1].km << " km";
    EXPECT_EQ(near[2].index, 2);
    EXPECT_NEAR(near[0].km, 0.889, 0.001);

    RiderPosition poor = Rider(4, 1, 1);
    poor.balance = kLeastDispatchBalance - 1;
    EXPECT_THAT(DispatchRefusal(poor).toStdString(), testing::StartsWith("선택된 기사의 충전금이 부족합니다."));
    poor.balance = kLeastDispatchBalance;
    EXPECT_EQ(DispatchRefusal(poor), "");
}

TEST(BasePoint, ReadsThePagesPositionAsAWholeNumberAndAnythingElseAsNone)
{
    const std::pair<const char*, int> cases[] = {
        {"37566535", 37566535},
        {"  126977969.9xyz", 126977969},
        {"-1.7", -1},
        {"", 0},
        {"abc", 0},
        {"1e20", 0},
        {"-1e20", 0},
        {"nan", 0},
        {"inf", 0},
        {"2147483647", 2147483647},
    };
    for (const auto& [text, position] : cases)
        EXPECT_EQ(PagePosition(text), position) << text;
}

TEST(BasePoint, TheMapGoesBesideTheReceptionOrOverItsPastOrdersNeverOverItsFields)
{
    const QRect wide(0, 0, 1920, 1040);
    const QRect small(0, 0, 1366, 728);
    const QSize map(900, 560);
    const QRect spare(103, 500, 1160, 200);
    const struct
    {
        const char* what;
        QRect screen, reception;
        QPoint receptionAfter;
        std::optional<QRect> placed;
    } cases[] = {
        {"room at its right edge", wide, {0, 100, 1000, 700}, {0, 100}, QRect(996, 100, 900, 560)},
        {"centred: it moves aside", wide, {370, 100, 1180, 720}, {0, 100}, QRect(1180, 100, 740, 560)},
        {"near the right: it moves left", wide, {700, 0, 1180, 720}, {0, 0}, QRect(1180, 0, 740, 560)},
        {"wider room than the map needs", wide, {400, 0, 1000, 720}, {20, 0}, QRect(1020, 0, 900, 560)},
        {"a small screen: over the past orders", small, {93, 4, 1180, 720}, {93, 4}, spare},
        {"no room at all", small, {93, 4, 1180, 720}, {93, 4}, std::nullopt},
        {"past orders lower than the window can be", small, {93, 4, 1180, 720}, {93, 4}, std::nullopt},
    };
    for (const auto& [what, screen, reception, receptionAfter, placed] : cases) {
        const QRect free = std::string_view(what) == "no room at all" ? QRect(103, 620, 1160, 100) : spare;
        const QSize least(300, std::string_view(what).starts_with("past orders lower") ? 240 : 100);
        const MapPlacement placement = PlaceMapBeside(screen, reception, map, free, least);
        EXPECT_EQ(placement.receptionTopLeft, receptionAfter) << what;
        EXPECT_EQ(placement.map, placed) << what;
        if (placement.map && *placement.map != free) {
            const QRect moved(receptionAfter, reception.size());
            EXPECT_TRUE(screen.contains(*placement.map)) << what;
            EXPECT_LE(moved.intersected(*placement.map).width(), 4) << what;
        }
    }
}

TEST(OrderMap, OpensAroundTheStartOrTheGroupsOwnPlace)
{
    const struct
    {
        int latitude, longitude, group;
        const char* path;
    } cases[] = {
        {37566535, 126977969, 10001, "/call/callmap.asp?lat=37.566535&lng=126.977969&rlat=0.000000&rlng=0.000000"},
        {0, 126977969, 10001, "/call/callmap.asp?lat=37.561100&lng=126.978263"},
        {0, 0, 10005, "/call/gmap_G.asp?lat=36.11973&lng=128.344514"},
        {0, 0, 10009, "/call/callmap.asp?lat=34.760473&lng=127.662349"},
        {0, 0, 10002, "/call/callmap.asp?lat=36.411272&lng=128.159579"},
        {0, 0, 77, "/call/callmap.asp?lat=35.871380&lng=128.601796&rlat=0.000000&rlng=0.000000"},
    };
    for (const auto& [latitude, longitude, group, path] : cases)
        EXPECT_EQ(OrderMapPath(latitude, longitude, group), path) << group;

    kMapPageServer.Set("http://maps.example:8282");
    EXPECT_EQ(MapPage("/call/point.asp?la=1&lo=2"), QUrl("http://maps.example:8282/call/point.asp?la=1&lo=2"));
    kMapPageServer.Set("");
    const QUrl own = MapPage("/call/point.asp?la=1&lo=2");
    EXPECT_TRUE(own.isLocalFile());
    EXPECT_EQ(QUrlQuery(own).queryItemValue("la"), "1");
}

using RiderMapScreens = OfficeTest;

TEST_F(RiderMapScreens, MarksRidersByNameTakesBackAMovedPointAndDispatchesThePickedRider)
{
    const QString trap = "\");alert(1);//";
    Sql("UPDATE tbRider SET AtWork = 0");
    Sql("UPDATE tbRider SET AtWork = 1, RName = ?, Latitude = 35824200, Longitude = 127147000 WHERE RiderID = 1", trap);
    Sql("UPDATE tbRider SET AtWork = 1, RName = '한빛기사', Latitude = 35830000, Longitude = 127150000 WHERE RiderID = "
        "2");
    Sql("INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID, Remark) "
        "SELECT RiderID, 12, 2498 + RiderID - MISU, RCoID, 'admin', '맞춤' FROM tbRider WHERE RiderID IN (1, 2)");
    kMapTiles.Set("");

    QWidget reception;
    reception.resize(500, 400);
    reception.show();
    int state = 1;
    BasePointMap map(reception, [&] { return state; });
    std::optional<std::pair<int, int>> taken;
    QObject::connect(&map, &BasePointMap::StartTaken, [&](int la, int lo) { taken = {la, lo}; });
    std::optional<std::pair<int, QString>> dispatched;
    QObject::connect(&map.m_dlgExplorer, &CDlgExplorer::RiderPicked, [&](int id, const QString& text) {
        dispatched = {id, text};
    });

    map.SetStart(35824200, 127147000);
    map.SetBasePoint(35824200, 127147000);
    map.RefreshBasePoint();
    EXPECT_EQ(map.m_stBase.text(), "거점등록");
    EXPECT_TRUE(map.m_btnEditBase.isEnabled());
    CHtmlMapView& page = map.m_dlgExplorer.Map();
    ASSERT_TRUE(WaitUntil([&] { return page.IsLoaded(); }));
    page.Evaluate("window.alert = () => { document.title = 'alerted'; }");

    // After the delay the riders are listed around the start and the base point, and marked twice.
    ASSERT_TRUE(WaitUntil([&] { return Markers(page) == 4; }));
    ShowActive(map.m_dlgExplorer);
    Inspect(map.m_dlgExplorer, "base-point-map");
    EXPECT_EQ(page.Evaluate("document.querySelector('.rider').textContent")->toString(), trap);
    EXPECT_EQ(page.Evaluate("document.title")->toString(), "지도");
    ReportList& riders = map.m_dlgExplorer.Riders();
    ASSERT_EQ(riders.RowCount(), 2);
    EXPECT_EQ(riders.CellAt(0, 2).text, trap) << "nearest first";
    EXPECT_EQ(riders.CellAt(0, 3).text, "0.00");

    // The operator clicks elsewhere on the map, then takes the point.
    auto* engine = page.findChild<QWebEngineView*>();
    ASSERT_TRUE(engine && engine->focusProxy());
    QTest::mouseClick(engine->focusProxy(), Qt::LeftButton, {}, engine->rect().center() + QPoint(60, 40));
    ASSERT_TRUE(WaitUntil([&] { return page.ElementText("la") != "35824200"; }));
    const int la = page.ElementText("la")->toInt();
    const int lo = page.ElementText("lo")->toInt();
    EXPECT_LT(la, 35824200) << "below the centre";
    EXPECT_GT(lo, 127147000) << "right of the centre";
    map.m_btnEditBase.click();
    EXPECT_EQ(taken, std::pair(la, lo));
    EXPECT_EQ(map.BaseLatitude(), la);

    // The rider short of money is refused; the other is dispatched once the operator agrees.
    const auto pick = [&](int riderId) {
        for (const auto& row : riders.Records<CReportRecordRiderList>())
            if (row->m_rider.riderId == riderId)
                riders.SelectRow(riders.PositionOf(row));
        Click(map.m_dlgExplorer, "기사 개별 배차");
    };
    pick(1);
    EXPECT_THAT(TakeBoxes(), ElementsAre("선택된 기사의 충전금이 부족합니다.\n충전금 충전 후 다시 시도하세요!"));
    EXPECT_EQ(dispatched, std::nullopt);
    state = 3;
    AnswerNextQuestion(false);
    pick(2);
    EXPECT_THAT(TakeBoxes(), ElementsAre("[진행] 상태 입니다.계속 하시겠습니까?"));
    EXPECT_EQ(dispatched, std::nullopt);
    pick(2);
    EXPECT_THAT(TakeBoxes(), ElementsAre("[진행] 상태 입니다.계속 하시겠습니까?"));
    EXPECT_EQ(dispatched, std::pair(2, QString("102-한빛기사")));
}

TEST_F(RiderMapScreens, WithoutABasePointTheFirstPressOfShowMapDoesNothing)
{
    QWidget reception;
    reception.show();
    BasePointMap map(reception, [] { return 1; });
    map.SetBasePoint(0, 127147000);
    map.RefreshBasePoint();
    EXPECT_EQ(map.m_stBase.text(), "거점미등록");
    EXPECT_FALSE(map.m_btnEditBase.isEnabled());
    EXPECT_FALSE(map.m_dlgExplorer.isVisible());

    map.m_btnShowMap.click();
    EXPECT_FALSE(map.m_dlgExplorer.isVisible());
    EXPECT_FALSE(map.m_btnShowMap.isChecked());
    EXPECT_THAT(TakeBoxes(), IsEmpty()) << "not even a box";
    map.m_btnShowMap.click();
    EXPECT_TRUE(map.m_dlgExplorer.isVisible());
    EXPECT_EQ(QUrlQuery(map.m_dlgExplorer.Map().Address()).queryItemValue("la"), "0");
    EXPECT_EQ(map.m_dlgExplorer.Riders().RowCount(), 0);
}

TEST_F(RiderMapScreens, TheOrderMapListsTheRidersOnceItsPageHasLoadedAndReturnsThePickedOne)
{
    Sql("UPDATE tbRider SET AtWork = 0");
    Sql("UPDATE tbRider SET AtWork = 1, Latitude = 35830000, Longitude = 127150000 WHERE RiderID IN (2, 3)");
    kMapTiles.Set("");
    CDlgOrderMap dialog(35824200, 127147000);
    OnNextDialog<CDlgOrderMap>([](CDlgOrderMap& shown) {
        ASSERT_TRUE(WaitUntil([&] { return shown.Riders().RowCount() == 2; }));
        Inspect(shown, "order-map");
        Type(shown.SearchText(), "103");
        Press(Qt::Key_Return);
        ASSERT_EQ(shown.Riders().RowCount(), 1);
        shown.Riders().SelectRow(0);
        Click(shown, "기사 개별 배차");
    });
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(dialog.m_nPickedRiderID, 3);
}
