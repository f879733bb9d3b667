/*
 * Opens the company list and the dialogs that register, edit and re-password a company, fills them
 * by label and caption as an operator would, and checks the result three ways: the message boxes,
 * the fields still on screen and the rows in the database. A test changes rows with Sql, signs in
 * where it needs another desk than company 1's, opens the dialog, acts, and takes the boxes. The
 * rows have to be prepared before the dialog that shows them is opened. Whole-row snapshots, taken
 * after that preparation, show that an untouched or refused save changed nothing.
 */
#include "companies/company/DlgChangePassword.h"
#include "companies/company/DlgCompany.h"
#include "companies/company/FormCompany.h"
#include "controls/workspace/CommonCommands.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"
#include "support/Workbooks.h"

#include <QTreeView>

namespace {

// The values are column positions handed to ColumnTexts, RowOf and RevealCell, so Id is 1 and Name
// is 3. They must keep the order of the list's columns, or the checks read another column.
enum CompanyColumn { Tick, Id, Kind, Name };

// Fixture for the company screens. Its helpers find widgets by what the operator reads, a label or
// a caption, so the tests depend on those texts and not on member names.
class CompanyScreens : public OfficeTest
{
protected:
    /// The field that the dialog's layout puts beside that label.
    template <class Field = TextField>
    static Field& FieldOf(QWidget& window, const QString& label)
    {
        // findChildren matches by type at any depth, so the template argument is part of the
        // search: an IntField or a ChoiceField has to be asked for as such. The first field with
        // the label wins.
        for (Field* field : window.findChildren<Field*>())
            if (FieldLabel(*field) == label)
                return *field;
        // The helper returns a reference, so it has nothing to give back for an unknown label; the
        // exception ends the test and names the label.
        throw std::runtime_error("No field " + label.toStdString());
    }

    // The row as one text takes in every column, also those that no field shows, so comparing it
    // before and after a save finds any change.
    QString Row(int company) { return Text("SELECT c::text FROM tbCompany c WHERE CoID = ?", company); }

    /// As the operator picks an item.
    static void Pick(ChoiceField& list, int index)
    {
        // findData and findText return -1 for a missing item. The assertion leaves only this
        // helper; the calling test is marked failed and runs on.
        ASSERT_GE(index, 0);
        // Qt emits activated only for a choice made by the user, so setting the index alone would
        // not run a slot connected to it. Hence the explicit emit.
        list.setCurrentIndex(index);
        emit list.activated(index);
    }

    /// The password's 변경, beside the code's, which reads 변경 too once the code is checked.
    static void ChangePassword(QWidget& window)
    {
        // click() returns after the connected slots have run, so whatever is to answer the dialog
        // it opens must be set with OnNextDialog beforehand.
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == "변경" && button->isEnabled() && button->isVisible())
                return button->click();
        ADD_FAILURE() << "No 변경 for the password";
    }
};

} // namespace

TEST_F(CompanyScreens, ACentreSeesItsSubtreeUnfoldedInTheIdColumnAndSearchesByName)
{
    SignIn("admin3");
    CFormCompany& view = Frame().ShowView<CFormCompany>();
    Inspect(Frame().Window(), "companies");
    ASSERT_EQ(view.Tabs().count(), 2);
    EXPECT_EQ(view.Tabs().tabText(1), "센터설정");
    EXPECT_TRUE(view.Tabs().isTabEnabled(1));

    // Rows are counted parents first: 전주콜센타 is row 0 and 송천지사, three levels deeper, is row 3 under
    // 덕진지부 in row 2. The checks by row number below rest on this order.
    ReportList& list = view.CompanyList().List();
    EXPECT_THAT(ColumnTexts(list, Name), ElementsAre("전주콜센타", "온고을대리", "덕진지부", "송천지사", "모악대리"));
    EXPECT_THAT(ColumnTexts(list, Kind), ElementsAre("콜센타", "본부", "지부", "지사", "본부"));
    EXPECT_GT(list.RevealCell(3, Id).left(), list.RevealCell(2, Id).left())
        << "a child stands indented under its parent";
    // Rows of depth 3 and depth 0 start their names at the same edge, so only the ID column
    // carries the indentation.
    EXPECT_EQ(list.RevealCell(3, Name).left(), list.RevealCell(0, Name).left());

    Type(view.CompanyList().NameBox(), "지");
    Press(Qt::Key_Return);
    EXPECT_THAT(ColumnTexts(list, Name), ElementsAre("덕진지부", "송천지사"));
    // Both companies matching 지 are still shown as parent and child, although the rows above them
    // are filtered out.
    EXPECT_GT(list.RevealCell(1, Id).left(), list.RevealCell(0, Id).left());

    // Another desk's registration reaches the list, which searches with the box's text again.
    Sql("UPDATE tbCompany SET CoName = '덕진지사2' WHERE CoID = 7");
    // Company 7 matches 지 only through its new name, and comes last because the subtree of company
    // 4 stands before it.
    view.Reload();
    EXPECT_THAT(ColumnTexts(list, Name), ElementsAre("덕진지부", "송천지사", "덕진지사2"));

    // The export holds the whole tree, folded or not, and its log counts the rows.
    static_cast<QTreeView&>(list.View()).collapseAll();
    // Has to be set before the command, which meets the password check while it runs.
    PassNextPasswordCheck();
    ASSERT_TRUE(Frame().Router().Run(ViewCommand::ExportExcel));
    // The search still holds three companies. The export has one row more than that, while the log
    // below counts the companies alone.
    EXPECT_EQ(TakeExportedRows().size(), 4u);
    EXPECT_EQ(Number("SELECT RowCount FROM tbLogExcell WHERE Title = '회사정보'"), 3);
}

TEST_F(CompanyScreens, RegistersABranchAndKeepsEverythingTypedWhenTheDatabaseRefuses)
{
    SignIn("admin3");
    CFormCompany& view = Frame().ShowView<CFormCompany>();
    // Company 6 gets the mobile that the second registration repeats without hyphens. The first
    // registration leaves the mobile empty, which never counts as a duplicate.
    Sql("UPDATE tbCompany SET CoHp = '010-5550-7777' WHERE CoID = 6");
    // The kind is picked before the parent, since the parents on offer depend on the kind.
    const auto fill = [&](CDlgCompany& dialog, const QString& login, const QString& mobile) {
        ChoiceField& kind = FieldOf<ChoiceField>(dialog, "대리점구분");
        EXPECT_EQ(kind.itemText(0), "본사") << "the kinds below a 콜센타";
        // 6 is the item's data, the OrgLevel of a 지사, and not its place in the list, which starts
        // at the first kind below the signed-in company's own.
        Pick(kind, kind.findData(6));
        ChoiceField& parent = FieldOf<ChoiceField>(dialog, "상위회사");
        Pick(parent, parent.findText("덕진지부"));
        Type(FieldOf(dialog, "회사명"), "새지사");
        Type(FieldOf(dialog, "로그인ID"), login);
        Type(FieldOf(dialog, "비밀번호"), "첫비번1");
        Type(FieldOf(dialog, "휴대폰번호"), mobile);
    };

    // Set before the command runs, because the dialog is worked from inside that call. TakeBoxes
    // empties what it returns, so each check sees only the boxes since the one before.
    OnNextDialog<CDlgCompany>([&](CDlgCompany& dialog) {
        Inspect(dialog, "company-register");
        fill(dialog, "newbranch", "");
        // Everything else is filled in, so the missing code check is the one thing that can stop
        // this press.
        Click(dialog, "회사등록");
        EXPECT_THAT(TakeBoxes(), ElementsAre("회사코드 중복 검사를 하세요!"));
        Click(dialog, "중복");
        EXPECT_THAT(TakeBoxes(), ElementsAre("사용 가능한 회사코드입니다."));
        EXPECT_EQ(ButtonIn(dialog, "변경").text(), "변경");
        Click(dialog, "회사등록");
        EXPECT_THAT(TakeBoxes(), ElementsAre("회사가 등록되었습니다."));
    });
    ASSERT_TRUE(Frame().Router().Run(kRegisterCompany));
    EXPECT_EQ(RowOf(view.CompanyList().List(), Name, "새지사"), 4) << "under 덕진지부, after 송천지사";
    EXPECT_EQ(Number("SELECT ParentID FROM tbCompany WHERE CoName = '새지사'"), 5);
    EXPECT_EQ(ColumnTexts(view.CompanyList().List(), Id).at(4),
              Text("SELECT concat_ws('-', RoomID, CenterID, CoInGroup) FROM tbCompany WHERE CoName = '새지사'"))
        << "its ID formatted as soon as the dialog closes";

    // A mobile that another company has: refused, with the dialog open and everything still typed.
    CDlgCompany dialog(0, CDlgCompany::Mode::Register);
    ShowActive(dialog);
    fill(dialog, "another", "01055507777");
    // Without the check the press below would stop at the unchecked code and never reach the
    // server's answer about the mobile.
    Click(dialog, "중복");
    Click(dialog, "회사등록");
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("사용 가능한 회사코드입니다.", "중복된 핸드폰 번호가 있습니다. 확인 후 변경하세요"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(FieldOf(dialog, "회사명").Value(), "새지사");
    EXPECT_EQ(FieldOf(dialog, "로그인ID").Value(), "another");
    EXPECT_EQ(FieldOf<ChoiceField>(dialog, "상위회사").currentText(), "덕진지부");
}

TEST_F(CompanyScreens, ARefusedOrFailedRegistrationKeepsTheDialogOpenWithWhatWasTyped)
{
    SignIn("admin3");
    CDlgCompany dialog(0, CDlgCompany::Mode::Register);
    ShowActive(dialog);
    Retype(FieldOf<IntField>(dialog, "회사코드"), "4");
    Click(dialog, "중복");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록된 회사코드가 있습니다."));
    EXPECT_EQ(ButtonIn(dialog, "중복").text(), "중복") << "the code stays unchecked";
    // Code 0 asks for the next free code, so it passes the check where the typed 4, an existing
    // company, did not.
    Retype(FieldOf<IntField>(dialog, "회사코드"), "0");
    Click(dialog, "중복");
    EXPECT_THAT(TakeBoxes(), ElementsAre("사용 가능한 회사코드입니다."));

    ChoiceField& kind = FieldOf<ChoiceField>(dialog, "대리점구분");
    Pick(kind, kind.findData(6));
    ChoiceField& parent = FieldOf<ChoiceField>(dialog, "상위회사");
    Pick(parent, parent.findText("덕진지부"));
    Type(FieldOf(dialog, "회사명"), "새지사");
    Type(FieldOf(dialog, "로그인ID"), "admin4");
    Type(FieldOf(dialog, "비밀번호"), "첫비번1");
    Type(FieldOf(dialog, "휴대폰번호"), "010-5551-2222");
    // Leaves out the login ID, because a duplicate login empties that field while a failed call
    // keeps it; each step checks it separately. The count shows that no half-made company was left
    // behind.
    const auto kept = [&] {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(FieldOf(dialog, "회사명").Value(), "새지사");
        EXPECT_EQ(FieldOf(dialog, "비밀번호").Value(), "첫비번1");
        EXPECT_EQ(FieldOf(dialog, "휴대폰번호").Value(), "010-5551-2222");
        EXPECT_EQ(parent.currentText(), "덕진지부");
        EXPECT_EQ(Number("SELECT count(*) FROM tbCompany WHERE CoName = '새지사'"), 0);
    };

    // A login that a user has: emptied for another, the rest kept.
    Click(dialog, "회사등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("중복된 로그인ID가 있습니다 로그인ID를 변경하세요"));
    EXPECT_EQ(FieldOf(dialog, "로그인ID").Value(), "");
    kept();

    // A call that fails: the runner tells why, and nothing typed is lost.
    Sql("ALTER TABLE tbCompany ADD CONSTRAINT refuses_the_name CHECK (CoName <> '새지사')");
    // The refusal emptied the login, so a free one is typed, leaving the constraint on the name as
    // the reason to fail. The code needs no second check.
    Type(FieldOf(dialog, "로그인ID"), "newbranch");
    Click(dialog, "회사등록");
    // The wording comes from the failure itself, so it is not fixed here: there must be exactly
    // one box, neither the success text nor the general refusal. The size is asserted because
    // boxes[0] is read next.
    const std::vector<QString> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0], "회사가 등록되었습니다.");
    EXPECT_NE(boxes[0], "회사 등록 실패.");
    EXPECT_EQ(FieldOf(dialog, "로그인ID").Value(), "newbranch");
    kept();
}

TEST_F(CompanyScreens, ALineThatAnotherCompanyHoldsIsRefusedWithItsNumberAndTheRecordStaysAsTyped)
{
    // Company 1's administrator edits every number of a record, the CTI number among them.
    const QString company4 = Row(4);
    // With no SignIn the desk is that of company 1, for which the CTI field is open; admin3 would
    // find it read-only.
    CDlgCompany record(4, CDlgCompany::Mode::Existing);
    ShowActive(record);
    TextField& line = FieldOf(record, "CTI 번호");
    Retype(line, "7");
    Retype(FieldOf(record, "회사명"), "새이름");
    Click(record, "저장하기");
    EXPECT_THAT(TakeBoxes(), ElementsAre("CTI 번호 7은(는) 다른 회사가 사용하고 있습니다."));
    EXPECT_TRUE(record.isVisible());
    EXPECT_EQ(line.Value(), "7");
    EXPECT_EQ(FieldOf(record, "회사명").Value(), "새이름");
    EXPECT_EQ(Row(4), company4) << "nothing written";

    // The same dialog saves once the line is free, and the name typed before the refusal goes with
    // it.
    Retype(line, "44");
    Click(record, "저장하기");
    EXPECT_THAT(TakeBoxes(), ElementsAre("회사가 등록되었습니다."));
    EXPECT_EQ(Text("SELECT CoName || ' ' || CtiNumber FROM tbCompany WHERE CoID = 4"), "새이름 44");
}

TEST_F(CompanyScreens, ARecordSavedUntouchedKeepsWhatTheListsDoNotOffer)
{
    // Saved by a company of level 1, which edits them all: a dividend of another company than the top one, a bank
    // and a remittance code that came after the desk read its lists, none of them offered.
    Sql("INSERT INTO tbBank VALUES (990, '새은행')");
    Sql("INSERT INTO tbPeriod VALUES (9, '격주')");
    Sql("INSERT INTO tbDividend (CoID, Region, Shares, Units) VALUES (3, '군산', '{1,2,3,4,5,6,7,8,9,10,11}', "
        "'{0,0,0,0,0,0,0,0,0,0,0}')");
    Sql("UPDATE tbCompany SET DividendID = (SELECT max(DividendID) FROM tbDividend), CoBankCode = 990, PeriodCode = 9, "
        "AccountEditable = 1, PeriodEditable = 1 WHERE CoID = 5");
    // Taken after the three codes are set, so only the save below can make a difference.
    const QString company5 = Row(5);
    {
        CDlgCompany editable(5, CDlgCompany::Mode::Existing);
        ShowActive(editable);
        // The three lists have to be enabled for the test to mean anything: a locked field would
        // be kept by the server whatever the dialog sent, while here the dialog itself must send
        // back a value its list lacks.
        EXPECT_TRUE(FieldOf<ChoiceField>(editable, "수익배당금 구분").isEnabled());
        EXPECT_TRUE(FieldOf<ChoiceField>(editable, "은행").isEnabled());
        EXPECT_TRUE(FieldOf<ChoiceField>(editable, "송금기관명").isEnabled());
        Click(editable, "저장하기");
        EXPECT_THAT(TakeBoxes(), ElementsAre("회사가 등록되었습니다."));
    }
    EXPECT_EQ(Row(5), company5);

    // A dividend of another company than the top one, which the list does not offer.
    Sql("INSERT INTO tbDividend (CoID, Region, Shares, Units) VALUES (3, '전주', '{1,2,3,4,5,6,7,8,9,10,11}', "
        "'{0,0,0,0,0,0,0,0,0,0,0}')");
    Sql("UPDATE tbCompany SET DividendID = (SELECT max(DividendID) FROM tbDividend), AccountEditable = 0 WHERE CoID = "
        "4");
    // Company 4 is saved further down by admin3, who may not choose a dividend, and with its
    // account locked; here the stored values must outlast a desk that cannot edit them.
    const QString company4 = Row(4);
    const QString company1 = Row(1);

    // The top company, with no parent to choose.
    CDlgCompany top(1, CDlgCompany::Mode::Existing);
    ShowActive(top);
    EXPECT_FALSE(FieldOf<ChoiceField>(top, "대리점구분").isEnabled());
    EXPECT_EQ(FieldOf(top, "비밀번호").Value(), "********") << "no password comes back";
    Click(top, "저장하기");
    EXPECT_THAT(TakeBoxes(), ElementsAre("회사가 등록되었습니다."));
    EXPECT_EQ(Row(1), company1);

    SignIn("admin3");
    CDlgCompany record(4, CDlgCompany::Mode::Existing);
    ShowActive(record);
    Inspect(record, "company-record");
    EXPECT_TRUE(FieldOf(record, "계좌번호").isReadOnly()) << "a locked account";
    EXPECT_TRUE(FieldOf(record, "CTI 번호").isReadOnly()) << "only a company of level 1 edits it";
    Click(record, "저장하기");
    EXPECT_THAT(TakeBoxes(), ElementsAre("회사가 등록되었습니다."));
    EXPECT_EQ(Row(4), company4);

    // The centre's own record: its parent lies outside its reach and stays.
    const QString company3 = Row(3);
    CDlgCompany own(3, CDlgCompany::Mode::Existing);
    ShowActive(own);
    // 한빛상황실 is the centre's parent, which admin3 may see here but not give to a company.
    EXPECT_EQ(FieldOf<ChoiceField>(own, "상위회사").currentText(), "한빛상황실");
    Click(own, "저장하기");
    EXPECT_THAT(TakeBoxes(), ElementsAre("회사가 등록되었습니다."));
    EXPECT_EQ(Row(3), company3);

    // A 지사's own record: no kind below its own to give, and the stored one stays.
    SignIn("admin6");
    const QString company6 = Row(6);
    CDlgCompany branch(6, CDlgCompany::Mode::Existing);
    ShowActive(branch);
    // Although disabled, the kind still has to go back as stored, since the server refuses a
    // company that changes its own kind.
    EXPECT_FALSE(FieldOf<ChoiceField>(branch, "대리점구분").isEnabled());
    EXPECT_EQ(FieldOf<ChoiceField>(branch, "대리점구분").currentText(), "지사");
    EXPECT_EQ(FieldOf<ChoiceField>(branch, "상위회사").currentText(), "덕진지부");
    Click(branch, "저장하기");
    EXPECT_THAT(TakeBoxes(), ElementsAre("회사가 등록되었습니다."));
    EXPECT_EQ(Row(6), company6);
}

// The remittance code has a lock of its own, on the desk and on the server, whatever the account's lock says.
TEST_F(CompanyScreens, TheRemittanceCodeFollowsItsOwnLockAndNotTheAccounts)
{
    // All four pairs of the two locks. The bank follows the account's lock and the remittance code
    // its own; the code ends as 3 where it is open and stays 1 where it is locked.
    const struct
    {
        int accountEditable, periodEditable;
        bool bankEnabled, remittanceEnabled;
        int periodStored;
    } cases[] = {
        {0, 1, false, true, 3},
        {1, 0, true, false, 1},
        {1, 1, true, true, 3},
        {0, 0, false, false, 1},
    };
    // Each pass first puts code 1 and account 5550001 back, so no case inherits what the one
    // before saved. The name joins the two flags, as in 01 for a locked account with an open code.
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.accountEditable) + std::to_string(c.periodEditable);
        Sql("UPDATE tbCompany SET PeriodCode = 1, CoAccount = '5550001', AccountEditable = ?, PeriodEditable = ? "
            "WHERE CoID = 5",
            c.accountEditable, c.periodEditable);
        CDlgCompany record(5, CDlgCompany::Mode::Existing);
        ShowActive(record);
        EXPECT_EQ(FieldOf<ChoiceField>(record, "은행").isEnabled(), c.bankEnabled) << name;
        auto& remittance = FieldOf<ChoiceField>(record, "송금기관명");
        EXPECT_EQ(remittance.isEnabled(), c.remittanceEnabled) << name;
        // A desk that sends another code all the same changes nothing while the code is locked.
        Pick(remittance, remittance.findData(3));
        Retype(FieldOf(record, "계좌번호"), "5550002");
        Click(record, "저장하기");
        EXPECT_THAT(TakeBoxes(), ElementsAre("회사가 등록되었습니다.")) << name;
        // For the case 0, 1 the row must read "3 5550001": the picked code is stored and the typed
        // account 5550002 is dropped.
        EXPECT_EQ(Text("SELECT PeriodCode || ' ' || CoAccount FROM tbCompany WHERE CoID = 5"),
                  QString("%1 %2").arg(c.periodStored).arg(c.accountEditable ? "5550002" : "5550001"))
            << name;
    }
}

TEST_F(CompanyScreens, EnterPressesOnlySaveCloseAndThePasswordsChangeAndMovesOnElsewhere)
{
    SignIn("admin3");
    // Company 4 holds a virtual account, which disables the issue button; with the account taken
    // away the button can take the focus.
    Sql("UPDATE tbVirtualAccount SET CoID = NULL WHERE CoID = 4");
    CDlgCompany record(4, CDlgCompany::Mode::Existing);
    ShowActive(record);
    for (const QString caption : {"가상계좌 발급", "출금요청", "해피콜 설정"}) {
        QAbstractButton& button = ButtonIn(record, caption);
        // A disabled button takes no focus, so the check after Enter would pass without having
        // tested anything.
        ASSERT_TRUE(button.isEnabled()) << caption.toStdString();
        button.setFocus();
        Press(Qt::Key_Return);
        EXPECT_NE(record.focusWidget(), &button) << caption.toStdString() << " hands the focus on, unpressed";
    }
    EXPECT_EQ(FieldOf(record, "가상계좌").Value(), "") << "no account issued by the way";
    // The field alone could miss an account issued without being shown, so the table is checked
    // too.
    EXPECT_EQ(Number("SELECT count(*) FROM tbVirtualAccount WHERE CoID = 4"), 0);

    bool asked = false;
    OnNextDialog<CDlgChangePassword>([&](CDlgChangePassword&) { asked = true; });
    // Chooses the button as ChangePassword does, but only focuses it: the press has to come from
    // the Enter key.
    for (QPushButton* button : record.findChildren<QPushButton*>())
        if (button->text() == "변경" && button->isEnabled() && button->isVisible())
            button->setFocus();
    Press(Qt::Key_Return);
    EXPECT_TRUE(asked) << "Enter on 변경 changes the password";
    // Enter must open the password dialog without also saving or closing the record behind it.
    ASSERT_TRUE(record.isVisible());

    CDlgCompany fresh(0, CDlgCompany::Mode::Register);
    ShowActive(fresh);
    ButtonIn(fresh, "중복").setFocus();
    Press(Qt::Key_Return);
    // A pressed check answers with a box whether the code is free or taken, so no box means that
    // the button was not pressed.
    EXPECT_THAT(TakeBoxes(), IsEmpty()) << "the code is not checked";
    EXPECT_EQ(ButtonIn(fresh, "중복").text(), "중복");
    ButtonIn(fresh, "회사등록").setFocus();
    Press(Qt::Key_Return);
    // The box proves that Enter pressed the button. It asks for the name although the code is
    // unchecked too, so the name is tested first.
    EXPECT_THAT(TakeBoxes(), ElementsAre("회사명을 입력하세요"));
}

TEST_F(CompanyScreens, ChangesTheAdministratorsPasswordThroughTheDatabaseOnly)
{
    SignIn("admin3");
    CDlgCompany record(4, CDlgCompany::Mode::Existing);
    ShowActive(record);
    // The handler is set before the button is pressed and copies the three texts. The fields are
    // found by position: current password, new one, confirmation.
    const auto change = [&](const QString& current, const QString& next, const QString& confirm) {
        OnNextDialog<CDlgChangePassword>([=](CDlgChangePassword& dialog) {
            Type(Child<TextField>(dialog, 0), current);
            Type(Child<TextField>(dialog, 1), next);
            Type(Child<TextField>(dialog, 2), confirm);
            Click(dialog, "확인");
        });
        ChangePassword(record);
    };
    // The current password is wrong here and in the next call, yet the boxes speak of length and
    // mismatch: the dialog settles both before the current password counts.
    change("x", "abc", "abc");
    EXPECT_THAT(TakeBoxes(), ElementsAre("비밀번호는 4자리 이상 입력하십시오."));
    change("x", " abcd ", "abce");
    EXPECT_THAT(TakeBoxes(), ElementsAre("새로 등록할 비밀번호가 서로 다릅니다. 다시 입력하십시오."));
    // Long enough and confirmed, so this one reaches the check of the current password and is
    // refused there. The old password stays in force for the last call.
    change("wrong", "새암호99", "새암호99");
    EXPECT_THAT(TakeBoxes(), ElementsAre("비밀번호 변경이 실패하였습니다. 비밀번호를 다시 한 번 확인하십시오."));
    // The blanks around the new password are cut off before it is stored; otherwise the check
    // without them at the end of the test would fail.
    change(Sample::Password(), " 새암호99 ", " 새암호99 ");
    EXPECT_THAT(TakeBoxes(), ElementsAre("관리자 비밀번호가 변경되었습니다. 다음 로그인부터 적용됩니다."));
    EXPECT_EQ(record.focusWidget(), &FieldOf(record, "전화번호"));
    EXPECT_EQ(FieldOf(record, "비밀번호").Value(), "********");
    // fn_CheckPassword gives a positive number for the right password and 0 for a wrong one; a
    // failed call becomes 0 as well and fails the test.
    EXPECT_GT(Connect(true).Run("SELECT fn_CheckPassword('admin4', '새암호99')").Value<int>().value_or(0), 0);
}

TEST_F(CompanyScreens, IssuesAVirtualAccountOnceAndOnlyWhereNoneIs)
{
    SignIn("admin3");
    {
        CDlgCompany issued(4, CDlgCompany::Mode::Existing);
        ShowActive(issued);
        EXPECT_FALSE(ButtonIn(issued, "가상계좌 발급").isEnabled()) << "company 4 has one";
    }
    // Frees the account before the record is opened, since the dialog above disabled the button
    // for a company that has one.
    Sql("UPDATE tbVirtualAccount SET CoID = NULL WHERE CoID = 4");
    CDlgCompany record(4, CDlgCompany::Mode::Existing);
    ShowActive(record);
    EXPECT_EQ(FieldOf(record, "가상계좌").Value(), "");
    // With none free, the press shows nothing and may be tried again.
    Sql("CREATE TABLE tmpFreeAccounts AS SELECT Account FROM tbVirtualAccount WHERE CoID IS NULL AND RiderID IS NULL");
    // Removes only accounts that neither a company nor a rider holds, and the copy made just
    // before allows them to be put back.
    Sql("DELETE FROM tbVirtualAccount WHERE Account IN (SELECT Account FROM tmpFreeAccounts)");
    Click(record, "가상계좌 발급");
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    EXPECT_EQ(FieldOf(record, "가상계좌").Value(), "");
    EXPECT_TRUE(ButtonIn(record, "가상계좌 발급").isEnabled());
    Sql("INSERT INTO tbVirtualAccount (Account) SELECT Account FROM tmpFreeAccounts");
    // Pressed again in the same open dialog: the failed try must not have used up the button.
    // After a success it is disabled, so a company cannot draw a second account from here.
    Click(record, "가상계좌 발급");
    EXPECT_EQ(FieldOf(record, "가상계좌").Value(), "55590000004");
    EXPECT_FALSE(ButtonIn(record, "가상계좌 발급").isEnabled());
    EXPECT_EQ(Text("SELECT Account FROM tbVirtualAccount WHERE CoID = 4"), "55590000004");
}
