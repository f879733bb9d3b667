/*
 * Drives the insurance dialogs, the rider list form and the stored procedures behind them: rows
 * are seeded with SQL, widgets are operated as a user would, and tables, cells and message boxes
 * are read back. One fixture stores the password and opens the desk's session first, the other
 * starts with no password at all. A dialog's handler is queued with OnNextDialog before the action
 * that opens the dialog, and runs while that action is still in progress. TakeBoxes hands over the
 * messages raised so far, so its place among the steps matters. Widgets are found by type and
 * position, which ties the tests to the order of fields in each window.
 */
#include "core/Formatters.h"
#include "riders/insurance/DlgBohumEdit.h"
#include "riders/insurance/DlgBohumMoney.h"
#include "riders/insurance/DlgBohumPass.h"
#include "riders/insurance/DlgKBINS.h"
#include "riders/insurance/FormBohum.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"
#include "support/Workbooks.h"

#include <QGuiApplication>
#include <QScreen>

using testing::_;

namespace {

const QString kPassword = "보험1234";

/// The insurance screen's tests, its password given on the desk's session.
class InsuranceScreens : public OfficeTest
{
protected:
    // The hash is inserted directly, so no administrator's change call is needed. The check then
    // opens the gate for the desk's own session; if it fails, the ASSERT keeps googletest from
    // running the test body.
    void SetUp() override
    {
        Sql("INSERT INTO tbBohumPass (GroupID, PWD) VALUES (?, fn_HashPassword(?))", Sample::kCallGroup, kPassword);
        ASSERT_EQ(CheckInsurancePassword(kPassword), PasswordCheck::Matches);
    }

    /// A connection of the program's role as that user, past the gate.
    odbc::Connection Gated(const QString& userId = Sample::kAdmin)
    {
        // The gate belongs to a session, so a new connection has to give the password itself even
        // though SetUp has already done so for the desk. EXPECT is used because googletest's fatal
        // assertions need a function that returns void.
        odbc::Connection connection = Connect(Bound::As(userId));
        EXPECT_EQ(connection.Run("SELECT bp_BohumPassCheck(?, ?)", Sample::kCallGroup, kPassword).Value<int>(), 1);
        return connection;
    }

    // MISU is the rider's running balance in won; a negative one is a debt.
    qint64 Balance(int rider) { return Number("SELECT MISU FROM tbRider WHERE RiderID = ?", rider); }
    /// Books what brings the rider's balance to `won`, as a deposit or a charge would.
    void SetCredit(int rider, int won)
    {
        // Price is the difference to the target: with MISU at 10000 and `won` at 50000 it books
        // 40000. MISU is not written here, so the tests count on the database to carry the new
        // entry into it. A rider that does not exist yields no row and books nothing.
        Sql("INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID) "
            "SELECT RiderID, 12, ? - MISU, RCoID, 'test' FROM tbRider WHERE RiderID = ?",
            won, rider);
    }
};

/// The `index`th button of the window that reads `text`.
void ClickNth(QWidget& window, const QString& text, int index)
{
    // The countdown stands after &&, so it runs for matching buttons alone. With index 1 the first
    // match lowers it to 0 and the second one is clicked.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->text() == text && index-- == 0) {
            button->click();
            return;
        }
    // A failure that is not fatal: the test goes on and its later expectations are still reported.
    ADD_FAILURE() << "no such button";
}

std::vector<QString> ItemTexts(const QComboBox& combo)
{
    std::vector<QString> texts;
    for (int i = 0; i < combo.count(); ++i)
        texts.push_back(combo.itemText(i));
    return texts;
}

bool HasButton(QWidget& window, const QString& text)
{
    // The whole text has to match; a button that merely contains it does not count.
    return std::ranges::any_of(window.findChildren<QAbstractButton*>(),
                               [&text](const QAbstractButton* button) { return button->text() == text; });
}

using InsurancePasswordScreens = OfficeTest;

// Binds the call group first and the password second, the order that both statements below expect.
// An empty optional equals no number, so a call without an answer cannot pass for one.
std::optional<int> Answer(odbc::Connection& connection, const QString& sql, const QString& password)
{
    return connection.Run(sql, Sample::kCallGroup, password).Value<int>();
}

} // namespace

// Works on the stored procedures alone, with one connection for each user, since both the opened
// gate and the count of wrong answers have to be told apart by session and by user.
TEST_F(InsurancePasswordScreens, TheAdministratorSetsItAndTheServerAloneChecksAndCountsIt)
{
    odbc::Connection admin = Connect();
    odbc::Connection operatorDesk = Connect(Bound::As(Sample::kOperator));
    // Answers 1 for a match, 0 for none and -2 while the user is locked out.
    const QString check = "SELECT bp_BohumPassCheck(?, ?)";
    // The subquery names and types the two bound values, so the one password serves as both the
    // new one and its confirmation. The old password is passed as empty, which is accepted here
    // because none is stored yet.
    const QString change = "SELECT bp_BohumPassChange(g, '', p, p) FROM (SELECT ?::integer g, ?::text p) typed";

    // No built-in password: with none stored nothing opens, an empty one included.
    EXPECT_EQ(operatorDesk.Run("SELECT bp_BohumPass(?)", Sample::kCallGroup).Value<int>(), 0);
    EXPECT_EQ(Answer(operatorDesk, check, ""), 0);
    // The call itself fails here, unlike a refused value, which comes back as a negative answer.
    EXPECT_FALSE(operatorDesk.Run(change, Sample::kCallGroup, "4321")) << "only an administrator sets it";
    EXPECT_EQ(Answer(admin, change, "123"), -3) << "too short";
    EXPECT_EQ(Answer(admin, change, kPassword), 1);
    EXPECT_TRUE(Text("SELECT PWD FROM tbBohumPass WHERE GroupID = ?", Sample::kCallGroup).startsWith("sha256+"));

    // Until the password is given, the insurance screen's calls are refused.
    const QString list = "SELECT count(*) FROM bp_RiderSelectBohumGroupKind(?, 0, 3, 0, 0, 0)";
    EXPECT_FALSE(operatorDesk.Run(list, Sample::kCallGroup));
    // Hangul and digits have no upper case, so the trailing blank is what makes this one wrong.
    EXPECT_EQ(Answer(operatorDesk, check, kPassword.toUpper() + " "), 0);
    EXPECT_EQ(Answer(operatorDesk, check, kPassword), 1);
    EXPECT_EQ(operatorDesk.Run(list, Sample::kCallGroup).Value<int>(), 27) << "the call group's riders";
    EXPECT_FALSE(operatorDesk.Run("SELECT count(*) FROM bp_RiderSelectBohumGroupKind(10003, 0, 3, 0, 0, 0)"))
        << "another call group";

    // Five wrong ones lock that user out for a while, the right one too; another user is not locked.
    odbc::Connection manager = Connect(Bound::As(Sample::kManager));
    // The fifth wrong answer is itself still told 0; the lock shows from the next call on.
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(Answer(manager, check, "wrong"), 0);
    EXPECT_EQ(Answer(manager, check, kPassword), -2);
    // Same call group and same password as the manager's refused call, so the lock hangs on the
    // user.
    EXPECT_EQ(Answer(admin, check, kPassword), 1);

    // A change checks the old one first, then the new one's length, then its confirmation.
    const QString changeFrom = "SELECT bp_BohumPassChange(?, ?, ?, ?)";
    // Each row also breaks the later checks where it can, which proves their order: the first is
    // wrong in all three parts yet answers 0, the second is too short and unconfirmed yet answers
    // -3, and the third reaches -4 for its confirmation.
    const struct
    {
        QString old, password, confirmation;
        int answer;
    } changes[] = {
        {"wrong", "12", "34", 0},
        {kPassword, "12", "34", -3},
        {kPassword, "5678", "5679", -4},
    };
    for (const auto& c : changes)
        EXPECT_EQ(admin.Run(changeFrom, Sample::kCallGroup, c.old, c.password, c.confirmation).Value<int>(), c.answer)
            << c.old.toStdString() << " " << c.password.toStdString();
    EXPECT_EQ(Answer(admin, check, "5678"), 0) << "nothing changed";

    // A change shuts the gate to the sessions that passed with the old one, but not to the administrator's own.
    ASSERT_EQ(Answer(admin, check, kPassword), 1);
    // This session passed long before; the refused changes above have not closed it.
    EXPECT_TRUE(operatorDesk.Run(list, Sample::kCallGroup));
    EXPECT_EQ(admin.Run(changeFrom, Sample::kCallGroup, kPassword, "5678", "5678").Value<int>(), 1);
    EXPECT_FALSE(operatorDesk.Run(list, Sample::kCallGroup)) << "passed with the old password";
    EXPECT_TRUE(admin.Run(list, Sample::kCallGroup));
    EXPECT_EQ(Answer(admin, check, kPassword), 0);
    // The same connection gets back in with the new password; it need not reconnect.
    EXPECT_EQ(Answer(operatorDesk, check, "5678"), 1);
    EXPECT_TRUE(operatorDesk.Run(list, Sample::kCallGroup));
}

// Follows the same rules through the dialog, where the server's answers become messages, first as
// the administrator and then as an operator with a session of his own.
TEST_F(InsurancePasswordScreens, AnotherUserGetsInOnlyWithThePasswordThatTheAdministratorSet)
{
    // The administrator's gate offers him the first password.
    OnNextDialog<CDlgBohumPass>([](CDlgBohumPass& gate) {
        // Text field 0 takes the password to enter with and also the old one for a change; field 1
        // is the new one and field 2 its confirmation.
        Inspect(gate, "insurance-password");
        Retype(Child<TextField>(gate, 0), kPassword);
        Click(gate, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre("비밀번호가 일치하지 않습니다.")) << "no password yet";
        Retype(Child<TextField>(gate, 1), kPassword);
        Retype(Child<TextField>(gate, 2), kPassword);
        Click(gate, "변경");
        EXPECT_THAT(TakeBoxes(), ElementsAre("비밀번호가 변경되었습니다.\n변경된 비밀번호를 입력해 주세요."));

        // Now that there is one, the old password is checked before the new one and its confirmation.
        const struct
        {
            QString old, password, confirmation, told;
        } changes[] = {
            {"wrong", "12", "34", "기존 비밀번호가 일치하지 않습니다."},
            {kPassword, "12", "12", "신규 비밀번호를 4자리 이상 입력해주세요."},
            {kPassword, "5678", "5679", "신규 비밀번호와 비밀번호확인이 일치하지 않습니다."},
        };
        // The dialog stays open after each refusal, so all three rows run in the same one. Their
        // messages match the server's answers 0, -3 and -4.
        for (const auto& c : changes) {
            Retype(Child<TextField>(gate, 0), c.old);
            Retype(Child<TextField>(gate, 1), c.password);
            Retype(Child<TextField>(gate, 2), c.confirmation);
            Click(gate, "변경");
            EXPECT_THAT(TakeBoxes(), ElementsAre(c.told));
        }
        // The refused changes left the first password in force, and giving it ends the dialog with
        // success.
        Retype(Child<TextField>(gate, 0), kPassword);
        Click(gate, "확인");
    });
    EXPECT_TRUE(CDlgBohumPass().Run());

    SignIn(Sample::kOperator);
    OnNextDialog<CDlgBohumPass>([](CDlgBohumPass& gate) {
        EXPECT_FALSE(ButtonIn(gate, "변경").isEnabled()) << "staff do not change it";
        Retype(Child<TextField>(gate, 0), "보험4321");
        Click(gate, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre("비밀번호가 일치하지 않습니다."));
        Retype(Child<TextField>(gate, 0), kPassword);
        // Return does the work of the 확인 button, and the earlier wrong answer does not prevent a
        // second try.
        Press(Qt::Key_Return);
    });
    EXPECT_TRUE(CDlgBohumPass().Run());
    // A list that loads shows that the dialog opened the server's session too, and did not merely
    // close with success.
    EXPECT_TRUE(LoadInsuredRiders({}));
}

TEST_F(InsuranceScreens, TheFormListsTheCallGroupsRidersByKindAndInsured)
{
    // Riders 1, 2 and 7 are insured, rider 1 through another company; 3 is restricted and 4 has
    // left. The filter cases below are built on exactly these five.
    Sql("UPDATE tbRider SET bBohum = 1, BohumKind = 2, BohumOur = 1, Jumin = '800101-1234567' WHERE RiderID = 1");
    Sql("UPDATE tbRider SET bBohum = 1, BohumKind = 0 WHERE RiderID IN (2, 7)");
    Sql("UPDATE tbRider SET RIsStop = 1 WHERE RiderID = 3");
    Sql("UPDATE tbRider SET RIsOut = 1 WHERE RiderID = 4");
    SetCredit(1, 50000);

    // The form loads its list while it is constructed, so everything that the first listing should
    // show has to be stored before this.
    CFormBohum form;
    // As wide as the view area of the desk, up to 1300 pixels.
    form.resize(std::min(1300, QGuiApplication::primaryScreen()->availableGeometry().width()), 600);
    Inspect(form, "insurance-form");
    const CQWListCtrl& list = form.List();
    // The call group has 27 riders; without the restricted rider 3 and the departed rider 4, 25
    // remain.
    EXPECT_EQ(list.RowCount(), 25) << "working riders of the call group, without company 8's";
    EXPECT_EQ(Frame().StatusText(StatusPane::RowCount), "총건수: 25");
    const int first = RowOf(list, 0, "1");
    ASSERT_GE(first, 0);
    // The wildcards stand for cells that this test does not settle. Counted from 0, cell 7 is the
    // shortened resident number, 9 the balance, 10 whether he is insured and 12 the kind.
    EXPECT_THAT(RowTexts(list, first), ElementsAre("1", "한빛대리", "한빛대리", _, "101", "", _, "800101", _, "50,000",
                                                   "예", "", "동부", _, _, _, "0", _, _, "", "", ""))
        << "only six characters of the resident number";

    ChoiceField& state = Child<ChoiceField>(form, 0);
    ChoiceField& group = Child<ChoiceField>(form, 1);
    ChoiceField& kind = Child<ChoiceField>(form, 2);
    ChoiceField& insured = Child<ChoiceField>(form, 3);
    ChoiceField& side = Child<ChoiceField>(form, 4);
    // 전체 takes index 0, so a choice is one more than the stored kind: 동부 is BohumKind 2 and index
    // 3.
    EXPECT_THAT(ItemTexts(kind), ElementsAre("전체", "미정", "단체", "동부", "엘지", "삼성", "쌍용", "제일", "삼성T"));
    for (const QString& hidden : {"사용제한", "제한해제", "엑셀출력", "입금내역"})
        EXPECT_FALSE(HasButton(form, hidden)) << hidden.toStdString() << " comes from the ribbon, or not at all";

    // State runs working, restricted, left, all. Insured and side have 0 for no filter: insured 1
    // is no and 2 is yes, side 1 is the own company (BohumOur 0) and 2 another (BohumOur 1).
    const struct
    {
        int state, group, kind, insured, side;
        QString number;
        std::vector<QString> riders;
    } cases[] = {
        {0, 0, 1, 2, 0, "", {"2", "7"}},                    // 미정, insured
        {0, 0, 3, 0, 0, "", {"1"}},                         // 동부
        {0, 0, 0, 2, 2, "", {"1"}},                         // insured through another company
        {0, 0, 0, 2, 1, "", {"2", "7"}},                    // insured through the own company
        {1, 0, 0, 0, 0, "", {"3"}},                         // restricted
        {2, 0, 0, 0, 0, "", {"4"}},                         // left
        {3, 0, 0, 0, 0, "107", {"7"}},                      // by number
        {3, 4, 0, 1, 0, "", {"17", "18", "27", "28", "8"}}, // 온고을대리's in-group, uninsured
    };
    // The fields keep their values from one search to the next, so each case sets all six, even
    // those it leaves at 0 or empty.
    for (const auto& c : cases) {
        state.SetValue(c.state);
        group.SetValue(c.group);
        kind.SetValue(c.kind);
        insured.SetValue(c.insured);
        side.SetValue(c.side);
        Retype(Child<TextField>(form, 0), c.number);
        Click(form, "검 색");
        std::vector<QString> riders = ColumnTexts(list, 0);
        // Sorted as texts, so the list's own order is not tested and the expected numbers must be
        // in text order too: "8" comes after "28".
        std::ranges::sort(riders);
        EXPECT_EQ(riders, c.riders) << c.state << c.group << c.kind << c.insured << c.side;
    }
}

TEST_F(InsuranceScreens, EditingARidersRecordChangesHisRowAndHisRecord)
{
    Sql("UPDATE tbRider SET Jumin = '800101-1234567', RRicence = '11-22-333333-44' WHERE RiderID = 1");
    CFormBohum form;
    // List() gives a const reference, while the helper that double-clicks a row takes one that it
    // can change.
    CQWListCtrl& list = const_cast<CQWListCtrl&>(form.List());
    const int row = RowOf(list, 0, "1");
    ASSERT_GE(row, 0);

    // Queued before the double click, because the record runs inside it and DoubleClickRow returns
    // after the handler has closed the record.
    OnNextDialog<CDlgBohumEdit>([this](CDlgBohumEdit& record) {
        Inspect(record, "insurance-record");
        EXPECT_EQ(Child<TextField>(record, 6).Value(), "800101-1234567") << "the whole number here";
        Child<ChoiceField>(record, 0).SetValue(1);
        Click(record, "타사");
        Child<ChoiceField>(record, 1).SetValue(3);
        Child<DateField>(record, 0).SetValue({2026, 12, 1});
        Child<DateField>(record, 1).SetValue({2027, 11, 30});
        // The quotes are there on purpose: the rider's record has to keep them, while the log
        // entry has to lose them.
        Retype(Child<TextField>(record, 9), "PL-'2026'-77");
        Child<MemoField>(record).SetValue("단체 가입");

        // The resident number is checked, then written at once without a word.
        Retype(Child<TextField>(record, 6), "800101-123456");
        // The window has several buttons reading 수정; the one at index 1 belongs to the resident
        // number. What was typed has twelve digits, one too few.
        ClickNth(record, "수정", 1);
        EXPECT_THAT(TakeBoxes(), ElementsAre("주민번호는 13자리 숫자로 입력하십시오."));
        Retype(Child<TextField>(record, 6), "8001011234568");
        ClickNth(record, "수정", 1);
        EXPECT_THAT(TakeBoxes(), IsEmpty());
        // Read before 확인 is clicked, so the value can have come from the correction alone.
        EXPECT_EQ(Text("SELECT Jumin FROM tbRider WHERE RiderID = 1"), "8001011234568");
        Click(record, "확인");
    });
    DoubleClickRow(list, row);

    // concat_ws skips nulls, so a column left null would shorten the text and fail the comparison.
    EXPECT_EQ(Text("SELECT concat_ws('|', bBohum, BohumOur, BohumKind, RBohum, BohumMemo, BohumStart::date, "
                   "BohumNext::date, Jumin) FROM tbRider WHERE RiderID = 1"),
              "1|1|3|PL-'2026'-77|단체 가입|2026-12-01|2027-11-30|8001011234568");
    // Looked up again by rider, since his row may no longer be where it was before the save.
    const int shown = RowOf(list, 0, "1");
    // The record's kind choice has no 전체, so index 3 is stored as 3 and shows as 엘지. The list
    // writes dates with two-digit years.
    EXPECT_THAT(RowTexts(list, shown), ElementsAre("1", _, _, _, _, _, _, _, _, _, "예", "", "엘지", "26-12-01",
                                                   "27-11-30", "PL-'2026'-77", _, "단체 가입", _, _, _, _));
    const std::vector<QString> log =
        Sql("SELECT Memo FROM tbLogRiderBH WHERE RiderID = 1 ORDER BY NID").Values<QString>();
    ASSERT_EQ(log.size(), 1U) << "the save alone, not the correction";
    EXPECT_THAT(log[0], HasText("RBohum = PL-2026-77"));
    EXPECT_FALSE(log[0].contains('\''));
}

TEST_F(InsuranceScreens, ARecordThatCannotBeReadSavesNothing)
{
    // Broken before the record is constructed, because the constructor is what reads the rider.
    BreakProcedure("bp_BohumRider");
    CDlgBohumEdit record({.riderId = 1, .name = "목록의 이름"});
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("진단정보")));
    EXPECT_FALSE(ButtonIn(record, "확인").isEnabled());
    EXPECT_FALSE(ButtonIn(record, "보험금 납입").isEnabled());
    EXPECT_EQ(Child<TextField>(record, 2).Value(), "목록의 이름") << "what the list showed stays";
}

// The procedure is broken after construction, so the record loads normally and it is the save that
// fails. Calling accept() directly runs the save without showing the dialog.
TEST_F(InsuranceScreens, AFailedSaveKeepsTheRecordOpenAndLogsNothing)
{
    CDlgBohumEdit record({.riderId = 1});
    Retype(Child<TextField>(record, 9), "PL-1");
    BreakProcedure("bp_BohumRiderSave");
    record.accept();
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("진단정보")));
    EXPECT_NE(record.result(), QDialog::Accepted);
    EXPECT_EQ(Child<TextField>(record, 9).Value(), "PL-1") << "what was typed stays";
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogRiderBH"), 0);
}

TEST_F(InsuranceScreens, APremiumComesOutOfTheRidersCreditAndShowsUnderTheTotalLine)
{
    Sql("UPDATE tbRider SET BohumOur = 1 WHERE RiderID = 2");
    // Dereferencing the temporary pointer gives ButtonIn an object it can refer to, and the dialog
    // lives until the end of the full expression, so the button is still there for isEnabled().
    EXPECT_FALSE(ButtonIn(*std::make_unique<CDlgBohumEdit>(InsurancePrefill{.riderId = 2}), "보험금 납입").isEnabled())
        << "insured through another company";

    SetCredit(1, 50000);
    CDlgBohumEdit record({.riderId = 1});
    OnNextDialog<CPopBohumMoney>([](CPopBohumMoney& pop) {
        Inspect(pop, "insurance-premium");
        EXPECT_EQ(Child<TextField>(pop, 3).Value(), "50,000") << "his credit, as stored";
        // One won more than his credit, the smallest amount that has to be refused.
        Retype(Child<IntField>(pop), "50001");
        Click(pop, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre("잔액이 부족합니다."));
        Retype(Child<IntField>(pop), "5000");
        Type(Child<TextField>(pop, 5), "12월분");
        Click(pop, "확인");
        // Questions are answered yes unless AnswerNextQuestion has said otherwise, so this one
        // lets the booking through.
        EXPECT_THAT(TakeBoxes(), ElementsAre("금액:   5,000 원\r\n입금 하시겠습니까?")) << "and no box after it";
    });
    Click(record, "보험금 납입");
    EXPECT_EQ(Balance(1), 45000);
    EXPECT_EQ(Child<TextField>(record, 7).Value(), "45,000");
    // A premium is stored as a negative price of type 3. The deposit list below shows the same
    // entry as a positive 5,000.
    EXPECT_EQ(Text("SELECT concat_ws('|', Type, Price, CoID, CoUID, Remark, tCode) FROM tbTongjang "
                   "WHERE RiderID = 1 ORDER BY NID DESC LIMIT 1"),
              "3|-5000|1|[보험관리]|12월분|보험료");

    // Constructed after the booking, since the window lists what is stored when it opens. The
    // total line is kept apart from the rows and is not in RowCount.
    CDlgBohumMoney deposits;
    Inspect(deposits, "insurance-deposits");
    const ReportList& list = deposits.List();
    ASSERT_EQ(list.Totals().size(), 1U);
    EXPECT_EQ(list.Totals().front()->Cell(0).text, "[합   계]");
    EXPECT_EQ(list.Totals().front()->Cell(5).text, "5,000");
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_THAT(RowTexts(list, 0), ElementsAre(_, "한빛대리", "한빛대리", _, "101", "5,000", "12월분"));

    // Nothing at all passes both checks and is booked as it stands.
    OnNextDialog<CPopBohumMoney>([](CPopBohumMoney& pop) {
        Retype(Child<IntField>(pop), "0");
        Click(pop, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre("금액:   0 원\r\n입금 하시겠습니까?"));
    });
    Click(record, "보험금 납입");
    EXPECT_EQ(Balance(1), 45000);
    // The balance alone could not show this: the newest entry proves that a row was written for a
    // price of 0.
    EXPECT_EQ(Text("SELECT concat_ws('|', Price, tCode) FROM tbTongjang WHERE RiderID = 1 ORDER BY NID DESC LIMIT 1"),
              "0|보험료");
}

// The cases build on each other: the first cancels without paying and leaves 50,000, the second
// pays 5,000 before it cancels. A premium is booked at once, so cancelling the record does not
// take it back.
TEST_F(InsuranceScreens, ACancelledRecordLeavesItsRowButForTheBalanceThatAPremiumChanged)
{
    SetCredit(1, 50000);
    CFormBohum form;
    CQWListCtrl& list = const_cast<CQWListCtrl&>(form.List());
    const std::vector<QString> before = RowTexts(list, RowOf(list, 0, "1"));
    const struct
    {
        bool pays;
        QString balance;
    } cases[] = {{false, "50,000"}, {true, "45,000"}};
    for (const auto& c : cases) {
        OnNextDialog<CDlgBohumEdit>([&](CDlgBohumEdit& record) {
            Child<ChoiceField>(record, 0).SetValue(1);
            Retype(Child<TextField>(record, 9), "PL-취소");
            // The payment's handler is queued from within the record's handler, just before the
            // click that opens the payment window.
            if (c.pays) {
                OnNextDialog<CPopBohumMoney>([](CPopBohumMoney& pop) {
                    Retype(Child<IntField>(pop), "5000");
                    Click(pop, "확인");
                });
                Click(record, "보험금 납입");
                // Takes the payment's question away; its wording is checked in the premium test.
                TakeBoxes();
            }
            Click(record, "취소");
        });
        DoubleClickRow(list, RowOf(list, 0, "1"));
        std::vector<QString> expected = before;
        // Cell 9 is the balance. Every other cell must equal the row taken before, which proves
        // that the changed choice and the typed policy number were dropped.
        expected[9] = c.balance;
        EXPECT_EQ(RowTexts(list, RowOf(list, 0, "1")), expected) << c.pays;
    }
    EXPECT_EQ(Balance(1), 45000);
}

TEST_F(InsuranceScreens, TheServerRefusesAPremiumThatHisCreditDoesNotCoverAndTwoDesksCannotOverdraw)
{
    SetCredit(3, 50000);
    SetCredit(5, 50000);
    SetCredit(6, -2000);
    odbc::Connection desk = Gated();
    // Joins the answer and the balance after the call: "1|0" is a payment that used up the credit,
    // "-2|0" one refused for lack of it.
    const QString pay = "SELECT Result::text || '|' || Balance FROM bp_BohumMoneyIn(?, ?, 'premium')";
    // The order matters for rider 3: refused calls leave him his 50000, the fourth spends it all,
    // and after that even 1 won is refused. Zero is accepted, a negative amount gives -1 and an
    // unknown rider -3.
    const struct
    {
        int rider, amount;
        QString answer;
    } cases[] = {
        {3, 0, "1|50000"},     {3, -5000, "-1|50000"}, {3, 50001, "-2|50000"},
        {3, 50000, "1|0"},     {3, 1, "-2|0"},         {6, 1000, "-2|-2000"}, // in debt
        {99999, 1000, "-3|0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(desk.Run(pay, c.rider, c.amount).Value<QString>(), c.answer) << c.rider << " " << c.amount;
    EXPECT_FALSE(desk.Run(pay, 10, 1000)) << "a rider of another call group";
    EXPECT_FALSE(Connect(Bound::As(Sample::kOperator)).Run(pay, 5, 1000)) << "a session without the password";

    // Sized beforehand, so that each parallel call writes to its own element and the vector never
    // grows while they run.
    std::vector<QString> answers(8);
    InParallel(8, [&](odbc::Connection& connection, int index) {
        // A call that gives no value is noted as "failed", which does not begin with "1|" and so
        // is not counted as a payment.
        answers[static_cast<size_t>(index)] = connection.Run(pay, 5, 15000).Value<QString>().value_or("failed");
    });
    // 50000 covers 15000 three times and leaves 5000; a fourth payment would overdraw.
    EXPECT_EQ(std::ranges::count_if(answers, [](const QString& a) { return a.startsWith("1|"); }), 3);
    EXPECT_EQ(Balance(5), 5000);
}

TEST_F(InsuranceScreens, TheRecordsCallsRefuseAnotherGroupsRiderAndValuesOutsideTheirTables)
{
    odbc::Connection desk = Gated();
    // The placeholders are rider, insured, side and kind, in that order.
    const QString save = "SELECT bp_BohumRiderSave(?, ?, ?, ?, current_date, current_date, '', '')";
    EXPECT_EQ(desk.Run(save, 1, 1, 1, 7).Value<int>(), 1) << "삼성T, the table's last kind";
    // An unknown rider is an answer of 0, whereas a rider of another call group, further down,
    // makes the call fail.
    EXPECT_EQ(desk.Run(save, 99999, 1, 1, 7).Value<int>(), 0) << "no such rider";
    const struct
    {
        QString call;
        int rider, insured, side, kind;
    } refused[] = {
        {save, 1, 1, 1, 8},  // no such kind
        {save, 1, 2, 0, 0},  // insured is yes or no
        {save, 1, 0, 2, 0},  // 자사 or 타사
        {save, 10, 0, 0, 0}, // a rider of another call group
        {"SELECT bp_BohumRiderCorrect(?, 2, '800101-12345678')", 1, 0, 0, 0},
        {"SELECT count(*) FROM bp_BohumRider(?)", 10, 0, 0, 0},
    };
    for (const auto& c : refused) {
        // Only the save has four placeholders; the other two statements take the rider alone, so
        // their remaining columns go unused.
        const bool ran = c.call == save ? bool(desk.Run(c.call, c.rider, c.insured, c.side, c.kind))
                                        : bool(desk.Run(c.call, c.rider));
        EXPECT_FALSE(ran) << c.call.toStdString() << " " << c.rider << c.insured << c.side << c.kind;
    }
    // Neither the refused calls nor the save that answered 0 left an entry.
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogRiderBH"), 1) << "only the save that was made";
}

TEST_F(InsuranceScreens, TheDepositListIsOfTheDaysPickedAndOfTheCallGroup)
{
    // Written directly because this entry needs a date in the past; the next one goes through the
    // procedure and gets the present day.
    Sql("INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID, Remark, tDate) "
        "VALUES (1, 3, -1234, 1, '[보험관리]', 'old', localtimestamp - interval '3 days')");
    ASSERT_TRUE(Gated().Run("SELECT * FROM bp_BohumMoneyIn(2, 2000, 'new')"));
    Sql("INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID) VALUES (10, 3, -3000, 8, 'x')");

    // The loaded result is kept in a named variable, so that the vector behind value() outlives
    // the loop. Entries stored as -1234 come back as 1234.
    const auto amounts = [](QDate from, QDate to) {
        std::vector<int> found;
        const auto deposits = LoadPremiumDeposits(from, to);
        for (const PremiumDeposit& deposit : deposits.value())
            found.push_back(deposit.amount);
        return found;
    };
    // Today is asked of the database, because its clock dates the entries; the desk's own date
    // could differ around midnight.
    const QDate today = QDate::fromString(Text("SELECT localtimestamp::date::text"), Qt::ISODate);
    EXPECT_THAT(amounts(today, today.addDays(1)), ElementsAre(2000)) << "not company 8's, of another call group";
    // The first day of the range is included, and the newer deposit comes first.
    EXPECT_THAT(amounts(today.addDays(-3), today.addDays(1)), ElementsAre(2000, 1234));
    // A range that ends before it begins gives an empty list, not an error.
    EXPECT_THAT(amounts(today.addDays(1), today), IsEmpty());
}

TEST_F(InsuranceScreens, RestrictAndReleaseTheSelectedRidersThroughTheRestrictionCall)
{
    CFormBohum form;
    ReportList& list = const_cast<CQWListCtrl&>(form.List());
    const int first = RowOf(list, 0, "1");
    // The plain click selects the first rider and the Ctrl click adds the second, so one command
    // has to handle both.
    ClickRow(list, first);
    ClickRow(list, RowOf(list, 0, "2"), 0, Qt::ControlModifier);

    CommandRouter ribbon({&form.Commands()});
    // Holds for one question: the same command further down is answered yes again.
    AnswerNextQuestion(false);
    ribbon.Run(InsuranceCommand::Restrict);
    EXPECT_THAT(TakeBoxes(), ElementsAre("사용제한 하시겠습니까?"));
    EXPECT_EQ(Number("SELECT count(*) FROM tbRider WHERE RIsStop = 1"), 0);

    ribbon.Run(InsuranceCommand::Restrict);
    EXPECT_THAT(TakeBoxes(), ElementsAre("사용제한 하시겠습니까?"));
    // The ids are put in order before they are joined, so the text does not depend on the order in
    // which the riders were restricted.
    EXPECT_EQ(Text("SELECT string_agg(RiderID::text, ',' ORDER BY RiderID) FROM tbRider WHERE RIsStop = 1"), "1,2");
    // The log's work type follows the memo directly: 3 for a restriction, here once for each
    // rider, and 4 for a release.
    EXPECT_EQ(Text("SELECT string_agg(Memo || WorkType, ',') FROM tbLogRider WHERE Memo LIKE '보험관리%'"),
              "보험관리사용제한3,보험관리사용제한3");
    EXPECT_EQ(RowOf(list, 0, "1"), -1) << "searched again: a restricted rider is not working";

    Child<ChoiceField>(form, 0).SetValue(1);
    Click(form, "검 색");
    ASSERT_EQ(list.RowCount(), 2);
    ClickRow(list, 0);
    // Read before the release, since the list is searched again afterwards and the released rider
    // drops out of it.
    const QString released = list.CellAt(0, 0).text;
    ribbon.Run(InsuranceCommand::Unrestrict);
    EXPECT_THAT(TakeBoxes(), IsEmpty()) << "a release does not ask";
    EXPECT_EQ(Number("SELECT count(*) FROM tbRider WHERE RIsStop = 1"), 1);
    EXPECT_EQ(list.RowCount(), 1);
    EXPECT_EQ(Text("SELECT RiderID || '|' || Memo || '|' || WorkType FROM tbLogRider WHERE Memo LIKE '보험관리%' "
                   "ORDER BY NID DESC LIMIT 1"),
              released + "|보험관리제한해제|4");
}

TEST_F(InsuranceScreens, TheCorrectionsAreWrittenAtOnceWithoutAWordAndLogNothing)
{
    Sql("UPDATE tbRider SET RName = '김기사', Jumin = '8001011234567', RRicence = '11-00' WHERE RiderID = 1");
    CDlgBohumEdit record({.riderId = 1});
    // `button` counts the 수정 buttons and `field` the text fields: 0 and 2 for the name, 1 and 6
    // for the resident number, 2 and 8 for the licence. The rows run on one record, so `stored`
    // carries earlier corrections along and shows that each writes its own column alone.
    const struct
    {
        int button, field;
        QString typed;
        std::vector<QString> told;
        QString stored;
    } cases[] = {
        {1, 6, "80-0101-1234567", {"주민번호는 13자리 숫자로 입력하십시오."}, "김기사|8001011234567|11-00"},
        {1, 6, "8001011-234567", {"주민번호는 13자리 숫자로 입력하십시오."}, "김기사|8001011234567|11-00"},
        {0, 2, "", {}, "|8001011234567|11-00"},
        {0, 2, "김수정", {}, "김수정|8001011234567|11-00"},
        {2, 8, "11-22-333333-44", {}, "김수정|8001011234567|11-22-333333-44"},
        {1, 6, "800101-7654321", {}, "김수정|800101-7654321|11-22-333333-44"},
    };
    for (const auto& c : cases) {
        Retype(Child<TextField>(record, c.field), c.typed);
        ClickNth(record, "수정", c.button);
        EXPECT_EQ(TakeBoxes(), c.told) << c.typed.toStdString();
        EXPECT_EQ(Text("SELECT concat_ws('|', RName, Jumin, RRicence) FROM tbRider WHERE RiderID = 1"), c.stored)
            << c.typed.toStdString();
    }
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogRiderBH"), 0);
}

// A rider who is not found is no failed read: no message appears and 확인 stays enabled, unlike when
// the procedure itself fails. It is the save, answered with 0, that tells the user.
TEST_F(InsuranceScreens, ARiderThatTheRecordDoesNotFindKeepsWhatTheListShowedAndSavingTellsTheServersAnswer)
{
    CDlgBohumEdit record({.riderId = 99999, .companyName = "목록의 회사", .name = "목록의 이름", .policy = "PL-9"});
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    EXPECT_EQ(Child<TextField>(record, 1).Value(), "목록의 회사");
    EXPECT_EQ(Child<TextField>(record, 2).Value(), "목록의 이름");
    EXPECT_EQ(Child<TextField>(record, 9).Value(), "PL-9");
    EXPECT_TRUE(ButtonIn(record, "확인").isEnabled());
    record.show();
    Click(record, "확인");
    EXPECT_THAT(TakeBoxes(), ElementsAre("기사 정보를 찾을 수 없어서 저장하지 못했습니다."));
    EXPECT_NE(record.result(), QDialog::Accepted) << "a save that wrote nothing keeps the record open";
}

TEST_F(InsuranceScreens, ExportNeedsTheRightAndShowsOnlySixCharactersOfTheResidentNumber)
{
    Sql("UPDATE tbRider SET Jumin = '800101-1234567' WHERE RiderID = 1");
    CFormBohum form;
    // Lets the password question that guards the export succeed; it has to be arranged before the
    // command runs.
    PassNextPasswordCheck();
    CommandRouter({&form.Commands()}).Run(InsuranceCommand::ExportExcel);
    EXPECT_EQ(Text("SELECT Title || '|' || RowCount FROM tbLogExcell ORDER BY NID DESC LIMIT 1"), "보험관리|27");
    const std::vector<QString> rows = TakeExportedRows();
    // The 27 riders and one heading line.
    ASSERT_EQ(rows.size(), 28U);
    const auto riderOne = std::ranges::find_if(rows, [](const QString& row) { return row.startsWith("1|"); });
    ASSERT_NE(riderOne, rows.end());
    // The quoted form marks the cell as text, while the rider's number next to it in the export is
    // left bare.
    EXPECT_EQ(riderOne->split('|').value(7), "@'800101'") << "text, and only six characters";
    EXPECT_EQ(riderOne->split('|').value(4), "101") << "the number is a number";
}

TEST_F(InsuranceScreens, InsurerResultsShowInTheirTwoListsRedWhereTheRiderWasNotRegistered)
{
    // Riders 1 to 4 have cover 1, the one shown first, and rider 5 has cover 2. Stage 0 goes to
    // the underwriting list and stage 1 to the registrations; rider 10 belongs to another call
    // group and must not show.
    Sql("INSERT INTO tbBohumRequest (RiderID, Cover, Stage, ReviewedAt, Result) VALUES "
        "(1, 1, 0, localtimestamp, '동의완료'), (2, 1, 1, localtimestamp, '2026 기명완료 처리'), "
        "(3, 1, 1, localtimestamp, '기명거절'), (4, 1, 1, NULL, ''), (5, 2, 1, NULL, '기명완료'), "
        "(10, 1, 1, NULL, '다른 그룹')");
    CDlgKBINS results;
    Inspect(results, "insurer-results");
    EXPECT_EQ(results.minimumSize(), results.maximumSize()) << "it cannot be resized";
    EXPECT_THAT(ColumnTexts(results.Underwriting(), 0), ElementsAre("1"));
    const ReportList& registrations = results.Registrations();
    EXPECT_THAT(ColumnTexts(registrations, 0), ElementsAre("4", "3", "2")) << "newest first, of the call group";
    // Asks the row itself for the colours of one cell, and counts it as red only with a red
    // background and white text together.
    const auto redAt = [&](int position, int column) {
        ItemMetrics metrics;
        const ReportCell cell = registrations.CellAt(position, column);
        registrations.At(position)->GetItemMetrics({position, column, cell}, metrics);
        return metrics.background == QColor(Qt::red) && metrics.text == QColor(Qt::white);
    };
    // Newest first puts rider 4 with his empty result at position 0, rider 3 who was refused at 1
    // and rider 2 at 2.
    EXPECT_TRUE(redAt(0, 8)) << "an empty result";
    EXPECT_TRUE(redAt(1, 8));
    EXPECT_FALSE(redAt(2, 8)) << "기명완료 with words around it";
    EXPECT_FALSE(redAt(1, 2)) << "only the result's cell";

    Click(results, "탁송보험");
    // The window refills the same two lists, so the reference taken before the click still serves.
    EXPECT_THAT(ColumnTexts(registrations, 0), ElementsAre("5"));
    EXPECT_THAT(ColumnTexts(results.Underwriting(), 0), IsEmpty());
}

TEST_F(InsuranceScreens, TheKeyboardAloneOpensARidersRecordFromTheList)
{
    CFormBohum form;
    // Key presses go to the focused widget, so the form has to be shown and active before its list
    // can take the focus.
    ShowActive(form);
    ReportList& list = const_cast<CQWListCtrl&>(form.List());
    list.View().setFocus();
    list.SelectRow(0);
    // Noted before Return is pressed, to compare with the rider number that the opened record
    // shows.
    const QString first = list.CellAt(0, 0).text;
    OnNextDialog<CDlgBohumEdit>([&](CDlgBohumEdit& record) {
        EXPECT_EQ(Child<TextField>(record, 0).Value(), first);
        // Escape closes the record, which lets the Return below finish.
        Press(Qt::Key_Escape);
    });
    Press(Qt::Key_Return);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}
