#include "controls/lists/LookupPopup.h"
#include "reception/history/PastOrdersList.h"
#include "reception/places/PlacesSection.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

#include <QSignalSpy>

using testing::_;

namespace {

class HistoryScreens : public OfficeTest
{
protected:
    HistoryScreens()
    {
        m_window.resize(900, 500);
        ShowActive(m_window);
    }

    QWidget m_window;
    PastOrdersList& m_history = *new PastOrdersList(&m_window);
    ReportList& m_list = Child<ReportList>(m_history);
};

} // namespace

TEST_F(HistoryScreens, ListsTheCustomersOrdersNewestFirstWithTheirStartTimes)
{
    EXPECT_EQ(m_history.Load(0, 1), 0);
    EXPECT_FALSE(m_history.OlderEnabled());

    const int count = Number("SELECT count(*) FROM tbOrder WHERE CustomerID = 2");
    ASSERT_GT(count, 1);
    EXPECT_EQ(m_history.Load(2, 1), std::min(count, 30));
    EXPECT_TRUE(m_history.OlderEnabled());
    Inspect(m_window, "reception-history");
    const auto& orders = m_history.Orders();
    ASSERT_EQ(int(orders.size()), m_list.RowCount());
    const int newest = Number("SELECT OrderID FROM tbOrder WHERE CustomerID = 2 ORDER BY OrderTime DESC, OrderID DESC");
    EXPECT_EQ(orders.front()->m_nOrderID, newest);
    EXPECT_EQ(orders.front()->m_dtOrder,
              Sql("SELECT OrderTime FROM tbOrder WHERE OrderID = ?", newest).Value<QDateTime>().value());
    EXPECT_EQ(orders.front()->Start(), Text("SELECT StartPlace FROM tbOrder WHERE OrderID = ?", newest));
    EXPECT_EQ(orders.front()->m_dtProgress,
              Sql("SELECT ProgressTime FROM tbOrder WHERE OrderID = ?", newest).Value<QDateTime>().value());
    EXPECT_THAT(RowTexts(m_list, 0), ElementsAre(orders.front()->m_dtOrder.toString("MM-dd HH:mm"), _, _,
                                                 orders.front()->Start(), _, _, _, _, _, _, _));
    for (const int column : {0, 1, 2, 7, 8, 10})
        EXPECT_THAT(CutTexts(m_list, column), IsEmpty()) << m_list.Caption(column).toStdString();

    // Older orders are those before the business day; the list of today's stays for the memo list.
    m_history.SetMode(HistoryListMode::Older);
    EXPECT_EQ(m_list.RowCount(),
              Number("SELECT count(*) FROM tbOrder WHERE CustomerID = 2 AND OrderTime < fn_BusinessDayStart()"));
    EXPECT_EQ(m_list.Caption(9), "지역");
    Inspect(m_window, "reception-history-older");
    for (const int column : {0, 1, 6, 7, 8})
        EXPECT_THAT(CutTexts(m_list, column), IsEmpty()) << m_list.Caption(column).toStdString();
    m_history.SetMode(HistoryListMode::Pay);
    EXPECT_EQ(m_list.RowCount(), Number("SELECT count(*) FROM tbCash WHERE CustomerID = 2 AND Kind = 0"));
}

TEST_F(HistoryScreens, ADoubleClickHandsOverTheOrderAndWhatItsColumnCopies)
{
    m_history.Load(2, 1);
    QSignalSpy picked(&m_history, &PastOrdersList::PastOrderPicked);
    for (int column : {0, 1, 3}) {
        const QRect cell = m_list.RevealCell(0, column);
        QTest::mouseDClick(m_list.View().viewport(), Qt::LeftButton, {}, cell.center());
    }
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[0].at(1).value<PastOrderPick>(), PastOrderPick::Whole);
    EXPECT_EQ(picked[1].at(1).value<PastOrderPick>(), PastOrderPick::Start);
}

TEST_F(HistoryScreens, ARightClickOffersTheOrdersCommandsAndGivesTheChosenOne)
{
    Sql("UPDATE tbOrder SET OrderTime = localtimestamp, State = 6 WHERE OrderID = "
        "(SELECT max(OrderID) FROM tbOrder WHERE CustomerID = 2)");
    m_history.Load(2, 1);
    int chosen = -1;
    QObject::connect(&m_history, &PastOrdersList::PastOrderMenu, [&](const CObjOrder& order, const QPoint& point) {
        PastOrderMenuContext context{true, theApp.CompanyMayForceDispatch(), theApp.MayForceDispatch(),
                                     theApp.m_strCancelReason, QDateTime::currentDateTime()};
        chosen = ChoosePastOrderCommand(PastOrderMenuItems(order, m_history.Mode(), context), point, &m_window);
    });
    PickFromNextMenu("접수 상태");
    const QRect cell = m_list.RevealCell(0, 1);
    QTest::mouseClick(m_list.View().viewport(), Qt::RightButton, {}, cell.center());
    EXPECT_EQ(chosen, 162);
}

TEST_F(HistoryScreens, EnteringAPlaceOffersThePlacesOfHisOrdersAndTakesOne)
{
    auto& places = *new PlacesSection(&m_window);
    places.move(0, 300);
    places.show();
    QObject::connect(&m_history, &PastOrdersList::OrdersLoaded, &places, &PlacesSection::SetPastOrders);
    m_history.Load(2, 1);
    QSignalSpy startTaken(&places, &PlacesSection::StartTaken);

    places.StartEdit().setFocus();
    auto* memo = m_window.findChild<LookupPopup*>();
    ASSERT_TRUE(memo && memo->isVisible());
    EXPECT_TRUE(places.StartEdit().hasFocus());
    Press(Qt::Key_Down);
    Press(Qt::Key_Up);
    Press(Qt::Key_Return);
    const CObjOrder& first = *m_history.Orders().front();
    EXPECT_EQ(places.Start().text, first.Start());
    EXPECT_EQ(places.Start().latitude, first.StartLatitude());
    EXPECT_EQ(places.RegionCode() % 100, first.RegionCode() % 100);
    EXPECT_EQ(startTaken.size(), 1);
    EXPECT_TRUE(places.DestinationEdit().hasFocus());

    // Typing a start closes the list; a customer without orders is offered nothing.
    Type(places.StartEdit(), "x");
    m_history.Load(0, 1);
    places.StartEdit().setFocus();
    places.DestinationEdit().setFocus();
    EXPECT_FALSE(memo->isVisible());
}

TEST_F(HistoryScreens, TypingAStartOffersBasePointsAndKeepsItsLeadingSymbols)
{
    auto& places = *new PlacesSection(&m_window);
    places.show();
    places.StartEdit().setFocus();
    Type(places.StartEdit(), "# 전");
    auto popups = m_window.findChildren<LookupPopup*>();
    const auto pointList =
        *std::ranges::find_if(popups, [](LookupPopup* popup) { return popup->List().ColumnCount() == 2; });
    EXPECT_FALSE(pointList->isVisible());
    Type(places.StartEdit(), "주");
    ASSERT_TRUE(pointList->isVisible());
    EXPECT_EQ(pointList->RowCount(), 2);
    Press(Qt::Key_Return);
    EXPECT_EQ(places.Start().text, "# 전주시청");
    EXPECT_EQ(places.RegionCode(), 1);
    EXPECT_GT(places.Start().latitude, 0);
    EXPECT_TRUE(places.DestinationEdit().hasFocus());
}

TEST_F(HistoryScreens, GuessesTheStartsRegionFromItsLongestRegionName)
{
    const struct
    {
        const char* start;
        int home;
        int region;
    } cases[] = {
        {"완산구 효자동", 0, 1}, {"익산역 앞", 0, 4}, {"효자동", 0, 0}, {"익", 0, 0}, {"익산", 0, 4},
    };
    for (const auto& [start, home, region] : cases)
        EXPECT_EQ(GuessRegionIndex(start, home, theApp.Doc()), region) << start;

    // Where two regions share a name, the home region wins.
    Sql("INSERT INTO tbLocate VALUES (103, '익산')");
    SignIn("admin");
    EXPECT_EQ(GuessRegionIndex("익산역", 103, theApp.Doc()), 3);
    EXPECT_EQ(GuessRegionIndex("익산역", 4, theApp.Doc()), 4);

    // Typing guesses only while no region is chosen.
    auto& places = *new PlacesSection(&m_window);
    places.show();
    places.StartEdit().setFocus();
    Type(places.StartEdit(), "완산구");
    EXPECT_EQ(places.RegionCode(), 1);
    Type(places.StartEdit(), " 익산역");
    EXPECT_EQ(places.RegionCode(), 1);
}
