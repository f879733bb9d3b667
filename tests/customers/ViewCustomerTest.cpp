#include "customers/view/ViewCustomer.h"
#include "controls/workspace/CommonCommands.h"
#include "customers/list/CustomerSearchRules.h"
#include "customers/list/RecordAddToList.h"
#include "customers/view/CustomerTab.h"
#include "platform/Clock.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"

#include <limits>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

} // namespace

TEST(CustomerSearchRules, BoundsAreOneNumberOrARange)
{
    const struct
    {
        QString text;
        std::optional<std::pair<int, int>> bounds;
    } cases[] = {
        {"", std::pair(kLeast, kMost)}, {"10", std::pair(10, kMost)},
        {"10~20", std::pair(10, 20)},   {" 1,000 ~ 2,000 ", std::pair(1000, 2000)},
        {"5~5", std::pair(5, 5)},       {"20~10", std::nullopt},
        {"열", std::nullopt},           {"10~", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [text, bounds] : cases) {
        const auto parsed = ParseSearchBounds(text);
        EXPECT_EQ(parsed ? std::optional(std::pair(parsed->low, parsed->high)) : std::nullopt, bounds)
            << text.toStdString();
    }
    EXPECT_EQ(SearchWordCue(3), SearchWordCue(4));
    EXPECT_THAT(SearchWordCue(3), HasText("10~20"));
    EXPECT_EQ(SearchWordCue(0), "");
}

TEST(CustomerSearchRules, AnEmptySearchOfEveryGroupIsRefusedAboveTheCallCentreOnly)
{
    const struct
    {
        QString text;
        bool everyGroup;
        int kind;
        OrgLevel level;
        std::optional<QString> refusal;
    } cases[] = {
        {"", true, 0, OrgLevel::Company,
         "전체 그룹에 대한 조회는 검색할 고객 핸드폰 번호를 반드시 입력 해야만 합니다."},
        {"", true, 1, OrgLevel::SituationRoom, "전체 그룹에 대한 조회는 검색할 고객명을 반드시 입력 해야만 합니다."},
        {"", true, 2, OrgLevel::Company,
         "전체 그룹에 대한 조회는 검색할 업소 핸드폰 번호를 반드시 입력 해야만 합니다."},
        {"", true, -1, OrgLevel::Company, "검색조건을 다시 설정하십시오."},
        {"", true, 0, OrgLevel::CallCentre, std::nullopt},
        {"", true, 3, OrgLevel::Company, std::nullopt},
        {"", false, 0, OrgLevel::Company, std::nullopt},
        {"5678", true, 0, OrgLevel::Company, std::nullopt},
    };
    for (const auto& [text, everyGroup, kind, level, refusal] : cases)
        EXPECT_EQ(SearchRefusal(text, everyGroup, kind, level), refusal) << kind << " " << static_cast<int>(level);
}

TEST(CustomerListRow, ShowsTheGradeKindAmountsAndTheRecommendersDateOnlyWithARecommender)
{
    EXPECT_EQ(GroupItemText({"", 1234}), "[이름없음] ( 1,234 명)");
    EXPECT_EQ(GroupItemText({"A(B)", 2}), "A(B) ( 2 명)");
    EXPECT_EQ(CustomerGradeLabel(1), "VIP");
    EXPECT_EQ(CustomerGradeLabel(6), "");

    CustomerListRow customer{.customerId = 7,
                             .kind = 1,
                             .payBalance = 1234567,
                             .coin = 1.5,
                             .smsRefused = true,
                             .recommendedOn = "2024-05-01",
                             .grade = 6};
    const CRecordAddToList row(customer, 4);
    namespace Col = CustomerColumn;
    EXPECT_EQ(row.Cell(Col::Number).text, "5");
    EXPECT_EQ(row.Cell(Col::Kind).text, "업소");
    EXPECT_EQ(row.Cell(Col::Pay).text, "1,234,567");
    EXPECT_GT(row.Cell(Col::Pay).sortKey, CRecordAddToList({.payBalance = 999999}, 0).Cell(Col::Pay).sortKey);
    EXPECT_EQ(row.Cell(Col::Coin).text, "1.500");
    EXPECT_EQ(row.Cell(Col::SmsRefused).text, "거부");
    EXPECT_EQ(row.Cell(Col::Grade).text, "");
    EXPECT_EQ(row.Cell(Col::RecommendedOn).text, "") << "no recommender";
    customer.recommenderId = 3;
    EXPECT_EQ(CRecordAddToList(customer, 0).Cell(Col::RecommendedOn).text, "2024-05-01");
}

namespace {

class CustomerScreens : public OfficeTest
{
protected:
    CustomerScreens()
    {
        // Company 1's groups: three VIPs, one whose group only looks like it, and two of a name with brackets.
        Sql("INSERT INTO tbCustomer (CoID, CName, CHp, GroupName, CNSms, CUseCnt, CType) VALUES "
            "(1, '김일', '010-2000-0001', 'VIP', 0, 3, 0), (1, '김이', '010-2000-0002', 'VIP', 1, 12, 0), "
            "(1, '김삼', '010-2000-0003', 'VIP', 0, 25, 1), (1, '가짜', '010-2000-0004', 'VIP ', 0, 0, 0), "
            "(1, '괄호일', '010-2000-0005', 'A(B)', 0, 0, 0), (1, '괄호이', '010-9876-5432', 'A(B)', 0, 0, 0), "
            "(4, '남의회사', '010-3333-5432', 'VIP', 0, 0, 0)");
    }

    CViewCustomer& Show() { return Frame().ShowView<CViewCustomer>(); }
    RibbonTab& Tab() { return Frame().Tab(); }
    void Run(CommandId id) { ASSERT_TRUE(Frame().Router().Run(id)) << id; }
    void ChooseGroup(const QString& text)
    {
        ChoiceField& groups = Tab().Combo(CustomerTab::CustomerGroup);
        ASSERT_GE(groups.findText(text), 0) << text.toStdString();
        groups.setCurrentIndex(groups.findText(text));
    }
    void SearchFor(const QString& text, int kind = 0)
    {
        Tab().Combo(CustomerTab::SearchKind).setCurrentIndex(kind);
        Tab().Edit(CustomerTab::SearchWord).SetValue(text);
        Run(CustomerTab::Search);
    }
    std::vector<QString> Names(CViewCustomer& view) { return ColumnTexts(view.List(), CustomerColumn::Name); }
};

} // namespace

TEST_F(CustomerScreens, AGroupListsExactlyItsCustomersAndFourDigitsFindTheCaller)
{
    CViewCustomer& view = Show();
    Inspect(Frame().Window(), "customers");
    ChoiceField& companies = Tab().Combo(CustomerTab::Company);
    EXPECT_EQ(companies.itemText(0), "한빛대리");
    EXPECT_GE(companies.count(), 7) << "the companies below the desk's own";
    EXPECT_EQ(view.CurrentCompanyId(), 1);
    EXPECT_EQ(Tab().Combo(CustomerTab::CustomerGroup).itemText(0), "전체 그룹");

    const int logged = Number("SELECT count(*) FROM tbLogSearch");
    ChooseGroup("VIP ( 3 명)");
    SearchFor("");
    EXPECT_THAT(Names(view), ElementsAre("김일", "김이", "김삼")) << "not 가짜, whose group ends in a blank";
    EXPECT_EQ(view.TotalCount(), 3);
    EXPECT_EQ(view.CheckedCount(), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogSearch WHERE Description = '고객관리 - 검색버튼'"), logged + 1);
    const auto first = RowTexts(view.List(), 0);
    EXPECT_EQ(first[CustomerColumn::Number], "1");
    EXPECT_EQ(first[CustomerColumn::Company], "한빛대리");
    EXPECT_EQ(first[CustomerColumn::Group], "VIP");

    // The group's own name goes to the search, however its item reads.
    ChooseGroup("A(B) ( 2 명)");
    SearchFor("");
    EXPECT_THAT(Names(view), ElementsAre("괄호일", "괄호이"));

    // The filters narrow a group; the use count takes a range.
    ChooseGroup("VIP ( 3 명)");
    Tab().Combo(CustomerTab::SmsConsent).setCurrentIndex(1);
    SearchFor("");
    EXPECT_THAT(Names(view), ElementsAre("김일", "김삼"));
    Tab().Combo(CustomerTab::SmsConsent).setCurrentIndex(0);
    SearchFor("10~20", 3);
    EXPECT_THAT(Names(view), ElementsAre("김이"));
    SearchFor("10", 3);
    EXPECT_THAT(Names(view), ElementsAre("김이", "김삼"));
    SearchFor("열 번", 3);
    EXPECT_THAT(TakeBoxes(), ElementsAre(BoundsComplaint()));
    EXPECT_THAT(Names(view), ElementsAre("김이", "김삼")) << "a refused search leaves the list";

    // Every group: the last four digits of the phone, of this company alone.
    ChooseGroup("전체 그룹");
    SearchFor("5432");
    EXPECT_THAT(Names(view), ElementsAre("괄호이"));
    SearchFor("");
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("전체 그룹에 대한 조회는 검색할 고객 핸드폰 번호를 반드시 입력 해야만 합니다."));
    EXPECT_THAT(Names(view), ElementsAre("괄호이"));
    SearchFor("괄호", 1);
    EXPECT_THAT(Names(view), ElementsAre("괄호일", "괄호이"));

    // Another company: its own groups, and its own customers only.
    companies.setCurrentIndex(companies.findData(4));
    Run(CustomerTab::Company);
    EXPECT_EQ(view.CurrentCompanyId(), 4);
    EXPECT_EQ(Tab().Combo(CustomerTab::CustomerGroup).currentText(), "전체 그룹");
    ChooseGroup("VIP ( 1 명)");
    SearchFor("");
    EXPECT_THAT(Names(view), ElementsAre("남의회사"));
}

TEST_F(CustomerScreens, EachTabHasTheColumnsAndTheRibbonOfItsMode)
{
    using namespace CustomerTab;
    CViewCustomer& view = Show();
    ChooseGroup("VIP ( 3 명)");
    SearchFor("");
    ASSERT_EQ(view.List().RowCount(), 3);

    const struct
    {
        CustomerMode mode;
        int columns;
        QString lastCaption;
        std::vector<CommandId> groups; ///< of 270, 839 and 350, those shown
        std::vector<CommandId> shown;
        std::vector<CommandId> hidden;
    } cases[] = {
        {CustomerMode::SmsRefusers, 22, "주소", {}, {SearchKind, CustomerChoice, Search}, {CustomerGroup, SmsConsent}},
        {CustomerMode::Levels, 22, "주소", {PeriodGroup}, {Grade, Periods[0]}, {Search, Periods[3]}},
        {CustomerMode::RecentOrders, 31, "카드수수료", {PeriodGroup}, {SearchWord, Periods[2]}, {SmsConsent}},
        {CustomerMode::UseCount, 24, "주소", {PeriodGroup}, {SmsConsent}, {Grade, ViewCommand::ResetLayout}},
        {CustomerMode::Finished, 12, "그룹명", {PeriodGroup}, {SmsConsent}, {Search}},
        {CustomerMode::ByWeekday, 23, "일(%)", {PeriodGroup}, {CustomerChoice}, {SmsConsent}},
        {CustomerMode::ByHour, 33, "%", {PeriodGroup}, {Periods[1]}, {Periods[4]}},
        {CustomerMode::NewCustomerRate,
         7,
         "신규고객율(%)",
         {PeriodGroup},
         {Company},
         {SearchKind, SearchWord, CustomerChoice}},
        {CustomerMode::UseTrend, 13, "이후건수", {TrendGroup}, {CustomerChoice}, {SearchKind, SearchWord}},
        {CustomerMode::Stopped, 11, "최근문자", {PeriodGroup}, {Periods[8], SearchWord}, {CustomerGroup}},
        {CustomerMode::Customers,
         38,
         "추천인등록일",
         {ButtonGroup},
         {CustomerGroup, SmsConsent, Search, SmsResults, ViewCommand::SaveLayout},
         {Grade}},
    };
    for (const auto& [mode, columns, lastCaption, groups, shown, hidden] : cases) {
        view.ChooseMode(mode);
        const int m = static_cast<int>(mode);
        EXPECT_EQ(view.List().ColumnCount(), columns) << m;
        EXPECT_EQ(view.List().Caption(columns - 1), lastCaption) << m;
        EXPECT_EQ(view.List().RowCount(), 0) << m;
        EXPECT_EQ(view.CheckingRow().isVisible(), mode == CustomerMode::Customers) << m;
        for (const int group : {PeriodGroup, TrendGroup, ButtonGroup})
            EXPECT_EQ(Tab().IsGroupVisible(group), std::ranges::count(groups, group) == 1) << m << " group " << group;
        EXPECT_TRUE(Tab().IsGroupVisible(SearchGroup)) << m;
        for (const CommandId id : shown)
            EXPECT_TRUE(Tab().IsControlVisible(id)) << m << " shows " << id;
        for (const CommandId id : hidden)
            EXPECT_FALSE(Tab().IsControlVisible(id)) << m << " hides " << id;
        EXPECT_TRUE(Frame().Router().IsEnabled(Search)) << m;
    }
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(CustomerScreens, TheCustomerListsLayoutOutlivesTheScreenAndTheOtherModesKeepTheirTables)
{
    CViewCustomer& view = Show();
    view.List().SetColumnVisible(CustomerColumn::Memo, false);
    AnswerNextQuestion(true);
    Run(ViewCommand::SaveLayout);
    EXPECT_THAT(TakeBoxes(), ElementsAre("현재 설정한 항목을 저장하시겠습니까?", "저장 되었습니다."));

    view.ChooseMode(CustomerMode::UseTrend);
    EXPECT_EQ(view.List().DisplayedColumns().size(), 13u);
    view.ChooseMode(CustomerMode::Customers);
    EXPECT_EQ(view.List().DisplayedColumns().size(), 37u) << "the saved layout is back";

    // A restart: a new screen reads the profile.
    CViewCustomer& again = Show();
    EXPECT_EQ(std::ranges::count(again.List().DisplayedColumns(), CustomerColumn::Memo), 0);
    EXPECT_EQ(again.List().DisplayedColumns().size(), 37u);

    AnswerNextQuestion(true);
    Run(ViewCommand::ResetLayout);
    EXPECT_THAT(TakeBoxes(), ElementsAre("현재 설정되어있는 항목을 초기화하시겠습니까?"));
    EXPECT_EQ(again.List().DisplayedColumns().size(), 38u);
    EXPECT_EQ(Show().List().DisplayedColumns().size(), 38u) << "the reset is what is kept";
}

TEST_F(CustomerScreens, PresetsSetThePeriodAndALateStartIsRefused)
{
    using namespace CustomerTab;
    Show();
    Tab().Date(PeriodStart).SetValue(QDate(2024, 5, 2));
    Tab().Date(PeriodEnd).SetValue(QDate(2024, 5, 1));
    SearchFor("5432");
    EXPECT_THAT(TakeBoxes(), ElementsAre("조회 기간을 바르게 입력해 주십시오."));

    Run(Periods[3]); // 2 ~ 1달
    const QDate today = Clock::Today();
    const auto monthsBack = [&](int months) {
        return QDate(today.year(), today.month(), 1).addMonths(-months).addDays(today.day() - 1);
    };
    EXPECT_EQ(Tab().Date(PeriodStart).Value(), monthsBack(2));
    EXPECT_EQ(Tab().Date(PeriodEnd).Value(), monthsBack(1));
    Run(Periods[0]); // 하루
    EXPECT_EQ(Tab().Date(PeriodStart).Value(), today.addDays(-1));
    EXPECT_EQ(Tab().Date(PeriodEnd).Value(), today);
    const QDate reference = Tab().Date(ReferenceDate).Value();
    Run(TrendPeriods[0]);
    EXPECT_EQ(Tab().Date(ReferenceDate).Value(), today.addDays(-7));
    EXPECT_NE(reference, Tab().Date(ReferenceDate).Value());
}

TEST_F(CustomerScreens, TheServerSearchesOnlyWithinReachAndForThoseWhoManageCustomers)
{
    auto outside = Connect(Bound::As("admin4"));
    const auto search = [](odbc::Connection& desk, int company) {
        return desk.Run("{ call bp_FindCustomer(?,?,?,?,?,?,?,?) }", company, "전체 그룹", 0, "5432", 0, 0, 0, 0);
    };
    odbc::Result refused = search(outside, 1);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Diagnostics().front().state, "KV403");
    EXPECT_EQ(outside.Run("{ call bp_GetCuGroupCount(?) }", 1).Diagnostics().front().state, "KV403");
    EXPECT_EQ(search(outside, 4).Values<int>(),
              std::vector<int>{Number("SELECT CustomerID FROM tbCustomer WHERE CName = '남의회사'")})
        << "his own company";

    auto trainee = Connect(Bound::As(Sample::kTrainee));
    EXPECT_EQ(search(trainee, 1).Diagnostics().front().state, "KV403") << "the board alone";
}
