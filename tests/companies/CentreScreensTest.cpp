#include "companies/centre/CentreDialogs.h"
#include "companies/centre/DlgCenterCompanySetting.h"
#include "companies/centre/DlgCompanyFee.h"
#include "companies/company/FormCompany.h"
#include "core/App.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"

namespace {

using testing::ElementsAre;

enum CentreColumn { Tick, Id, Name, Representative, Phone, BaseCall, CentreFee, CoverFee, Line, Accept };

class CentreScreens : public OfficeTest
{
protected:
    /// The 센터설정 tab of 전주콜센타's desk, on display.
    CFormCenterConfig& OpenCentreSettings()
    {
        SignIn("admin3");
        CFormCompany& view = Frame().ShowView<CFormCompany>();
        view.Tabs().setCurrentIndex(1);
        return view.CentreSettings();
    }
    static void TickRow(ReportList& list, const QString& name) { ClickRow(list, RowOf(list, Name, name), Tick); }
};

} // namespace

TEST_F(CentreScreens, FeesReachTheTickedRowsOfTheTopTwoLevelsAndEachFeeMustBeAnInteger)
{
    Sql("UPDATE tbCompany SET CenterFee = 100, CoverFee = 200, BaseCallMoney = 10000 WHERE CoID IN (5, 6)");
    CFormCenterConfig& form = OpenCentreSettings();
    Inspect(Frame().Window(), "centre-settings");
    ReportList& list = form.List();
    EXPECT_THAT(ColumnTexts(list, Name), ElementsAre("모악대리", "온고을대리", "덕진지부", "송천지사"));
    EXPECT_THAT(RowTexts(list, 3),
                ElementsAre("", "6", "송천지사", "대표6", "063-555-0600", "10,000", "100", "200", "6", ""));
    EXPECT_TRUE(list.CellAt(3, Accept).iconMeansYes);
    ClickRow(list, 0, Id);
    EXPECT_TRUE(list.Ticked().empty()) << "only the first column ticks";

    // A ticked row of the second level gets the fees like the first; one of the third is never set from here.
    TickRow(list, "덕진지부");
    TickRow(list, "송천지사");
    OnNextDialog<CDlgCenterSet>([](CDlgCenterSet& entry) {
        Inspect(entry, "centre-fees");
        EXPECT_EQ(Child<TextField>(entry, 1).Value(), "0");
        Retype(Child<TextField>(entry, 0), "500");
        Child<TextField>(entry, 2).SetValue("");
        Click(entry, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre("정수를 입력하십시오."));
        EXPECT_TRUE(entry.isVisible());
        Retype(Child<TextField>(entry, 2), "3000");
        Click(entry, "확인");
    });
    Click(form, "금액 설정");
    EXPECT_EQ(Text("SELECT string_agg(concat_ws(',', CoID, CenterFee, CoverFee, BaseCallMoney), ' ' ORDER BY CoID) "
                   "FROM tbCompany WHERE CoID BETWEEN 4 AND 7"),
              "4,0,0,0 5,500,0,3000 6,100,200,10000 7,0,0,0");
    EXPECT_EQ(list.CellAt(RowOf(list, Name, "덕진지부"), CentreFee).text, "500");
    EXPECT_TRUE(list.Ticked().empty()) << "the list was built again";

    // Cancelled, the dialog changes nothing.
    TickRow(list, "모악대리");
    OnNextDialog<CDlgCenterSet>([](CDlgCenterSet& entry) {
        Type(Child<TextField>(entry, 2), "900000");
        Click(entry, "취소");
    });
    Click(form, "금액 설정");
    EXPECT_EQ(Number("SELECT BaseCallMoney FROM tbCompany WHERE CoID = 7"), 0);
}

TEST_F(CentreScreens, IdsSortByValueAndTheBaseCallMoneyByItsText)
{
    Sql("INSERT INTO tbCompany (CoID, CoName, CoGroup, OrgLevel, ParentID) VALUES (12, '금암대리', ?, 4, 3)",
        Sample::kCallGroup);
    Sql("UPDATE tbCompany SET BaseCallMoney = CASE CoID WHEN 4 THEN 10000 WHEN 7 THEN 9000 ELSE 0 END "
        "WHERE CoID IN (4, 7, 12)");
    ReportList& list = OpenCentreSettings().List();
    list.SortBy(Id, Qt::AscendingOrder);
    EXPECT_THAT(ColumnTexts(list, Id), ElementsAre("4", "5", "6", "7", "12"));
    list.SortBy(BaseCall, Qt::AscendingOrder);
    EXPECT_THAT(ColumnTexts(list, BaseCall), ElementsAre("0", "10,000", "0", "0", "9,000"))
        << "10,000 before 9,000, each member with its own below it";
}

TEST_F(CentreScreens, SelectAllTicksTheTopRowsAndTheReceptionRightReachesThemAlone)
{
    CFormCenterConfig& form = OpenCentreSettings();
    ReportList& list = form.List();
    const QAbstractButton& selectAll = ButtonIn(form, "전체 선택");
    // With nothing ticked the dialog opens all the same; cancelled, it leaves the button as it was.
    OnNextDialog<CDlgAcceptSet>([](CDlgAcceptSet& entry) { Click(entry, "취소"); });
    Click(form, "접수권한 설정");
    EXPECT_THAT(TakeBoxes(), ElementsAre());
    EXPECT_FALSE(selectAll.isChecked());

    // Only the rows at the top of the tree follow the button; a branch keeps the tick the operator gave it.
    const auto tickedNames = [&list] {
        std::vector<QString> names;
        for (const auto& row : list.Ticked())
            names.push_back(row->Cell(Name).text);
        return names;
    };
    TickRow(list, "덕진지부");
    Click(form, "전체 선택");
    EXPECT_THAT(tickedNames(), ElementsAre("모악대리", "온고을대리", "덕진지부"));
    Click(form, "전체 선택");
    EXPECT_THAT(tickedNames(), ElementsAre("덕진지부"));

    // The reception right is given to the ticked rows at the top alone.
    TickRow(list, "송천지사");
    Click(form, "전체 선택");
    OnNextDialog<CDlgAcceptSet>([](CDlgAcceptSet& entry) {
        Inspect(entry, "centre-accept");
        Click(entry, "적용");
    });
    Click(form, "접수권한 설정");
    EXPECT_EQ(Text("SELECT string_agg(CoID::text, ',' ORDER BY CoID) FROM tbCompany WHERE MayTakeOrders = 0"), "4,7")
        << "the ticked rows below the top keep their right";
    EXPECT_FALSE(list.CellAt(RowOf(list, Name, "모악대리"), Accept).iconMeansYes);
    EXPECT_TRUE(list.CellAt(RowOf(list, Name, "덕진지부"), Accept).iconMeansYes);
    EXPECT_TRUE(list.CellAt(RowOf(list, Name, "송천지사"), Accept).iconMeansYes);
    EXPECT_TRUE(list.Ticked().empty()) << "the list was built again";
    EXPECT_FALSE(selectAll.isChecked()) << "the confirmed dialog turned the button over";

    // The button keeps its state through every reload and turns over on each confirmed dialog, so after rows ticked
    // by hand its next press unticks; a cancelled dialog leaves it.
    TickRow(list, "모악대리");
    OnNextDialog<CDlgAcceptSet>([](CDlgAcceptSet& entry) {
        Click(entry, "예");
        Click(entry, "적용");
    });
    Click(form, "접수권한 설정");
    EXPECT_EQ(Number("SELECT MayTakeOrders FROM tbCompany WHERE CoID = 7"), 1);
    EXPECT_TRUE(selectAll.isChecked());
    Click(form, "조회");
    EXPECT_TRUE(selectAll.isChecked());
    Click(form, "전체 선택");
    EXPECT_THAT(tickedNames(), ElementsAre());
    Click(form, "전체 선택");
    EXPECT_THAT(tickedNames(), ElementsAre("모악대리", "온고을대리"));
    OnNextDialog<CDlgAcceptSet>([](CDlgAcceptSet& entry) { Click(entry, "취소"); });
    Click(form, "접수권한 설정");
    EXPECT_TRUE(selectAll.isChecked());
    EXPECT_THAT(tickedNames(), ElementsAre("모악대리", "온고을대리"));
}

TEST_F(CentreScreens, EachDialogOpensWithNothingTickedAndACompanyRefusedLeavesTheOthersSet)
{
    CFormCenterConfig& form = OpenCentreSettings();
    ReportList& list = form.List();
    const auto settings = [this] {
        return Text("SELECT string_agg(concat_ws(',', CoID, CenterFee, CoverFee, BaseCallMoney, CtiNumber, "
                    "MayTakeOrders), ' ' ORDER BY CoID) FROM tbCompany WHERE CoID BETWEEN 4 AND 7");
    };
    const QString before = settings();
    const struct
    {
        const char* command;
        std::function<void()> answer;
    } commands[] = {
        {"금액 설정",
         [] {
             OnNextDialog<CDlgCenterSet>([](CDlgCenterSet& entry) {
                 Type(Child<TextField>(entry, 0), "500");
                 Click(entry, "확인");
             });
         }},
        {"CTI 설정",
         [] {
             OnNextDialog<CDlgCTISet>([](CDlgCTISet& entry) {
                 Type(Child<TextField>(entry), "99");
                 Click(entry, "적용");
             });
         }},
        {"접수권한 설정",
         [] {
             OnNextDialog<CDlgAcceptSet>([](CDlgAcceptSet& entry) {
                 Click(entry, "아니오");
                 Click(entry, "적용");
             });
         }},
    };
    for (const auto& c : commands) {
        // Another desk renames a member meanwhile: the list built again shows it.
        const QString renamed = QString("대표-%1").arg(c.command);
        Sql("UPDATE tbCompany SET Representative = ? WHERE CoID = 4", renamed);
        c.answer();
        Click(form, c.command);
        EXPECT_THAT(TakeBoxes(), ElementsAre()) << c.command;
        EXPECT_EQ(settings(), before) << c.command;
        EXPECT_EQ(list.CellAt(RowOf(list, Name, "온고을대리"), Representative).text, renamed) << c.command;
    }

    // 모악대리 leaves the centre after the list was built: its refusal stops neither the fees nor the right of
    // 온고을대리, listed after it.
    for (const auto& c : {commands[0], commands[2]}) {
        Sql("UPDATE tbCompany SET ParentID = 3 WHERE CoID = 7");
        Click(form, "조회");
        TickRow(list, "모악대리");
        TickRow(list, "온고을대리");
        Sql("UPDATE tbCompany SET ParentID = 8 WHERE CoID = 7");
        c.answer();
        Click(form, c.command);
        EXPECT_EQ(TakeBoxes().size(), 1u) << c.command;
    }
    EXPECT_EQ(Text("SELECT concat_ws(',', CenterFee, MayTakeOrders) FROM tbCompany WHERE CoID = 4"), "500,0");
    EXPECT_EQ(Text("SELECT concat_ws(',', CenterFee, MayTakeOrders) FROM tbCompany WHERE CoID = 7"), "0,1");
}

TEST_F(CentreScreens, ALineGoesToEachTickedRowAndTheServerKeepsItForTheFirst)
{
    CFormCenterConfig& form = OpenCentreSettings();
    ReportList& list = form.List();
    TickRow(list, "모악대리");
    OnNextDialog<CDlgCTISet>([](CDlgCTISet& entry) {
        Inspect(entry, "centre-line");
        Type(Child<TextField>(entry), "55");
        Click(entry, "적용");
    });
    Click(form, "CTI 설정");
    EXPECT_EQ(Text("SELECT CtiNumber FROM tbCompany WHERE CoID = 7"), "55");
    EXPECT_EQ(list.CellAt(RowOf(list, Name, "모악대리"), Line).text, "55");

    // Several ticked rows are each given the line, in the tree's order; the server gives a line to one company of the
    // group, so the first has it and the others keep theirs.
    TickRow(list, "온고을대리");
    TickRow(list, "덕진지부");
    TickRow(list, "송천지사");
    OnNextDialog<CDlgCTISet>([](CDlgCTISet& entry) {
        Type(Child<TextField>(entry), "66");
        Click(entry, "적용");
    });
    Click(form, "CTI 설정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("CTI 번호 66은(는) 다른 회사가 사용하고 있습니다."))
        << "the server gives the line to one company of the group, and the refusal is told";
    EXPECT_EQ(Text("SELECT string_agg(concat_ws(',', CoID, CtiNumber), ' ' ORDER BY CoID) FROM tbCompany "
                   "WHERE CoID BETWEEN 4 AND 7"),
              "4,66 5,5 6,6 7,55")
        << "the third level is never set from here";

    // A line left empty takes the ticked companies' lines away, as the two line dialogs send it, and several
    // companies may have none.
    TickRow(list, "모악대리");
    TickRow(list, "온고을대리");
    OnNextDialog<CDlgCTISet>([](CDlgCTISet& entry) { Click(entry, "적용"); });
    Click(form, "CTI 설정");
    EXPECT_THAT(TakeBoxes(), ElementsAre());
    EXPECT_EQ(Text("SELECT string_agg(concat_ws(',', CoID, CtiNumber), ' ' ORDER BY CoID) FROM tbCompany "
                   "WHERE CoID BETWEEN 4 AND 7"),
              "4, 5,5 6,6 7,");
    EXPECT_EQ(list.CellAt(RowOf(list, Name, "모악대리"), Line).text, "");

    CDlgCTI lines;
    ShowActive(lines);
    lines.List().SelectRow(RowOf(lines.List(), 0, "덕진지부"));
    Retype(Child<TextField>(lines, 1), "");
    Click(lines, "적용");
    EXPECT_THAT(TakeBoxes(), ElementsAre());
    EXPECT_EQ(Text("SELECT CtiNumber FROM tbCompany WHERE CoID = 5"), "");
}

TEST_F(CentreScreens, TheMemberSwitchesChangeWhatTheMembersDeskOffers)
{
    // The centre's staff see the switches and change none of them.
    Sql("INSERT INTO tbUser (CoID, UserID, UserClass, PasswordHash, MayViewBoard) "
        "SELECT 3, 'staff3', 2, PasswordHash, 1 FROM tbUser WHERE UserID = 'admin3'");
    SignIn("staff3");
    {
        CDlgCenterCompanySetting staffWindow;
        ShowActive(staffWindow);
        ASSERT_EQ(staffWindow.List().RowCount(), 4);
        EXPECT_FALSE(ButtonIn(staffWindow, "설정").isEnabled());
        DoubleClickRow(staffWindow.List(), 0); // no dialog opens
    }

    SignIn("admin3");
    CDlgCenterCompanySetting window;
    ShowActive(window);
    Inspect(window, "centre-members");
    ReportList& list = window.List();
    EXPECT_THAT(ColumnTexts(list, 0), ElementsAre("모악대리", "온고을대리", "덕진지부", "송천지사"));
    OnNextDialog<CDlgCenterCompanySettingDetail>([](CDlgCenterCompanySettingDetail& entry) {
        Inspect(entry, "centre-member-switches");
        auto& dispatch = ButtonIn(entry, "강제 배차");
        ASSERT_TRUE(dispatch.isChecked());
        dispatch.click();
        Click(entry, "저장");
    });
    DoubleClickRow(list, RowOf(list, 0, "모악대리"));
    EXPECT_EQ(Number("SELECT MayForceDispatch FROM tbCompany WHERE CoID = 7"), 0);
    EXPECT_EQ(list.CellAt(RowOf(list, 0, "모악대리"), 8).text, "-");

    // That member's desk, its settings loaded again, no longer offers forced dispatch.
    SignIn("admin7");
    EXPECT_FALSE(theApp.CompanyMayForceDispatch());
}

TEST_F(CentreScreens, TheFeeDialogWritesToTheCompanyItShowsAfterKeyboardMoves)
{
    Sql("UPDATE tbCompany SET CenterFee = 700, SettlementCoID = 8 WHERE CoID = 7");
    CDlgCompanyFee window(FeeMode::Centre);
    ShowActive(window);
    Inspect(window, "centre-fee-dialog");
    ReportList& list = window.List();
    EXPECT_FALSE(ButtonIn(window, "적용").isEnabled()) << "no company chosen yet";
    EXPECT_FALSE(ButtonIn(window, "일괄적용").isEnabled());
    const int moak = RowOf(list, 0, "모악대리");
    list.SelectRow(moak - 1);
    EXPECT_TRUE(ButtonIn(window, "적용").isEnabled());
    list.View().setFocus();
    Press(Qt::Key_Down);
    EXPECT_EQ(Child<TextField>(window, 0).Value(), "모악대리") << "the fields follow the keyboard";
    EXPECT_EQ(Child<IntField>(window).Value(), 700);
    EXPECT_EQ(Child<ChoiceField>(window).Value(), 8) << "a settlement company of another tree is kept";

    Retype(Child<IntField>(window), "900");
    Click(window, "적용");
    EXPECT_EQ(Text("SELECT concat_ws(',', CenterFee, SettlementCoID, CtiNumber) FROM tbCompany WHERE CoID = 7"),
              "900,8,7");

    // The list read again keeps the company chosen, so the next 적용 writes to it too.
    Retype(Child<IntField>(window), "950");
    Click(window, "적용");
    EXPECT_EQ(Number("SELECT CenterFee FROM tbCompany WHERE CoID = 7"), 950);

    Retype(Child<TextField>(window, 2), "4");
    Click(window, "적용");
    EXPECT_THAT(TakeBoxes(), ElementsAre("CTI 번호 4은(는) 다른 회사가 사용하고 있습니다."));
    EXPECT_EQ(Text("SELECT CtiNumber FROM tbCompany WHERE CoID = 7"), "7");
    EXPECT_EQ(Child<TextField>(window, 0).Value(), "모악대리") << "still the company written to";

    // With the choice gone, the fields no longer show a company that 적용 could not reach.
    list.SelectRow(-1);
    EXPECT_EQ(Child<TextField>(window, 0).Value(), "");
    EXPECT_EQ(Child<TextField>(window, 2).Value(), "");
    EXPECT_FALSE(ButtonIn(window, "적용").isEnabled());
    EXPECT_FALSE(ButtonIn(window, "일괄적용").isEnabled());
}

TEST_F(CentreScreens, TheChartIsForTheCentresAdministratorsAlone)
{
    SignIn(Sample::kManager);
    CDlgOrgCenter::Open(nullptr);
    EXPECT_THAT(TakeBoxes(), ElementsAre("소속 센터 관리자만 조회할 수 있습니다.")) << "staff";
    SignIn("admin4");
    CDlgOrgCenter::Open(nullptr);
    EXPECT_THAT(TakeBoxes(), ElementsAre("소속 센터 관리자만 조회할 수 있습니다.")) << "a member";
    SignIn("admin3");
    CDlgOrgCenter window;
    ShowActive(window);
    Inspect(window, "centre-chart");
    ReportList& list = window.List();
    EXPECT_THAT(ColumnTexts(list, 1), ElementsAre("모악대리", "온고을대리", "덕진지부", "송천지사"));
    // Each member keeps the number of its place in the chart, however the chart is sorted.
    list.SortBy(1, Qt::DescendingOrder);
    EXPECT_THAT(ColumnTexts(list, 1), ElementsAre("온고을대리", "송천지사", "모악대리", "덕진지부"));
    EXPECT_THAT(ColumnTexts(list, 0), ElementsAre("2", "4", "1", "3"));
}
