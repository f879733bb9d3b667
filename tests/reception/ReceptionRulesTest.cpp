#include "reception/customer/CallActions.h"
#include "reception/customer/CustomerRules.h"
#include "reception/history/PastOrdersList.h"
#include "reception/places/PlacesSection.h"
#include "support/Operator.h"

TEST(CustomerRules, ChoosesTheSearchByHowMuchWasTyped)
{
    const struct
    {
        const char* typed;
        CustomerSearchMode mode;
    } cases[] = {
        {"7001", CustomerSearchMode::LastFourDigits},       {" 7001 ", CustomerSearchMode::LastFourDigits},
        {"70011", CustomerSearchMode::NumberPrefix},        {"010", CustomerSearchMode::NumberPrefix},
        {"01060000", CustomerSearchMode::NumberPrefix},     {"010600000", CustomerSearchMode::WholeNumber},
        {"010-6000-0001", CustomerSearchMode::WholeNumber},
    };
    for (const auto& [typed, mode] : cases)
        EXPECT_EQ(SearchModeForTyped(typed), mode) << typed;
}

TEST(CustomerRules, PutsTheLocalAreaCodeBeforeAShortNumberOnly)
{
    const struct
    {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"555 7001", "0635557001"}, {"5557001", "0635557001"},        {"7001", "0637001"}, {"700", "700"},
        {"55570011", "55570011"},   {"010 6000 0001", "01060000001"},
    };
    for (const auto& [typed, saved] : cases)
        EXPECT_EQ(PhoneWithAreaCode(typed, "063"), saved) << typed;
}

TEST(CustomerRules, RegistersNumbersOfEightCharactersDashesIncluded)
{
    EXPECT_FALSE(IsRegistrableNumber("555-700"));
    EXPECT_TRUE(IsRegistrableNumber("555-7001"));
    EXPECT_FALSE(IsRegistrableNumber("   "));
}

TEST(CustomerRules, RefusesEmptyNamesAndPatternCharacters)
{
    EXPECT_EQ(NameSearchComplaint("  "), "검색할 고객명을 입력하십시오.");
    EXPECT_THAT(NameSearchComplaint("김%"), HasText("바르게"));
    EXPECT_THAT(NameSearchComplaint("김_"), HasText("바르게"));
    EXPECT_EQ(NameSearchComplaint(" 김민 "), "");
}

TEST(CustomerRules, SplitsRegionCodesAndNamesTheUsualPlaceSide)
{
    EXPECT_EQ(SplitRegionCode(304), (RegionPosition{3, 4}));
    EXPECT_EQ(JoinRegionCode({3, 4}), 304);
    EXPECT_EQ(UsualPlaceLabel(UsualPlaceSideFor(1)), "출발지");
    EXPECT_EQ(UsualPlaceLabel(UsualPlaceSideFor(0)), "도착지");
}

TEST(PlaceRules, SearchesThePlaceWordAfterLeadingSymbols)
{
    const struct
    {
        const char* typed;
        const char* prefix;
        const char* rest;
    } cases[] = {
        {"# 달빛", "# ", "달빛"}, {"@달빛", "", "@달빛"}, {"(달빛)", "(", "달빛)"},
        {"달빛", "", "달빛"},     {"#", "#", ""},
    };
    for (const auto& [typed, prefix, rest] : cases)
        EXPECT_EQ(SplitPlacePrefix(typed), std::pair(QString(prefix), QString(rest))) << typed;
}

namespace {

OrderPtr PastOrder(const QString& start, int latitude, const QString& destination)
{
    auto order = std::make_shared<CObjOrder>();
    order->m_strColumn13 = start;
    order->m_nColumn39 = latitude;
    order->m_strColumn14 = destination;
    return order;
}

} // namespace

TEST(PlaceRules, OffersEachPastPlaceOnceWithItsOrdersIndex)
{
    const std::vector<OrderPtr> orders = {PastOrder(" 달빛주막 ", 35800000, "효자동"),
                                          PastOrder(" 달빛주막 ", 35800000, "효자동"),
                                          PastOrder(" 달빛주막 ", 35900000, ""), PastOrder("", 0, "송천동")};
    using Rows = std::vector<std::pair<QString, int>>;
    EXPECT_EQ(MemoRows(orders, PlaceField::Start), (Rows{{"달빛주막", 0}, {"달빛주막", 2}}));
    EXPECT_EQ(MemoRows(orders, PlaceField::Destination), (Rows{{"효자동", 0}, {"송천동", 3}}));
    EXPECT_THAT(MemoRows({}, PlaceField::Start), IsEmpty());
}

TEST(HistoryRules, TheBusinessDayStartsAtSevenAlsoAcrossNewYear)
{
    const QDateTime newYearNight({2027, 1, 1}, {2, 0});
    EXPECT_TRUE(IsInBusinessDay(QDateTime({2026, 12, 31}, {7, 0}), newYearNight));
    EXPECT_FALSE(IsInBusinessDay(QDateTime({2026, 12, 31}, {6, 59}), newYearNight));
    EXPECT_FALSE(IsInBusinessDay(QDateTime({2026, 12, 30}, {23, 0}), QDateTime({2027, 1, 2}, {8, 0})));
    EXPECT_TRUE(IsInBusinessDay(QDateTime({2027, 1, 2}, {7, 0}), QDateTime({2027, 1, 2}, {8, 0})));
}

namespace {

std::vector<int> Commands(const std::vector<PastOrderMenuItem>& items)
{
    std::vector<int> commands;
    for (const auto& item : items)
        commands.push_back(item.command);
    return commands;
}

} // namespace

TEST(HistoryRules, OffersTheStateCommandsThatTheOrdersStateAllows)
{
    const QDateTime now({2026, 12, 28}, {22, 0});
    PastOrderMenuContext context{true, true, true, {"고객취소", "", "", "기사없음"}, now};
    CObjOrder order;
    order.m_dtOrder = now.addSecs(-600);
    order.m_nRiderID = 3;

    const struct
    {
        OrderState state;
        std::vector<int> stateCommands;
    } cases[] = {
        {OrderState::Waiting, {162, 163}},    {OrderState::Received, {163, 184}},
        {OrderState::Dispatched, {163, 164}}, {OrderState::Cancelled, {163, 164, 184}},
        {OrderState::Reordered, {}},          {OrderState::Finished, {163}},
    };
    for (const auto& [state, stateCommands] : cases) {
        order.m_nState = state;
        std::vector<int> expected = stateCommands;
        expected.insert(expected.end(), {170, 173, 179, 256, 32965, 32853, 32880, 32955, 32956});
        EXPECT_EQ(Commands(PastOrderMenuItems(order, HistoryListMode::Today, context)), expected) << int(state);
    }

    const auto items = PastOrderMenuItems(order, HistoryListMode::Today, context);
    const auto firstReason = std::ranges::find(items, 170, &PastOrderMenuItem::command);
    ASSERT_NE(firstReason, items.end());
    EXPECT_EQ(firstReason->text, "고객취소");
    EXPECT_TRUE(firstReason->cancelReason);
    for (const auto& item : items)
        EXPECT_NE(item.text, "종료 상태...(Y)");

    order.m_nState = OrderState::Inquiry;
    EXPECT_THAT(PastOrderMenuItems(order, HistoryListMode::Today, context), IsEmpty());
    order.m_nState = OrderState::Received;
    order.m_nRiderID = 0;
    EXPECT_THAT(Commands(PastOrderMenuItems(order, HistoryListMode::Today, context)),
                testing::Not(testing::Contains(32956)));
    order.m_dtOrder = QDateTime({2026, 12, 28}, {6, 59});
    EXPECT_THAT(PastOrderMenuItems(order, HistoryListMode::Today, context), IsEmpty());
    EXPECT_EQ(Commands(PastOrderMenuItems(order, HistoryListMode::Older, context)), std::vector{32880});
    context.companyMayChangeStates = false;
    order.m_dtOrder = now;
    EXPECT_THAT(PastOrderMenuItems(order, HistoryListMode::Today, context), IsEmpty());
    context.companyMayChangeStates = true;
    context.userMayForceDispatch = false;
    EXPECT_THAT(Commands(PastOrderMenuItems(order, HistoryListMode::Today, context)),
                testing::Not(testing::Contains(163)));
}

TEST(CallRules, WritesCtiRecordsAndRefusesNumbersThatWouldForgeOne)
{
    EXPECT_EQ(DialRecord("201", "9", "010-6000-0001"), "#DIAL|201|901060000001$");
    EXPECT_EQ(DialRecord("201", "", "0635550100"), "#DIAL|201|0635550100$");
    EXPECT_EQ(RefusalRecord("063-555-0100"), "#EJECTINS|0635550100$");
    for (const char* forged : {"0101|#DROP|201", "0101$#ANSWER", "-", ""}) {
        EXPECT_EQ(DialRecord("201", "9", forged), std::nullopt) << forged;
        EXPECT_EQ(RefusalRecord(forged), std::nullopt) << forged;
    }
}

TEST(CallRules, ChecksSmsNumbersAndCoins)
{
    EXPECT_TRUE(IsSmsNumber("0106000000"));
    EXPECT_FALSE(IsSmsNumber("010600000"));
    EXPECT_FALSE(IsSmsNumber("0212345678"));
    EXPECT_TRUE(IsBulkSmsNumber("0106000000123"));
    EXPECT_FALSE(IsBulkSmsNumber("01060000001234"));
    EXPECT_TRUE(CoinsCover(3, 0, 0));
    EXPECT_FALSE(CoinsCover(1, 0, -1));
    EXPECT_FALSE(CoinsCover(3, 20, 59));

    CObjOrder order;
    order.m_strRiderPda = "01055520001";
    EXPECT_EQ(RiderSmsNumber(order), "01055520001");
    order.m_strRiderPhone = "01055510001";
    EXPECT_EQ(RiderSmsNumber(order), "01055510001");
}
