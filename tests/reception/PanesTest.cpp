#include "companies/fares/DlgCostAdd.h"
#include "reception/panes/PaneAddr.h"
#include "reception/panes/PaneCost.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

using PaneScreens = OfficeTest;

TEST_F(PaneScreens, FareTabsFilterPlacesByTheirInitialConsonant)
{
    Sql("INSERT INTO tbCostLocate (CoID, GroupID, SMemo, Locate, Cost) VALUES "
        "(1, 10002, '까치골', 'a', 1000), (1, 10002, '남원', 'b', 2000), (1, 10002, '힐링타운', 'c', 3000), "
        "(1, 10002, 'KTX역', 'd', 4000), (1, 10002, '3공단', 'e', 5000)");
    CPaneCost pane;
    pane.resize(300, 400);
    Inspect(pane, "fare-pane");
    const auto places = [&](int tab) {
        pane.SetCurrentTab(tab);
        pane.LoadCosts(tab);
        std::vector<QString> names;
        for (int row = 0; row < pane.List().RowCount(); ++row)
            names.push_back(pane.List().CellAt(row, 0).text);
        std::ranges::sort(names);
        return names;
    };
    EXPECT_THAT(places(1), ElementsAre("금암동", "까치골"));
    EXPECT_THAT(places(2), ElementsAre("남원"));
    EXPECT_THAT(places(13), ElementsAre("평화동"));
    EXPECT_THAT(places(14), ElementsAre("효자동", "힐링타운"));
    EXPECT_THAT(places(15), ElementsAre("3공단", "KTX역"));
    EXPECT_EQ(int(places(0).size()), Number("SELECT count(*) FROM tbCostLocate l JOIN tbCompany c USING (CoID) "
                                            "WHERE c.CoInGroup = ?",
                                            theApp.m_nInGroupID));
    pane.SetCurrentTab(2);
    EXPECT_THAT(RowTexts(pane.List(), 0), ElementsAre("남원", "2,000"));

    // A double click opens the fare for a change, with both of its places and its amount.
    OnNextDialog<CDlgCostAdd>([](CDlgCostAdd& entry) {
        EXPECT_EQ(Child<TextField>(entry, 0).Value(), "남원");
        EXPECT_EQ(Child<TextField>(entry, 1).Value(), "b");
        Retype(Child<TextField>(entry, 2), "2500");
        Click(entry, "수정");
        EXPECT_THAT(TakeBoxes(), ElementsAre("요금 수정이 완료 되었습니다."));
    });
    DoubleClickRow(pane.List(), 0);
    EXPECT_EQ(Text("SELECT concat_ws('|', Locate, Cost) FROM tbCostLocate WHERE SMemo = '남원'"), "b|2500");
    EXPECT_THAT(RowTexts(pane.List(), 0), ElementsAre("남원", "2,000")) << "shown again at the next choice of a tab";
    OnNextDialog<CDlgCostAdd>([](CDlgCostAdd& entry) { EXPECT_EQ(Child<TextField>(entry, 0).Value(), ""); });
    Click(pane, "추가");
}

TEST_F(PaneScreens, PhoneBookListsTheTabsNumbersAndStoresTypedEntries)
{
    CPaneAddr pane;
    pane.resize(360, 400);
    pane.LoadPhoneBook();
    Inspect(pane, "phone-book-pane");
    EXPECT_THAT(RowTexts(pane.List(), 0), ElementsAre("순환차량 1호", "010-5550-9001", "자정부터 운행"));
    pane.SetCurrentTab(2);
    ASSERT_GT(pane.List().RowCount(), 0);
    const int number = Number("SELECT min(RNum) FROM tbRider WHERE RCoID = 1 AND RIsOut = 0");
    EXPECT_EQ(pane.List().CellAt(0, 0).text, QString("%1 (%2)").arg(number, 4).arg(Text(
                                                 "SELECT RName FROM tbRider WHERE RCoID = 1 AND RNum = ?", number)));

    {
        CDlgAddrAdd dialog({});
        dialog.PhoneField().SetValue("- -");
        dialog.accept();
        EXPECT_THAT(TakeBoxes(), ElementsAre("전화번호를 입력해 주세요"));
        EXPECT_EQ(dialog.result(), 0);
    }
    SignIn("manager");
    const int logged = Number("SELECT count(*) FROM tbLog WHERE tbKind = 10");
    const int id = Number("SELECT AID FROM tbAddr WHERE Name = '보험 사고접수'");
    CDlgAddrAdd dialog({id, 1, "보험 '사고' 접수", "063-555-9003", "24시간 😀"});
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Text("SELECT Name || '|' || TelNum || '|' || Remark || '|' || UserID || '|' || CoID || '|' || GroupID "
                   "FROM tbAddr WHERE AID = ?",
                   id),
              "보험 '사고' 접수|0635559003|24시간 😀|manager|1|10002");
    EXPECT_EQ(Number("SELECT count(*) FROM tbLog WHERE tbKind = 10"), logged + 1);
}
