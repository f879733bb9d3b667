/*
 * Drives the deposit, pay change, pay history and withdrawal dialogs as a user would, then
 * compares the boxes, the fields and the stored balances. The withdrawal tests put a local web
 * server in place of the bank's depositor inquiry, so a test decides what the account check
 * answers. A request for money opens only after that check succeeds, and reloading the dialog can
 * close it again. Boxes are collected in order, so an expected list also shows that earlier steps
 * raised none.
 */
#include "companies/money/DlgCallMoneyReq.h"
#include "companies/money/DlgCash.h"
#include "companies/money/DlgCashList.h"
#include "companies/money/PopMoney.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Peers.h"
#include "support/Screens.h"

#include <QApplication>

using MoneyScreens = OfficeTest;

TEST_F(MoneyScreens, TheDepositPopUpShowsTheStoredBalanceAndReturnsWhatWasTyped)
{
    // The ledger row is sized to bring the balance to exactly -15000 whatever the sample holds: a
    // balance of 20000 gets a row of -35000.
    Sql("INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID) "
        "SELECT 1, 12, -15000 - MISU, 1, 'test' FROM tbRider WHERE RiderID = 1");
    CPopMoney dialog(1, DepositKind::Remittance);
    ShowActive(dialog);
    Inspect(dialog, "rider-deposit");
    EXPECT_EQ(Child<TextField>(dialog, 0).Value(), "101");
    EXPECT_EQ(Child<TextField>(dialog, 3).Value(), "-15000");
    EXPECT_EQ(dialog.Kind(), DepositKind::Remittance);

    // Typing goes to whichever widget has the focus, which also checks that the amount has it on
    // opening and gets it back after a refusal.
    Type(*QApplication::focusWidget(), "x");
    Click(dialog, "확인");
    EXPECT_THAT(TakeBoxes(), ElementsAre("정수를 입력하십시오."));

    Retype(*QApplication::focusWidget(), "1234567");
    AnswerNextQuestion(false);
    Click(dialog, "확인");
    EXPECT_THAT(TakeBoxes(), ElementsAre("금액:   1,234,567 원\r\n입금 하시겠습니까?"));
    EXPECT_TRUE(dialog.isVisible());

    // A negative amount is accepted, and the kind chosen here replaces the one passed to the
    // constructor.
    Retype(*QApplication::focusWidget(), "-500");
    Click(dialog, "현금");
    Click(dialog, "확인");
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("-500 원")));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Amount(), -500);
    EXPECT_EQ(dialog.Kind(), DepositKind::Cash);
}

TEST_F(MoneyScreens, APayChangeIsBookedSignedAndTheHistoryListsTheWholeDay)
{
    const int start = Number("SELECT CCash FROM tbCustomer WHERE CustomerID = 2");
    CDlgCash change;
    ShowActive(change);
    Inspect(change, "pay-change");
    // The reset is known to the booking but offered to no one.
    EXPECT_ANY_THROW(ButtonIn(change, "0원으로 초기화"));
    // No choice is clicked, so the dialog's initial Subtract applies and the positive 2500 is
    // booked as -2500.
    Retype(Child<IntField>(change), "2500");
    Type(Child<TextField>(change, 1), "환불");
    Click(change, "확인");
    EXPECT_EQ(change.GetChoice(), CDlgCash::Choice::Subtract);
    EXPECT_EQ(ApplyPayChange(change, 2, 1), start - 2500);

    CDlgCashList history(2);
    ShowActive(history);
    Inspect(history, "pay-history");
    const auto& list = Child<ReportList>(history);
    // The history stays empty until 확인 asks for it, and changing the tab empties it again.
    EXPECT_EQ(list.RowCount(), 0);
    Click(history, "확인");
    ASSERT_GE(list.RowCount(), 1);
    EXPECT_THAT(RowTexts(list, list.RowCount() - 1),
                ElementsAre(testing::_, "-2500.0000", QString("%1.0000").arg(start - 2500), "환불", "admin", "0"));

    Child<QTabBar>(history).setCurrentIndex(1);
    EXPECT_EQ(list.RowCount(), 0);
}

// Gives company 1 a bank account and a reserve of 100000, and points the depositor inquiry at a
// local server. The server member is built before the constructor body runs, so its address is
// ready to use there.
class WithdrawalScreens : public OfficeTest
{
protected:
    WithdrawalScreens()
    {
        Sql("UPDATE tbCompany SET CoBankCode = 4, CoAccount = '123-45-678', CoAccountHolder = '한빛', "
            "BaseCallMoney = 100000 WHERE CoID = 1");
        kDepositorInquiryUrl.Set(m_bank.Address() + "/dozn/inquire_depositor.php");
    }

    // Declared before the server, whose handler reads it on each request. A test can therefore
    // change the reply between two clicks.
    QByteArray m_answer = R"({"result":true,"msg":"성공","telegram_no":7,"depositor":"한빛"})";
    StandInWebServer m_bank{[this](const WebRequest&) { return WebAnswer{m_answer, 200, "application/json"}; }};
};

TEST_F(WithdrawalScreens, ACheckedAccountGetsItsRequestAndASwappedOneNeedsANewCheck)
{
    CDlgCallMoneyReq dialog(WithdrawalOwner::Company, 1);
    ShowActive(dialog);
    Inspect(dialog, "withdrawal-request");
    // The balance is 500,000, and the 100,000 in BaseCallMoney is held back from what can be
    // withdrawn.
    EXPECT_EQ(Child<TextField>(dialog, 3).Value(), "400,000");

    Click(dialog, "계좌검증");
    const std::vector<WebRequest> requests = m_bank.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/dozn/inquire_depositor.php");
    // The bank code is padded to three digits and the hyphens are dropped from the account. The
    // text has 30 characters, so the length of 31 takes in the terminating zero byte, which the
    // body must carry too.
    EXPECT_EQ(requests[0].body, QByteArray("bank_code=004&account=12345678", 31));
    EXPECT_THAT(QString(requests[0].head), HasText("User-Agent: Mozilla/5.0\r\n"));
    auto& amount = Child<IntField>(dialog);
    const struct
    {
        QString typed;
        QString box;
    } refusals[] = {{"0", "금액을 바르게 입력하십시오."},
                    {"-1000", "금액을 바르게 입력하십시오."},
                    {"400001", "출금 가능 잔액 보다 많은 금액을 입력 하였습니다."}};
    // 400001 is one won over the limit, and the exact 400000 that follows is accepted.
    for (const auto& [typed, box] : refusals) {
        Retype(amount, typed);
        Click(dialog, "출금요청");
        EXPECT_THAT(TakeBoxes(), ElementsAre(box)) << typed.toStdString();
    }
    Retype(amount, "400000");
    Click(dialog, "출금요청");
    EXPECT_EQ(Number("SELECT CallMoney FROM tbCompany WHERE CoID = 1"), 100'000);
    Click(dialog, "갱신");
    const auto& list = Child<ReportList>(dialog);
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_THAT(RowTexts(list, 0),
                ElementsAre(testing::_, "국민은행", "123-45-678", "한빛", "한빛", "400,000", "요청", ""));

    // Another account registered meanwhile: 갱신 takes the check away.
    Sql("UPDATE tbCompany SET CoAccount = '999' WHERE CoID = 1");
    Click(dialog, "갱신");
    EXPECT_FALSE(ButtonIn(dialog, "출금요청").isEnabled());
}

TEST_F(WithdrawalScreens, AFailedOrMismatchedCheckKeepsTheRequestShut)
{
    CDlgCallMoneyReq dialog(WithdrawalOwner::Company, 1);
    ShowActive(dialog);
    // Only a JSON boolean true counts as success, so the string "true" is reported like an
    // unreadable reply. The depositor must equal the registered holder exactly, and a trailing
    // blank is enough to fail.
    const struct
    {
        QByteArray reply;
        QString box;
    } cases[] = {
        {R"({"result":"true","depositor":"한빛"})", "**네트워크 오류!!"},
        {R"({"result":false,"msg":"조회 실패"})", "조회 실패"},
        {R"({"result":true,"depositor":"한빛 "})", "계좌 입급주명이 틀립니다. 예금주명:한빛 "},
        {"not json", "**네트워크 오류!!"},
    };
    for (const auto& [reply, box] : cases) {
        m_answer = reply;
        Click(dialog, "계좌검증");
        EXPECT_THAT(TakeBoxes(), ElementsAre(box)) << reply.constData();
        EXPECT_FALSE(ButtonIn(dialog, "출금요청").isEnabled());
    }
    Sql("UPDATE tbCompany SET CoBankCode = NULL WHERE CoID = 1");
    Click(dialog, "갱신");
    Click(dialog, "계좌검증");
    EXPECT_THAT(TakeBoxes(), ElementsAre("**인증할 계좌 은행코드가 확인되지 않습니다."));
    // Four requests for the four replies above: with no bank code the check stops before calling
    // the server.
    EXPECT_EQ(m_bank.TakeRequests().size(), 4u);
}

TEST_F(WithdrawalScreens, ARiderRefundOpensWithTheWholeBalanceAndPaysItOnce)
{
    Sql("UPDATE tbRider SET RBankCode = 88, RAccount = '110-222', RAccountHolder = '한빛' WHERE RiderID = 1");
    // The deposit makes sure there is a balance to refund. The dialog offers all of it as the
    // amount, with nothing held back.
    Sql("INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID) VALUES (1, 0, 30000, 1, 'test')");
    const int balance = Number("SELECT MISU FROM tbRider WHERE RiderID = 1");
    CDlgCallMoneyReq dialog(WithdrawalOwner::Rider, 1);
    dialog.SetMemo("환급요청");
    ShowActive(dialog);
    auto& amount = Child<IntField>(dialog);
    EXPECT_EQ(amount.Value(), balance);
    Click(dialog, "계좌검증");
    // As with the company's check, the length counts the closing zero byte: 28 characters and one
    // more.
    EXPECT_EQ(m_bank.TakeRequests().at(0).body, QByteArray("bank_code=088&account=110222", 29));
    Click(dialog, "출금요청");
    EXPECT_EQ(Number("SELECT MISU FROM tbRider WHERE RiderID = 1"), 0);
    // The list is not reloaded yet, and a second request finds nothing left.
    Click(dialog, "출금요청");
    EXPECT_THAT(TakeBoxes(), ElementsAre("출금 가능 잔액 보다 많은 금액을 입력 하였습니다."));
    // One row with the full balance shows that the refused second request left no record.
    EXPECT_EQ(Text("SELECT Memo || '/' || Amount FROM tbSendMoney WHERE RiderID = 1"),
              QString("환급요청/%1").arg(balance));
}
