/*
 * Drives the customer list, the record dialog, the search dialogs and the stored procedures behind
 * them, and checks the widgets as well as the stored rows. The fixture seeds its customers in its
 * constructor; a test then typically fills the list from the ribbon, opens a record from a row and
 * reads the outcome back from the list, the message boxes and SQL. Rows are addressed by position,
 * so the list has to be filled before a row is clicked. Access rules and return values are tested
 * by calling the procedures directly over separate connections, some under other logins.
 */
#include "controls/grid/PanePropertyGrid.h"
#include "customers/list/RecordAddToList.h"
#include "customers/record/DlgCFindRecommender.h"
#include "customers/record/DlgCustomerInfo.h"
#include "customers/search/DlgCuSearch.h"
#include "customers/view/CustomerTab.h"
#include "customers/view/ViewCustomer.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"

#include <QApplication>
#include <QToolButton>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Company 1's group "단골" of 25 customers, 단골01 to 단골25, the second and the fifth of one number written two
/// ways; and a customer of company 4, below company 1.
class CustomerRecordScreens : public OfficeTest
{
protected:
    CustomerRecordScreens()
    {
        // The number n goes into the name, the phone and CUseCnt, so later expectations can be
        // worked out from it: n = 7 gives 단골07, 010-7000-0007 and 7 uses. 단골03 alone gets an
        // address with %, _ and a quote, which the condition search needs; the doubled quote in
        // the SQL is stored as one.
        Sql("INSERT INTO tbCustomer (CoID, CName, CHp, GroupName, CNSms, CUseCnt, CAdd1, CMemo) "
            "SELECT 1, '단골' || to_char(n, 'FM00'), "
            "       CASE n WHEN 2 THEN '01070000005' ELSE '010-7000-' || to_char(n, 'FM0000') END, "
            "       '단골', 0, n, CASE n WHEN 3 THEN '50%_할인''s 가게' ELSE '전주시 ' || n END, '' "
            "FROM generate_series(1, 25) n");
        // He has no group, so ListRegulars does not count him; the tests use him as a customer
        // whom company 1 must not link to or save.
        Sql("INSERT INTO tbCustomer (CoID, CName, CHp, CNSms) VALUES (4, '남의회사', '010-3333-5432', 0)");
    }

    // Looks up the name as it is stored at that moment: after a rename the new name has to be
    // passed, as with 단골넷.
    int Id(const QString& name) { return Number("SELECT CustomerID FROM tbCustomer WHERE CName = ?", name); }
    CViewCustomer& Show() { return Frame().ShowView<CViewCustomer>(); }
    RibbonTab& Tab() { return Frame().Tab(); }
    // An ASSERT in a helper returns from the helper alone: the test is marked as failed, but its
    // next line still runs.
    void Run(CommandId id) { ASSERT_TRUE(Frame().Router().Run(id)) << id; }
    // Sets the group, the search kind and an empty word before it runs the search, so that the
    // group alone narrows the list and nothing left in the fields from earlier plays a part.
    void ListRegulars(CViewCustomer& view)
    {
        ChoiceField& groups = Tab().Combo(CustomerTab::CustomerGroup);
        // The label carries the head count, so this finds the entry only while the group has
        // exactly 25 customers; a test that adds or removes one has to call it first.
        groups.setCurrentIndex(groups.findText("단골 ( 25 명)"));
        Tab().Combo(CustomerTab::SearchKind).setCurrentIndex(0);
        Tab().Edit(CustomerTab::SearchWord).SetValue("");
        Run(CustomerTab::Search);
        ASSERT_EQ(view.List().RowCount(), 25);
    }
    std::vector<QString> Names(CViewCustomer& view) { return ColumnTexts(view.List(), CustomerColumn::Name); }
};

} // namespace

TEST_F(CustomerRecordScreens, ADoubleClickOpensTheRecordWhoseSaveTheListAndTheReceptionShow)
{
    CViewCustomer& view = Show();
    ListRegulars(view);
    // Rows count from 0, so row 3 is 단골04.
    DoubleClickRow(view.List(), 3, CustomerColumn::Name);
    CDlgCustomerInfo& record = view.Record();
    ASSERT_TRUE(record.isVisible());
    Inspect(record, "customer-record");
    EXPECT_EQ(record.CustomerId(), Id("단골04"));
    EXPECT_EQ(record.PhoneField().Value(), "010-7000-0004");
    EXPECT_EQ(FieldLabel(record.LastUseField()), "최근이용");

    Retype(record.NameField(), "단골넷");
    Type(record.PhoneEntry(), "010-8888-0004");
    // Return is pressed with the number still in its entry field. It must add the number and not
    // set off a button of the dialog, hence the check below that the record stays open.
    Press(Qt::Key_Return);
    EXPECT_EQ(record.Phones().count(), 1) << "Enter in the number adds it";
    EXPECT_TRUE(record.isVisible());
    // Six digits, or seven characters with the dash: under the minimum of eight by either count.
    record.PhoneEntry().SetValue("010-888");
    record.OnAddPhone();
    EXPECT_THAT(TakeBoxes(), ElementsAre("전화번호는 8자이상입니다."));
    // Two numbers are tried before the boxes are read. The one expected message belongs to the
    // second, already listed number; his main number goes in without a word and makes the count 2.
    record.PhoneEntry().SetValue("010-7000-0004");
    record.OnAddPhone();
    record.PhoneEntry().SetValue("010-8888-0004");
    record.OnAddPhone();
    EXPECT_THAT(TakeBoxes(), ElementsAre("이미 등록된 전화번호입니다."));
    EXPECT_EQ(record.Phones().count(), 2) << "his own main number may be registered; a duplicate is not listed";

    int saves = 0;
    QObject::connect(&record, &CDlgCustomerInfo::Saved, [&saves] { ++saves; });
    Click(record, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    EXPECT_EQ(saves, 1);
    // He keeps row 3 under his new name, so the repeated search has not moved him.
    EXPECT_EQ(Names(view)[3], "단골넷") << "the search that filled the list ran again";
    EXPECT_EQ(view.List().RowCount(), 25);

    // A connection of its own sees what the save stored, not what the dialog holds. The number is
    // passed without dashes, though it was typed with them.
    auto desk = Connect();
    EXPECT_EQ(desk.Run("{ call bp_get_customer_info(?,?) }", 1, "01088880004").Values<int>(),
              std::vector<int>{Id("단골넷")})
        << "the reception finds him by his second number";

    // Another row chosen while the record is open: the record follows.
    ClickRow(view.List(), 5, CustomerColumn::Name);
    // One click is enough here, unlike the double click that opened the record.
    EXPECT_EQ(record.CustomerId(), Id("단골06"));
}

TEST_F(CustomerRecordScreens, ANewCustomerStartsEmptyTakesTheScreensCompanyAndKeepsHisEarlyNumbers)
{
    CViewCustomer& view = Show();
    ListRegulars(view);
    CDlgCustomerInfo& record = view.Record();
    DoubleClickRow(view.List(), 0, CustomerColumn::Name);
    // The number is padded to nine digits when stored, 42 becoming 000000042. The same 42 is typed
    // for the new customer further down, to collide with this one.
    record.UniqueNumberField().SetValue("42");
    // An index other than 0, so that the reset checked after 고객 등록 can be seen to have happened.
    record.VolumeField(1).setCurrentIndex(7);
    Click(record, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    EXPECT_EQ(Text("SELECT UniqueNumber FROM tbCustomer WHERE CName = '단골01'"), "000000042");
    record.hide();

    // 고객 등록 resets the record, the unique number and the levels too, so nothing overwrites 단골01.
    ChoiceField& companies = Tab().Combo(CustomerTab::Company);
    // Picks the company by the id stored with the entry, not by its label. This comes before
    // Register, because the new record takes its company from the screen.
    companies.setCurrentIndex(companies.findData(4));
    Run(CustomerTab::Company);
    Run(CustomerTab::Register);
    ASSERT_TRUE(record.isVisible());
    EXPECT_TRUE(record.IsNewCustomer());
    EXPECT_EQ(record.NameField().Value(), "");
    EXPECT_EQ(record.UniqueNumberField().Value(), "");
    EXPECT_EQ(record.VolumeField(1).currentIndex(), 0);
    EXPECT_EQ(record.CompanyId(), 4);

    record.NameField().SetValue("새손님");
    record.PhoneField().SetValue("010-6000-0001");
    // There is no customer id yet to store the number under, so it is held back: the entry field
    // empties, but the list stays empty until the save succeeds.
    record.PhoneEntry().SetValue("063-222-3333");
    record.OnAddPhone();
    EXPECT_EQ(record.PhoneEntry().Value(), "");
    EXPECT_EQ(record.Phones().count(), 0) << "a number is listed once it is stored";
    record.UniqueNumberField().SetValue("42");
    Click(record, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("고유번호가 이미 배정되엇습니다."));
    EXPECT_TRUE(record.IsNewCustomer()) << "nothing was stored";
    EXPECT_EQ(record.Phones().count(), 0);
    // Only the unique number is cleared before the second try. The held phone number has to
    // survive the refused save, as the tbCuTel check below shows.
    record.UniqueNumberField().SetValue("");
    Click(record, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 되었습니다."));
    const int id = Id("새손님");
    EXPECT_EQ(record.CustomerId(), id);
    EXPECT_EQ(Number("SELECT CoID FROM tbCustomer WHERE CustomerID = ?", id), 4);
    EXPECT_EQ(Text("SELECT string_agg(Tel, ',') FROM tbCuTel WHERE CustomerID = ?", id), "0632223333");
    ASSERT_EQ(record.Phones().count(), 1) << "stored with him, and now listed";
    EXPECT_EQ(record.Phones().item(0)->text(), "063-222-3333");
    // The same button is pressed again, but the record now has an id, so this must update the
    // customer; the count of 1 shows that no second row was inserted.
    Click(record, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbCustomer WHERE CName = '새손님'"), 1);

    // A customer who cannot be loaded leaves an empty form, not the last one's.
    Sql("DELETE FROM tbCustomer WHERE CustomerID = ?", id);
    // The id was valid a moment ago and the form still shows that customer. The failed load must
    // clear it, or a later save would work with the data of a customer who is gone.
    record.LoadCustomer(id);
    EXPECT_THAT(TakeBoxes(), ElementsAre("고객 정보를 찾을 수 없습니다."));
    EXPECT_TRUE(record.IsNewCustomer());
    EXPECT_EQ(record.NameField().Value(), "");
}

TEST_F(CustomerRecordScreens, AStoreThatCannotRunIsAFailureAndNoSave)
{
    CViewCustomer& view = Show();
    ListRegulars(view);
    CDlgCustomerInfo& record = view.Record();
    int saves = 0;
    QObject::connect(&record, &CDlgCustomerInfo::Saved, [&saves] { ++saves; });
    // Broken after the list is filled, so that the save is the step that fails.
    BreakProcedure("bp_Customer_Reg");

    DoubleClickRow(view.List(), 0, CustomerColumn::Name);
    Retype(record.NameField(), "바뀐이름");
    Click(record, "수정");
    std::vector<QString> boxes = TakeBoxes();
    EXPECT_FALSE(boxes.empty()) << "the failure is shown";
    // The wording of the failure is left open; two texts are ruled out. bp_Customer_Reg answers 0
    // for a unique number that is taken, so a call that never gave an answer must not be read as
    // that 0, nor as a success.
    for (const QString& box : boxes)
        EXPECT_THAT(box.toStdString(),
                    testing::Not(testing::AnyOf("고유번호가 이미 배정되엇습니다.", "수정 되었습니다.")));
    EXPECT_EQ(record.NameField().Value(), "바뀐이름") << "what was typed stays";
    EXPECT_EQ(Names(view).front(), "단골01");

    record.OnNewCustomer();
    record.NameField().SetValue("못넣은손님");
    // A number held back for a new customer must not reach tbCuTel when the customer himself is
    // not stored; the count at the end checks this.
    record.PhoneEntry().SetValue("063-222-4444");
    record.OnAddPhone();
    Click(record, "등록");
    boxes = TakeBoxes();
    EXPECT_FALSE(boxes.empty());
    for (const QString& box : boxes)
        EXPECT_THAT(box.toStdString(),
                    testing::Not(testing::AnyOf("고유번호가 이미 배정되엇습니다.", "등록 되었습니다.")));
    EXPECT_TRUE(record.IsNewCustomer());
    EXPECT_EQ(saves, 0) << "the list is searched again only after a save";
    EXPECT_EQ(Number("SELECT count(*) FROM tbCuTel WHERE Tel = '0632224444'"), 0);
}

TEST_F(CustomerRecordScreens, ANumberChangesOnlyInTheCustomersOwnEntryAndNeverIntoAnother)
{
    auto desk = Connect();
    const int regular = Id("단골01"), other = Id("단골02");
    // Returns the id of the new entry, which serves below as the TelID to edit and to query.
    const auto add = [&](int customer, const QString& number) {
        return desk.Run("{? = call bp_CustomerAddCuTel(?,?,?)}", 1, customer, number).ReturnValue();
    };
    const int own = add(regular, "063-111-0001"), others = add(other, "063-111-0002");
    // Hands back the whole result and not just the answer, since the refused logins below are
    // checked by their diagnostics. The connection is a parameter for the same reason.
    const auto edit = [&](odbc::Connection& connection, int customer, const QString& number, int entry) {
        return connection.Run("{? = call bp_CustomerEditCuTel(?,?,?,?)}", 1, customer, number, entry);
    };
    // The cases run in this order on the same two entries. Answer 1 means stored, 0 that the entry
    // is not this customer's, and -2 that another customer of the company has the number. The
    // third case would fit both refusals and must give 0, so ownership decides before the number
    // is compared. The fourth shows that an entry does not clash with itself.
    const struct
    {
        int customer;
        QString number;
        int entry;
        int answer;
        const char* why;
    } cases[] = {
        {regular, "0631110002", own, -2, "the company has that number for 단골02"},
        {regular, "063-111-0003", others, 0, "단골02's entry is not his, whatever the number"},
        {regular, "063-111-0002", others, 0, "not even with a number that is taken"},
        {regular, "063-111-0001", own, 1, "his own number again"},
        {regular, "063-111-0003", own, 1, "a free number"},
    };
    for (const auto& [customer, number, entry, answer, why] : cases)
        EXPECT_EQ(edit(desk, customer, number, entry).ReturnValue(), answer) << why;
    // Ordered by TelID, so 단골01's entry comes first with the number of the last case, and 단골02's
    // is unchanged after three attempts on it. Numbers are stored as digits alone.
    EXPECT_EQ(Text("SELECT string_agg(Tel, ',' ORDER BY TelID) FROM tbCuTel WHERE TelID IN (?, ?)", own, others),
              "0631110003,0631110002");

    // These logins get an SQL state instead of one of the answers above, although the entry is the
    // customer's own and the number is free.
    auto outside = Connect(Bound::As("admin4"));
    EXPECT_EQ(edit(outside, regular, "063-111-0009", own).Diagnostics().front().state, "KV403");
    auto trainee = Connect(Bound::As(Sample::kTrainee));
    EXPECT_EQ(edit(trainee, regular, "063-111-0009", own).Diagnostics().front().state, "KV403");
    EXPECT_EQ(Text("SELECT Tel FROM tbCuTel WHERE TelID = ?", own), "0631110003");
}

TEST_F(CustomerRecordScreens, ARecommenderSetThroughTheSearchShowsOnBothRecords)
{
    CViewCustomer& view = Show();
    ListRegulars(view);
    CDlgCustomerInfo& record = view.Record();
    DoubleClickRow(view.List(), 9, CustomerColumn::Name); // 단골10

    // The handler has to be set before the 검색 click further down, which opens the dialog it works
    // on.
    OnNextDialog<CDlgCFindRecommender>([](CDlgCFindRecommender& search) {
        Inspect(search, "customer-recommender");
        search.SearchField().SetValue("단골");
        search.ChooseKind(RecommenderSearchKind::Phone);
        EXPECT_EQ(search.SearchField().Value(), "") << "a phone search takes digits only";
        // Ten digits, matched as the start of a number: 단골09's 01070000009 begins with them, while
        // 단골10's 01070000010 begins with 0107000001 and drops out.
        search.SearchField().SetValue("0107000000");
        search.OnSearch();
        EXPECT_EQ(search.List().RowCount(), 9) << "단골01 to 단골09, 단골02 by his digits";
        // No row has been selected in the search yet, so there is no recommender to register.
        search.OnApply();
        EXPECT_THAT(TakeBoxes(), ElementsAre("추천인 등록에 실패하였습니다."));
        // Switching to the name search keeps the text, whereas switching to the phone search
        // emptied it.
        search.ChooseKind(RecommenderSearchKind::Name);
        EXPECT_EQ(search.SearchField().Value(), "0107000000");
        search.SearchField().SetValue("단골03");
        search.OnSearch();
        search.List().SelectRow(0);
        search.OnApply();
        EXPECT_THAT(TakeBoxes(), ElementsAre("추천인이 등록되었습니다."));
    });
    ButtonIn(record, "검색").click();
    EXPECT_EQ(record.RecommenderText(), "단골03");
    EXPECT_EQ(ColumnTexts(view.List(), CustomerColumn::Recommender)[9], "단골03");

    // 추천인 상세정보 opens the recommender, who lists whom he recommended.
    ButtonIn(record, "추천인 상세정보").click();
    EXPECT_EQ(record.CustomerId(), Id("단골03"));
    ASSERT_EQ(record.Recommended().RowCount(), 1);
    EXPECT_EQ(RowTexts(record.Recommended(), 0)[2], "단골10");

    // 단골03 cannot name 단골10 back, nor himself.
    auto desk = Connect();
    // Calls the procedure directly, so the refusals are shown to come from the database and not
    // from the dialog. A refusal is a result row holding 0, not an error.
    const auto link = [&](int customer, int candidate) {
        return desk.Run("{ call wgm_cuSetRecommend(?,?) }", customer, candidate).Values<int>();
    };
    EXPECT_EQ(link(Id("단골03"), Id("단골10")), std::vector<int>{0});
    EXPECT_EQ(link(Id("단골03"), Id("단골03")), std::vector<int>{0});
    EXPECT_EQ(link(Id("단골03"), Id("남의회사")), std::vector<int>{0});
    // None of the three refused links may have written anything into 단골03's row.
    EXPECT_EQ(Number("SELECT count(*) FROM tbCustomer WHERE CName = '단골03' AND BusinessID IS NULL"), 1);
}

TEST_F(CustomerRecordScreens, TheStoreKeepsTheBalanceAndTheCountsAndRefusesOutsideTheReach)
{
    auto desk = Connect();
    // Only the company, the customer and the unique number vary. The fixed counts of 99 and 9 and
    // the large amount differ from what is stored, so any that were taken over would show in the
    // queries below. Customer 0 asks for a new one.
    const auto save = [](odbc::Connection& connection, int company, int customer, const QString& unique) {
        return connection.Run("{? = call bp_Customer_Reg(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}", company,
                              customer, "이름", "010-1111-2222", "", "", 0, 99, 9, 100, 555555, "2024-01-02 03:04:05",
                              "2024-02-03 04:05:06", 0, "", "", "", 2, 1, 2, 3, unique, 0);
    };
    const int regular = Id("단골01");
    EXPECT_EQ(save(desk, 1, regular, "000000000").ReturnValue(), regular);
    // The name, the level and the last use come from the call. The use count stays at the seeded 1
    // instead of 99, and the cash stays 0.
    EXPECT_EQ(Text("SELECT CName || ' ' || CUseCnt || ' ' || CCash || ' ' || VolumeC || ' ' || CLastUse "
                   "FROM tbCustomer WHERE CustomerID = ?",
                   regular),
              "이름 1 0 3 2024-02-03 04:05:06")
        << "neither the counts nor the balance of a stored customer";
    const int fresh = save(desk, 1, 0, "123456789").ReturnValue();
    // A new customer does take the counts from the call, but his balance still starts at 0.
    EXPECT_EQ(Text("SELECT CUseCnt || ' ' || CCancelCnt || ' ' || CCash FROM tbCustomer WHERE CustomerID = ?", fresh),
              "99 9 0");
    // Two kinds of refusal: a unique number in use is an ordinary answer of 0, while ten digits or
    // a customer of another company make the call itself fail.
    EXPECT_EQ(save(desk, 1, 0, "123456789").ReturnValue(), 0) << "the unique number is taken";
    EXPECT_FALSE(save(desk, 1, 0, "1234567890"));
    EXPECT_FALSE(save(desk, 1, Id("남의회사"), "000000000")) << "his company is not 1";

    auto outside = Connect(Bound::As("admin4"));
    EXPECT_EQ(save(outside, 1, regular, "000000000").Diagnostics().front().state, "KV403");
    EXPECT_EQ(outside.Run("{ call bp_GetCustomerInfo(?) }", regular).Diagnostics().front().state, "KV403");
    EXPECT_EQ(outside.Run("{ call bp_find_dup_number_customer(?) }", 1).Diagnostics().front().state, "KV403");
    auto trainee = Connect(Bound::As(Sample::kTrainee));
    EXPECT_EQ(trainee.Run("{ call bp_GetCustomerInfo(?) }", regular).Diagnostics().front().state, "KV403");
}

TEST_F(CustomerRecordScreens, TheConditionAndDuplicateSearchesFillTheSameList)
{
    CViewCustomer& view = Show();
    ListRegulars(view);

    OnNextDialog<CDlgCuSearch>([](CDlgCuSearch& search) {
        Inspect(search, "customer-conditions");
        // The click switches the date condition off, which the disabled field confirms; the search
        // then rests on the address alone.
        search.DateCheck().click();
        EXPECT_FALSE(search.From().isEnabled());
        search.AddressCheck().click();
        search.AddressMatch().SetValue(1);
        // An empty word is refused and the dialog stays open, so the same handler can type a word
        // and search again.
        Click(search, "검 색");
        EXPECT_THAT(TakeBoxes(), ElementsAre("주소에 단어를 입력해 주세요"));
        search.AddressWord().SetValue("%_할인'");
        Click(search, "검 색");
    });
    Run(CustomerTab::ConditionSearch);
    EXPECT_THAT(Names(view), ElementsAre("단골03")) << "the word's % and _ and quote are matched as they stand";
    EXPECT_EQ(view.List().ColumnCount(), CustomerColumn::kCount);
    EXPECT_EQ(view.Checking().TotalCount(), 1);

    OnNextDialog<CDlgCuSearch>([](CDlgCuSearch& search) {
        search.DateCheck().click();
        search.CountKind().SetValue(0);
        // CUseCnt equals n in the seeded rows, so at least 24 leaves 단골24 and 단골25.
        search.AtLeast().SetValue(24);
        Click(search, "검 색");
    });
    Run(CustomerTab::ConditionSearch);
    EXPECT_THAT(Names(view), ElementsAre("단골24", "단골25"));

    // A period that ends before it starts is no refusal: it holds no day, so it finds nobody.
    OnNextDialog<CDlgCuSearch>([](CDlgCuSearch& search) {
        search.From().SetValue(QDate(2024, 5, 2));
        search.To().SetValue(QDate(2024, 5, 1));
        Click(search, "검 색");
        EXPECT_FALSE(search.isVisible());
    });
    Run(CustomerTab::ConditionSearch);
    EXPECT_THAT(Names(view), IsEmpty());
    EXPECT_EQ(view.Checking().TotalCount(), 0);

    Run(CustomerTab::Duplicates);
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("중복 고객 검색 작업은")));
    // Three condition searches and one duplicate search make 4. The try with an empty address word
    // was refused before it searched, so it adds no entry.
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogSearch WHERE Description IN ('고객관리 - 조건검색', "
                     "'고객관리 - 중복고객검색')"),
              4)
        << "each search is logged";
    // Counted from the table, as other customers of company 1 may share numbers too. Comparing
    // digits pairs the two spellings, and customers without digits are left out, since they would
    // otherwise all match one another.
    const int duplicates = Number("SELECT count(*) FROM tbCustomer c WHERE c.CoID = 1 AND c.CHpDigits <> '' AND "
                                  "EXISTS (SELECT FROM tbCustomer d WHERE d.CoID = 1 AND d.CHpDigits = c.CHpDigits "
                                  "AND d.CustomerID <> c.CustomerID)");
    EXPECT_EQ(view.Checking().TotalCount(), duplicates);
    const int second = RowOf(view.List(), CustomerColumn::Name, "단골02");
    ASSERT_GE(second, 0);
    EXPECT_EQ(RowOf(view.List(), CustomerColumn::Name, "단골05"), second + 1)
        << "01070000005 and 010-7000-0005, side by side by their digits";
    EXPECT_EQ(RowTexts(view.List(), second)[CustomerColumn::Recommender], "");

    // A save replays the search that filled the list: the duplicates, not the plain search.
    DoubleClickRow(view.List(), second + 1, CustomerColumn::Name);
    Retype(view.Record().NameField(), "단골오");
    Click(view.Record(), "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    EXPECT_EQ(view.Checking().TotalCount(), duplicates);
    EXPECT_EQ(RowOf(view.List(), CustomerColumn::Name, "단골오"), second + 1);

    // The other modes' lists have other columns: these searches do not run there.
    view.ChooseMode(CustomerMode::SmsRefusers);
    EXPECT_FALSE(Frame().Router().IsEnabled(CustomerTab::ConditionSearch));
    EXPECT_FALSE(Frame().Router().IsEnabled(CustomerTab::Duplicates));
}

TEST_F(CustomerRecordScreens, RangesAndSelectionsTickRowsAndHiddenRowsCountAsUnticked)
{
    CViewCustomer& view = Show();
    ListRegulars(view);
    // Applying a range replaces the ticks: 21 to 40 leaves 5, rows 21 to 25, and not 15 together
    // with the first range. Numbers past the end are cut off at the last row. The reversed range 5
    // to 3 changes nothing, so the 5 ticks before it remain, as the 단골21 check after the loop
    // confirms.
    const struct
    {
        int first, last, ticked;
    } ranges[] = {{11, 20, 10}, {21, 40, 5}, {5, 3, 5}};
    for (const auto& [first, last, ticked] : ranges) {
        view.Checking().RangeFirst().SetValue(first);
        view.Checking().RangeLast().SetValue(last);
        Click(view, "적용");
        EXPECT_EQ(view.Checking().CheckedCount(), ticked) << first << "~" << last;
    }
    EXPECT_EQ(view.List().Ticked<CRecordAddToList>().front()->Customer().name, "단골21");

    view.Checking().CheckAllField().click();
    EXPECT_EQ(view.Checking().CheckedCount(), 25);
    // Ticking the whole list also puts the range back to 0, so it does not go on showing a range
    // that no longer describes the ticks.
    EXPECT_EQ(view.Checking().RangeLast().Value(), 0);

    // Three selected rows hidden: gone from the list, and from the ticks.
    ClickRow(view.List(), 0, CustomerColumn::Name);
    ClickRow(view.List(), 1, CustomerColumn::Name, Qt::ControlModifier);
    ClickRow(view.List(), 2, CustomerColumn::Name, Qt::ControlModifier);
    // The choice is queued first, because the right click is what opens the menu. That click lands
    // on one of the three selected rows and must leave the selection whole.
    PickFromNextMenu("선택된 고객 숨기기");
    RightClickRow(view.List(), 2, CustomerColumn::Name);
    EXPECT_EQ(view.List().RowCount(), 22);
    // All 25 were ticked, so hiding three leaves 22; unticking two more rows below leaves 20.
    EXPECT_EQ(view.Checking().CheckedCount(), 22);
    EXPECT_EQ(Frame().StatusText(StatusPane::RowCount), "총건수: 22");
    EXPECT_EQ(Names(view).front(), "단골04");

    ClickRow(view.List(), 0, CustomerColumn::Name);
    ClickRow(view.List(), 1, CustomerColumn::Name, Qt::ControlModifier);
    ASSERT_TRUE(view.RowRouter().Run(CustomerRowMenu::UncheckSelected));
    EXPECT_EQ(view.Checking().CheckedCount(), 20);

    // The main menu's 상세정보 opens the record of the first selected row.
    ASSERT_TRUE(Frame().Router().Run(CustomerTab::Details));
    EXPECT_TRUE(view.Record().isVisible());
    EXPECT_EQ(view.Record().CustomerId(), Id("단골04"));
}

TEST_F(CustomerRecordScreens, ThePropertyGridMirrorsTheSelectedRowAndTakesNoTyping)
{
    CViewCustomer& view = Show();
    ListRegulars(view);
    PropertyGrid& grid = Frame().PropertyGridPane().m_wndGrid;
    ClickRow(view.List(), 6, CustomerColumn::Name);
    EXPECT_EQ(grid.Text(623), "단골07");
    EXPECT_EQ(grid.Text(646), "010-7000-0007");
    EXPECT_EQ(grid.Integer(637), 7);
    ClickRow(view.List(), 7, CustomerColumn::Name);
    EXPECT_EQ(grid.Text(623), "단골08") << "refilled as the selection changes";

    // Select, Enter, type and Enter again is the way a value would be edited; the line must still
    // read 단골08 afterwards.
    grid.Select(623);
    Press(Qt::Key_Return);
    Type(grid, "바뀜");
    Press(Qt::Key_Return);
    EXPECT_EQ(grid.Text(623), "단골08");

    // 동명 is a postal-code line: it has its drop-down, which a read-only line never opens. (The pane itself may be
    // closed here; the line's button is the one not put away.)
    grid.Select(632);
    const auto buttons = grid.findChildren<QToolButton*>();
    const auto shown = std::ranges::find_if(buttons, [](QToolButton* button) { return !button->isHidden(); });
    // Stops the test before the iterator is dereferenced if no button was found.
    ASSERT_NE(shown, buttons.end());
    (*shown)->click();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Row -1 clears the selection, and the lines go with it instead of keeping the last customer's
    // values.
    view.List().SelectRow(-1);
    EXPECT_FALSE(grid.Has(623));
}

TEST_F(CustomerRecordScreens, TheConditionsPeriodRunsFromSevenToSevenAndCountsOrdersByTheirDay)
{
    const int regular = Id("단골01");
    Sql("UPDATE tbCustomer SET CFirstUse = '2024-01-31 06:59', CLastUse = '2024-02-01 07:00' WHERE CustomerID = ?",
        regular);
    // In PostgreSQL this role keeps ordinary triggers from firing, foreign key checks included, so
    // the order can be moved to another customer and day directly. It is set back right after the
    // one update.
    Sql("SET session_replication_role = replica");
    Sql("UPDATE tbOrder SET CustomerID = ?, ODate = 20240131 WHERE OrderID = 5", regular);
    Sql("SET session_replication_role = DEFAULT");
    // The last two cases need a finished order, so the state is checked here; otherwise they could
    // fail for a reason that has nothing to do with the dates.
    ASSERT_EQ(Number("SELECT State FROM tbOrder WHERE OrderID = 5"), 4);

    auto desk = Connect();
    const auto finds = [&](int dateKind, QDate from, QDate to) {
        const auto ids = desk.Run("{ call bp_FindCustomerByCondition(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) }", 1, "단골",
                                  dateKind, from, to, -1, 0, 0, -1, "", -1, "", 0, 0, 0, 0)
                             .Values<int>();
        // Exactly one hit is required, so a customer listed twice would count as not found.
        return std::ranges::count(ids, regular) == 1;
    };
    const QDate jan1(2024, 1, 1), jan30(2024, 1, 30), jan31(2024, 1, 31), feb1(2024, 2, 1);
    // Each date kind gets one period that holds the date and one that just misses it. The end day
    // is included: the order of January 31 is found by a period ending that day. Its ODate has no
    // time, so the shift at seven does not touch it.
    const struct
    {
        int dateKind;
        QDate from, to;
        bool found;
    } cases[] = {
        {0, jan30, jan30, true},  {0, jan31, jan31, false}, // registered at 06:59: the business day before
        {1, jan31, jan31, false}, {1, feb1, feb1, true},    // last used at 07:00: the new business day
        {2, jan1, jan31, true},   {2, feb1, feb1, false},   // the finished order's own day
    };
    for (const auto& [dateKind, from, to, found] : cases)
        EXPECT_EQ(finds(dateKind, from, to), found) << dateKind << " " << from.toString().toStdString();
}
