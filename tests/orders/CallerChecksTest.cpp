#include "support/Office.h"

// What the order, board, document and change-log procedures refuse, whatever a desk sends: a right that the caller
// lacks, and anything of a company outside its reach.

namespace {

constexpr int kForeignCompany = 20; ///< the top company of another organisation, in a call group of its own
constexpr int kForeignGroup = 10900;
constexpr int kForeignRider = 900;
constexpr int kForeignCustomer = 900;
constexpr int kSiblingCompany = 7; ///< beside company 4 under the same centre, outside its reach
constexpr int kOwnRider = 7;       ///< company 4's
constexpr int kSiblingRider = 9;   ///< company 7's
const QString kForeignPhone = "01055590001";

class CallerChecks : public DatabaseTest
{
protected:
    CallerChecks()
    {
        Sql("INSERT INTO tbCallGroup VALUES (?, '남원연합')", kForeignGroup);
        Sql("INSERT INTO tbCompany (CoID, OrgLevel, CoGroup, CoName) VALUES (?, 1, ?, '남원대리')", kForeignCompany,
            kForeignGroup);
        Sql("INSERT INTO tbRider (RiderID, RCoID, RNum, RName, RHPNum) VALUES (?, ?, 1, '남원기사', ?)", kForeignRider,
            kForeignCompany, kForeignPhone);
        Sql("INSERT INTO tbCustomer (CustomerID, CoID, CName, CHp) VALUES (?, ?, '남원고객', ?)", kForeignCustomer,
            kForeignCompany, kForeignPhone);
        Sql("INSERT INTO tbCash (CustomerID, Kind, Amount, CoID, UserID, Memo) VALUES (?, 0, 5000, ?, 'x', '충전')",
            kForeignCustomer, kForeignCompany);
        Sql("INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID, Remark) VALUES (?, 1, 7000, ?, 'x', '입금')",
            kForeignRider, kForeignCompany);
        m_foreignOrder = CopyOrderTo(Sample::kDispatchedOrder, kForeignCompany, kForeignGroup);
        Sql("UPDATE tbOrder SET State = 2, RiderID = ?, CustomerID = ?, Phone = ?, FromApp = 1 WHERE OrderID = ?",
            kForeignRider, kForeignCustomer, kForeignPhone, m_foreignOrder);
        m_siblingOrder = CopyOrderTo(Sample::kReceivedOrder, kSiblingCompany, Sample::kCallGroup);
        m_ownOrder = CopyOrderTo(Sample::kReceivedOrder, 4, Sample::kCallGroup);

        // Staff of company 4 with every right, and for each right a user of company 1 who has all the others.
        const QStringList rights = {"MayViewBoard",    "MayTakeCalls",    "MayEditCalls", "MayForceDispatch",
                                    "MayViewFinished", "MayChargeRiders", "MaySendSms"};
        const auto user = [&](int company, const QString& id, const QString& without) {
            Sql("INSERT INTO tbUser (CoID, UserID, PasswordHash) VALUES (?, ?, '')", company, id);
            for (const QString& right : rights)
                Sql("UPDATE tbUser SET " + right + " = ? WHERE UserID = ?", int(right != without), id);
        };
        user(4, "desk4", {});
        for (const QString right : {"MayForceDispatch", "MayTakeCalls", "MayViewFinished"})
            user(1, Lacking(right), right);
    }

    static QString Lacking(const QString& right) { return "lacks" + right; }

    int CopyOrderTo(int source, int company, int group)
    {
        const int copy = Number("SELECT fn_CopyOrder(?, 'fixture', false)", source);
        Sql("UPDATE tbOrder SET CoID = ?, GroupID = ?, InGroupID = ?, ChID = NULL, CustomerID = NULL WHERE OrderID = ?",
            company, group, company, copy);
        return copy;
    }

    /// A desk's connection, bound to a session of that user.
    odbc::Connection Desk(const QString& user) { return Connect(Bound::As(user)); }

    /// The SQLSTATE of the call's failure, or "ran".
    static QString Outcome(odbc::Result result)
    {
        if (result)
            return "ran";
        return result.Diagnostics().empty() ? QString("failed") : result.Diagnostics().front().state;
    }

    int m_foreignOrder = 0;
    int m_siblingOrder = 0;
    int m_ownOrder = 0;
};

} // namespace

// Each right that the desk tests before a call, refused by the server to a user who lacks it and granted to one who has
// it. The administrator holds every right whatever his row says.
TEST_F(CallerChecks, EachRightIsRefusedToAUserWithoutIt)
{
    const struct
    {
        QString right;
        QString call; // %1 is an order of company 1
    } cases[] = {
        {"MayForceDispatch", "SELECT bp_State1_4_ex(%1, 1, 2, 0, 4, 'x')"},
        {"MayTakeCalls", "SELECT bp_ShareTo2(1, %1, 0, 2, 0, 0)"},
        {"MayTakeCalls", "SELECT bp_SaveInfoEditByTr(%1, '전주역', 12000)"},
    };
    for (const auto& [right, call] : cases) {
        const int order = Number("SELECT fn_CopyOrder(?, 'fixture', false)", Sample::kReceivedOrder);
        const QString text = call.arg(order);
        EXPECT_EQ(Outcome(Desk(Lacking(right)).Run(text)), "KV403") << text.toStdString();
        EXPECT_EQ(
            Text("SELECT State || ':' || Share || ':' || Fare FROM tbOrder WHERE OrderID = ?", order),
            Text("SELECT State || ':' || Share || ':' || Fare FROM tbOrder WHERE OrderID = ?", Sample::kReceivedOrder))
            << text.toStdString();
        Sql("UPDATE tbUser SET " + right + " = 1 WHERE UserID = ?", Lacking(right));
        EXPECT_EQ(Outcome(Desk(Lacking(right)).Run(text)), "ran") << text.toStdString();
        Sql("UPDATE tbUser SET " + right + " = 0 WHERE UserID = ?", Lacking(right));
        EXPECT_EQ(
            Outcome(Desk(Sample::kAdmin)
                        .Run(call.arg(Number("SELECT fn_CopyOrder(?, 'fixture', false)", Sample::kReceivedOrder)))),
            "ran")
            << text.toStdString();
    }
}

// Without 완료건보기 a finished order still counts on the desk, but comes without its customer and places.
TEST_F(CallerChecks, AFinishedOrderComesWithoutItsCustomerToAUserWhoMayNotSeeIt)
{
    const QString row =
        "SELECT CustomerName || '|' || Phone || '|' || StartPlace || '|' || Destination || '|' || State "
        "FROM bp_GetOrderByID4(?, 0, 0, 0, 0, 0, 0)";
    const QString hidden = "||||4";
    EXPECT_EQ(Desk(Lacking("MayViewFinished")).Run(row, Sample::kFinishedOrder).Value<QString>(), hidden);
    EXPECT_NE(Desk(Sample::kManager).Run(row, Sample::kFinishedOrder).Value<QString>(), hidden);
    EXPECT_NE(Desk(Lacking("MayViewFinished")).Run(row, Sample::kDrivingOrder).Value<QString>(), QString("||||3"));

    // The whole load has every finished order, none with a number.
    const QString load = "SELECT count(*) FILTER (WHERE State = 4) || ':' || count(*) FILTER (WHERE State = 4 AND "
                         "Phone || CustomerName || StartPlace <> '') FROM bp_GetAllOrder4(0, 0, 0, 0, 0, 0)";
    const QString finished = Connect()
                                 .Run("SELECT count(*) FROM bp_GetAllOrder4(0, 0, 0, 0, 0, 0) WHERE State = 4")
                                 .Value<QString>()
                                 .value_or("");
    EXPECT_EQ(Desk(Lacking("MayViewFinished")).Run(load).Value<QString>(), QString(finished + ":0"));
    EXPECT_EQ(Desk(Sample::kManager).Run(load).Value<QString>(), QString(finished + ":" + finished));
}

// Bound as a staff user of company 4, nothing of a company outside its reach can be written.
TEST_F(CallerChecks, NothingOutsideTheReachCanBeWritten)
{
    const QString before = Text("SELECT string_agg(OrderID || ':' || State || ':' || Share || ':' || Fare, ',' "
                                "ORDER BY OrderID) FROM tbOrder");
    const int copies = Number("SELECT count(*) FROM tbOrder");
    const int stops = Number("SELECT count(*) FROM tbRiderStop");
    const int texts = Number("SELECT count(*) FROM tbSmsQueue");
    const QString foreign = QString::number(m_foreignOrder), sibling = QString::number(m_siblingOrder);
    const QStringList writes = {
        "SELECT bp_StateTo0(4, %1, 2, 0, localtimestamp, 'x')",
        "SELECT bp_State1_4_ex(%1, 2, 3, 0, 0, 'x')",
        "SELECT bp_StateTo6(%1, 2, 6, 0, 'x')",
        "SELECT bp_StateTo7(%1, 2, 7, 0, '[x]', 'x')",
        "SELECT bp_StateTo7_1(%1, 'x')",
        "SELECT bp_StateTo5_ex(%1, 2, 5, 0, 0, 'r', 'x')",
        "SELECT bp_StateTo520_ex(%1, 2, 5, 0, 20, 'r', 'x')",
        "SELECT bp_ShareTo2(4, %1, 0, 2, 0, 0)",
        "SELECT * FROM bp_OrderDup(%1, 'x', '')",
        "SELECT * FROM bp_OrderDupWithPOID(%1, 'x', '')",
        "SELECT bp_SaveInfoEditByTr(%1, '남원역', 1)",
        "SELECT bp_SmsOrderToRider(%1)",
        "SELECT bp_RiderStopDay(4, 7, %1, 3, 'r')",
    };
    std::vector<QString> calls;
    for (const QString& write : writes)
        calls.insert(calls.end(), {write.arg(foreign), write.arg(sibling)});
    calls.insert(
        calls.end(),
        {
            // Another company's name on one's own order, a rider of another call group, a customer outside the reach.
            QString("SELECT bp_StateTo0(%1, %2, 1, 0, localtimestamp, 'x')").arg(kForeignCompany).arg(m_ownOrder),
            QString("SELECT bp_ShareTo2(%1, %2, 0, 2, 0, 0)").arg(kForeignCompany).arg(m_ownOrder),
            QString("SELECT bp_State1_4_ex(%1, 1, 2, 0, %2, 'x')").arg(m_ownOrder).arg(kForeignRider),
            QString("SELECT bp_RiderStopDay(4, %1, 0, 3, 'r')").arg(kForeignRider),
            QString("SELECT bp_RiderStopDay(%1, %2, 0, 3, 'r')").arg(kForeignCompany).arg(kOwnRider),
            QString("SELECT bp_RiderStopDay(4, %1, 0, 0, 'r', %2)").arg(kOwnRider).arg(kForeignCustomer),
        });
    auto desk = Desk("desk4");
    for (const QString& call : calls)
        EXPECT_EQ(Outcome(desk.Run(call)), "KV403") << call.toStdString();

    EXPECT_EQ(Text("SELECT string_agg(OrderID || ':' || State || ':' || Share || ':' || Fare, ',' ORDER BY OrderID) "
                   "FROM tbOrder"),
              before);
    EXPECT_EQ(Number("SELECT count(*) FROM tbOrder"), copies);
    EXPECT_EQ(Number("SELECT count(*) FROM tbRiderStop"), stops);
    EXPECT_EQ(Number("SELECT count(*) FROM tbSmsQueue"), texts);

    // Its own order it moves, with a rider of its call group outside its reach too, as dispatching by hand does.
    EXPECT_EQ(desk.Run("SELECT bp_State1_4_ex(?, 1, 2, 0, ?, 'x')", m_ownOrder, kSiblingRider).Value<int>(), 1);
    EXPECT_EQ(Text("SELECT UserID FROM tbLogOrder WHERE OrderID = ? ORDER BY NID DESC LIMIT 1", m_ownOrder), "desk4");
}

// Nor read: a list naming another company is refused, and one that names none has no row of it.
TEST_F(CallerChecks, NothingOutsideTheReachCanBeRead)
{
    const auto f = [](const char* call, auto... values) {
        QString text = call;
        ((text = text.arg(values)), ...);
        return text;
    };
    const int c = kForeignCompany, g = kForeignGroup, o = m_foreignOrder, r = kForeignRider, k = kForeignCustomer;
    const std::vector<QString> refused = {
        f("SELECT * FROM bp_GetInfoEditByTr(%1)", o),
        f("SELECT * FROM bp_SelectLogOrder(%1)", o),
        f("SELECT * FROM bp_GetInfoEditByTr(%1)", m_siblingOrder),
        f("SELECT * FROM bp_InitCompany1(%1)", c),
        f("SELECT * FROM bp_InitCompany1(%1)", kSiblingCompany),
        f("SELECT * FROM bp_ObjCompany1(%1)", c),
        f("SELECT * FROM bp_JoinAllCompany(%1, %1)", c),
        f("SELECT * FROM bp_SearchRiderCompany(%1, %2, %2, 0, %2, %2)", g, c),
        f("SELECT * FROM bp_InitInGrName(%1, %2)", g, c),
        f("SELECT * FROM bp_InitGrCoName(%1)", g),
        f("SELECT * FROM bp_InitInCoName(%1)", c),
        f("SELECT * FROM bp_InitCenterCoName(%1)", c),
        f("SELECT * FROM bp_InitTelGroup(%1)", c),
        f("SELECT * FROM bp_InitOvgCompany(%1)", c),
        f("SELECT * FROM bp_ChildObj(%1)", c),
        f("SELECT * FROM bp_GetAccount(%1)", c),
        f("SELECT * FROM bp_InitDistanceCost(%1)", c),
        f("SELECT * FROM bp_RiderObjRiderID(%1, %2)", r, c),
        f("SELECT * FROM bp_RiderPaneObj(%1)", c),
        f("SELECT * FROM bp_TelRider2(%1)", c),
        f("SELECT * FROM bp_SearchRiderForOrder1(%1, %2, %2, 1, '')", g, c),
        f("SELECT * FROM bp_GetTodayReceivedOrderList2(%1, %1)", c),
        f("SELECT * FROM bp_GetAllCallLocate2(%1, %2, 0, 0)", g, c),
        f("SELECT * FROM bp_get_past_order_list1_ex(%1, %2)", c, k),
        f("SELECT * FROM bp_FindCuSmsMsg(%1, %2)", c, k),
        f("SELECT * FROM bp_FindCuMisu(%1, %2)", c, k),
        f("SELECT * FROM bp_SelectRCList2(%1, %1, %2)", c, k),
        f("SELECT * FROM bp_NextLogID3(%1, 0, 0)", g),
        f("SELECT * FROM bp_NextLogID3(%1, 0, 1)", Sample::kCallGroup),
    };
    const std::vector<QString> empty = {
        f("SELECT OrderID FROM bp_GetOrderByID4(%1, 0, %2, %2, %2, 0, 0)", o, c),
        f("SELECT OrderID FROM bp_GetOrderByID4(%1, 0, 0, 0, 0, 0, 0)", m_siblingOrder),
        f("SELECT OrderID FROM bp_GetAllOrder4(0, %1, %1, %1, 0, 0) WHERE CoID IN (%1, %2)", c, kSiblingCompany),
        f("SELECT * FROM bp_GetRider_ROrder(%1)", r),
        f("SELECT * FROM bp_SelectROrder(%1)", r),
        f("SELECT * FROM bp_RiderTongjangSimple(%1)", r),
        f("SELECT * FROM bp_OrderListByCustomerID(%1, 20000101, 29991231)", k),
        f("SELECT * FROM bp_get_past_order_list1_ex(4, %1)", k),
        f("SELECT * FROM bp_FindCuMisu(4, %1)", k),
        f("SELECT * FROM bp_GetAppCall('%1') WHERE bp_GetAppCall <> 0", kForeignPhone),
    };
    auto desk = Desk("desk4");
    // Orders are read only through the procedures: the role reads no table of them.
    EXPECT_EQ(Outcome(desk.Run(f("SELECT * FROM tbOrder WHERE CoID IN (%1, %2)", c, kSiblingCompany))), "42501");
    for (const QString& call : refused)
        EXPECT_EQ(Outcome(desk.Run(call)), "KV403") << call.toStdString();
    for (const QString& call : empty) {
        odbc::Result result = desk.Run(call);
        EXPECT_TRUE(result) << call.toStdString();
        EXPECT_THAT(result.Values<QString>(), IsEmpty()) << call.toStdString();
    }

    // The call group shares its riders: a desk may see a rider of company 7, but not his money.
    EXPECT_EQ(desk.Run("SELECT RName || ':' || Balance FROM bp_GetRider_ROrder(?)", kSiblingRider).Value<QString>(),
              Text("SELECT RName || ':0' FROM tbRider WHERE RiderID = ?", kSiblingRider));
    EXPECT_THAT(desk.Run("SELECT * FROM bp_RiderTongjangSimple(?)", kSiblingRider).Values<QString>(), IsEmpty());
    EXPECT_THAT(desk.Run("SELECT * FROM bp_RiderTongjangSimple(?)", kOwnRider).Values<QString>(),
                testing::Not(IsEmpty()));

    // A 지사's reception takes calls for the companies of its in-group, and reads their customers' past orders.
    auto branch = Desk("admin6");
    EXPECT_EQ(Outcome(branch.Run("SELECT * FROM bp_get_past_order_list1_ex(4, 1)")), "ran");
    EXPECT_EQ(Outcome(branch.Run("SELECT * FROM bp_get_past_order_list1_ex(?, 1)", kSiblingCompany)), "KV403");
}

// Balances that the change log carries reach only their own company's desk, which alone follows them.
TEST_F(CallerChecks, TheChangeLogCarriesABalanceOnlyToItsOwnCompany)
{
    const int position = Number("SELECT LogID FROM tbLogPosition");
    Sql("INSERT INTO tbCallMoney (CoID, Kind, Amount, Memo) VALUES (1, 0, 1000, '입금'), (4, 0, 2000, '입금')");
    const QString read = "SELECT CoID || ':' || TargetID FROM bp_NextLogID3(?, ?, 0) WHERE Kind = 14 ORDER BY LogID";
    EXPECT_THAT(Desk("desk4").Run(read, Sample::kCallGroup, position).Values<QString>(),
                ElementsAre("1:0", "4:502000"));
    EXPECT_THAT(Desk(Sample::kAdmin).Run(read, Sample::kCallGroup, position).Values<QString>(),
                ElementsAre("1:501000", "4:0"));
}

// The role writes no row of the change log, so no desk can pause or stop another's poller.
TEST_F(CallerChecks, NoDeskCanPauseOrStopTheOthers)
{
    for (const int kind : {-1, -2, 1}) {
        EXPECT_EQ(Outcome(Desk(Sample::kAdmin).Run("INSERT INTO tbLog (tbKind, CoID, tbID) VALUES (?, 0, 0)", kind)),
                  "42501")
            << kind;
    }
    EXPECT_EQ(Number("SELECT count(*) FROM tbLog WHERE tbKind < 0"), 0);
}

// The desk's own rules and the server's refuse the same users: the sample office's staff, signed in for real, get
// through to the procedure exactly when the desk would offer them the command.
using DeskAndServer = OfficeTest;

TEST_F(DeskAndServer, RefuseTheSameUsers)
{
    for (const QString& user : {Sample::kAdmin, Sample::kManager, Sample::kOperator, Sample::kTrainee}) {
        SignIn(user);
        const auto outcome = [](odbc::Result result) {
            return result ? QString("ran") : result.Diagnostics().empty() ? "failed" : result.Diagnostics()[0].state;
        };
        const auto copy = [&] { return Number("SELECT fn_CopyOrder(?, 'fixture', false)", Sample::kReceivedOrder); };
        odbc::Connection& desk = theApp.Connection();
        // 강제 배차: the key, the board's menu and the rider's window all need 개별배차.
        EXPECT_EQ(outcome(desk.Run("{? = call bp_State1_4_ex (?,?,?,?,?,?)}", copy(), 1, 2, 0, 7, user)),
                  theApp.MayForceDispatch() ? "ran" : "KV403")
            << user.toStdString();
        // The board's row menu, which alone shares an order and edits its fare, needs 콜 접수.
        EXPECT_EQ(outcome(desk.Run("{? = call bp_ShareTo2 (?,?,?,?,?,?)}", 1, copy(), 0, 2, 0, 0)),
                  theApp.MayTakeCalls() ? "ran" : "KV403")
            << user.toStdString();
        EXPECT_EQ(outcome(desk.Run("{? = call dbo.bp_SaveInfoEditByTr (?,?,?)}", copy(), "전주역", 12000)),
                  theApp.MayTakeCalls() ? "ran" : "KV403")
            << user.toStdString();
    }
}
