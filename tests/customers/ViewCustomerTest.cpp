/*
 * Checks the customer list from the inside out: first the rules for search text, refusals and row
 * cells as plain function calls, then the screen driven through its ribbon, then the stored
 * procedures called over connections of their own, and last the row menus and the double click.
 * The fixtures build on one another: CustomerScreens inserts customers, and CustomerRowMenus adds
 * two orders of one of them. A screen test sets ribbon fields, runs a command through the frame's
 * router and reads the list back as text. Ribbon settings and the chosen mode carry over from one
 * step to the next, so the order of steps within a test matters. Answers to questions and handlers
 * for dialogs are set up before the action that opens them.
 */
#include "customers/view/ViewCustomer.h"
#include "controls/workspace/CommonCommands.h"
#include "customers/list/CustomerSearchRules.h"
#include "customers/list/RecordAddToList.h"
#include "customers/stats/RecentOrders.h"
#include "customers/view/CustomerTab.h"
#include "orders/OrderRowMenu.h"
#include "platform/Clock.h"
#include "riders/DlgRiderStop.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"

#include <limits>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The open ends of a search range: an empty text gives kLeast to kMost, and a lone "10" gives 10
// to kMost.
constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

} // namespace

TEST(CustomerSearchRules, BoundsAreOneNumberOrARange)
{
    // A case without bounds is a text the parser must refuse: a reversed range, a range without
    // its end, a word, or a number too large for an int. Blanks and thousands separators are
    // accepted, so " 1,000 ~ 2,000 " gives 1000 and 2000, and equal ends such as "5~5" form a
    // valid range.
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
        // Turning the result into an optional pair lets one comparison cover both outcomes: a
        // refused text must equal nullopt, and an accepted one must match at both ends.
        EXPECT_EQ(parsed ? std::optional(std::pair(parsed->low, parsed->high)) : std::nullopt, bounds)
            << text.toStdString();
    }
    // Kinds 3 and 4 share a cue that shows the range form, while kind 0 has none.
    EXPECT_EQ(SearchWordCue(3), SearchWordCue(4));
    EXPECT_THAT(SearchWordCue(3), HasText("10~20"));
    EXPECT_EQ(SearchWordCue(0), "");
}

TEST(CustomerSearchRules, AnEmptySearchOfEveryGroupIsRefusedAboveTheCallCentreOnly)
{
    // A refusal needs an empty text, every group, and a level above the call centre, all at once;
    // the last four cases each lack one condition or use kind 3, which may be searched empty. The
    // kind picks the wording, and -1, where no kind is chosen, gets the request to set the
    // conditions again.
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
    // An empty group name is replaced by a placeholder, and the count gets thousands separators.
    // Brackets in a name stay as they are, so the name cannot be recovered by cutting the text at
    // its first bracket.
    EXPECT_EQ(GroupItemText({"", 1234}), "[이름없음] ( 1,234 명)");
    EXPECT_EQ(GroupItemText({"A(B)", 2}), "A(B) ( 2 명)");
    EXPECT_EQ(CustomerGradeLabel(1), "VIP");
    EXPECT_EQ(CustomerGradeLabel(6), "");

    // The record has a recommendation date but no recommender yet, and a grade that has no label,
    // so that both cells must come out empty.
    CustomerListRow customer{.customerId = 7,
                             .kind = 1,
                             .payBalance = 1234567,
                             .coin = 1.5,
                             .smsRefused = true,
                             .recommendedOn = "2024-05-01",
                             .grade = 6};
    // The second argument is the row's position counted from zero, so 4 is shown as number 5.
    const CRecordAddToList row(customer, 4);
    namespace Col = CustomerColumn;
    EXPECT_EQ(row.Cell(Col::Number).text, "5");
    EXPECT_EQ(row.Cell(Col::Kind).text, "업소");
    EXPECT_EQ(row.Cell(Col::Pay).text, "1,234,567");
    // The sort key has to follow the amount and not the text: as text, "1,234,567" would sort
    // before "999,999" because 1 comes before 9.
    EXPECT_GT(row.Cell(Col::Pay).sortKey, CRecordAddToList({.payBalance = 999999}, 0).Cell(Col::Pay).sortKey);
    EXPECT_EQ(row.Cell(Col::Coin).text, "1.500");
    EXPECT_EQ(row.Cell(Col::SmsRefused).text, "거부");
    EXPECT_EQ(row.Cell(Col::Grade).text, "");
    EXPECT_EQ(row.Cell(Col::RecommendedOn).text, "") << "no recommender";
    customer.recommenderId = 3;
    // With a recommender set, the same date appears in a row built anew from the changed record.
    EXPECT_EQ(CRecordAddToList(customer, 0).Cell(Col::RecommendedOn).text, "2024-05-01");
    // Three billion is beyond the 2,147,483,647 that a signed 32-bit number can hold, so a
    // narrowing anywhere on the way to the cell would show here.
    EXPECT_EQ(CRecordAddToList({.payBalance = 3'000'000'000}, 0).Cell(Col::Pay).text, "3,000,000,000")
        << "a balance is 64 bits wide";
}

namespace {

class CustomerScreens : public OfficeTest
{
protected:
    // GoogleTest builds a new fixture for each test, so these rows are inserted every time. The
    // values are picked to tell filters apart: the VIP use counts 3, 12 and 25 lie below, inside
    // and above the range 10~20, and 김이 alone has CNSms 1. The row of company 4 shares its group
    // name with company 1's VIPs and its last four digits with 괄호이, so a search that ignored the
    // company would return it.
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
    // A failed ASSERT returns from this helper alone, and the calling test goes on. The macro also
    // needs a function that returns void, which is why the helpers that use it return nothing.
    void Run(CommandId id) { ASSERT_TRUE(Frame().Router().Run(id)) << id; }
    // The item is matched by its whole text, count included, so a test that names "VIP ( 3 명)"
    // also checks the count. The assertion stops the helper before an index of -1 could be set.
    void ChooseGroup(const QString& text)
    {
        ChoiceField& groups = Tab().Combo(CustomerTab::CustomerGroup);
        ASSERT_GE(groups.findText(text), 0) << text.toStdString();
        groups.setCurrentIndex(groups.findText(text));
    }
    // Sets the kind and the word, then runs the search. The group and the other filters stay as
    // they were last set, so a test must put back a filter that it no longer wants.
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
    EXPECT_EQ(view.Searches().CurrentCompanyId(), 1);
    EXPECT_EQ(Tab().Combo(CustomerTab::CustomerGroup).itemText(0), "전체 그룹");

    const int logged = Number("SELECT count(*) FROM tbLogSearch");
    ChooseGroup("VIP ( 3 명)");
    SearchFor("");
    EXPECT_THAT(Names(view), ElementsAre("김일", "김이", "김삼")) << "not 가짜, whose group ends in a blank";
    EXPECT_EQ(view.Checking().TotalCount(), 3);
    EXPECT_EQ(view.Checking().CheckedCount(), 0);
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
    // Choice 1 keeps the customers whose CNSms is 0, so 김이 drops out. It is set back to 0 below
    // because the filter would otherwise narrow the next searches too.
    Tab().Combo(CustomerTab::SmsConsent).setCurrentIndex(1);
    SearchFor("");
    EXPECT_THAT(Names(view), ElementsAre("김일", "김삼"));
    Tab().Combo(CustomerTab::SmsConsent).setCurrentIndex(0);
    // Kind 3 searches by use count. Of 3, 12 and 25, the range 10~20 takes 12 alone, while "10"
    // has no upper end and takes 12 and 25.
    SearchFor("10~20", 3);
    EXPECT_THAT(Names(view), ElementsAre("김이"));
    SearchFor("10", 3);
    EXPECT_THAT(Names(view), ElementsAre("김이", "김삼"));
    SearchFor("열 번", 3);
    EXPECT_THAT(TakeBoxes(), ElementsAre(BoundsComplaint()));
    EXPECT_THAT(Names(view), ElementsAre("김이", "김삼")) << "a refused search leaves the list";

    // Every group: the last four digits of the phone, of this company alone.
    ChooseGroup("전체 그룹");
    // Two phones end in 5432, 괄호이's and that of company 4's customer; with company 1 chosen, the
    // first alone may appear.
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
    EXPECT_EQ(view.Searches().CurrentCompanyId(), 4);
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
    // The list must hold rows before the first switch, or finding it empty afterwards would prove
    // nothing.
    ASSERT_EQ(view.List().RowCount(), 3);

    // The ribbon's table, as the operator should find it: a mark for each of the modes 0 to 10.
    const struct
    {
        CommandId id;
        // Groups and single controls are looked up by different calls, and this flag picks the one
        // that fits the id.
        bool isGroup;
        // The character at index m stands for mode m, with '+' for visible: "--+--------" is shown
        // in mode 2 alone. A new mode needs one more mark in every row, and one more entry in the
        // layouts below.
        const char* shown;
    } ribbon[] = {
        {Company, false, "+++++++++++"},
        {CustomerGroup, false, "+----------"},
        {SearchKind, false, "++++++++--+"},
        {SearchWord, false, "++++++++--+"},
        {SmsConsent, false, "+---++-----"},
        {Grade, false, "--+--------"},
        {CustomerChoice, false, "++++++++-++"},
        {Search, false, "++---------"},
        {ConditionSearch, false, "++---------"},
        {Duplicates, false, "++---------"},
        {SmsResults, false, "++---------"},
        {PeriodGroup, true, "--+++++++-+"},
        {Periods[0], false, "--+++++++--"},
        {Periods[1], false, "--+++++++--"},
        {Periods[2], false, "--+++++++--"},
        {Periods[3], false, "----------+"},
        {Periods[4], false, "----------+"},
        {Periods[5], false, "----------+"},
        {Periods[6], false, "----------+"},
        {Periods[7], false, "----------+"},
        {Periods[8], false, "----------+"},
        {TrendGroup, true, "---------+-"},
        {ButtonGroup, true, "+----------"},
        {ViewCommand::SaveLayout, false, "+----------"},
        {ViewCommand::ResetLayout, false, "+----------"},
        {SearchGroup, true, "+++++++++++"},
    };
    const struct
    {
        // Indexed by mode like the marks above: mode 0 has 38 columns and mode 8 has 7. The first
        // and last captions catch a table of the right width that belongs to another mode.
        int columns;
        QString firstCaption, lastCaption;
    } layouts[] = {
        {38, "", "추천인등록일"},     {22, "NO", "주소"},     {22, "NO", "주소"},     {31, "날짜", "카드수수료"},
        {24, "NO", "주소"},           {12, "NO", "그룹명"},   {23, "NO", "일(%)"},    {33, "NO", "%"},
        {7, "날짜", "신규고객율(%)"}, {13, "NO", "이후건수"}, {11, "NO", "최근문자"},
    };
    // From the last mode back to the first, so that each switch changes what the one before showed.
    for (int m = kCustomerModeCount - 1; m >= 0; --m) {
        const auto mode = static_cast<CustomerMode>(m);
        view.ChooseMode(mode);
        const auto& [columns, firstCaption, lastCaption] = layouts[m];
        EXPECT_EQ(view.List().ColumnCount(), columns) << m;
        EXPECT_EQ(view.List().Caption(0), firstCaption) << m;
        EXPECT_EQ(view.List().Caption(columns - 1), lastCaption) << m;
        // Every mode starts without rows, and so does the customer list when the loop comes back
        // to it, because a switch does not repeat the earlier search.
        EXPECT_EQ(view.List().RowCount(), 0) << m;
        EXPECT_EQ(view.Checking().isVisible(), mode == CustomerMode::Customers) << m;
        for (const auto& [id, isGroup, shown] : ribbon) {
            const bool visible = isGroup ? Tab().IsGroupVisible(id) : Tab().IsControlVisible(id);
            EXPECT_EQ(visible, shown[m] == '+') << "mode " << m << (isGroup ? " group " : " control ") << id;
        }
        // The customer list's own searches and commands fill or read its rows, which no other mode has.
        EXPECT_TRUE(Frame().Router().IsEnabled(Search)) << m;
        for (const CommandId id : {ConditionSearch, Duplicates, SmsResults, Delete})
            EXPECT_EQ(Frame().Router().IsEnabled(id), mode == CustomerMode::Customers) << m << " enables " << id;
    }
    // Merely switching modes must not raise a message.
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(CustomerScreens, TheCustomerListsLayoutOutlivesTheScreenAndTheOtherModesKeepTheirTables)
{
    CViewCustomer& view = Show();
    // Hiding one of the 38 columns leaves the 37 that are expected from here until the reset.
    view.List().SetColumnVisible(CustomerColumn::Memo, false);
    // The answer has to be waiting before the command runs, since the question comes up while the
    // command is still at work.
    AnswerNextQuestion(true);
    Run(ViewCommand::SaveLayout);
    EXPECT_THAT(TakeBoxes(), ElementsAre("현재 설정한 항목을 저장하시겠습니까?", "저장 되었습니다."));

    // The saved layout belongs to the customer list alone: this mode still shows its own 13
    // columns, and going back brings the 37 again.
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
    // Counts from the first of the month and then adds the days, so a day that the target month
    // lacks runs over into the next. On 31 March 2026, one month back is 1 February plus 30 days,
    // which is 3 March; QDate::addMonths on the day itself would stop at 28 February.
    const auto monthsBack = [&](int months) {
        return QDate(today.year(), today.month(), 1).addMonths(-months).addDays(today.day() - 1);
    };
    EXPECT_EQ(Tab().Date(PeriodStart).Value(), monthsBack(2));
    EXPECT_EQ(Tab().Date(PeriodEnd).Value(), monthsBack(1));
    Run(Periods[0]); // 하루
    EXPECT_EQ(Tab().Date(PeriodStart).Value(), today.addDays(-1));
    EXPECT_EQ(Tab().Date(PeriodEnd).Value(), today);
    // Kept so that the last check can show that the preset moved the date, and that it did not
    // already stand a week back.
    const QDate reference = Tab().Date(ReferenceDate).Value();
    Run(TrendPeriods[0]);
    EXPECT_EQ(Tab().Date(ReferenceDate).Value(), today.addDays(-7));
    EXPECT_NE(reference, Tab().Date(ReferenceDate).Value());
}

TEST_F(CustomerScreens, TheServerSearchesOnlyWithinReachAndForThoseWhoManageCustomers)
{
    auto outside = Connect(Bound::As("admin4"));
    // Both callers send the same search and differ in the company alone, so a different outcome
    // comes from who asks and about which company.
    const auto search = [](odbc::Connection& desk, int company) {
        return desk.Run("{ call bp_FindCustomer(?,?,?,?,?,?,?,?) }", company, "전체 그룹", 0, "5432", 0, 0, 0, 0);
    };
    odbc::Result refused = search(outside, 1);
    // Stops the test if the call went through, before the diagnostics of a refusal are read below.
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Diagnostics().front().state, "KV403");
    EXPECT_EQ(outside.Run("{ call bp_GetCuGroupCount(?) }", 1).Diagnostics().front().state, "KV403");
    // The same search succeeds for company 4 and returns one customer, although 괄호이 in company 1
    // has the same last four digits.
    EXPECT_EQ(search(outside, 4).Values<int>(),
              std::vector<int>{Number("SELECT CustomerID FROM tbCustomer WHERE CName = '남의회사'")})
        << "his own company";

    auto trainee = Connect(Bound::As(Sample::kTrainee));
    EXPECT_EQ(search(trainee, 1).Diagnostics().front().state, "KV403") << "the board alone";
}

namespace {

/// A menu's entries in order: a submenu's as "title ▸ entry", a separator as "-".
std::vector<QString> MenuShape(const QMenu& menu)
{
    std::vector<QString> entries;
    // Submenus are flattened by recursion, so an entry carries the title above it, as in "레벨-A조정 ▸
    // 0VL". A submenu without entries leaves nothing in the result.
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            entries.push_back("-");
        else if (action->menu())
            for (const QString& entry : MenuShape(*action->menu()))
                entries.push_back(action->text() + " ▸ " + entry);
        else
            entries.push_back(action->text());
    }
    return entries;
}

/// Two orders of 김일 on 10 October 2026, one driven by rider 1 and one that no rider took.
class CustomerRowMenus : public CustomerScreens
{
protected:
    // The base constructor has inserted the customers by now, and the orders find 김일 by name.
    // Joining his row with the two VALUES rows gives an order in state 4 with rider 1 at 21:00,
    // and one in state 1 without a rider at 22:00, both on the one day that the tests search.
    CustomerRowMenus()
    {
        Sql("INSERT INTO tbOrder (CoID, GroupID, InGroupID, UserID, TakenByCoID, State, CustomerID, ODate, OrderTime, "
            "RiderID) SELECT 1, 10002, 1, 'manager', 1, s.state, c.CustomerID, 20261010, "
            "timestamp '2026-10-10 21:00' + s.at, s.rider "
            "FROM tbCustomer c, (VALUES (4, interval '0', 1), (1, interval '1 hour', NULL)) s(state, at, rider) "
            "WHERE c.CName = '김일'");
        // Copies the customer's phone, name and kind onto the orders, which the first statement
        // left out, and sets the reserve time to the order time.
        Sql("UPDATE tbOrder o SET Phone = c.CHp, CustomerName = c.CName, CustomerKind = c.CType, "
            "ReserveTime = OrderTime FROM tbCustomer c WHERE c.CustomerID = o.CustomerID AND c.CName = '김일'");
    }

    // The mode is chosen before the fields are set and the query is run. The word is blanked for
    // NewCustomerRate, so that a name left from an earlier search does not take part.
    void SearchOctoberTenth(CViewCustomer& view, CustomerMode mode)
    {
        using namespace CustomerTab;
        view.ChooseMode(mode);
        Tab().Date(PeriodStart).SetValue(QDate(2026, 10, 10));
        Tab().Date(PeriodEnd).SetValue(QDate(2026, 10, 10));
        Tab().Combo(SearchKind).setCurrentIndex(1);
        Tab().Edit(SearchWord).SetValue(mode == CustomerMode::NewCustomerRate ? "" : "김일");
        Run(Query);
    }
    std::vector<QString> MenuOf(ReportList& list, int position, int column)
    {
        std::vector<QString> shape;
        // Registered before the right click, because the menu is read while it is open. If no menu
        // opens, the result stays empty.
        OnNextDialog<QMenu>([&shape](QMenu& menu) { shape = MenuShape(menu); });
        RightClickRow(list, position, column);
        return shape;
    }
    int Id(const QString& name) { return Number("SELECT CustomerID FROM tbCustomer WHERE CName = ?", name); }
};

} // namespace

TEST_F(CustomerRowMenus, TheCustomerListsMenuHoldsItsEntriesInOrder)
{
    CViewCustomer& view = Show();
    ChooseGroup("VIP ( 3 명)");
    SearchFor("");
    std::vector<QString> expected{
        "선택된 고객 체크 표시", "선택된 고객 체크 해제", "선택된 고객 숨기기", "-", "이 고객으로 합치기", "-",
        "선택된 고객 삭제",      "고객별기사사용제한",    "고객 입출금 내역"};
    // Three letters with the levels 0 to 15 give 48 entries, which with the nine above make 57.
    for (const QString letter : {"A", "B", "C"})
        for (int level = 0; level <= 15; ++level)
            expected.push_back("레벨-" + letter + "조정 ▸ " + QString::number(level) + "VL");
    EXPECT_EQ(MenuOf(view.List(), 1, CustomerColumn::Name), expected);
}

TEST_F(CustomerRowMenus, ARecentOrderHasItsMenuOnTheRiderCellAlone)
{
    CViewCustomer& view = Show();
    SearchOctoberTenth(view, CustomerMode::RecentOrders);
    ASSERT_EQ(view.List().RowCount(), 2);
    // Finds a row by whether its order has a rider, so the test does not depend on how the list
    // sorts the two orders. It gives -1 if there is no such row.
    const auto position = [&](bool driven) {
        for (int row = 0; row < view.List().RowCount(); ++row)
            if ((view.List().At<CRecordLastOrderSearch>(row)->Order().riderId > 0) == driven)
                return row;
        return -1;
    };
    constexpr int kRider = 7;
    // Ties the column number to its caption, so a moved column fails here and not in the menu
    // checks further down.
    ASSERT_EQ(view.List().Caption(kRider), "기사");

    // Any other cell opens nothing: a menu that no one waits for fails the test.
    RightClickRow(view.List(), position(true), kRider - 1);
    RightClickRow(view.List(), position(true), 0);

    EXPECT_THAT(MenuOf(view.List(), position(true), kRider),
                ElementsAre("문자 메시지 ▸ 고객문자", "문자 메시지 ▸ 기사문자", "음성 메시지 ▸ 음성 메시지 보내기",
                            "기사사용제한", "고객별기사사용제한", "기사전화 걸기..."));
    // The router's answer depends on the selected row: RiderStopDay is enabled for the order with
    // a rider and disabled for the one without, though the menu lists 기사사용제한 for both.
    view.List().SelectRow(position(true));
    EXPECT_TRUE(view.RowRouter().IsEnabled(OrderMenu::RiderStopDay));

    EXPECT_THAT(MenuOf(view.List(), position(false), kRider),
                ElementsAre("문자 메시지 ▸ 고객문자", "음성 메시지 ▸ 음성 메시지 보내기", "기사사용제한",
                            "고객별기사사용제한", "기사전화 걸기..."))
        << "no rider SMS without a rider";
    view.List().SelectRow(position(false));
    EXPECT_FALSE(view.RowRouter().IsEnabled(OrderMenu::RiderStopDay));

    // The restriction towards the customer is the recent order's own entry, of the rider and customer of the row.
    view.List().SelectRow(position(true));
    int asked = 0;
    // Both the menu choice and the dialog's handler must be in place before the right click, which
    // sets off the whole chain. The id stays 0 unless the dialog opens.
    PickFromNextMenu("고객별기사사용제한");
    OnNextDialog<CDlgRiderStopCU>([&](CDlgRiderStopCU& dialog) { asked = dialog.CustomerId(); });
    RightClickRow(view.List(), position(true), kRider);
    EXPECT_EQ(asked, Id("김일"));
}

TEST_F(CustomerRowMenus, ADoubleClickShowsTheRecordInEveryModeAndLoadsOnlyARowsCustomer)
{
    CViewCustomer& view = Show();
    // Loads 괄호일 into the record first. The orders below belong to 김일, so a mode that wrongly
    // loaded its row's customer would change the id.
    SearchFor("괄호", 1);
    DoubleClickRow(view.List(), 0, CustomerColumn::Name);
    CDlgCustomerInfo& record = view.Record();
    ASSERT_TRUE(record.isVisible());
    const int shown = Id("괄호일");
    EXPECT_EQ(record.CustomerId(), shown);

    for (const CustomerMode mode : {CustomerMode::RecentOrders, CustomerMode::NewCustomerRate}) {
        // Hidden before each double click, so that being visible afterwards can only come from
        // that click.
        record.hide();
        SearchOctoberTenth(view, mode);
        ASSERT_GT(view.List().RowCount(), 0) << static_cast<int>(mode);
        DoubleClickRow(view.List(), 0, 1);
        EXPECT_TRUE(record.isVisible()) << static_cast<int>(mode);
        EXPECT_EQ(record.CustomerId(), shown) << "what it showed before";
    }

    record.hide();
    SearchOctoberTenth(view, CustomerMode::UseCount);
    // The two orders of 김일 are counted together in one row, and that row can name its customer.
    ASSERT_EQ(view.List().RowCount(), 1);
    DoubleClickRow(view.List(), 0, 1);
    EXPECT_TRUE(record.isVisible());
    EXPECT_EQ(record.CustomerId(), Id("김일")) << "a count's row names its customer";
}
