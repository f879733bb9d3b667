/*
 * Checks the staff-user screen from the rules on typed values up to the rows stored in tbUser. The
 * plain tests hand values straight to the rule functions. The StaffScreens tests mostly open the
 * view with its details pane, select a row or press 신규, fill the property grid and press 저장, then
 * read the outcome from message boxes, the grid and SQL. They find sample users by the login id in
 * list column 3. One test calls the stored procedures directly, and the last fixture runs its own
 * CDriverApp to follow a postal code from the lookup popup into the address lines.
 */
#include "controls/grid/CustomItemPost.h"
#include "controls/workspace/CommonCommands.h"
#include "shell/CommandIds.h"
#include "shell/Driver.h"
#include "shell/MainFrm.h"
#include "shell/staff/StaffUserForm.h"
#include "shell/staff/ViewUser.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"
#include "support/Workbooks.h"

#include <QApplication>
#include <QToolButton>

namespace I = StaffItem;

TEST(StaffUserRules, RefusesShortIdsDollarsAndShortPasswordsInThatOrder)
{
    // Several rows break more than one rule, so the expected text also fixes which complaint wins.
    // With "ab" and two empty passwords only the id is reported, and with "12" and "1" the login
    // password comes before the app password. "a$c" passes because the dollar sign is refused only
    // as the first character, and the placeholder passes as a password in both fields.
    const struct
    {
        QString id, password, appPassword;
        std::optional<QString> complaint;
    } cases[] = {
        {"ab", "", "", "사용자 아이디는 3글자 이상 입력해 주세요."},
        {"$abc", "1", "1", "첫글자에 [$]기호는 사용할수 없습니다."},
        {"abc", "12", "1", "비밀번호는 3글자 이상 입력해 주세요."},
        {"abc", "123", "12", "앱 비밀번호는 3글자 이상 입력해 주세요."},
        {"abc", "123", "123", std::nullopt},
        {"a$c", StaffUser::kUnchangedPassword, StaffUser::kUnchangedPassword, std::nullopt},
    };
    for (const auto& [id, password, appPassword, complaint] : cases) {
        StaffUser user;
        user.m_strLoginID = id;
        user.m_strPassword = password;
        user.m_strAppPassword = appPassword;
        EXPECT_EQ(StaffUserComplaint(user), complaint) << id.toStdString();
    }
}

TEST(StaffUserRules, APasswordTypedBesideThePlaceholderIsWhatWasTyped)
{
    EXPECT_EQ(TypedPassword(StaffUser::kUnchangedPassword), StaffUser::kUnchangedPassword);
    // The operator may type into the middle of the placeholder, leaving pieces of it on both
    // sides. Here three placeholder characters precede "new" and five follow it, and only "new"
    // may remain. The untouched placeholder has to come back whole, since it stands for a password
    // that was not changed.
    EXPECT_EQ(TypedPassword(StaffUser::kUnchangedPassword.left(3) + "new" + StaffUser::kUnchangedPassword.left(5)),
              "new");
    EXPECT_EQ(TypedPassword("new"), "new");
}

TEST(StaffUserRules, OrderScopeLabelsAndTypedText)
{
    EXPECT_EQ(OrderScopeLabel(OrderScope::All), "전체");
    EXPECT_EQ(OrderScopeLabel(OrderScope::Own), "개인");
    // A value outside the named scopes gets the label 업소. The reverse lookup below falls back in
    // the same way: unknown text becomes OrderScope::Business.
    EXPECT_EQ(OrderScopeLabel(static_cast<OrderScope>(5)), "업소");
    EXPECT_EQ(OrderScopeOf("개인"), OrderScope::Own);
    EXPECT_EQ(OrderScopeOf("아무거나"), OrderScope::Business);
}

// Drives the staff view and the property grid pane of the office frame. The helpers fetch the grid
// and the list anew on each call, so no test depends on a widget kept by the fixture.
class StaffScreens : public OfficeTest
{
protected:
    // Opens the details pane along with the view, because the tests read and fill the user's form
    // in that pane's grid. A test about a closed pane has to close it again first.
    CViewUser& Show()
    {
        CViewUser& view = Frame().ShowView<CViewUser>();
        Frame().Panes().Open(Pane::Details);
        return view;
    }
    ReportList& List(CViewUser& view) { return Child<ReportList>(view); }
    PropertyGrid& Grid() { return Frame().PropertyGridPane().m_wndGrid; }
    // Waits for the button to become enabled before clicking, as its state may follow a grid
    // change with a delay. ASSERT_TRUE needs a void function and leaves only this helper, so the
    // calling test continues after a timeout.
    void Press(const QString& button)
    {
        CPanePropertyGrid& pane = Frame().PropertyGridPane();
        ASSERT_TRUE(WaitUntil([&] { return ButtonIn(pane, button).isEnabled(); })) << button.toStdString();
        Click(pane, button);
    }
    // Counts the whole table without a filter on company or retirement, so a row stored by mistake
    // shows up whatever its values are.
    int UserCount() { return Number("SELECT count(*) FROM tbUser"); }
};

TEST_F(StaffScreens, ListsTheCompanysStaffWithTheirRightsAndTheRetiredOnRequest)
{
    CViewUser& view = Show();
    Inspect(Frame().Window(), "staff-users");
    ReportList& list = List(view);
    // Column 3 holds the login id. The retired user is absent here and appears as a fifth row only
    // after ShowRetired, which also moves the status text from 4 to 5.
    EXPECT_THAT(ColumnTexts(list, 3), ElementsAre("manager", "operator", "trainee", "branch"));
    EXPECT_EQ(Frame().StatusText(StatusPane::RowCount), "총건수: 4");

    const auto manager = RowTexts(list, 0);
    EXPECT_EQ(manager[1], "[본사]");
    EXPECT_EQ(manager[7], "(음)");
    EXPECT_EQ(manager[14], "접수자");
    EXPECT_EQ(manager[18], "예"); // 회사정산
    EXPECT_EQ(manager[28], "예"); // 수신목록
    EXPECT_EQ(manager[30], "전체");
    EXPECT_EQ(manager[46], "예"); // SMS 건수
    // The trainee has other rights than the manager, which shows that the 예 and 아니오 texts follow
    // each user's own data: column 18 is 예 for the manager and 아니오 here.
    const auto trainee = RowTexts(list, 2);
    EXPECT_EQ(trainee[15], "예"); // 접수화면
    EXPECT_EQ(trainee[18], "아니오");
    EXPECT_EQ(trainee[36], "아니오");
    EXPECT_EQ(RowTexts(list, 3)[1], "효자점");

    // The empty form waits in the grid.
    EXPECT_EQ(Grid().Text(I::Branch), "[본사]");
    EXPECT_EQ(Grid().Text(I::Kind), "접수자");
    EXPECT_EQ(Grid().Text(I::OrderScope), "전체");
    EXPECT_EQ(Grid().Text(I::CompanySettle), "아니오");

    ASSERT_TRUE(Frame().Router().Run(StaffTab::ShowRetired));
    EXPECT_THAT(ColumnTexts(list, 3), ElementsAre("manager", "operator", "trainee", "branch", "retired"));
    EXPECT_EQ(Frame().StatusText(StatusPane::RowCount), "총건수: 5");
}

TEST_F(StaffScreens, ANewStaffUserSignsInWithExactlyTheGrantedRights)
{
    CViewUser& view = Show();
    ClickRow(List(view), 0); // 신규 must give the empty form, whoever was on display
    Press("신규");
    // Serial number 0 marks a user who has not been stored yet.
    EXPECT_EQ(Grid().Text(I::SerialNo), "0");
    EXPECT_EQ(Grid().Text(I::Name), "");

    Grid().SetText(I::Branch, "아중점");
    Grid().SetText(I::Name, "한신입");
    Grid().SetText(I::LoginId, "newbie");
    Grid().SetText(I::Password, Sample::Password());
    Grid().SetText(I::AppPassword, "app-secret");
    Grid().SetText(I::Birthday, "1970-01-01");
    Grid().SetText(I::Solar, "예");
    Grid().SetText(I::Kind, "영업자");
    Grid().SetText(I::OrderScope, "개인");
    for (int right : {I::Reception, I::CallTake, I::CallEdit, I::Excel, I::RiderCharge, I::FareDelete})
        Grid().SetText(right, "예");
    // Phone rights and report tabs are each stored as one number with a bit per index. Indexes 0
    // and 2 give 1 + 4 = 5, and report tab 7 alone gives 128. Both sums are checked at the end of
    // this test through m_Perm.
    Grid().SetText(I::PhoneRights[0], "예");
    Grid().SetText(I::PhoneRights[2], "예");
    Grid().SetText(I::ReportTabs[7], "예");
    Press("저장");
    EXPECT_THAT(TakeBoxes(), ElementsAre("저장 되었습니다."));

    const int row = RowOf(List(view), 3, "newbie");
    ASSERT_GE(row, 0);
    EXPECT_EQ(RowTexts(List(view), row)[7], "(양)1970-01-01");
    // Row 0 was selected before 신규 was pressed, so after the save the grid goes back to that user
    // and not to the new one.
    EXPECT_EQ(Grid().Text(I::LoginId), "manager") << "the selected row is on display again";
    // Both comparisons must hold for the query to yield "1": neither password column may contain
    // the text that was typed.
    EXPECT_EQ(Text("SELECT PasswordHash <> ? AND AppPasswordHash <> 'app-secret' FROM tbUser WHERE UserID = 'newbie'",
                   Sample::Password()),
              "1");

    SignIn("newbie");
    const SignedInUser& user = theApp;
    // Every listed right is read after the sign-in, and the names of those held are compared as a
    // complete list in table order. A right granted by mistake therefore fails the test just as a
    // missing one does.
    const std::vector<std::pair<const char*, bool>> rights = {
        {"MayManageRiders", user.MayManageRiders()},
        {"MayManageCustomers", user.MayManageCustomers()},
        {"MayViewCompanySettlement", user.MayViewCompanySettlement()},
        {"MayViewRiderSettlement", user.MayViewRiderSettlement()},
        {"MayViewSharedSettlement", user.MayViewSharedSettlement()},
        {"MayTakeCalls", user.MayTakeCalls()},
        {"MaySendSms", user.MaySendSms()},
        {"MayShowStatusBar", user.MayShowStatusBar()},
        {"MayOpenRidersPane", user.MayOpenRidersPane()},
        {"MayExportExcel", user.MayExportExcel()},
        {"MayEditCalls", user.MayEditCalls()},
        {"MayViewCallList", user.MayViewCallList()},
        {"MayRegisterBasePoints", user.MayRegisterBasePoints()},
        {"MayChargeRiders", user.MayChargeRiders()},
        {"MaySetRiderGrade", user.MaySetRiderGrade()},
        {"MayViewFinishedOrders", user.MayViewFinishedOrders()},
        {"MayForceDispatch", user.MayForceDispatch()},
        {"MayEditPoints", user.MayEditPoints()},
        {"MayViewBoard", user.MayViewBoard()},
        {"MayDeleteFares", user.MayDeleteFares()},
        {"IsSalesStaff", user.IsSalesStaff()},
        {"IsCompanyAdmin", user.IsCompanyAdmin()},
    };
    std::vector<QString> granted;
    for (const auto& [name, holds] : rights)
        if (holds)
            granted.emplace_back(name);
    EXPECT_THAT(granted, ElementsAre("MayTakeCalls", "MayExportExcel", "MayEditCalls", "MayChargeRiders",
                                     "MayViewBoard", "MayDeleteFares", "IsSalesStaff"));
    EXPECT_EQ(user.m_nUserKind, UserClass::Staff);
    EXPECT_EQ(user.CallBranchId(), 2);
    EXPECT_EQ(user.OrderViewScope(), 1);
    EXPECT_EQ(user.m_Perm[3], 5);
    EXPECT_EQ(user.m_Perm[4], 128);
}

TEST_F(StaffScreens, AnEditKeepsStoredPasswordsWhichItNeverShows)
{
    CViewUser& view = Show();
    // Joining both hashes into one text lets a single comparison after the save cover the login
    // password and the app password.
    const QString before = Text("SELECT PasswordHash || AppPasswordHash FROM tbUser WHERE UserID = 'operator'");
    ClickRow(List(view), RowOf(List(view), 3, "operator"));
    EXPECT_EQ(Grid().Text(I::Name), "이접수");
    // The grid shows the placeholder for both passwords. Saving it untouched must leave the stored
    // hashes as they were, which the comparison with the earlier value proves.
    for (int id : {I::Password, I::AppPassword}) {
        EXPECT_EQ(Grid().Text(id), StaffUser::kUnchangedPassword);
        EXPECT_FALSE(Grid().Text(id).contains(Sample::Password()));
    }
    EXPECT_TRUE(Grid().Text(I::LeaveDate).isEmpty());

    Grid().SetText(I::Name, "이접수2");
    Grid().SetText(I::Retired, "예");
    Press("저장");
    EXPECT_THAT(TakeBoxes(), ElementsAre("저장 되었습니다."));
    // The expected text is the new name 이접수2 followed by the Retired value 1.
    EXPECT_EQ(Text("SELECT UserName || Retired FROM tbUser WHERE UserID = 'operator'"), "이접수21");
    EXPECT_EQ(Text("SELECT PasswordHash || AppPasswordHash FROM tbUser WHERE UserID = 'operator'"), before);
    EXPECT_EQ(RowOf(List(view), 3, "operator"), -1) << "who has left is no longer listed";
}

TEST_F(StaffScreens, RefusalsStoreNothingAndKeepWhatWasTyped)
{
    Show();
    const int users = UserCount();
    // The first two ids break the rules for the id itself. "operator" satisfies them and is
    // refused because a stored user already has it.
    const struct
    {
        QString id;
        QString box;
    } cases[] = {
        {"ab", "사용자 아이디는 3글자 이상 입력해 주세요."},
        {"$abc", "첫글자에 [$]기호는 사용할수 없습니다."},
        {"operator", "사용중인 아이디 입니다. 다른 아이디를 사용해 주세요."},
    };
    for (const auto& [id, box] : cases) {
        // Starts each case from an empty form, so nothing left by the refused entry before it can
        // influence the result.
        Press("신규");
        Grid().SetText(I::LoginId, id);
        Grid().SetText(I::Name, "홍길동");
        Grid().SetText(I::Password, "secret");
        Grid().SetText(I::AppPassword, "secret");
        Press("저장");
        // Whole boxes are taken because title and icon matter here too. ElementsAre with one
        // matcher also demands that a refusal raises exactly one box.
        EXPECT_THAT(TakeWholeBoxes(), ElementsAre(testing::AllOf(testing::Field(&Box::text, box),
                                                                 testing::Field(&Box::title, "직원 등록 오류"),
                                                                 testing::Field(&Box::icon, Box::Icon::Error))))
            << id.toStdString();
        EXPECT_EQ(UserCount(), users);
        EXPECT_EQ(Grid().Text(I::Name), "홍길동");
    }
}

TEST_F(StaffScreens, TextsThatCannotBeStoredAreRefusedOnTheirLine)
{
    Show();
    const int users = UserCount();
    // Two texts hold characters that cannot be stored: a NUL in the middle of a name and the lone
    // surrogate 0xDC00. The other two exceed their limit by one, 21 characters against 20 and 1001
    // against 1000. The NUL is added as a QChar because a plain literal would end at it.
    const struct
    {
        int line;
        QString caption;
        QString text;
        QString box;
    } cases[] = {
        {I::Name, "이름", QString("홍") + QChar(0) + "동", "이름에 사용할 수 없는 글자가 있습니다."},
        {I::Address, "주소1", QString("전주 ") + QChar(0xDC00), "주소1에 사용할 수 없는 글자가 있습니다."},
        {I::LoginId, "아이디", QString(21, 'a'), "아이디는 최대 20자까지 입력할 수 있습니다."},
        {I::Memo, "메모", QString(1001, u'메'), "메모는 최대 1000자까지 입력할 수 있습니다."},
    };
    for (const auto& [line, caption, text, box] : cases) {
        Press("신규");
        Grid().SetText(I::LoginId, "newstaff");
        Grid().SetText(I::Name, "홍길동");
        Grid().SetText(I::Password, "secret");
        // Written after the valid values, so it replaces one of them where the tested line is the
        // name or the login id, and the other lines stay acceptable.
        Grid().SetText(line, text);
        Press("저장");
        EXPECT_THAT(TakeBoxes(), ElementsAre(box));
        EXPECT_EQ(Grid().Text(line), text) << "kept";
        // The grid's tree widget must have the refused line as its current item. The pointer is
        // asserted first because the next check dereferences it.
        const QTreeWidgetItem* current = Child<QTreeWidget>(Grid()).currentItem();
        ASSERT_TRUE(current);
        EXPECT_EQ(current->text(0), caption) << "the operator is put on that line";
        EXPECT_EQ(UserCount(), users);
    }
}

TEST_F(StaffScreens, CompanySettlementWithoutATabIsTurnedOff)
{
    CViewUser& view = Show();
    ClickRow(List(view), RowOf(List(view), 3, "manager"));
    // The manager begins with 회사정산 turned on, as column 18 shows in the list test. Clearing each
    // report tab leaves that right nothing to open, so the save succeeds with the ordinary 알림 box
    // and stores both values as 0.
    for (int tab : I::ReportTabs)
        Grid().SetText(tab, "아니오");
    Press("저장");
    EXPECT_THAT(TakeWholeBoxes(),
                ElementsAre(testing::Field(&Box::title, "알림"), testing::Field(&Box::text, "저장 되었습니다.")));
    EXPECT_EQ(Text("SELECT MayCompanySettle || '/' || ReportTabs FROM tbUser WHERE UserID = 'manager'"), "0/0");
}

TEST_F(StaffScreens, AFailedLoadLeavesNothingToSave)
{
    CViewUser& view = Show();
    ClickRow(List(view), RowOf(List(view), 3, "manager"));
    // Broken only after the manager has loaded, so that the next click fails while an earlier user
    // is still on display. The grid keeps the manager although the trainee was clicked, and 저장
    // must then be disabled, or those values could be saved under a failed selection.
    BreakProcedure("bp_UserByID3");
    ClickRow(List(view), RowOf(List(view), 3, "trainee"));
    EXPECT_THAT(TakeBoxes(), testing::Not(IsEmpty()));
    EXPECT_EQ(Grid().Text(I::LoginId), "manager");
    Frame().Router().Refresh();
    // Lets pending events run before the button state is read.
    QApplication::processEvents();
    EXPECT_FALSE(ButtonIn(Frame().PropertyGridPane(), "저장").isEnabled());
}

TEST_F(StaffScreens, DeletingAsksByNameAndRefreshesOnlyOnSuccess)
{
    CViewUser& view = Show();
    // No row is selected yet, so the command runs but only asks for a selection.
    ASSERT_TRUE(Frame().Router().Run(StaffTab::DeleteUser));
    EXPECT_THAT(TakeBoxes(), ElementsAre("접수자를 선택하세요!!"));

    ClickRow(List(view), RowOf(List(view), 3, "trainee"));
    // The refusal covers just the next question. The second run below has no prepared answer, and
    // there the question is accepted and the deletion goes through.
    AnswerNextQuestion(false);
    Frame().Router().Run(StaffTab::DeleteUser);
    EXPECT_THAT(TakeBoxes(), ElementsAre("박수습 접수자를 삭제하시겠습니까?"));
    EXPECT_EQ(Number("SELECT count(*) FROM tbUser WHERE UserID = 'trainee'"), 1);

    Frame().Router().Run(StaffTab::DeleteUser);
    EXPECT_THAT(TakeBoxes(), ElementsAre("박수습 접수자를 삭제하시겠습니까?", "삭제 되었습니다."));
    EXPECT_EQ(RowOf(List(view), 3, "trainee"), -1);
    EXPECT_EQ(Number("SELECT count(*) FROM tbUser WHERE UserID = 'trainee'"), 0);
}

TEST_F(StaffScreens, TheProcedureRefusesWhatTheScreenCannotSend)
{
    odbc::Connection program = Connect();
    // Builds a call with 48 arguments, of which five are bound: company, serial number, login id,
    // password and, at position 31, the branch. The loop fills the rest from position 6 on with
    // empty texts up to 18 and at 47, and with zeros elsewhere. The bound values must follow the
    // order of the question marks, which is why the branch comes last in Run.
    const auto save = [&](int company, int serialNo, const QString& id, int branch, const QString& password) {
        QString call = "SELECT bp_UpdateEmployee5(?, ?, 'x', ?, ?";
        for (int i = 6; i <= 48; ++i)
            call += i == 31 ? ", ?" : i == 47 ? ", ''" : i <= 18 ? ", ''" : ", 0";
        return program.Run(call + ")", company, serialNo, id, password, branch);
    };
    // A result of 0 means stored and 1 means the id is taken. The other refusals make the call
    // itself fail, so they are tested on the result of Run and not on a returned value.
    EXPECT_EQ(save(1, 0, "someone", 0, "secret").Value<int>(), 0);
    const int someone = Number("SELECT UserNo FROM tbUser WHERE UserID = 'someone'");
    EXPECT_EQ(save(1, someone, "admin", 0, "").Value<int>(), 1) << "a taken id";
    EXPECT_FALSE(save(2, someone, "someone", 0, "")) << "another company's staff user";
    EXPECT_FALSE(save(1, 1, "admin", 0, "")) << "the administrator";
    EXPECT_FALSE(save(1, someone, "someone", 99, "")) << "a branch of no one";
    EXPECT_FALSE(save(1, 0, "nobody", 0, "")) << "a new user without a password";
    EXPECT_EQ(program.Run("SELECT bp_UserDel(1)").Value<int>(), 0) << "no administrator is deleted here";
}

TEST_F(StaffScreens, ExportsTheListWithPhonesAsTextAndTheSerialAsANumber)
{
    CViewUser& view = Show();
    // Has to be arranged before the command runs, because the export is subject to a password
    // check.
    PassNextPasswordCheck();
    ASSERT_TRUE(Frame().Router().Run(ViewCommand::ExportExcel));
    const auto rows = TakeExportedRows();
    // Five rows are the heading and the four listed users. In the row checked next, text cells
    // appear as @'...' and empty ones as a bare @, while the serial number 11 carries no mark.
    // Phone numbers thus keep their leading zero.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_THAT(rows[1].toStdString(),
                testing::StartsWith("11|@'[본사]'|@'김실장'|@'manager'|@|@'010-5550-0011'|@|@'(음)'|"));
    // The log counts the users in the list, without the heading row.
    EXPECT_EQ(Number("SELECT RowCount FROM tbLogExcell WHERE Title = '직원관리'"), List(view).RowCount());
}

TEST_F(StaffScreens, TheColumnLayoutIsKeptAndReset)
{
    {
        CViewUser& view = Show();
        List(view).SetColumnVisible(6, false);
        ASSERT_TRUE(Frame().Router().Run(ViewCommand::SaveLayout));
        EXPECT_THAT(TakeBoxes(), ElementsAre("현재 설정한 항목을 저장하시겠습니까?", "저장 되었습니다."));
    }
    // Signing in again makes the next view take its columns from the saved layout. The first
    // view's reference ends with the block above, so it cannot be used past this point.
    SignIn(Sample::kAdmin);
    CViewUser& view = Show();
    EXPECT_THAT(List(view).DisplayedColumns(), testing::Not(testing::Contains(6)));
    ASSERT_TRUE(Frame().Router().Run(ViewCommand::ResetLayout));
    EXPECT_THAT(TakeBoxes(), ElementsAre("현재 설정되어있는 항목을 초기화하시겠습니까?"));
    // Resetting brings back all 47 columns, the hidden column 6 among them, and must leave the
    // four loaded rows in the list.
    EXPECT_EQ(List(view).DisplayedColumns().size(), 47u);
    EXPECT_EQ(List(view).RowCount(), 4);
}

TEST_F(StaffScreens, TheDetailCommandOpensThePaneOnTheSelectedUserAndClosesIt)
{
    CViewUser& view = Show();
    DockingPanes& panes = Frame().Panes();
    // Show opened the pane, and the command's disabled state is wanted with the pane closed and no
    // row selected.
    panes.Close(Pane::Details);
    EXPECT_FALSE(Frame().Router().IsEnabled(StaffTab::ShowDetail)) << "nothing to show without a selected row";

    List(view).SelectRow(RowOf(List(view), 3, "branch"));
    Frame().Router().Run(StaffTab::ShowDetail);
    EXPECT_TRUE(panes.IsOpen(Pane::Details));
    EXPECT_EQ(Grid().Text(I::LoginId), "branch");
    EXPECT_EQ(Grid().Text(I::Branch), "효자점");
    // The same command closes the pane when it is already open, so this second run undoes the
    // first.
    Frame().Router().Run(StaffTab::ShowDetail);
    EXPECT_FALSE(panes.IsOpen(Pane::Details));

    DoubleClickRow(List(view), RowOf(List(view), 3, "trainee"), 2);
    EXPECT_TRUE(panes.IsOpen(Pane::Details));
    EXPECT_EQ(Grid().Text(I::LoginId), "trainee");
}

/// The staff screen in the real main window, whose frame takes a postal code's pick.
class StaffInTheFrame : public DatabaseTest
{
protected:
    // Follows the program's start in order: connect, load the user's data, open the desk, then
    // show the frame. Each ASSERT stops the setup at the first step that fails, and googletest
    // then skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(m_app.ConnectDB());
        m_app.m_strUserID = Sample::kAdmin;
        ASSERT_TRUE(m_app.LoadUserInfo(SignInDesk(Sample::kAdmin)));
        ASSERT_TRUE(m_app.OpenDesk());
        ShowActive(Frame());
    }

    CMainFrame& Frame() { return *m_app.MainFrame(); }

    CDriverApp m_app;
};

TEST_F(StaffInTheFrame, TheDistrictLineLooksUpAPostalCodeForTheAddressLines)
{
    Frame().ShowView(ViewId::Staff);
    Frame().Panes().Open(Pane::Details);
    auto& view = dynamic_cast<CViewUser&>(*Frame().ActiveView());
    ReportList& list = Child<ReportList>(view);
    ClickRow(list, RowOf(list, 3, "trainee"));
    CPanePropertyGrid& pane = Frame().PropertyGridPane();
    PropertyGrid& grid = pane.m_wndGrid;
    ASSERT_EQ(grid.Text(I::LoginId), "trainee");

    grid.Select(I::Dong);
    // Selecting the line gives its editor the keyboard focus, so the focused widget is the one to
    // type into. The tool button clicked next opens the lookup for that text.
    Retype(*QApplication::focusWidget(), "효자");
    grid.findChild<QToolButton*>()->click();
    auto* lookup = grid.findChild<PostLookupPopup*>();
    ASSERT_TRUE(lookup && lookup->isVisible());
    EXPECT_EQ(lookup->RowCount(), 2);
    // Sends keys, unlike the button helper of the same name in StaffScreens, which this fixture
    // does not inherit.
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);

    EXPECT_FALSE(lookup->isVisible());
    EXPECT_EQ(grid.Text(I::PostCode), "55002");
    EXPECT_EQ(grid.Text(I::Address), "전북 전주시 완산구 효자동2가");
    EXPECT_EQ(grid.Text(I::Dong), "효자") << "the line keeps what was typed";
    EXPECT_EQ(grid.Text(I::LoginId), "trainee") << "Enter picked and did not walk the grid";

    ASSERT_TRUE(WaitUntil([&] { return ButtonIn(pane, "저장").isEnabled(); }));
    Click(pane, "저장");
    EXPECT_THAT(TakeBoxes(), ElementsAre("저장 되었습니다."));
    // Reads the three columns as one text, which shows that the picked code and address were
    // stored together with the typed district.
    EXPECT_EQ(Text("SELECT concat_ws('|', Dong, PostCode, Address) FROM tbUser WHERE UserID = 'trainee'"),
              "효자|55002|전북 전주시 완산구 효자동2가");
}
