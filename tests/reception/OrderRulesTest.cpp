/*
 * Checks the rules behind an order on plain values: the payment block in the remarks, commissions,
 * reservation times, the start text, the card cancel form and the choice of companies. Each test
 * builds its own input and depends on no other. The current time, the fare table and the company
 * list are passed in as arguments, so the expected results can be worked out by hand from the
 * literals.
 */
#include "reception/order/OrderRules.h"
#include "core/model/ObjCompany.h"
#include "reception/order/CardGateway.h"
#include "support/Operator.h"

TEST(PaymentNote, ReplacesOnlyTheBlockAndKeepsTheRemarksAroundIt)
{
    // A block runs from an opening brace to a closing one after it. If the closing brace is
    // missing or comes first, the remarks stay whole.
    const struct
    {
        QString remarks;
        QString without;
    } cases[] = {
        {"{현금20,000/후불10,000}조용히", "조용히"},
        {"단골 {카드25,000원 완료 후 즉시충전}빨리", "단골 빨리"},
        {"{열린 괄호뿐", "{열린 괄호뿐"},
        {"}닫힌 뒤{열림", "}닫힌 뒤{열림"},
        {"", ""},
    };
    for (const auto& [remarks, without] : cases)
        EXPECT_EQ(RemovePaymentBlock(remarks), without) << remarks.toStdString();

    // The first amount is the total and the second the share paid by the other means: 30,000 less
    // 10,000 leaves 20,000 in cash. The old block is replaced, not kept beside the new one.
    EXPECT_EQ(WithPaymentBlock("{현금30,000/Z페이0}조용히", PayKind::CashAndPay, 30000, 10000),
              "{현금20,000/Z페이10,000}조용히");
    EXPECT_EQ(WithPaymentBlock("x", PayKind::Card, 25000, 0), "{카드25,000원 완료 후 즉시충전}x");
    EXPECT_EQ(WithPaymentBlock("x", PayKind::Deferred, 1000, 0), "{후불1,000원 완료 후 즉시충전}x");
    // Pay alone is written with the same words as Deferred, so the block does not tell these two
    // kinds apart.
    EXPECT_EQ(WithPaymentBlock("x", PayKind::Pay, 1000, 0), "{후불1,000원 완료 후 즉시충전}x");
    // Cash alone needs no block, so the old one is removed and none takes its place; the kind on
    // the next line behaves likewise.
    EXPECT_EQ(WithPaymentBlock("{현금1,000/후불0}x", PayKind::Cash, 1000, 0), "x");
    EXPECT_EQ(WithPaymentBlock("{현금1,000/후불0}x", PayKind::CardAndPay, 1000, 0), "x");
}

TEST(Commission, FromPresetsAndFromTheFareTable)
{
    EXPECT_EQ(FeeFromPreset("3300", 50000), 3300);
    // Percentages are cut to whole won, not rounded: 10% of 23,555 is 2,355.5 and gives 2,355.
    EXPECT_EQ(FeeFromPreset("10%", 23555), 2355);
    EXPECT_EQ(FeeFromPreset("20%", 0), 0);
    EXPECT_EQ(PercentOf(3, 12345), 370);

    // Each row holds a fare, a fee and a company. A fee of 99 is a percentage, so 5,000 gives
    // 4,950, whereas 100 is already an amount.
    const std::vector<COST> table{{10000, 20, 7}, {20000, 3000, 7}, {5000, 99, 1}, {6000, 100, 1}};
    // A fare below a company's first row costs nothing, one that equals a row takes that row, one
    // between two rows takes the higher, and one above the last takes the last. Only 5,500 proves
    // the middle rule: it gives the 100 of the 6,000 row, not 99%. For 15,000 both rows would give
    // 3,000.
    const struct
    {
        int company;
        int fare;
        int fee;
    } cases[] = {
        {7, 9000, 0},
        {7, 10000, 2000},
        {7, 15000, 3000},
        {7, 25000, 3000},
        // No rows of its own: the signed-in company's.
        {9, 4000, 0},
        {9, 5000, 4950},
        {9, 5500, 100},
        {9, 9000, 100},
    };
    for (const auto& [company, fare, fee] : cases)
        EXPECT_EQ(FeeFromFareTable(table, company, 1, fare), fee) << company << ", " << fare;
    EXPECT_EQ(FeeFromFareTable({}, 7, 1, 10000), 0);
}

TEST(Reservation, StoresThePickedTimeLessTheLeadOnItsNextOccurrence)
{
    // The lead is taken off first, and the result moves to the next day if it has passed. With
    // 23:00 as now, 23:05 less ten minutes is 22:55, which is over and becomes tomorrow's; 00:05
    // less ten minutes is 23:55, still to come tonight.
    const QDateTime now(QDate(2026, 12, 31), QTime(23, 0));
    const struct
    {
        QTime picked;
        int lead;
        QDateTime stored;
    } cases[] = {
        {{23, 30}, 10, {QDate(2026, 12, 31), QTime(23, 20)}},
        {{0, 30}, 0, {QDate(2027, 1, 1), QTime(0, 30)}},
        {{23, 5}, 10, {QDate(2027, 1, 1), QTime(22, 55)}},
        {{0, 5}, 10, {QDate(2026, 12, 31), QTime(23, 55)}}, // 00:05 tomorrow, less the lead
    };
    for (const auto& [picked, lead, stored] : cases)
        EXPECT_EQ(StoredReservationTime(picked, lead, now), stored) << picked.toString().toStdString();
}

TEST(OrderStart, TakesTheJoinedCompanysPrefixAndTheCoverMarkOnce)
{
    CObjJoinCompany joined;
    joined.m_strColumn14 = "[강남]";
    // Without a joined company neither flag has any effect: no prefix and no mark.
    EXPECT_EQ(StartToSend("역삼역", nullptr, true, true), "역삼역");
    EXPECT_EQ(StartToSend("역삼역", &joined, true, false), "[강남]역삼역");
    // The prefix is already there and is not added twice, and the mark goes in front of it. In the
    // next line the mark is there already, and the false flag keeps the prefix off.
    EXPECT_EQ(StartToSend("[강남]역삼역", &joined, true, true), "*[강남]역삼역");
    EXPECT_EQ(StartToSend("*역삼역", &joined, false, true), "*역삼역");

    EXPECT_EQ(StateFromText("대기"), OrderState::Waiting);
    EXPECT_EQ(StateFromText("문의"), std::nullopt);
    // The answer is the label of the amount still to be entered, or an empty text when nothing is
    // missing.
    EXPECT_EQ(MissingSecondAmount(PayKind::CashAndPay, 0), "Z페이금액");
    EXPECT_EQ(MissingSecondAmount(PayKind::CashAndDeferred, 0), "후불금액");
    EXPECT_EQ(MissingSecondAmount(PayKind::CashAndDeferred, 1), "");
}

TEST(CardGateway, BuildsTheCancelFormAndReadsTheWholeAnswer)
{
    const QByteArray form =
        CancelForm({"mid1", "a+b/c", "T1", 42, "4111-****", "261228", 27500, "12345678", 1, 9, "김 상담"});
    // The key is encoded byte by byte, because a raw plus sign in a form would be read as a blank.
    // The cancel message is not among the values passed in; CancelForm supplies it.
    EXPECT_EQ(form,
              "MID=mid1&EncodeKey=%61%2B%62%2F%63&TID=T1&Moid=42&CardNo=4111-****&AuthDate=261228&CancelAmt=27500&"
              "CancelMsg=%EB%8C%80%EB%A6%AC%EC%9A%B4%EC%A0%84%EC%B7%A8%EC%86%8C&CancelPwd=12345678&CoID=1&"
              "CustomerID=9&UserID=%EA%B9%80%20%EC%83%81%EB%8B%B4");

    const auto json = ParseGatewayAnswer(R"({"ResultCode":"2001","ResultMsg":"취소 성공"})");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->code, "2001");
    EXPECT_EQ(json->message, "취소 성공");
    // This text is no JSON: it has no braces, its names are unquoted and it ends in a comma. Code
    // and message must be read from it all the same.
    const auto loose = ParseGatewayAnswer(R"(ResultCode:"2015",ResultMsg:"기취소 거래",)");
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->code, "2015");
    EXPECT_EQ(loose->message, "기취소 거래");
    EXPECT_FALSE(ParseGatewayAnswer(""));
    EXPECT_FALSE(ParseGatewayAnswer("<html>502</html>"));
}

TEST(CompanyChoice, ListsTheCompaniesBelowTheDeskByItsKind)
{
    const auto company = [](int id, OrgLevel kind, int top, int room, int centre, int inGroup, int parent) {
        CObjCompany c;
        c.m_nCompanyID = id;
        c.m_nOrgKind = kind;
        c.m_nOrgLevel1 = top, c.m_nOrgLevel2 = room, c.m_nOrgLevel3 = centre, c.m_nOrgLevel4 = inGroup;
        c.m_nOrgLevel5 = parent;
        return c;
    };
    // A chain of four, in which each company after the first has the one before it as parent. All
    // share the third level 3, and all but the call centre share the fourth level 4.
    const std::vector<CObjCompany> tree{
        company(3, OrgLevel::CallCentre, 1, 2, 3, 3, 2), company(4, OrgLevel::HeadOffice, 1, 2, 3, 4, 3),
        company(5, OrgLevel::District, 1, 2, 3, 4, 4), company(6, OrgLevel::Branch, 1, 2, 3, 4, 5)};
    const auto ids = [&](const CObjCompany& own, bool ownOnly) {
        std::vector<int> listed;
        for (const CObjCompany* c : ListableCompanies(tree, own, ownOnly))
            listed.push_back(c->m_nCompanyID);
        return listed;
    };
    EXPECT_THAT(ids(tree[0], false), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(ids(tree[1], false), ElementsAre(4, 5, 6));
    // The district shares its third and fourth levels with its head office, so only the parent
    // number separates the two: the list holds the district itself and branch 6, whose parent is
    // 5.
    EXPECT_THAT(ids(tree[2], false), ElementsAre(5, 6));
    EXPECT_THAT(ids(tree[3], false), ElementsAre(3, 4, 5, 6)) << "a kind that heads nothing lists all";
    EXPECT_THAT(ids(tree[1], true), ElementsAre(4));
}
