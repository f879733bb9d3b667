#include "core/App.h"
#include "riders/logs/DlgPopMoney.h"
#include "support/Office.h"
#include "support/Outcomes.h"
#include "support/Screens.h"

#include <QSignalSpy>

namespace {

using BulkChargeScreens = OfficeTest;

/// Fills the dialog and confirms it.
void Fill(CDlgPopMoney& dialog, const QString& amount, const QString& memo)
{
    Retype(Child<TextField>(dialog, 0), amount);
    Retype(Child<TextField>(dialog, 1), memo);
    Click(dialog, "확인");
}

} // namespace

TEST_F(BulkChargeScreens, KeepOnlyDigitsAndALeadingMinusAndAskForAnAmountAndAMemo)
{
    CDlgPopMoney dialog(3);
    Inspect(dialog, "bulk-charge");
    auto& amount = Child<TextField>(dialog, 0);
    auto& memo = Child<TextField>(dialog, 1);
    EXPECT_EQ(amount.Value(), "0");
    EXPECT_EQ(memo.Value(), "") << "the hint is no memo";
    EXPECT_EQ(memo.placeholderText(), "메모를 입력하십시오.");

    const std::pair<QString, QString> typed[] = {{"-12,000원", "-12000"}, {"1-2", "12"}, {"５００", ""}, {"--3", "-3"}};
    for (const auto& [keys, kept] : typed) {
        Retype(amount, keys);
        EXPECT_EQ(amount.Value(), kept) << keys.toStdString();
    }

    const struct
    {
        QString amount;
        QString memo;
        QString box;
    } refused[] = {
        {"0", "월 정산", "금액을 반드시 입력하십시오."},
        {"-", "월 정산", "금액을 반드시 입력하십시오."},
        {"10000001", "월 정산", "금액은 10,000,000원 이내로 입력하십시오."},
        {"-10000001", "월 정산", "금액은 10,000,000원 이내로 입력하십시오."},
        {"5000", "", "메모를 반드시 입력하십시오."},
        {"5000", "   ", "메모를 반드시 입력하십시오."},
    };
    for (const auto& [won, text, box] : refused) {
        Fill(dialog, won, text);
        EXPECT_THAT(TakeBoxes(), ElementsAre(box)) << won.toStdString() << " " << text.toStdString();
        EXPECT_TRUE(dialog.result() != QDialog::Accepted);
    }
    Fill(dialog, "-10000000", "  월 정산 ");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Amount(), -10'000'000);
    EXPECT_EQ(dialog.GetMemo(), "월 정산");
}

// Riders 1 and 2 are company 1's; 7 and 9 belong to other in-groups, so their charges come out of company 1's
// 500,000 won of call money.
TEST_F(BulkChargeScreens, StopAtTheCallMoneyShortageAndSayHowManyWereChargedAndRefused)
{
    auto balance = [&](int rider) { return Number("SELECT MISU FROM tbRider WHERE RiderID = ?", rider); };
    const int before[] = {balance(1), balance(7), balance(9), balance(2)};
    BulkRiderCharge charge;
    QSignalSpy charged(&charge, &BulkRiderCharge::Charged);

    OnNextDialog<CDlgPopMoney>([](CDlgPopMoney& dialog) { Fill(dialog, "300000", "보너스"); });
    EXPECT_TRUE(charge.Run({1, 7, 9, 2}));
    EXPECT_THAT(TakeBoxes(), ElementsAre("총 4 명의 기사에게서 300,000 원을 충전할까요? ",
                                         "콜비가 부족하여 중단했습니다. 2 명 처리, 2 명 거절되었습니다."));
    EXPECT_EQ(balance(1), before[0] + 300'000);
    EXPECT_EQ(balance(7), before[1] + 300'000);
    EXPECT_EQ(balance(9), before[2]);
    EXPECT_EQ(balance(2), before[3]);
    EXPECT_EQ(Number("SELECT CallMoney FROM tbCompany WHERE CoID = 1"), 200'000);
    EXPECT_EQ(Number("SELECT count(*) FROM tbTongjang WHERE Remark = '보너스'"), 2);
    ASSERT_EQ(charged.count(), 1);
    EXPECT_EQ(charged.front().front().toInt(), 2);

    // Another in-group's rider cannot be deducted; the batch goes on past him.
    OnNextDialog<CDlgPopMoney>([](CDlgPopMoney& dialog) { Fill(dialog, "-1000", "벌금"); });
    EXPECT_TRUE(charge.Run({7, 1}));
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("총 2 명의 기사에게서 -1,000 원을 충전할까요? ", "1 명 처리, 1 명 거절되었습니다."));
    EXPECT_EQ(balance(1), before[0] + 299'000);

    // No to the question charges nothing.
    AnswerNextQuestion(false);
    OnNextDialog<CDlgPopMoney>([](CDlgPopMoney& dialog) { Fill(dialog, "1000", "보너스"); });
    EXPECT_FALSE(charge.Run({1}));
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("충전할까요")));
    EXPECT_EQ(balance(1), before[0] + 299'000);
    EXPECT_EQ(charged.count(), 2);
}

TEST_F(BulkChargeScreens, AnswerARetryOfTheSameBatchWithoutChargingTwice)
{
    const int before = Number("SELECT MISU FROM tbRider WHERE RiderID = 1");
    const QString call =
        "SELECT Charged || ':' || Refused || ':' || Short FROM bp_RSaveMoneyBatch('{1,2}', 0, 5000, 1, "
        "1, '보너스', 'a4b1c2d3-0000-4000-8000-000000000001')";
    auto desk = Connect();
    EXPECT_EQ(desk.Run(call).Value<QString>(), "2:0:0");
    EXPECT_EQ(desk.Run(call).Value<QString>(), "2:0:0");
    EXPECT_EQ(Number("SELECT MISU FROM tbRider WHERE RiderID = 1"), before + 5000);
}

TEST_F(BulkChargeScreens, RefuseTheBatchWithoutBothRights)
{
    Sql("UPDATE tbUser SET MayChargeRiders = 1 WHERE UserID = ?", Sample::kOperator);
    const QString call = "SELECT * FROM bp_RSaveMoneyBatch('{1}', 0, 5000, 1, 1, 'm', gen_random_uuid()::text)";
    EXPECT_EQ(Outcome(Connect(Bound::As(Sample::kOperator)).Run(call)), "KV403") << "no rider-management right";
    EXPECT_EQ(Outcome(Connect(Bound::As(Sample::kManager)).Run(call)), "ran");
    EXPECT_EQ(Outcome(Connect().Run(
                  "SELECT * FROM bp_RSaveMoneyBatch('{1,1}', 0, 5000, 1, 1, 'm', gen_random_uuid()::text)")),
              "22023")
        << "a rider twice";
    EXPECT_EQ(Outcome(Connect().Run(
                  "SELECT * FROM bp_RSaveMoneyBatch('{1}', 0, 10000001, 1, 1, 'm', gen_random_uuid()::text)")),
              "22023");

    SignIn(Sample::kOperator);
    BulkRiderCharge charge;
    EXPECT_FALSE(charge.Run({1}));
    EXPECT_THAT(TakeBoxes(), ElementsAre("권한이 없습니다. 관리자에게 문의하십시오."));
    EXPECT_FALSE(charge.Run({}));
    EXPECT_THAT(TakeBoxes(), ElementsAre("권한이 없습니다. 관리자에게 문의하십시오."));
}
