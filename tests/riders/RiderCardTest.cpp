#include "core/Formatters.h"
#include "riders/DlgRiderInfo2.h"
#include "riders/RiderCardQueries.h"
#include "support/Office.h"
#include "support/Outcomes.h"
#include "support/Screens.h"

using testing::_;

namespace {

using RiderCardScreens = OfficeTest;

} // namespace

TEST_F(RiderCardScreens, ShowTheFourteenValuesOfTheOrdersRider)
{
    Sql("UPDATE tbRider SET RCar = '쏘나타', Grade = 0, PaidWeekly = 1, RGender = 2, BohumPremium = 12000, "
        "RJoinDate = '2025-03-04 10:00', ROutDate = '2026-01-02 09:00', RCompanyText = '덕진' WHERE RiderID = 2");
    CDlgRiderInfo2 card;
    card.LoadRider(2);
    Inspect(card, "rider-card");
    const QString name = Text("SELECT RName FROM tbRider WHERE RiderID = 2");
    const int balance = Number("SELECT MISU FROM tbRider WHERE RiderID = 2");
    EXPECT_THAT(card.PanelTexts(),
                ElementsAre("한빛대리", name, "102", FormatMoney(balance), "01055520002", "01055510002", "2025-03-04",
                            "2026-01-02", "12000", _, "여", "1등급", "쏘나타", "주급"))
        << "the resignation date shows for a rider who has not resigned";

    for (const auto& [grade, label] : {std::pair{1, "2등급"}, {2, "3등급"}, {3, ""}}) {
        Sql("UPDATE tbRider SET Grade = ? WHERE RiderID = 2", grade);
        card.LoadRider(2);
        EXPECT_EQ(card.PanelTexts().at(11), label) << grade;
    }

    bool closed = false;
    QObject::connect(&card, &CDlgRiderInfo2::Closed, [&] { closed = true; });
    card.reject();
    EXPECT_TRUE(closed);
    EXPECT_EQ(card.PanelTexts().at(1), "") << "Esc clears the card";
}

TEST_F(RiderCardScreens, WriteBackOnlyWhatTheCardCarries)
{
    Sql("UPDATE tbRider SET Score = 77, SafetyInsurance = 3000, RLicenceKind = '1종 보통', Approval = 2, "
        "RAccount = '555-1234' WHERE RiderID = 3");
    CDlgRiderInfo2 card;
    card.LoadRider(3);
    card.accept();
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    EXPECT_EQ(Text("SELECT concat_ws('|', Score, SafetyInsurance, RLicenceKind, Approval, RAccount) FROM tbRider "
                   "WHERE RiderID = 3"),
              "77|3000|1종 보통|2|555-1234");

    // Meanwhile another rider of the company took the number.
    Sql("UPDATE tbRider SET RNum = 150 WHERE RiderID = 3");
    Sql("UPDATE tbRider SET RNum = 103 WHERE RiderID = 4");
    card.accept();
    EXPECT_THAT(TakeBoxes(), ElementsAre("중복된 기사가 있습니다."));

    // A failed call is an error, never a duplicate.
    BreakProcedure("bp_Rider");
    card.accept();
    const auto boxes = TakeBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "오류가 발생 했습니다.");
    EXPECT_THAT(boxes, testing::Not(testing::Contains("중복된 기사가 있습니다.")));
}

TEST_F(RiderCardScreens, HideTheExtraTextForCallGroupHundred)
{
    for (const auto& [callGroup, shown] : {std::pair{100, false}, {10002, true}}) {
        theApp.m_CallGroup = callGroup;
        CDlgRiderInfo2 card;
        card.show();
        int visibleFields = 0;
        for (const auto* field : card.findChildren<TextField*>())
            visibleFields += field->isVisible();
        EXPECT_EQ(visibleFields, shown ? 15 : 14) << callGroup;
    }
}

TEST_F(RiderCardScreens, KeepTheResidentNumberOffTheDeskAndWriteEveryChangeIntoTheHistory)
{
    Sql("UPDATE tbRider SET Jumin = '9001011234567', Score = 77 WHERE RiderID = 3");
    std::optional<RiderCard> card = LoadRiderCard(3);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->identityShown, "900101") << "only the birth date reaches the desk";

    // A save without a new number keeps the stored one and writes a row for each field that changed.
    card->mobile = "01077776666";
    card->memo = "야간 전담";
    EXPECT_EQ(SaveRiderCard(*card), 3);
    EXPECT_EQ(Text("SELECT Jumin FROM tbRider WHERE RiderID = 3"), "9001011234567");
    EXPECT_EQ(Text("SELECT string_agg(Content || ':' || Remark || ':' || UserID, '|' ORDER BY Content) "
                   "FROM tbRiderChange WHERE RiderID = 3"),
              "메모: → 야간 전담:admin|핸드폰:01055510003 → 01077776666:admin")
        << "the score the card does not carry is left, and not logged";

    // A typed number must have 13 digits; a good one is stored and logged masked.
    for (const char* wrong : {"900101123456", "90010112345678", "900101-234567"}) {
        card->newIdentityNumber = wrong;
        EXPECT_FALSE(SaveRiderCard(*card)) << wrong;
        TakeBoxes();
    }
    card->newIdentityNumber = "8502022345678";
    EXPECT_EQ(SaveRiderCard(*card), 3);
    EXPECT_EQ(Text("SELECT Jumin FROM tbRider WHERE RiderID = 3"), "8502022345678");
    EXPECT_EQ(Text("SELECT Remark FROM tbRiderChange WHERE RiderID = 3 AND Content = '주민번호'"),
              "900101-******* → 850202-*******");
    EXPECT_EQ(Number("SELECT count(*) FROM tbRiderChange WHERE Remark LIKE '%2345678%' OR Remark LIKE '%1234567%'"), 0);

    // The card as the operator uses it saves with the number unchanged.
    CDlgRiderInfo2 dialog;
    dialog.LoadRider(3);
    dialog.accept();
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    EXPECT_EQ(Text("SELECT Jumin FROM tbRider WHERE RiderID = 3"), "8502022345678");
}

TEST_F(RiderCardScreens, ARiderRegisteredThroughTheCardNamesTheSignedInUserAsHisRegistrar)
{
    const odbc::Result saved =
        Connect(Bound::As(Sample::kManager))
            .Run("SELECT bp_Rider(1, 0, '카드기사', 902, '', '010-7777-0002', '', '', '', '', '', "
                 "'', '2026-12-01', '2026-12-01', '', '', '', 0, 0, 0, 0, 0, 0, 'someone', 0, 0, 0, 0, '', '', "
                 "0, 0, 0, '', '', 0, 0, 0, 0)");
    EXPECT_EQ(Outcome(saved), "ran");
    EXPECT_EQ(Text("SELECT RUserID FROM tbRider WHERE RNum = 902"), Sample::kManager);
}
