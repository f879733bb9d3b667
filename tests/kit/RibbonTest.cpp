#include "kit/commands/Ribbon.h"
#include "kit/Theme.h"
#include "kit/forms/Layout.h"
#include "kit/frame/StatusBar.h"
#include "kit/lists/ReportList.h"
#include "support/Operator.h"
#include "support/Screens.h"

#include <QApplication>

namespace {

using Control = RibbonControl;
enum { Search = 1, Kind, Word, Retired, Mine, First = 100, Second };

class RibbonTest : public testing::Test
{
protected:
    CommandTarget view;
    CommandRouter router{{&view}};
    Ribbon ribbon{router};
    RibbonTab& tab = ribbon.AddTab(
        First, "접수 화면", Ribbon::TabColour::Blue,
        {{First,
          "조회",
          {Control::Combo(Kind, "아주 길어진 이름표", 60, {"연락처", "현금+법인후불"}),
           Control::Edit(Word, "기사/사번", 60), Control::Check(Retired, "퇴사자"),
           Control::Large(Search, "검색", "edit-find")}},
         {Second, "기타", {Control::Large(Search, "검색", "edit-find"), Control::Small(Mine, "본인콜")}}});
};

TEST_F(RibbonTest, ControlsRunAndFollowTheirCommands)
{
    std::vector<int> ran;
    bool mine = false;
    bool searchable = true;
    for (const int id : {Search, Kind, Word})
        view.On(id, [&, id] { ran.push_back(id); }).EnabledWhen([&, id] { return id != Search || searchable; });
    view.On(Mine, [&] { mine = !mine; }).CheckedWhen([&] { return mine; });
    ShowActive(ribbon);

    Click(ribbon, "검색");
    QTest::keyClick(&tab.Combo(Kind), Qt::Key_Down);
    QTest::keyClick(&tab.Edit(Word), Qt::Key_Return);
    Click(ribbon, "본인콜");
    EXPECT_THAT(ran, ElementsAre(Search, Kind, Word));
    EXPECT_TRUE(tab.ButtonOf(Mine).isChecked());
    EXPECT_FALSE(tab.ButtonOf(Retired).isEnabled());

    searchable = false;
    router.Refresh();
    EXPECT_FALSE(tab.ButtonOf(Search).isEnabled()) << "a control follows its command's enable rule";
}

TEST_F(RibbonTest, ATabThatIsPutAwayKeepsItsTicks)
{
    CommandTarget other;
    view.On(Retired, [] {});
    other.On(Retired, [] {}).CheckedWhen([] { return false; });
    ribbon.AddTab(Second, "기사 관리", Ribbon::TabColour::Yellow, {});
    QObject::connect(&ribbon, &Ribbon::TabChosen, [&](int id) { router.SetChain({id == First ? &view : &other}); });
    ShowActive(ribbon);

    Click(ribbon, "퇴사자");
    Click(ribbon, "기사 관리");
    EXPECT_EQ(ribbon.CurrentTab(), Second);
    ribbon.ChooseTab(First);
    EXPECT_TRUE(tab.ButtonOf(Retired).isChecked());

    ribbon.SetTabEnabled(Second, false);
    ribbon.ChooseTab(Second);
    EXPECT_EQ(ribbon.CurrentTab(), First);
}

TEST_F(RibbonTest, NothingIsClippedAndTheWheelReachesTheFarEnd)
{
    ribbon.resize(250, 130);
    ShowActive(ribbon);
    EXPECT_EQ(tab.Combo(Kind).x(), tab.Edit(Word).x());
    for (const QLabel* label : tab.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width());

    EXPECT_TRUE(tab.ButtonOf(Mine).visibleRegion().isEmpty());
    QWheelEvent turn({}, {}, {}, {0, -1200}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&tab.Combo(Kind), &turn);
    EXPECT_EQ(tab.Combo(Kind).Value(), 0);
    QApplication::sendEvent(&tab, &turn);
    EXPECT_EQ(tab.ButtonOf(Mine).visibleRegion(), QRegion(tab.ButtonOf(Mine).rect()));
}

} // namespace

TEST(KitScreens, RibbonOverAListOfOrders)
{
    enum { Board = 1, Reserve, Dispatch, Cancel, Refresh, Tab = 100 };
    CommandTarget view;
    CommandRouter router{{&view}};
    for (const int id : {Reserve, Dispatch, Cancel, Refresh})
        view.On(id, [] {});
    QWidget window;
    Ribbon ribbon{router};
    ribbon.AddTab(
        Tab, "접수 현황", Ribbon::TabColour::Blue,
        {{Board,
          "오더",
          {RibbonControl::Large(Reserve, "예약", "appointment-new"), RibbonControl::Large(Dispatch, "배차", "go-next"),
           RibbonControl::Large(Cancel, "취소", "process-stop"),
           RibbonControl::Small(Refresh, "새로고침", "view-refresh")}}});
    ribbon.AddTab(Tab + 1, "기사 관리", Ribbon::TabColour::Yellow, {});
    ReportList list;
    list.SetColumns({{"상태", 70}, {"고객", 90}, {"출발지", 140}, {"금액", 70, Qt::AlignRight}});
    std::vector<RecordPtr> orders;
    const std::pair<int, QString> states[] = {
        {3, "1:접수"}, {31, "0:예약"}, {33, "3:진행"}, {35, "5:취소"}, {40, "9:문의"}};
    for (const auto& [icon, state] : states)
        orders.push_back(std::make_shared<ReportRecord>(std::initializer_list<ReportCell>{
            ReportCell(state).WithIcon(Theme::OrderStateIcon(icon)), "홍길동", "서울 강남구 역삼동", "15,000"}));
    list.SetRecords(orders);
    StatusBar status;
    status.AddPane("접속", "상황실", "접속한 곳");
    status.AddGap();
    Tight(Column{ribbon, list, status}).FillToEdges(window);
    window.resize(640, 420);
    Inspect(window, "ribbon-and-list");
}
