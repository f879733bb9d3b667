/*
 * Drives the fare, phone-book and organisation panes and the dialogs for their entries, and
 * compares what they show and store with the database. Some expected rows are inserted by the
 * test, while others, such as several place names and the organisation's companies, are already in
 * the test data, so a change to that data can break these tests. What a pane shows or stores also
 * depends on who is signed in, so a test that needs another user signs in before opening its pane
 * or dialog.
 */
#include "companies/fares/DlgCostAdd.h"
#include "companies/org/PaneOrg.h"
#include "reception/panes/PaneAddr.h"
#include "reception/panes/PaneCost.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Screens.h"

using PaneScreens = OfficeTest;

TEST_F(PaneScreens, FareTabsFilterPlacesByTheirInitialConsonant)
{
    // The names are picked for the edges of the tabs: a doubled initial consonant belongs with its
    // single one on tab 1, while names that begin with a Latin letter or a digit go to tab 15.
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
        // Sorting takes the list's own order out of the test. The order is by character code, so
        // digits come before Latin letters and those before Hangul.
        std::ranges::sort(names);
        return names;
    };
    EXPECT_THAT(places(1), ElementsAre("금암동", "까치골"));
    EXPECT_THAT(places(2), ElementsAre("남원"));
    EXPECT_THAT(places(13), ElementsAre("평화동"));
    EXPECT_THAT(places(14), ElementsAre("효자동", "힐링타운"));
    EXPECT_THAT(places(15), ElementsAre("3공단", "KTX역"));
    // Tab 0 doesn't filter by consonant, but it is still limited to the companies of the signed-in
    // user's in-group.
    EXPECT_EQ(int(places(0).size()), Number("SELECT count(*) FROM tbCostLocate l JOIN tbCompany c USING (CoID) "
                                            "WHERE c.CoInGroup = ?",
                                            theApp.m_nInGroupID));
    // No LoadCosts here: changing the tab must fill the list by itself.
    pane.SetCurrentTab(2);
    EXPECT_THAT(RowTexts(pane.List(), 0), ElementsAre("남원", "2,000"));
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
    // The list is expected to start with the lowest rider number that is not marked as out, padded
    // to four places so that the numbers line up.
    const int number = Number("SELECT min(RNum) FROM tbRider WHERE RCoID = 1 AND RIsOut = 0");
    EXPECT_EQ(pane.List().CellAt(0, 0).text, QString("%1 (%2)").arg(number, 4).arg(Text(
                                                 "SELECT RName FROM tbRider WHERE RCoID = 1 AND RNum = ?", number)));

    {
        CDlgAddrAdd dialog({});
        // Separators without a digit count as no number. The refused accept leaves the result at
        // 0.
        dialog.PhoneField().SetValue("- -");
        dialog.accept();
        EXPECT_THAT(TakeBoxes(), ElementsAre("전화번호를 입력해 주세요"));
        EXPECT_EQ(dialog.result(), 0);
    }
    SignIn("manager");
    // Counted after signing in, so an entry made by the sign-in itself could not be mistaken for
    // the one expected from saving.
    const int logged = Number("SELECT count(*) FROM tbLog WHERE tbKind = 10");
    const int id = Number("SELECT AID FROM tbAddr WHERE Name = '보험 사고접수'");
    // The quotes would break a statement put together from text, and the emoji lies outside the
    // basic plane, so both must come back unchanged. The number is stored without its hyphens, and
    // the user is the one signed in.
    CDlgAddrAdd dialog({id, 1, "보험 '사고' 접수", "063-555-9003", "24시간 😀"});
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Text("SELECT Name || '|' || TelNum || '|' || Remark || '|' || UserID || '|' || CoID || '|' || GroupID "
                   "FROM tbAddr WHERE AID = ?",
                   id),
              "보험 '사고' 접수|0635559003|24시간 😀|manager|1|10002");
    EXPECT_EQ(Number("SELECT count(*) FROM tbLog WHERE tbKind = 10"), logged + 1);
}

TEST(PhoneBookDial, DropsTheDesksOwnAreaCodeFromALongNumberAndRefusesAShortOne)
{
    // The area code is dropped only from numbers of at least ten digits: 063-555-1234 has ten and
    // becomes 5551234, while 063-555-123 has nine and stays whole. With five digits, 555-12 is
    // refused.
    const struct
    {
        const char* number;
        const char* areaCode;
        std::optional<QString> dialled;
    } cases[] = {
        {"02-5555-1234", "02", "55551234"},      {"02-5555-1234", "063", "0255551234"},
        {"063-555-1234", "063", "5551234"},      {"063 5551 234", "063", "5551234"},
        {"010-5550-9001", "063", "01055509001"}, {"02-555-1234", "02", "025551234"} /* nine digits stay whole */,
        {"063-555-123", "063", "063555123"},     {"555-12", "063", std::nullopt},
    };
    for (const auto& [number, areaCode, dialled] : cases)
        EXPECT_EQ(PhoneBookDialNumber(number, areaCode), dialled) << number << " at " << areaCode;
}

TEST_F(PaneScreens, AFareOpensForEditingWithItsDestinationKept)
{
    CPaneCost pane;
    pane.SetCurrentTab(8);
    ASSERT_EQ(pane.List().RowCount(), 1);
    const int id = Number("SELECT CID FROM tbCostLocate WHERE SMemo = '우아동'");
    // The handler has to be in place before the double click, because the click itself opens the
    // dialog.
    OnNextDialog<CDlgCostAdd>([](CDlgCostAdd& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "요금 수정");
        EXPECT_EQ(Child<IntField>(dialog).Value(), 22000);
        dialog.accept();
    });
    DoubleClickRow(pane.List(), 0);
    EXPECT_THAT(TakeBoxes(), ElementsAre("요금 수정이 완료 되었습니다."));
    // The dialog was accepted unchanged, so the destination must still be there; an edit that
    // wrote only the place and the fare anew could lose it.
    EXPECT_EQ(Text("SELECT SMemo || '|' || Locate || '|' || Cost FROM tbCostLocate WHERE CID = ?", id),
              "우아동|봉동|22000");
    // "추가" opens the same dialog for a new fare.
    OnNextDialog<CDlgCostAdd>([](CDlgCostAdd& dialog) { EXPECT_EQ(dialog.windowTitle(), "요금 추가"); });
    Click(pane, "추가");
}

TEST_F(PaneScreens, OrganisationTreeOpensOneLevelAtATimeAndOnlyOnce)
{
    CPaneOrg pane;
    QTreeWidget& tree = pane.Tree();
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem* group = tree.topLevelItem(0);
    EXPECT_EQ(group->text(0), "누리연합");
    group = tree.topLevelItem(1);
    ASSERT_EQ(group->text(0), "한빛연합");
    EXPECT_EQ(group->childCount(), 0) << "read when opened";

    // Expanding reads the children before the call returns, so they can be counted straight away.
    group->setExpanded(true);
    std::vector<QString> centres;
    for (int index = 0; index < group->childCount(); ++index)
        centres.push_back(group->child(index)->text(0));
    EXPECT_THAT(centres, ElementsAre("한빛대리", "한빛상황실", "전주콜센타"));
    QTreeWidgetItem* centre = group->child(2);
    centre->setExpanded(true);
    ASSERT_EQ(centre->childCount(), 3) << "the centre heads its own in-group";
    EXPECT_EQ(centre->child(1)->text(0), "모악대리");
    QTreeWidgetItem* inGroup = centre->child(2);
    ASSERT_EQ(inGroup->text(0), "온고을대리");
    inGroup->setExpanded(true);
    std::vector<QString> companies;
    for (int index = 0; index < inGroup->childCount(); ++index)
        companies.push_back(inGroup->child(index)->text(0));
    // The company that heads the in-group is listed again as the first entry below its own node.
    EXPECT_THAT(companies, ElementsAre("온고을대리", "덕진지부", "송천지사"));

    // Opened again, a node asks nothing: a broken procedure is not noticed.
    BreakProcedure("bp_GetListCompany");
    inGroup->setExpanded(false);
    inGroup->setExpanded(true);
    EXPECT_EQ(inGroup->childCount(), 3);
    // This node was not opened before, so it does ask and meets the broken procedure. One box in
    // all shows that the reopened node above asked nothing.
    centre->child(1)->setExpanded(true);
    EXPECT_THAT(TakeBoxes(), ElementsAre("현재 장애가 발생했습니다. 시스템 관리자에게 연략해 주십시오."));
    EXPECT_EQ(centre->child(1)->childCount(), 0);
}

TEST_F(PaneScreens, OrganisationTreeIsEmptyForAnOrdinaryUserOrACompanyUnderAnother)
{
    SignIn("operator");
    // The tree is filled when the pane is constructed, so each sign-in needs a new pane. The
    // temporary lives until the end of the statement; a reference kept from Tree() would dangle.
    EXPECT_EQ(CPaneOrg().Tree().topLevelItemCount(), 0);
    SignIn("admin4");
    EXPECT_TRUE(theApp.HeadsInGroup());
    EXPECT_GT(CPaneOrg().Tree().topLevelItemCount(), 0);
    SignIn("admin5");
    // Being a centre or heading an in-group opens the tree; this user's company does neither.
    EXPECT_FALSE(theApp.IsCentre() || theApp.HeadsInGroup());
    EXPECT_EQ(CPaneOrg().Tree().topLevelItemCount(), 0);
}
