/*
 * Checks the order list of the company settlement screen, from the server functions up to the
 * drawn cells, row menus and export. The fixture inserts its own orders and signs in as company
 * 4's admin4; a test then opens the screen, chooses the order mode and runs the query, in that
 * order. Expected counts and sums come from separate SQL built on one shared condition, so they
 * hold whatever sample orders the database already has. Some tests change one operator's rights
 * and call the server functions directly, to show that the rules hold without the screen as well.
 */
#include "reports/company/CompanySettlementRows.h"
#include "reports/company/CompanySettlementTab.h"
#include "reports/company/ViewReportReport.h"

#include "controls/workspace/CommonCommands.h"
#include "core/App.h"
#include "kit/Theme.h"
#include "orders/DlgLogOrder.h"
#include "platform/Clock.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"
#include "support/Workbooks.h"

#include <QMenu>

#include <set>

namespace {

namespace C = OrderSearchColumn;
using Mode = CViewReportReport::Mode;

/// Company 4's desk: its own orders, and company 7's and the top company's that its riders 7 and 17 drove, three days
/// ago. Companies 7 and 1 lie outside company 4's organisation.
class CompanySettlementOrderScreens : public OfficeTest
{
protected:
    // Each id stands for one case of the listing rule. kOthersNotOurs is the one to be left out:
    // company 7 owns it and rider 9 drove it, so neither the order nor its rider ties it to
    // company 4. kOwnWaiting has no rider and no customer, kOthersCancelled carries both a remark
    // and a cancel reason, and kTopsDriven belongs to company 1.
    static constexpr int kOwnCard = 9001, kOwnWaiting = 9002, kOthersDriven = 9003, kOthersCancelled = 9004,
                         kOthersNotOurs = 9005, kOwnReordered = 9006, kTopsDriven = 9007;

    CompanySettlementOrderScreens()
    {
        // Customer 9 gets the memo too, so a blank memo on company 7's orders shows that it was
        // withheld, not that there was none to show.
        Sql("UPDATE tbCustomer SET CPriMemo = '현관 앞' WHERE CustomerID IN (7, 9)");
        // In PostgreSQL the replica role keeps ordinary triggers and foreign key checks from
        // firing in this session, so the rows go in exactly as written. Setting it back after the
        // inserts lets later statements fire them again.
        Sql("SET session_replication_role = replica");
        AddOrder(kOwnCard, 4, 4, 7, 7, "01060000007", "손님가", 1, 3, 21000, "정산 적요", "");
        AddOrder(kOwnWaiting, 4, 1, 0, 0, "01099990000", "손님나", 0, 4, 15000, "", "");
        AddOrder(kOthersDriven, 7, 4, 7, 9, "01060000009", "남의손님", 2, 0, 30000, "남의 적요", "");
        AddOrder(kOthersCancelled, 7, 5, 17, 9, "01060000009", "남의손님", 0, 0, 18000, "비밀 적요", "고객취소");
        AddOrder(kOthersNotOurs, 7, 4, 9, 9, "01060000009", "남의손님", 0, 0, 12000, "", "");
        AddOrder(kOwnReordered, 4, 7, 27, 7, "01060000007", "손님가", 0, 0, 16000, "", "");
        AddOrder(kTopsDriven, 1, 4, 7, 1, "01060000001", "윗손님", 0, 0, 25000, "", "");
        Sql("SET session_replication_role = DEFAULT");
        SignIn("admin4");
    }

    // Takes the group numbers from the company's row in tbCompany, so a company id that is not
    // there inserts nothing and raises no error. A rider or customer of 0 is stored as NULL
    // through nullif. The times hang on 22:00 three days ago: the end time is 40 minutes later,
    // which the list shows as 22:40.
    void AddOrder(int id, int company, int state, int rider, int customer, const QString& phone, const QString& name,
                  int customerKind, int payKind, int fare, const QString& remarks, const QString& reason)
    {
        // The values bind in the order of the question marks, which is not that of the parameters:
        // company comes last because it is used in the WHERE clause.
        Sql("INSERT INTO tbOrder (OrderID, CoID, GroupID, InGroupID, TakenByCoID, UserID, ODate, State, RiderID, "
            "CustomerID, Phone, CustomerName, CustomerKind, PayKind, Fare, Fee, Remarks, CancelReason, OrderTime, "
            "ReserveTime, ReceiveTime, DispatchTime, ProgressTime, EndTime) "
            "SELECT ?, CoID, CoGroup, CoInGroup, CoID, 'admin4', to_char(current_date - 3, 'YYYYMMDD')::integer, ?, "
            "nullif(?, 0), nullif(?, 0), ?, ?, ?, ?, ?, 3000, ?, ?, t, t, t, t + interval '5 minutes', "
            "t + interval '10 minutes', t + interval '40 minutes' "
            "FROM tbCompany CROSS JOIN (SELECT current_date - 3 + time '22:00' AS t) x WHERE CoID = ?",
            id, state, rider, customer, phone, name, customerKind, payKind, fare, remarks, reason, company);
    }

    // Opens the view with a period from five days ago to yesterday, so the seeded orders of three
    // days ago lie well inside it. It neither chooses a mode nor runs the query. Today is read
    // from the database because AddOrder dates its rows by current_date there, and two clocks can
    // stand on different days around midnight.
    CViewReportReport& Show()
    {
        auto& view = Frame().ShowView<CViewReportReport>();
        const QDate today = Sql("SELECT current_date").Value<QDate>().value();
        Tab().Date(CompanySettlementTab::Start).SetValue(today.addDays(-5));
        Tab().Date(CompanySettlementTab::End).SetValue(today.addDays(-1));
        return view;
    }
    RibbonTab& Tab() { return Frame().Tab(); }
    bool Run(CommandId id) { return Frame().Router().Run(id); }
    /// The orders that the list must hold: company 4's of the period, and those its riders drove.
    static QString Listed()
    {
        // The left join keeps orders with no rider, such as kOwnWaiting. The text starts at FROM
        // so that a caller can put a count or a sum before it, and the OR stands in brackets so
        // that a condition added behind it with AND narrows both halves.
        return "FROM tbOrder o LEFT JOIN tbRider r ON r.RiderID = o.RiderID "
               "WHERE (o.CoID = 4 OR r.RCoID = 4) AND o.ODate BETWEEN to_char(current_date - 5, 'YYYYMMDD')::integer "
               "AND to_char(current_date - 1, 'YYYYMMDD')::integer";
    }
    // Returns what the row sets when one of its cells is drawn. The position is the row's place in
    // the list, which lets a test tell an even row from an odd one.
    static ItemMetrics MetricsOf(const ReportRecord& row, int column, int position = 0)
    {
        ItemMetrics metrics;
        const ReportCell cell = row.Cell(column);
        row.GetItemMetrics({position, column, cell}, metrics);
        return metrics;
    }
};

} // namespace

TEST_F(CompanySettlementOrderScreens, ListsThePeriodsOrdersAsTheCheckQueryWithOtherCompaniesCustomersLeftBlank)
{
    auto& view = Show();
    ASSERT_TRUE(view.ChooseMode(Mode::Orders));
    // The ribbon follows the mode: the payment choice serves the order list, the deposits switch
    // does not.
    EXPECT_TRUE(Frame().Router().IsEnabled(CompanySettlementTab::PayChoice));
    EXPECT_FALSE(Frame().Router().IsEnabled(CompanySettlementTab::ShowDeposits));
    ASSERT_TRUE(Run(CompanySettlementTab::Query));
    Inspect(Frame().Window(), "company-settlement-orders");
    ReportList& list = view.List();
    EXPECT_EQ(list.RowCount(), Number("SELECT count(*) " + Listed()));
    EXPECT_EQ(list.Find(kOthersNotOurs), nullptr);
    // The total is held apart from the rows, so RowCount leaves it out. Its Share cell carries the
    // number of orders instead of a value of its own column.
    const auto& total = list.Totals().at(0);
    EXPECT_EQ(total->Cell(C::State).text, "합계");
    EXPECT_EQ(total->Cell(C::Share).text, QString("%1건").arg(list.RowCount()));
    // The sort key is the bare number behind the formatted text. -1 stands for a missing key, so
    // an absent value cannot pass for a sum of 0.
    EXPECT_EQ(total->Cell(C::Fare).sortKey.value_or(-1), Number("SELECT sum(o.Fare) " + Listed()));

    const auto own = list.Find<CRecordOrderSearchList>(kOwnCard);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Cell(C::State).text, "4:종료(22:40)");
    // The number is stored as bare digits, 01060000007, and shown with dashes.
    EXPECT_EQ(own->Cell(C::Phone).text, "010-6000-0007");
    EXPECT_EQ(own->Cell(C::CustomerName).text, "손님가");
    EXPECT_EQ(own->Cell(C::CustomerMemo).text, "현관 앞");
    EXPECT_EQ(own->Cell(C::Rider).text, QString("107-%1").arg(Text("SELECT RName FROM tbRider WHERE RiderID = 7")));
    EXPECT_EQ(own->Cell(C::CallBranch).text, "[본사]");
    EXPECT_EQ(own->IconIndex(), 34);

    // Company 7's customers never reach company 4's desk, nor does the remark of an order it cancelled.
    for (const int id : {kOthersDriven, kOthersCancelled, kTopsDriven}) {
        const auto other = list.Find<CRecordOrderSearchList>(id);
        ASSERT_TRUE(other) << id;
        for (const int column : {C::Phone, C::CustomerName, C::CustomerMemo, C::CallCount})
            EXPECT_EQ(other->Cell(column).text, "") << id << " column " << column;
        // The record behind the cells holds no customer id either, so the withholding is not just
        // a matter of what is drawn.
        EXPECT_EQ(other->Order().customerId, 0);
        EXPECT_EQ(other->Cell(C::CallBranch).text, "");
    }
    // The ended order of company 7 keeps its remark, while the cancelled one shows its reason in
    // the same column, in place of the stored 비밀 적요.
    EXPECT_EQ(list.Find(kOthersDriven)->Cell(C::Remarks).text, "남의 적요");
    EXPECT_EQ(list.Find(kOthersCancelled)->Cell(C::Remarks).text, "고객취소");
    EXPECT_EQ(list.Find(kOwnReordered)->Cell(C::State).text, "") << "재접 has no label";
    EXPECT_EQ(list.Find(kOwnWaiting)->Cell(C::State).text, "1:접수(22:00)");

    // Searching by the customer's name finds him in the company's own orders, never in another's.
    Tab().Combo(CompanySettlementTab::SearchKind).setCurrentIndex(5);
    // The customers of companies 7 and 1, 남의손님 and 윗손님, contain this word as well, so the words
    // alone would match them; the owner of the order has to keep them out.
    Tab().Edit(CompanySettlementTab::SearchWord).SetValue("손님");
    // A second query right after the first is refused, so the program's clock is moved three
    // seconds on, then put back to the real time.
    Clock::Set(Clock::Now().addSecs(3));
    ASSERT_TRUE(Run(CompanySettlementTab::Query));
    Clock::Set(QDateTime::currentDateTime());
    EXPECT_EQ(list.RowCount(),
              Number("SELECT count(*) " + Listed() + " AND o.CoID = 4 AND o.CustomerName LIKE '%손님%'"));
    EXPECT_EQ(list.Find(kOthersDriven), nullptr);
}

TEST_F(CompanySettlementOrderScreens, DrawsTheBoardsColoursAndMarksPaymentsRidersAndBusinessCustomers)
{
    // Sets the colour table by hand, so the expected backgrounds do not depend on what it held
    // before.
    theApp.m_arrStateColour = {1, 2, 3, 4, 5, 6, 7, 8, 3, 3};
    const QDateTime now = QDateTime::currentDateTime();
    // Builds a record for company 4's desk from an order that is not in the database. One value of
    // now serves both the receive time and the record, so the age is exact: formatting drops the
    // milliseconds, which adds less than a second, and 29 minutes stays 29.
    const auto row = [&](int state, int rider, int pay, int kind, int minutesAgo = 0) {
        return CRecordOrderSearchList(
            SettlementOrder{.orderId = 1,
                            .state = state,
                            .riderId = rider,
                            .companyId = 4,
                            .customerKind = kind,
                            .receiveTime = now.addSecs(-60 * minutesAgo).toString("yyyy-MM-dd HH:mm:ss"),
                            .payKind = pay},
            4, now);
    };
    const QColor white = Bgr(0xFFFFFF);
    // Bgr reads a number as blue, green, red, so 0xFF0000 is blue and 0x0000FF is red. An empty
    // text colour is an invalid QColor, meaning that the row sets no colour for that text.
    const struct
    {
        CRecordOrderSearchList row;
        int column, position;
        QColor background, text;
    } cases[] = {
        {row(4, 7, 3, 0), C::Payment, 0, Bgr(0xFFC9E0), Bgr(0xFF0000)},  // 신용카드 blue on 종료's colour
        {row(4, 7, 4, 0), C::Payment, 0, Bgr(0xFFC9E0), Bgr(0x0000FF)},  // 현금+법인후불 red
        {row(4, 7, 1, 0), C::Payment, 0, Bgr(0xFFC9E0), Bgr(0x0000FF)},  // 법인후불 red
        {row(4, 7, 0, 1), C::CallKind, 0, Bgr(0xEBFFFF), Bgr(0x0000FF)}, // 업소
        {row(1, 0, 0, 0), C::Company, 0, Bgr(0x66C800), {}},             // no rider: green
        {row(1, 0, 0, 0), C::MainNumber, 1, Bgr(0x66C800), {}},
        {row(8, 7, 0, 0), C::Fare, 1, white, {}}, // 부과: index 0, white on an odd row
        {row(9, 7, 0, 0), C::Fare, 0, white, {}},
    };
    for (const auto& c : cases) {
        const ItemMetrics metrics = MetricsOf(c.row, c.column, c.position);
        EXPECT_EQ(metrics.background, c.background) << "state " << c.row.Order().state << " column " << c.column;
        EXPECT_EQ(metrics.text, c.text) << "state " << c.row.Order().state << " column " << c.column;
    }
    // Even with an end time at hand these states give an empty text, not a bare time in brackets.
    const QString ended = "2026-12-01 23:05:00";
    for (const int state : {6, 7, 8, 10})
        EXPECT_EQ(SettlementStateText({.state = state, .endTime = ended}), "") << state;
    // For this waiting order the icon index equals its age in minutes, at 29 and at 30; states 0
    // and 9 have indexes of their own.
    EXPECT_EQ(row(1, 0, 0, 0, 29).IconIndex(), 29);
    EXPECT_EQ(row(1, 0, 0, 0, 30).IconIndex(), 30);
    EXPECT_EQ(row(0, 0, 0, 0).IconIndex(), 31);
    EXPECT_EQ(row(9, 0, 0, 0).IconIndex(), 40);
    EXPECT_EQ(row(4, 9, 0, 0).RiderText(), "0(이름없음)"); // a rider of a company the desk does not know
}

TEST_F(CompanySettlementOrderScreens, ARowsMenuFollowsItsRiderAndADoubleClickOpensAReceptionForItsCustomer)
{
    auto& view = Show();
    ASSERT_TRUE(view.ChooseMode(Mode::Orders));
    ASSERT_TRUE(Run(CompanySettlementTab::Query));
    ReportList& list = view.List();

    // The handler must be registered before the click, since it acts on the next menu to open.
    // This order has no rider, so the message entry is absent and the restriction entry is greyed
    // out.
    OnNextDialog<QMenu>([](QMenu& menu) {
        EXPECT_THAT(MenuTexts(menu), testing::Not(testing::Contains(HasText("기사문자"))));
        for (QAction* action : menu.actions())
            if (action->text().startsWith("기사사용제한"))
                EXPECT_FALSE(action->isEnabled());
    });
    RightClickRow(list, list.PositionOf(list.Find(kOwnWaiting)), C::Fare);

    // The same menu on an order with rider 7 offers the message entry and enables the restriction.
    OnNextDialog<QMenu>([](QMenu& menu) {
        EXPECT_THAT(MenuTexts(menu), testing::Contains(HasText("기사문자")));
        for (QAction* action : menu.actions())
            if (action->text().startsWith("기사사용제한"))
                EXPECT_TRUE(action->isEnabled());
    });
    RightClickRow(list, list.PositionOf(list.Find(kOwnCard)), C::Fare);

    // Both steps are lined up before the click: the pick opens the order's log, and the handler
    // accepts that dialog by its type without looking at its contents.
    PickFromNextMenu("오더수정내역");
    OnNextDialog<CDlgLogOrder>([](CDlgLogOrder&) {});
    RightClickRow(list, list.PositionOf(list.Find(kOwnCard)), C::Fare);

    // Empties the requests recorded so far, so the check below sees just those of the two double
    // clicks. Two clicks give one request, because company 7's order holds no customer for this
    // desk.
    Frame().TakeRequests();
    DoubleClickRow(list, list.PositionOf(list.Find(kOwnCard)), C::Fare);
    DoubleClickRow(list, list.PositionOf(list.Find(kOthersDriven)), C::Fare);
    EXPECT_THAT(Frame().TakeRequests(), ElementsAre("OpenOrderForCustomer(01060000007, -1, 4, 0, 0, 7)"));
}

TEST_F(CompanySettlementOrderScreens, ExportsTheTotalFirstWithItsTextsAndNumbers)
{
    auto& view = Show();
    ASSERT_TRUE(view.ChooseMode(Mode::Orders));
    ASSERT_TRUE(Run(CompanySettlementTab::Query));
    // The export asks for a password, so the answer must be ready before the command runs.
    PassNextPasswordCheck();
    ASSERT_TRUE(Run(ViewCommand::ExportExcel));
    const auto rows = TakeExportedRows();
    // Two lines more than there are orders: the column titles and, right below them, the total.
    ASSERT_EQ(std::ssize(rows), view.List().RowCount() + 2);
    EXPECT_TRUE(rows[0].startsWith("'번호'|@'상태'|@'공유'")) << rows[0].toStdString();
    const QStringList total = rows[1].split('|');
    ASSERT_EQ(total.size(), C::kCount);
    // An @ marks a cell exported as text. The sums come without it, as plain digits with no
    // thousands separators.
    EXPECT_EQ(total[C::State], "@'합계'");
    EXPECT_EQ(total[C::Share], QString("@'%1건'").arg(view.List().RowCount()));
    EXPECT_EQ(total[C::Fare], QString::number(Number("SELECT sum(o.Fare) " + Listed())));
    // The Deposit column adds up the orders' Fee, 3000 for each seeded one.
    EXPECT_EQ(total[C::Deposit], QString::number(Number("SELECT sum(o.Fee) " + Listed())));
    EXPECT_EQ(Text("SELECT Title FROM tbLogExcell ORDER BY WDate DESC LIMIT 1"), "회사정산-접수 내역 조회");
}

TEST_F(CompanySettlementOrderScreens, TheReportTabRightGatesTheOrderListOnTheDeskAndOnTheServer)
{
    // The right to settle stays on while ReportTabs changes, so the tab right decides: 8 is
    // refused here, and 1 is accepted at the end.
    Sql("UPDATE tbUser SET MayCompanySettle = 1, ReportTabs = 8 WHERE UserID = ?", Sample::kOperator);
    const QString call = "SELECT count(*) FROM bp_ReportReportOrderList_Ex(1, to_char(current_date - 5, 'YYYYMMDD'), "
                         "to_char(current_date, 'YYYYMMDD'), 0, 0, -1, -1, -1, 0, '')";
    // Calls the function over the operator's own connection, past the screen. The refusal is an
    // error with state KV403, not an empty result that could be taken for a period without orders.
    odbc::Result refused = Connect(Bound::As(Sample::kOperator)).Run(call);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Diagnostics().at(0).state, "KV403");

    SignIn(Sample::kOperator);
    auto& view = Show();
    EXPECT_FALSE(view.ChooseMode(Mode::Orders));
    EXPECT_TRUE(view.ChooseMode(Mode::Deposits));
    // The order list's choices have no other mode to serve, and the other-company choices none at all: the ribbon
    // shows them disabled.
    Frame().Router().Refresh();
    // Reads the controls themselves instead of asking the router, so it also shows that the
    // refresh reached them.
    for (const CommandId choice : {CompanySettlementTab::PayChoice, CompanySettlementTab::CustomerChoice,
                                   CompanySettlementTab::OtherCompany, CompanySettlementTab::SearchCompany})
        EXPECT_FALSE(Tab().Combo(choice).isEnabled()) << choice;
    EXPECT_FALSE(Tab().Edit(CompanySettlementTab::SearchWord).isEnabled());
    EXPECT_TRUE(Tab().Combo(CompanySettlementTab::Company).isEnabled());
    EXPECT_TRUE(Tab().ButtonOf(CompanySettlementTab::ShowDeposits).isEnabled());

    Sql("UPDATE tbUser SET ReportTabs = 1 WHERE UserID = ?", Sample::kOperator);
    EXPECT_TRUE(Connect(Bound::As(Sample::kOperator)).Run(call));
}

TEST_F(CompanySettlementOrderScreens, TheOrdersFetchedInPartsAreExactlyTheRowsOfOneCall)
{
    // More orders of company 4, so that every part holds several, some of them cancelled by another company's desk.
    Sql("SET session_replication_role = replica");
    // Thirty orders whose fields follow from the id, so that the cases mix. Id 9012 divides by 3
    // and by 4 and is even: it belongs to company 7, is cancelled (state 5) and has rider 7. Of
    // the thirty, ten belong to company 7, and three of those are cancelled: 9012, 9024 and 9036.
    for (int id = 9010; id < 9040; ++id)
        AddOrder(id, id % 3 == 0 ? 7 : 4, id % 4 == 0 ? 5 : 4, id % 2 == 0 ? 7 : 17, id % 5 == 0 ? 9 : 7,
                 "0106000000" + QString::number(id % 10), "손님" + QString::number(id), id % 3, id % 5, 10000 + id,
                 "적요 " + QString::number(id), id % 4 == 0 ? "고객취소" : "");
    Sql("SET session_replication_role = DEFAULT");
    const QDate today = Sql("SELECT current_date").Value<QDate>().value();

    // Search kind 5 goes with a word from the customer names and 6 with one from the remarks; 0
    // has no word. Company 1's list is read under another sign-in than company 4's.
    const struct
    {
        int company;
        int searchKind;
        QString word;
    } searches[] = {
        {4, 0, ""},
        {4, 5, "손님"},
        {4, 6, "적요"},
        {1, 0, ""},
    };
    for (const auto& [company, searchKind, word] : searches) {
        SignIn(company == 4 ? QString("admin4") : Sample::kAdmin);
        const SettlementOrderFilter filter{.companyId = company,
                                           .first = today.addDays(-5),
                                           .last = today.addDays(-1),
                                           .searchKind = searchKind,
                                           .word = word};
        // One part is the reference, the whole result of a single call. It must not be empty, or
        // the comparison below would hold for two empty lists.
        const auto single = LoadSettlementOrders(filter, 1);
        ASSERT_TRUE(single) << company << " " << word.toStdString();
        ASSERT_FALSE(single->empty()) << company << " " << word.toStdString();
        // Collects the remainders of the ids by the number of parts. For company 4 each remainder
        // has to occur, or one part would come back empty and the joining of the parts would be
        // tested on less than it seems.
        std::set<int> parts;
        for (const SettlementOrder& order : *single)
            parts.insert(order.orderId % kSettlementOrderParts);
        if (company == 4)
            EXPECT_EQ(parts.size(), size_t{kSettlementOrderParts}) << word.toStdString() << ": some part holds none";
        // Several numbers of parts are tried, so the result is shown not to hang on one fixed
        // split.
        for (const int count : {2, kSettlementOrderParts, 5}) {
            const auto parted = LoadSettlementOrders(filter, count);
            ASSERT_TRUE(parted) << count << " parts";
            // Compares the whole orders, so one that is lost, doubled or wrongly filled fails even
            // where the counts agree.
            EXPECT_EQ(*parted, *single) << company << " " << word.toStdString() << ", " << count << " parts";
        }
    }
    // A successful load shows no message. Taking the boxes here also leaves none behind to be
    // counted with the refusal below.
    EXPECT_THAT(TakeBoxes(), IsEmpty());

    // A refusal is one box, however many parts asked.
    Sql("UPDATE tbUser SET MayCompanySettle = 1, ReportTabs = 8 WHERE UserID = ?", Sample::kOperator);
    SignIn(Sample::kOperator);
    EXPECT_EQ(LoadSettlementOrders({.companyId = 1, .first = today.addDays(-5), .last = today.addDays(-1)}),
              std::nullopt);
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText(kNotAllowedText)));
}

TEST_F(CompanySettlementOrderScreens, TheDailyCallMoneyAndRiderCountsNeedTheRightToSettleAndNoReportTab)
{
    // ReportTabs stays 0 throughout, so the calls that pass do so on the right to settle alone.
    Sql("UPDATE tbUser SET MayCompanySettle = 0, ReportTabs = 0 WHERE UserID = ?", Sample::kOperator);
    for (const QString function : {"bp_CallMoneyDailyReport_Ex3", "bp_ReportCaba2"}) {
        const QString call = "SELECT count(*) FROM " + function +
                             "(1, to_char(current_date - 5, 'YYYYMMDD'), to_char(current_date, 'YYYYMMDD'))";
        odbc::Result refused = Connect(Bound::As(Sample::kOperator)).Run(call);
        ASSERT_FALSE(refused) << function.toStdString();
        EXPECT_EQ(refused.Diagnostics().at(0).state, "KV403") << function.toStdString();
        Sql("UPDATE tbUser SET MayCompanySettle = 1 WHERE UserID = ?", Sample::kOperator);
        EXPECT_TRUE(Connect(Bound::As(Sample::kOperator)).Run(call)) << function.toStdString();
        // Takes the right away again; otherwise the second function would start with it and its
        // refusal check would fail.
        Sql("UPDATE tbUser SET MayCompanySettle = 0 WHERE UserID = ?", Sample::kOperator);
    }
}

TEST_F(CompanySettlementOrderScreens, ANumberShownMaskedFindsNoOrder)
{
    // Company 1's order for a private (개인) customer, searched by its number as company 1's staff.
    Sql("UPDATE tbUser SET MayCompanySettle = 1, ReportTabs = 1 WHERE UserID = ?", Sample::kOperator);
    // Counts one known order among those found, so other orders with the same number do not matter
    // and the result is either 0 or 1.
    const QString found = QString("SELECT count(*) FROM bp_ReportReportOrderList_Ex(1, "
                                  "to_char(current_date - 5, 'YYYYMMDD'), to_char(current_date, 'YYYYMMDD'), "
                                  "0, 0, -1, -1, -1, 0, '010-6000-0001') WHERE OrderID = %1")
                              .arg(kTopsDriven);
    // Pairs of phone rights and expected count: with 0 and 2 the order is not found, with 1 it is.
    // The call succeeds each time, so a number the user sees masked gives the same answer as one
    // that has no orders.
    for (const auto& [phoneRights, finds] : std::initializer_list<std::pair<int, int>>{{0, 0}, {2, 0}, {1, 1}}) {
        Sql("UPDATE tbUser SET PhoneRights = ? WHERE UserID = ?", phoneRights, Sample::kOperator);
        odbc::Result result = Connect(Bound::As(Sample::kOperator)).Run(found);
        ASSERT_TRUE(result) << phoneRights;
        EXPECT_EQ(result.Value<int>().value_or(-1), finds) << "phone rights " << phoneRights;
    }
    EXPECT_EQ(Connect().Run(found).Value<int>().value_or(-1), 1) << "the administrator sees every number";
}
