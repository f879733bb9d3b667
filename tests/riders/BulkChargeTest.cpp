#include "core/App.h"
#include "riders/logs/DlgPopMoney.h"
#include "support/Office.h"
#include "support/Outcomes.h"
#include "support/Screens.h"

#include <QSignalSpy>

#include <map>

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
        {"-0", "월 정산", "금액을 반드시 입력하십시오."},
        {"99999999999", "월 정산", "금액을 반드시 입력하십시오."},
        {"-100000001", "월 정산", "한 번에 100,000,000원을 넘는 금액은 처리할 수 없습니다."},
        {"5000", "", "메모를 반드시 입력하십시오."},
        {"5000", "   ", "메모를 반드시 입력하십시오."},
    };
    for (const auto& [won, text, box] : refused) {
        Fill(dialog, won, text);
        EXPECT_THAT(TakeBoxes(), ElementsAre(box)) << won.toStdString() << " " << text.toStdString();
        EXPECT_TRUE(dialog.result() != QDialog::Accepted);
    }
    Fill(dialog, "-25000000", "  월 정산 ");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Amount(), -25'000'000);
    EXPECT_EQ(dialog.GetMemo(), "월 정산");
}

// Riders 1 and 2 are company 1's; 7, 9 and 17 belong to other in-groups, so their charges come out of company 1's
// 500,000 won of call money.
TEST_F(BulkChargeScreens, GoOnPastARefusalTellingItOnceAndChargeWhomItStillCan)
{
    auto balance = [&](int rider) { return Number("SELECT MISU FROM tbRider WHERE RiderID = ?", rider); };
    const int riders[] = {1, 7, 9, 17, 2};
    std::map<int, int> before;
    for (const int rider : riders)
        before[rider] = balance(rider);
    BulkRiderCharge charge;
    QSignalSpy finished(&charge, &BulkRiderCharge::Finished);

    // Rider 7 spends the call money down to 200,000; 9 and 17 are refused for it, told once; the own in-group's 2
    // after them costs none and is charged.
    OnNextDialog<CDlgPopMoney>([](CDlgPopMoney& dialog) { Fill(dialog, "300000", "보너스"); });
    EXPECT_EQ(charge.Run({1, 7, 9, 17, 2}), 3);
    EXPECT_THAT(TakeBoxes(), ElementsAre("총 5 명의 기사에게서 300,000 원을 충전할까요? ",
                                         "콜비가 부족하여 타기사 충전을 할 수 없습니다.", "작업을 마쳤습니다."));
    const std::map<int, int> gained = {{1, 300'000}, {7, 300'000}, {9, 0}, {17, 0}, {2, 300'000}};
    for (const auto& [rider, amount] : gained)
        EXPECT_EQ(balance(rider), before[rider] + amount) << rider;
    EXPECT_EQ(Number("SELECT CallMoney FROM tbCompany WHERE CoID = 1"), 200'000);
    EXPECT_EQ(Text("SELECT string_agg(RiderID::text, ',' ORDER BY NID) FROM tbTongjang WHERE Remark = '보너스'"),
              "1,7,2")
        << "one ledger row for each rider charged, in order";
    EXPECT_EQ(finished.count(), 1);

    // Another in-group's rider cannot be deducted; the batch goes on past him.
    OnNextDialog<CDlgPopMoney>([](CDlgPopMoney& dialog) { Fill(dialog, "-1000", "벌금"); });
    EXPECT_EQ(charge.Run({7, 1}), 1);
    EXPECT_THAT(TakeBoxes(), ElementsAre("총 2 명의 기사에게서 -1,000 원을 충전할까요? ",
                                         "타기사의 콜비는 차감할 수 없습니다.", "작업을 마쳤습니다."));
    EXPECT_EQ(balance(1), before[1] + 299'000);
    EXPECT_EQ(balance(7), before[7] + 300'000);

    // No to the question charges nothing and searches nothing.
    AnswerNextQuestion(false);
    OnNextDialog<CDlgPopMoney>([](CDlgPopMoney& dialog) { Fill(dialog, "1000", "보너스"); });
    EXPECT_EQ(charge.Run({1}), std::nullopt);
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("충전할까요")));
    EXPECT_EQ(balance(1), before[1] + 299'000);
    EXPECT_EQ(finished.count(), 2);
}

TEST_F(BulkChargeScreens, RefuseTheBatchWithoutTicksOrTheRiderManagementRight)
{
    BulkRiderCharge charge;
    EXPECT_EQ(charge.Run({}), std::nullopt);
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("먼저 기사를 선택하십시오.")));

    Sql("UPDATE tbUser SET MayChargeRiders = 1 WHERE UserID = ?", Sample::kOperator);
    SignIn(Sample::kOperator);
    EXPECT_EQ(charge.Run({1}), std::nullopt);
    EXPECT_THAT(TakeBoxes(), ElementsAre("권한이 없습니다. 관리자에게 문의하십시오."));
    EXPECT_EQ(charge.Run({}), std::nullopt);
    EXPECT_THAT(TakeBoxes(), ElementsAre("권한이 없습니다. 관리자에게 문의하십시오."));

    // Without the charge right the server refuses each rider, and the batch goes on to its end.
    Sql("UPDATE tbUser SET MayChargeRiders = 0 WHERE UserID = ?", Sample::kManager);
    SignIn(Sample::kManager);
    const qint64 before = Number("SELECT sum(MISU) FROM tbRider WHERE RiderID IN (1, 2)");
    OnNextDialog<CDlgPopMoney>([](CDlgPopMoney& dialog) { Fill(dialog, "1000", "보너스"); });
    EXPECT_EQ(charge.Run({1, 2}), 0);
    EXPECT_THAT(TakeBoxes(),
                testing::AllOf(testing::Contains(HasText("충전할까요")), testing::Contains("작업을 마쳤습니다.")));
    EXPECT_EQ(Number("SELECT sum(MISU) FROM tbRider WHERE RiderID IN (1, 2)"), before);
}
