/*
 * Checks how a PC is authorised for sign-in, from both ends: the administrator's window that
 * grants and withdraws entries, and the user's window that asks for a number and enters it. The
 * tests drive the real dialogs and then compare three things: what the screen shows, what
 * tbAuthNew holds, and what the sign-in procedure answers. Entries start from an emptied table, so
 * a test has to add or request what it relies on. State 1 lets the user in on the matching PC,
 * while the others used here, 0 and 2, count as not authorised. Failure cases break a procedure on
 * purpose and expect the window to keep its earlier state.
 */
#include "shell/auth/DlgAuth.h"
#include "shell/auth/DlgUserAuthRequest.h"

#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

using testing::_;

namespace {

// The sign-in procedure answers with the user's number on success, and this is the operator's. The
// refusals tested here are 0 and -1, so success can't be mistaken for either.
constexpr int kOperatorNo = 12;

/// What the sign-in asks of the database for a user on a PC.
int SignInAnswer(const QString& userId, const QString& password, const QString& serial, const QString& pcName)
{
    // A failed query or a missing value becomes -99, which differs from the answers the tests
    // expect, so a broken call can't pass as a refusal.
    return theApp.Query("{ call bp_LoginAuthLevel2(?,?,?,?) }", userId, password, serial, pcName)
        .Value<int>()
        .value_or(-99);
}

// Uses the serial and PC name the application holds, the same two that AddEntry stores by default,
// so the answer turns on the entry's state and the password.
int SignInHere(const QString& userId, const QString& password = Sample::Password())
{
    return SignInAnswer(userId, password, theApp.m_strHddSerial, theApp.m_strPcName);
}

/// The push button, where a radio button of the same caption stands beside it.
QPushButton& PushButton(QWidget& window, const QString& caption)
{
    // The whole caption is compared once the mnemonic mark is removed, so "인증" doesn't find
    // "인증해제". A shortcut letter in brackets stays part of it, as in "메모 변경(M)".
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (button->text().remove('&') == caption)
            return *button;
    }
    // Throwing fails the test at once with the caption in the message, and lets the function
    // return a reference without a null case.
    throw std::runtime_error("No button " + caption.toStdString());
}

// The constructor runs anew for each test, so entries from one don't reach the next. AuthRequest
// builds on the same empty table.
class PcAuthorisation : public OfficeTest
{
protected:
    // The sample office lets everyone sign in here.
    PcAuthorisation() { Sql("DELETE FROM tbAuthNew"); }

    /// An entry of company 1's user, on this PC unless told otherwise.
    int AddEntry(const QString& userId, int state, const QString& serial = {}, const QString& memo = {})
    {
        // Company and class are copied from the user's own row, so an unknown user inserts nothing
        // and returns no NID. An empty serial stands for this PC's; the PC name is this PC's in
        // either case, so a different serial alone makes an entry count as another PC.
        return Number("INSERT INTO tbAuthNew (CoID, UserID, bAdmin, PcName, HddSerial, State, memo) "
                      "SELECT CoID, UserID, (UserClass = 0)::integer, ?, ?, ?, ? FROM tbUser WHERE UserID = ? "
                      "RETURNING NID",
                      theApp.m_strPcName, serial.isEmpty() ? theApp.m_strHddSerial : serial, state, memo, userId);
    }
    // Reads the table and not the list, so a test can tell a stored change from one that is merely
    // displayed.
    int EntryState(int entry) { return Number("SELECT State FROM tbAuthNew WHERE NID = ?", entry); }
};

using PcAuthorisationScreens = PcAuthorisation;

TEST_F(PcAuthorisationScreens, AnAdministratorAuthorisesAPcForAUserWhoThenSignsInThereAlone)
{
    const int entry = AddEntry(Sample::kOperator, 0);
    // A second entry, already authorised but for another disk, shows that the list marks "현재 PC"
    // and "다른 PC" apart.
    AddEntry(Sample::kManager, 1, "another-disk", "2층 접수대");
    EXPECT_EQ(SignInHere(Sample::kOperator), -1);

    CDlgAuth dialog("010-5550-0001");
    Inspect(dialog, "pc-authorisation");
    auto& list = Child<ReportList>(dialog);
    ASSERT_EQ(list.RowCount(), 2);
    // Column 2 holds the user ID. The row is looked up because the list's order isn't assumed;
    // with two rows, 1 - row is the other one.
    const int row = RowOf(list, 2, Sample::kOperator);
    EXPECT_THAT(RowTexts(list, row), ElementsAre(QString::number(entry), "한빛대리", "operator", "직원",
                                                 theApp.m_strPcName, "현재 PC", "X", _, ""));
    EXPECT_THAT(RowTexts(list, 1 - row), ElementsAre(_, _, "manager", "직원", _, "다른 PC", "인증", _, "2층 접수대"));
    // No row is current yet, so there is nothing to authorise.
    EXPECT_FALSE(PushButton(dialog, "인증").isEnabled());

    ClickRow(list, row);
    EXPECT_TRUE(PushButton(dialog, "인증").isEnabled());
    EXPECT_FALSE(PushButton(dialog, "인증해제").isEnabled());
    PushButton(dialog, "인증").click();
    EXPECT_EQ(EntryState(entry), 1);
    EXPECT_EQ(RowTexts(list, row)[6], "인증");
    // The buttons follow the new state without another click on the row.
    EXPECT_TRUE(PushButton(dialog, "인증해제").isEnabled());

    EXPECT_EQ(SignInHere(Sample::kOperator), kOperatorNo);
    // Serial and PC name must both match: changing either one alone brings back -1.
    EXPECT_EQ(SignInAnswer(Sample::kOperator, Sample::Password(), "another-disk", theApp.m_strPcName), -1);
    EXPECT_EQ(SignInAnswer(Sample::kOperator, Sample::Password(), theApp.m_strHddSerial, "other-desk"), -1);
    // A wrong password and an unknown user give the same 0, even though the PC is authorised by
    // now; -1 is kept for a good password on a PC that isn't.
    EXPECT_EQ(SignInHere(Sample::kOperator, Sample::Password() + "x"), 0);
    EXPECT_EQ(SignInHere("nobody"), 0);

    PushButton(dialog, "인증해제").click();
    EXPECT_EQ(EntryState(entry), 0);
    EXPECT_EQ(SignInHere(Sample::kOperator), -1);
}

TEST_F(PcAuthorisation, TheViewChoiceFiltersTheEntriesAndClearsTheCurrentOne)
{
    AddEntry(Sample::kOperator, 1);
    AddEntry(Sample::kManager, 0);
    AddEntry(Sample::kTrainee, 2);
    // Another call group's entry is not this administrator's.
    Sql("INSERT INTO tbAuthNew (CoID, UserID, PcName, HddSerial, State) VALUES (8, 'admin8', 'desk8', 's8', 0)");

    CDlgAuth dialog({});
    auto& list = Child<ReportList>(dialog);
    auto& view = Child<RadioField>(dialog);
    EXPECT_EQ(list.RowCount(), 3);

    ClickRow(list, RowOf(list, 2, Sample::kTrainee));
    EXPECT_TRUE(PushButton(dialog, "인증").isEnabled()) << "State 2 is not authorised";
    EXPECT_FALSE(PushButton(dialog, "인증해제").isEnabled());

    // The keys move the current row as well, and the buttons follow it.
    const int steps = RowOf(list, 2, Sample::kOperator) - RowOf(list, 2, Sample::kTrainee);
    // The sign gives the direction and the size the number of key presses: from row 2 to row 0,
    // steps is -2 and Key_Up is sent twice.
    for (int step = 0; step < std::abs(steps); ++step)
        QTest::keyClick(&list.View(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_FALSE(PushButton(dialog, "인증").isEnabled());
    PushButton(dialog, "인증해제").click();
    EXPECT_EQ(Number("SELECT State FROM tbAuthNew WHERE UserID = 'operator'"), 0);
    // The trainee was clicked first, so an unchanged 2 proves that the button acted on the row the
    // keys reached.
    EXPECT_EQ(Number("SELECT State FROM tbAuthNew WHERE UserID = 'trainee'"), 2);

    // Choice 1 lists authorised entries. The operator was just withdrawn, leaving states 0, 0 and
    // 2, so nothing remains.
    view.Choice(1).click();
    EXPECT_THAT(ColumnTexts(list, 2), IsEmpty());
    view.Choice(0).click();
    ClickRow(list, RowOf(list, 2, Sample::kManager));
    PushButton(dialog, "인증").click();
    view.Choice(1).click();
    EXPECT_THAT(ColumnTexts(list, 2), ElementsAre("manager"));
    // The manager's row is listed but no longer current after the filter changed, so its memo
    // can't be edited until it is clicked again.
    EXPECT_FALSE(PushButton(dialog, "메모 변경(M)").isEnabled());
    // Choice 2 takes in every state but 1 here: the operator's 0 and the trainee's 2.
    view.Choice(2).click();
    EXPECT_THAT(ColumnTexts(list, 2), testing::UnorderedElementsAre("operator", "trainee"));
}

TEST_F(PcAuthorisation, AFailedUpdateLeavesTheRowAsItWas)
{
    const int entry = AddEntry(Sample::kOperator, 0);
    CDlgAuth dialog({});
    auto& list = Child<ReportList>(dialog);
    ClickRow(list, 0);
    // Broken after the list has loaded and a row is chosen, so that the update is what fails.
    BreakProcedure("bp_SetAuthState");

    PushButton(dialog, "인증").click();
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("SQLSTATE:42501")));
    EXPECT_EQ(RowTexts(list, 0)[6], "X");
    EXPECT_TRUE(PushButton(dialog, "인증").isEnabled());
    EXPECT_EQ(EntryState(entry), 0);
}

// The server grants a PC exactly where the desk offers 인증: to the administrator of a company that heads its in-group
// or is a situation room; any other is refused, with nothing changed.
TEST_F(PcAuthorisation, TheServerGrantsAPcExactlyWhereTheDeskOffersIt)
{
    int offers = 0;
    for (const QString admin : {"admin", "admin2", "admin3", "admin4", "admin5", "admin6", "admin7", "admin8"}) {
        // The table was emptied, so each administrator needs an authorised entry for this PC
        // before signing in. The entry under test is the second one, on another disk.
        AddEntry(admin, 1);
        SignIn(admin);
        const int entry = AddEntry(admin, 0, "another-disk");
        CDlgAuth dialog({});
        auto& list = Child<ReportList>(dialog);
        ClickRow(list, RowOf(list, 0, QString::number(entry)));
        const bool offered = PushButton(dialog, "인증").isEnabled();
        offers += offered ? 1 : 0;
        // Calls the procedure directly, past the button, so that the server's own refusal is
        // tested where the desk offers nothing.
        const odbc::Result answer = theApp.Connection().Run("SELECT bp_SetAuthState(?, 1)", entry);
        EXPECT_EQ(bool(answer), offered) << admin.toStdString();
        if (!answer)
            EXPECT_EQ(answer.Diagnostics().front().state, "KV403") << admin.toStdString();
        EXPECT_EQ(EntryState(entry), offered ? 1 : 0) << admin.toStdString();
    }
    // Guards the comparison above: if desk and server both refused everyone, each pair would still
    // agree. Six of the eight must be offered it.
    EXPECT_EQ(offers, 6) << "all but the 지부 and the 지사";
}

TEST_F(PcAuthorisation, KeepsAMemoPerEntryAndTheInGroupsMobileNumber)
{
    const int entry = AddEntry(Sample::kOperator, 0, {}, "예전 메모");
    CDlgAuth dialog("01055500001");
    auto& list = Child<ReportList>(dialog);
    auto& phone = Child<TextField>(dialog, 0);
    auto& memo = Child<TextField>(dialog, 1);

    // An unsaved number goes back to the stored one at the next row click.
    Retype(phone, "01099998888");
    ClickRow(list, 0);
    EXPECT_EQ(phone.Value(), "01055500001");
    EXPECT_EQ(memo.Value(), "예전 메모");

    Retype(memo, "김's 자리, 창가 쪽 두번째 책상입니다 정말로");
    // The field stops at 24 characters, which cuts the typed text after "정" and drops "말로".
    EXPECT_EQ(memo.Value().size(), 24);
    // Declines just the next question; the second click below is accepted without it.
    AnswerNextQuestion(false);
    Click(dialog, "메모 변경");
    EXPECT_THAT(TakeBoxes(), ElementsAre("메모를 변경하시겠습니까?"));
    EXPECT_EQ(Text("SELECT memo FROM tbAuthNew WHERE NID = ?", entry), "예전 메모");

    Click(dialog, "메모 변경");
    EXPECT_THAT(TakeBoxes(), ElementsAre("메모를 변경하시겠습니까?"));
    // The apostrophe is stored as a double quote, and the list shows the stored form.
    EXPECT_EQ(Text("SELECT memo FROM tbAuthNew WHERE NID = ?", entry), "김\"s 자리, 창가 쪽 두번째 책상입니다 정");
    EXPECT_EQ(RowTexts(list, 0)[8], "김\"s 자리, 창가 쪽 두번째 책상입니다 정");

    Retype(phone, "010-7777-6666");
    Click(dialog, "관리자 휴대폰 번호 변경");
    // The number belongs to the in-group, not to the chosen entry, and is kept with its hyphens as
    // typed.
    EXPECT_EQ(Text("SELECT MasterHp FROM tbInGroup WHERE InGroupID = 1"), "010-7777-6666");
}

class AuthRequest : public PcAuthorisation
{
protected:
    /// The number in the message that went to the in-group's administrator.
    QString SentNumber()
    {
        // With a bracketed group in the pattern, substring returns just the six digits. The
        // highest NID picks the latest message.
        return Text("SELECT substring(Msg FROM '인증번호 (\\d{6})') FROM tbSmsQueue "
                    "WHERE Phone = '01055500001' ORDER BY NID DESC LIMIT 1");
    }
};

using AuthRequestScreens = AuthRequest;

TEST_F(AuthRequestScreens, TheNumberSentToTheAdministratorAuthorisesThisPc)
{
    CDlgUserAuthRequest dialog(Sample::kOperator, Sample::Password());
    Inspect(dialog, "pc-authorisation-request");
    // Fields 0 and 1 are the user ID and password, 2 the phone and 3 the number received.
    auto& phone = Child<TextField>(dialog, 2);
    auto& number = Child<TextField>(dialog, 3);
    Type(phone, " 01012345678 ");
    Click(dialog, "인증번호 요청");
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("관리자 인증을 요청했습니다. 잠시 기다려 주십시오. 최대 5분이내에 처리됩니다."));
    EXPECT_FALSE(ButtonIn(dialog, "인증번호 요청").isEnabled());
    const QString sent = SentNumber();
    ASSERT_EQ(sent.size(), 6);
    EXPECT_THAT(Text("SELECT Msg FROM tbSmsQueue ORDER BY NID DESC LIMIT 1"), HasText("01012345678"));
    // The spaces typed around the phone number are gone by the time it is stored.
    EXPECT_EQ(Text("SELECT Phone FROM tbAuthNew WHERE UserID = 'operator'"), "01012345678");
    // Asking alone grants nothing; the number still has to be entered.
    EXPECT_EQ(SignInHere(Sample::kOperator), -1);

    // A wrong number, and an empty one, never match.
    const QString wrong = sent == "000000" ? "000001" : "000000";
    for (const QString& typed : {wrong, QString()}) {
        Retype(number, typed);
        Click(dialog, "사용자 인증 요청");
        EXPECT_THAT(TakeBoxes(), ElementsAre("사용자 정보를 찾을 수 없습니다. 다시 확인하시고 입력하여 주십시오."));
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_EQ(SignInHere(Sample::kOperator), -1);

    Retype(number, sent);
    Click(dialog, "사용자 인증 요청");
    EXPECT_THAT(TakeBoxes(), ElementsAre("인증 처리 되었습니다. 다시 로그인 하십시오."));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(SignInHere(Sample::kOperator), kOperatorNo);
}

TEST_F(AuthRequest, ANumberExpiresAndBearsOnlyFiveTries)
{
    CDlgUserAuthRequest dialog(Sample::kOperator, Sample::Password());
    ShowActive(dialog);
    Type(Child<TextField>(dialog, 2), "01012345678");
    Click(dialog, "인증번호 요청");
    TakeBoxes();
    const QString sent = SentNumber();
    auto& number = Child<TextField>(dialog, 3);

    // Moving the expiry into the past spares the test a wait. The number typed is the right one,
    // so the time alone causes the refusal.
    Sql("UPDATE tbAuthNew SET NumberExpires = localtimestamp - interval '1 second'");
    Retype(number, sent);
    Click(dialog, "사용자 인증 요청");
    EXPECT_THAT(TakeBoxes(), ElementsAre("사용자 인증 정보가 없습니다. 먼저 인증 요청을 하십시오."));

    // The expiry is made valid again so that the used-up tries are the sole reason left. The right
    // number is still in the field.
    Sql("UPDATE tbAuthNew SET NumberExpires = localtimestamp + interval '1 minute', NumberTries = 5");
    Click(dialog, "사용자 인증 요청");
    EXPECT_THAT(TakeBoxes(), ElementsAre("사용자 인증 정보가 없습니다. 먼저 인증 요청을 하십시오."));
    EXPECT_EQ(SignInHere(Sample::kOperator), -1);
}

TEST_F(AuthRequest, ChecksWhatWasTypedBeforeAskingOnce)
{
    const struct
    {
        // Each case passes the checks before the one it names, which fixes their order: ID,
        // password, phone. The last value is the index of the text field that must receive the
        // focus.
        QString userId, password, phone, box;
        int focused;
    } cases[] = {
        {"ab", "secret", "0101234", "아이디를 입력하십시오", 0},
        {"  operator ", "ab", "0101234", "비밀번호를 입력하십시오.", 1},
        {"operator", "secret", "01", "전화번호를 입력하십시오.", 2},
    };
    for (const auto& [userId, password, phone, box, focused] : cases) {
        CDlgUserAuthRequest dialog(userId, password);
        ShowActive(dialog);
        Type(Child<TextField>(dialog, 2), phone);
        Click(dialog, "인증번호 요청");
        EXPECT_THAT(TakeBoxes(), ElementsAre(box));
        EXPECT_EQ(QApplication::focusWidget(), &Child<TextField>(dialog, focused)) << box.toStdString();
        EXPECT_TRUE(ButtonIn(dialog, "인증번호 요청").isEnabled());
    }

    // A refusal still uses up the request: each sends a message.
    CDlgUserAuthRequest dialog(Sample::kOperator, "wrong password");
    ShowActive(dialog);
    Type(Child<TextField>(dialog, 2), "01012345678");
    Click(dialog, "인증번호 요청");
    EXPECT_THAT(TakeBoxes(), ElementsAre("사용자 정보를 찾을 수 없습니다. 다시 확인하시고 입력하여 주십시오."));
    EXPECT_FALSE(ButtonIn(dialog, "인증번호 요청").isEnabled());
    EXPECT_EQ(Number("SELECT count(*) FROM tbSmsQueue"), 0);
}

TEST_F(AuthRequest, SaysWhyNothingWasSent)
{
    // Without the administrator's number there is nowhere to send the message.
    Sql("UPDATE tbInGroup SET MasterHp = '' WHERE InGroupID = 1");
    CDlgUserAuthRequest dialog(Sample::kOperator, Sample::Password());
    ShowActive(dialog);
    Type(Child<TextField>(dialog, 2), "01012345678");
    Click(dialog, "인증번호 요청");
    EXPECT_THAT(TakeBoxes(), ElementsAre("관리자에게 인증 정보를 보낼 수 없습니다. 관리자에게 문의하여 주십시오."));

    // A PC that is authorised already needs no request.
    AddEntry(Sample::kManager, 1);
    // The administrator's number is still empty here, so this answer also shows that an existing
    // authorisation is reported ahead of the missing number.
    CDlgUserAuthRequest again(Sample::kManager, Sample::Password());
    ShowActive(again);
    Type(Child<TextField>(again, 2), "01012345678");
    Click(again, "인증번호 요청");
    EXPECT_THAT(TakeBoxes(), ElementsAre("사용자 정보가 중복되었습니다. 관리자에게 문의하십시오."));
}

TEST_F(AuthRequest, AFailedCallIsNeverReportedAsDone)
{
    BreakProcedure("bp_LoginAuthReq2");
    BreakProcedure("bp_LoginAuthNumIn2");
    CDlgUserAuthRequest dialog(Sample::kOperator, Sample::Password());
    ShowActive(dialog);
    Type(Child<TextField>(dialog, 2), "01012345678");
    Click(dialog, "인증번호 요청");
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("SQLSTATE:42501")));
    EXPECT_TRUE(ButtonIn(dialog, "인증번호 요청").isEnabled()) << "Nothing was sent, so it may ask again";

    // No request has succeeded, yet the number is still passed to the server: the box shows the
    // database's error, not a check made by the window.
    Type(Child<TextField>(dialog, 3), "123456");
    Click(dialog, "사용자 인증 요청");
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("SQLSTATE:42501")));
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
