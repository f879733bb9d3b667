// What the server refuses in the reception, the customers' and riders' side windows and the money and fare screens:
// another tree's rows, and an action whose right the caller lacks.
#include "support/Office.h"

namespace {

using testing::IsEmpty;

/// A company that heads a tree of its own, so that no sample company reaches it, nor it any of theirs.
constexpr int kFar = 900;
// Explicit keys, because the SQL further down writes them out: 900 stands in many refused calls
// and in FarRows(), 10090 in the fare and phone book calls. A value changed here must be changed
// there too.
constexpr int kFarGroup = 10090;
constexpr int kFarRider = 900;
constexpr int kFarCustomer = 900;
constexpr int kFarOrder = 900;
const QString kFarAdmin = "far_admin";

/// The rights that these screens test, each taken from one staff user of company 1 who holds every other.
const QStringList kRights = {"MayTakeCalls",    "MayRegisterPoints", "MayEditPoints",   "MayDeleteFares",
                             "MayManageRiders", "MaySetRiderGrade",  "MayChargeRiders", "MayViewCallList"};

QString Lacking(const QString& right)
{
    // The login follows from the column name, so the constructor and the tests agree on it:
    // MayTakeCalls gives lacks_maytakecalls.
    return "lacks_" + right.toLower();
}
/// Neither 콜 접수 nor 콜 수정: he can open no reception.
const QString kNoReception = "lacks_reception";

// Adds a far company and the staff lacking a right to the sample office. The tests sign in through
// As(), run SQL that the helpers build and look at its SQLSTATE, where KV403 is the gate's
// refusal.
class ReceptionGate : public DatabaseTest
{
protected:
    // gtest builds the fixture anew for each test, so these inserts run before every one of them.
    // Parents go first: group, company, then its user, rider and customer, then what refers to
    // those.
    ReceptionGate()
    {
        Sql("INSERT INTO tbCallGroup VALUES (?, '먼바다')", kFarGroup);
        Sql("INSERT INTO tbCompany (CoID, ParentID, OrgLevel, CoGroup, CoName, CoBankCode, CoAccount, "
            "CoAccountHolder) VALUES (?, NULL, 1, ?, '먼바다대리', 4, '900-900', '먼바다')",
            kFar, kFarGroup);
        // UserNo is fixed at 900 because the place registered below and FarRows() name the user by
        // that number. As() is given a login and no password, so the hash need not be a real one.
        Sql("INSERT INTO tbUser (UserNo, CoID, UserID, UserName, UserClass, PasswordHash) "
            "VALUES (900, ?, ?, '먼바다 관리자', 0, 'x')",
            kFar, kFarAdmin);
        Sql("INSERT INTO tbRider (RiderID, RCoID, RNum, RName, RBankCode, RAccount, RAccountHolder) "
            "VALUES (?, ?, 1, '먼기사', 4, '900-1', '먼기사')",
            kFarRider, kFar);
        Sql("INSERT INTO tbCustomer (CustomerID, CoID, CName, CHp) VALUES (?, ?, '먼손님', '010-9000-9000')",
            kFarCustomer, kFar);
        // CardTID repeats the TID of the payment inserted below, the one that
        // bp_GetPaymentInfo('far-tid') is asked for.
        Sql("INSERT INTO tbOrder (OrderID, CoID, GroupID, InGroupID, UserID, TakenByCoID, State, Phone, CustomerID, "
            "RiderID, CardTID, CardResult) VALUES (?, ?, ?, ?, ?, ?, 2, '010-9000-9000', ?, ?, 'far-tid', '3001')",
            kFarOrder, kFar, kFarGroup, kFar, kFarAdmin, kFar, kFarCustomer, kFarRider);
        // Generated keys are kept, because the calls that delete, release or change such a row
        // take its number. With a made-up number, a refusal would not show that the server had
        // looked up whose row it is.
        m_farTel = Number("INSERT INTO tbCuTel (CoID, CustomerID, Tel) VALUES (?, ?, '0639009000') RETURNING TelID",
                          kFar, kFarCustomer);
        m_farCuComplaint = Number("INSERT INTO tbCuComplaint (CoID, CustomerID, Content) VALUES (?, ?, '불친절') "
                                  "RETURNING ComplaintID",
                                  kFar, kFarCustomer);
        m_farRiderComplaint = Number("INSERT INTO tbRiderComplaint (CoID, RiderID, Content) VALUES (?, ?, '지각') "
                                     "RETURNING ComplaintID",
                                     kFar, kFarRider);
        m_farCard = Number("INSERT INTO tbCard (CoID, CustomerID, BillingKey) VALUES (?, ?, 'far-billing-key') "
                           "RETURNING CardID",
                           kFar, kFarCustomer);
        Sql("INSERT INTO tbCardMerchant (CoID, MID, EncodeKey) VALUES (?, 'far-mid', 'far-key')", kFar);
        Sql("INSERT INTO tbPayment (OrderID, TID, ResultCode) VALUES (?, 'far-tid', '3001')", kFarOrder);
        m_farFare = Number("INSERT INTO tbCostLocate (CoID, GroupID, SMemo, Locate, Cost) "
                           "VALUES (?, ?, '먼동네', '먼시내', 30000) RETURNING CID",
                           kFar, kFarGroup);
        m_farEntry = Number("INSERT INTO tbAddr (AType, CoID, GroupID, Name, TelNum) "
                            "VALUES (0, ?, ?, '먼 공유', '0639000000') RETURNING AID",
                            kFar, kFarGroup);
        m_farCall =
            Number("INSERT INTO tbCallList (CoID, Line, Phone) VALUES (?, 1, '01090009000') RETURNING CallID", kFar);
        m_farStop = Number("INSERT INTO tbRiderStop (CoID, RiderID, Days, Reason) VALUES (?, ?, 3, '먼 사유') "
                           "RETURNING StopID",
                           kFar, kFarRider);
        m_farPlace = Number("INSERT INTO tbUserPoint (PointID, PointName, UserNo) VALUES (3, '먼 등록지', 900) "
                            "RETURNING UserPointID");

        // Company 1's staff, each with every right but one.
        for (const QString& right : kRights + QStringList{"reception"}) {
            // "reception" is a marker and no column of tbUser. It equals no flag in the loop
            // below, so this user first gets every right and then loses two.
            const QString user = right == "reception" ? kNoReception : Lacking(right);
            Sql("INSERT INTO tbUser (CoID, UserID, UserName, PasswordHash) VALUES (1, ?, ?, 'x')", user, user);
            // The column name is put in with arg(), since a placeholder can stand only for a
            // value. For the user lacking MayEditPoints, that flag becomes 0 and the other eight
            // 1. MayEditCalls is added here because nobody lacks it alone.
            for (const QString& flag : kRights + QStringList{"MayEditCalls"})
                Sql(QString("UPDATE tbUser SET %1 = ? WHERE UserID = ?").arg(flag), flag == right ? 0 : 1, user);
            // Both have to go: the user who lacks only MayTakeCalls still holds MayEditCalls, and
            // is tried with a new order, while this one is tried with the edit of an existing
            // order.
            if (right == "reception")
                Sql("UPDATE tbUser SET MayTakeCalls = 0, MayEditCalls = 0 WHERE UserID = ?", user);
        }
    }

    odbc::Connection As(const QString& user) const { return Connect(Bound::As(user)); }

    /// The SQLSTATE of the statement's failure, empty when it ran.
    static QString StateOf(odbc::Connection& connection, const QString& sql)
    {
        // The statement really runs, so one that is not refused takes effect.
        const odbc::Result result = connection.Run(sql);
        if (result)
            return "";
        // A failure without diagnostics gives "?", which keeps it apart from the empty string of
        // success.
        return result.Diagnostics().empty() ? "?" : result.Diagnostics().front().state;
    }

    /// Every row of the far company, so that a refused write is seen to have changed none of them.
    QString FarRows()
    {
        // Whole rows are cast to text, so a change in any column changes the digest. string_agg
        // over no rows is NULL, which concat_ws skips: the constructor puts nothing in
        // tbCallEject, tbSendMoney or tbCash, and a first far row appearing there would still
        // show.
        return Text("SELECT md5(concat_ws('|', "
                    "(SELECT string_agg(t::text, ',') FROM tbCustomer t WHERE CoID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbCuTel t WHERE CoID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbOrder t WHERE CoID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbRider t WHERE RCoID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbCuComplaint t WHERE CoID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbRiderComplaint t WHERE RiderID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbCard t WHERE CoID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbPayment t WHERE OrderID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbCostLocate t WHERE CoID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbAddr t WHERE CoID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbCallList t WHERE CoID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbCallEject t WHERE CoID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbRiderStop t WHERE RiderID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbUserPoint t WHERE UserNo = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbSendMoney t WHERE CoID = 900 OR RiderID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbCash t WHERE CustomerID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbLogRider t WHERE RiderID = 900), "
                    "(SELECT string_agg(t::text, ',') FROM tbLogRiderBH t WHERE RiderID = 900)))");
    }

    /// A new order (0) or an edit, as the reception saves it, by that user of company 1's call group.
    static QString OrderIn(int company, int order, const QString& user = Sample::kManager)
    {
        // The login has to be the signed-in user's. An order naming somebody else is refused with
        // KV403 too, so a test of another rule would pass for the wrong reason. The call group
        // stays company 1's even when the company is the far one.
        return QString(
                   "SELECT bp_order_in(%1, %2, 1, 0, 0, 0, 0, 15000, 3000, 0, '2026-12-28 23:00', "
                   "'010-5550-1234', '손님', '전주역', '효자동', '', '%3', %4, 0, 0, '', 20, 0, 0, 0, '', 0, 0, 0, 0, "
                   "0, 0, '', 0, 0, 0, 0, 0, 0, 0)")
            .arg(company)
            .arg(order)
            .arg(user)
            .arg(Sample::kCallGroup);
    }
    static QString CustomerSave(int company, int customer)
    {
        // Unlike an order, this call names no login, so the same text serves whichever user is
        // signed in.
        return QString("SELECT bp_CustomerSave2(%1, %2, '손님', '010-1234-5678', '', '', '', 0, 0, 1000, 0, 0, '', '', "
                       "0, 0, '', '', '', 0, 0)")
            .arg(company)
            .arg(customer);
    }
    static QString RiderSave(int company, int rider, int grade)
    {
        // The grade is a parameter because changing it takes a right of its own, MaySetRiderGrade,
        // apart from MayManageRiders.
        return QString("SELECT bp_Rider(%1, %2, '새기사', 777, '', '', '', '', '', '', '', '', '2026-01-01', "
                       "'2026-01-01', '', '', '', 0, 0, 0, 0, 0, 0, '', %3, 0, 0, 0, '', '', 0, 0, 0, '', '', 0, 0, 0, "
                       "0)")
            .arg(company)
            .arg(rider)
            .arg(grade);
    }

    int m_farTel = 0;
    int m_farCuComplaint = 0;
    int m_farRiderComplaint = 0;
    int m_farCard = 0;
    int m_farFare = 0;
    int m_farEntry = 0;
    int m_farCall = 0;
    int m_farStop = 0;
    int m_farPlace = 0;
};

} // namespace

TEST_F(ReceptionGate, StaffOfOneTreeNeitherReadNorWriteAnother)
{
    const QString before = FarRows();
    // The whole list runs on this one connection, so each refusal must leave it usable. In a
    // transaction left aborted, the next statement would fail with 25P02 and not KV403.
    odbc::Connection desk = As(Sample::kManager);
    const QString far = QString::number(kFar);
    const QString customer = QString::number(kFarCustomer);
    const QString rider = QString::number(kFarRider);
    const QString order = QString::number(kFarOrder);
    // Some calls pass the far company itself; others pass company 1 with a far customer, rider,
    // order or group. The second kind shows that the row pointed at is checked, and not just the
    // company argument: bp_SaveComplants appears in both forms.
    const QString refused[] = {
        // The reception's customer, order and card.
        "SELECT * FROM bp_get_customer_info1_by_id(" + customer + ")",
        "SELECT bp_GetCash(" + customer + ")",
        "SELECT * FROM bp_GetCuOldOrderList2(" + customer + ")",
        "SELECT * FROM bp_GetCuOldOrderList(" + customer + ")",
        "SELECT * FROM bp_GetCashList(" + customer + ", '2000-01-01', '2100-01-01', 0)",
        CustomerSave(kFar, kFarCustomer),
        CustomerSave(kFar, 0),
        "SELECT bp_CustomerSave1(900, 0, '손님', '010', '', '', '', 0, 0, 0, 0, 0, '', '', 0, 0, '', '', '', 0, 0)",
        "SELECT bp_CustomerAddCuTel(900, 900, '0101112222')",
        QString("SELECT bp_CustomerDelCuTel(900, 900, %1)").arg(m_farTel),
        "SELECT bp_CallEjectReg2(900, '01090009000', 'manager', '먼손님', 900, '')",
        "SELECT bp_SetCash(900, 1000, 900, 'manager', 1, '')",
        "SELECT bp_SetCash(900, 1000, 1, 'manager', 1, '')",
        OrderIn(kFar, 0),
        OrderIn(1, kFarOrder),
        "SELECT * FROM bp_get_order_info1_by_id3(" + order + ")",
        "SELECT * FROM bp_PaymentRenew(" + order + ")",
        "SELECT * FROM bp_GetPaymentInfo('far-tid')",
        "SELECT bp_SetPaymentResult(900, 900, 'tid', '3001')",
        "SELECT bp_SetPaymentResult(900, 'tid', '3001')",
        "SELECT * FROM bp_GetComCardInfo(" + far + ")",
        "SELECT * FROM bp_SearchCardInfo(" + customer + ")",
        QString("SELECT bp_DelCard(%1)").arg(m_farCard),
        QString("SELECT bp_SetCardTel(%1, '010')").arg(m_farCard),
        QString("SELECT bp_SetCardEMail(%1, 'a@b.kr')").arg(m_farCard),
        // Complaints, recorded by the far company or about its customer and rider.
        "SELECT * FROM bp_SelectCuComplants(900, 900)",
        "SELECT bp_SaveComplants(0, 900, 900, 12, '민원')",
        "SELECT bp_SaveComplants(0, 1, 900, 12, '민원')",
        QString("SELECT bp_DelComplants(%1)").arg(m_farCuComplaint),
        "SELECT * FROM bp_SelectRiderComplants(900, 900)",
        "SELECT bp_SaveRiderComplants(0, 1, 900, 12, '민원')",
        QString("SELECT bp_SaveRiderComplants(%1, 900, 900, 12, '민원')").arg(m_farRiderComplaint),
        QString("SELECT bp_DelRiderComplants(%1)").arg(m_farRiderComplaint),
        // The rider's card, restrictions, position and money.
        "SELECT * FROM bp_GetRiderInfo(" + rider + ")",
        RiderSave(kFar, 0, 0),
        RiderSave(1, kFarRider, 0),
        "SELECT * FROM bp_FindRider(900, 1, '')",
        "SELECT * FROM bp_StopRiderSearchDay(900, 0)",
        "SELECT * FROM bp_StopRiderSearchCU(900, 1)",
        QString("SELECT bp_RiderStopRelease(%1)").arg(m_farStop),
        "SELECT * FROM bp_SearchRiderPosition(900)",
        "SELECT * FROM bp_SearchRiderPosition(900, '먼')",
        "SELECT * FROM bp_GetRiderDepositHeader(" + rider + ")",
        "SELECT bp_LogRiderWork(900, 900, 5, 'pc', 'serial', '메모')",
        "SELECT bp_LogRiderWork(1, 900, 5, 'pc', 'serial', '메모')",
        "SELECT bp_LogRiderInsurance(900, 11, 'pc', 'serial', '메모')",
        "SELECT * FROM bp_GetBankInfoCom(900, 1)",
        "SELECT * FROM bp_GetBankInfoCom(900, 0)",
        "SELECT * FROM bp_GetSendMoneyList(900, 1)",
        "SELECT * FROM bp_GetSendMoneyList(900, 0)",
        "SELECT * FROM bp_SendMoneyIn(1, 900, 1000, 900, 0, '', '')",
        "SELECT * FROM bp_SendMoneyIn(0, 900, 1000, 900, 0, '', '')",
        // Fares, the phone book and the call list.
        "SELECT * FROM bp_SearchCostList(10090, 900, 14)",
        "SELECT bp_SaveCostList(0, 900, 10090, 20000, 12, '가', '나')",
        "SELECT bp_SaveCostList(0, 1, 10090, 20000, 12, '가', '나')",
        QString("SELECT bp_SaveCostList(%1, 900, 10090, 20000, 12, '가', '나')").arg(m_farFare),
        QString("SELECT bp_DelCostLocate(%1)").arg(m_farFare),
        "SELECT * FROM bp_GetPlaceFares(900, 0)",
        "SELECT * FROM bp_GetPhoneBook(1, 10002, 900)",
        "SELECT * FROM bp_GetPhoneBook(0, 10090, 1)",
        "SELECT bp_SavePhoneBook(0, '이름', '010', '', 1, 900, 10002)",
        "SELECT bp_SavePhoneBook(0, '이름', '010', '', 0, 1, 10090)",
        QString("SELECT bp_SavePhoneBook(%1, '이름', '010', '', 0, 1, 10002)").arg(m_farEntry),
        "SELECT bp_AddCallList(1, '010', '26-12-28 23:00:00', 12, 900)",
        "SELECT * FROM bp_SearchCallList3(900, 1, 12, '2100-01-01 00:00:00', 6)",
        QString("SELECT bp_SetCallList(%1, 900, 0, '이름')").arg(m_farCall),
        "SELECT bp_SetCallList(1, 1, 900, '이름')",
    };
    // The exact state matters: a misspelt procedure or a wrong number of arguments fails as well,
    // with 42883, and must not count as a refusal.
    for (const QString& sql : refused)
        EXPECT_EQ(StateOf(desk, sql), "KV403") << sql.toStdString();

    // A lookup by number finds none of the far company's customers; a place is the registering user's or his
    // administrator's.
    const QString empty[] = {
        "SELECT CustomerID FROM bp_get_customer_info2_by_id(900, '01090009000', 0)",
        "SELECT CustomerID FROM bp_get_customer_info2_by_id(900, '9000', 4)",
        "SELECT CustomerID FROM bp_get_customer_info(900, '01090009000')",
        "SELECT TelID FROM bp_GetCuTel(900, 900)",
    };
    // The far customer has the number 010-9000-9000 and a row in tbCuTel, so an empty answer is
    // not for want of data.
    for (const QString& sql : empty)
        EXPECT_THAT(desk.Run(sql).Values<int>(), IsEmpty()) << sql.toStdString();
    odbc::Connection administrator = As(Sample::kAdmin);
    // Even an administrator is turned away, since the place was registered by user 900 of another
    // tree. This procedure answers -1 instead of raising KV403, hence the value is read and not
    // the state.
    EXPECT_EQ(administrator.Run(QString("SELECT bp_DeletePointUserData(%1, 900)").arg(m_farPlace)).Value<int>(), -1);

    // Also covers the calls that answered with no rows or -1, where the answer alone would not
    // show that nothing was written.
    EXPECT_EQ(FarRows(), before);

    // And the far company's administrator sees nothing of the sample office.
    odbc::Connection farDesk = As(kFarAdmin);
    // The same rule from the other side. The order carries the far administrator's own login, so
    // it is company 1 that he is refused, and not a borrowed name.
    for (const QString& sql :
         {QString("SELECT * FROM bp_get_customer_info1_by_id(1)"),
          QString("SELECT * FROM bp_get_order_info1_by_id3(%1)").arg(Sample::kReceivedOrder),
          QString("SELECT * FROM bp_GetRiderInfo(1)"), QString("SELECT * FROM bp_GetComCardInfo(1)"),
          QString("SELECT * FROM bp_GetBankInfoCom(1, 1)"), OrderIn(1, 0, kFarAdmin)})
        EXPECT_EQ(StateOf(farDesk, sql), "KV403") << sql.toStdString();
}

// The table of cases is run twice: by the user who lacks the right, who must get KV403, and by the
// manager, who must not. Without the second pass, a gate that refused everybody would look right.
TEST_F(ReceptionGate, EachRightIsRefusedToWhoLacksIt)
{
    // The card, and the telephone number added below, belong to company 1. Far rows would be
    // refused to these users whatever rights they held.
    Sql("INSERT INTO tbCard (CoID, CustomerID, BillingKey) VALUES (1, 1, 'billing-key')");
    const int card = Number("SELECT max(CardID) FROM tbCard");
    const int fare = Number("SELECT min(CID) FROM tbCostLocate WHERE CoID = 1");
    const int place = Number("SELECT min(UserPointID) FROM tbUserPoint");
    const int tel = Number("INSERT INTO tbCuTel (CoID, CustomerID, Tel) VALUES (1, 1, '0635551111') RETURNING TelID");
    // Read so that the case below can ask for a different grade: (grade + 1) % 3 turns 0 into 1
    // and 2 into 0, and never gives back the stored one.
    const int grade = Number("SELECT Grade FROM tbRider WHERE RiderID = 1");
    const struct
    {
        QString user;
        QString sql;
    } cases[] = {
        {Lacking("MayTakeCalls"), OrderIn(1, 0, Lacking("MayTakeCalls"))},
        {kNoReception, OrderIn(1, Sample::kReceivedOrder, kNoReception)},
        {kNoReception, CustomerSave(1, 1)},
        {kNoReception, "SELECT bp_CustomerAddCuTel(1, 1, '0101112222')"},
        {kNoReception, QString("SELECT bp_CustomerDelCuTel(1, 1, %1)").arg(tel)},
        {kNoReception, "SELECT bp_CallEjectReg2(1, '01055501234', 'x', '손님', 1, '')"},
        {kNoReception, "SELECT * FROM bp_GetComCardInfo(1)"},
        {kNoReception, "SELECT * FROM bp_SearchCardInfo(1)"},
        {kNoReception, QString("SELECT bp_DelCard(%1)").arg(card)},
        {kNoReception, "SELECT bp_SetPaymentResult(2, 1, 'tid', '3001')"},
        {Lacking("MayRegisterPoints"), "SELECT * FROM bp_AddPointUserData(3, '새 등록지', 0)"},
        {Lacking("MayRegisterPoints"), QString("SELECT bp_DeletePointUserData(%1, 0)").arg(place)},
        {Lacking("MayEditPoints"), "SELECT bp_SetCash(1, 1000, 1, 'x', 1, '')"},
        {Lacking("MayDeleteFares"), QString("SELECT bp_DelCostLocate(%1)").arg(fare)},
        {Lacking("MayManageRiders"), RiderSave(1, 0, 0)},
        {Lacking("MayManageRiders"), "SELECT * FROM bp_GetBankInfoCom(1, 0)"},
        {Lacking("MayManageRiders"), "SELECT * FROM bp_GetSendMoneyList(1, 0)"},
        {Lacking("MayManageRiders"), "SELECT * FROM bp_SendMoneyIn(0, 1, 1000, 1, 0, '', '')"},
        {Lacking("MaySetRiderGrade"), RiderSave(1, 1, (grade + 1) % 3)},
        {Lacking("MayChargeRiders"), "SELECT * FROM bp_GetRiderDepositHeader(1)"},
        // Another company's call money is its administrator's, from the company dialog.
        {Sample::kManager, "SELECT * FROM bp_GetBankInfoCom(4, 1)"},
        {Sample::kManager, "SELECT * FROM bp_SendMoneyIn(1, 4, 1000, 4, 0, '', '')"},
        // Only a centre releases a restriction.
        {"admin4", QString("SELECT bp_RiderStopRelease(%1)")
                       .arg(Number("INSERT INTO tbRiderStop (CoID, RiderID, Days, Reason) VALUES (4, 2, 3, '사유') "
                                   "RETURNING StopID"))},
    };
    for (const auto& [user, sql] : cases) {
        // The user changes with each case, so each gets a connection bound to his login.
        odbc::Connection desk = As(user);
        EXPECT_EQ(StateOf(desk, sql), "KV403") << user.toStdString() << ": " << sql.toStdString();
    }
    // Each was refused for the right alone: whoever holds them all gets past the gate.
    odbc::Connection manager = As(Sample::kManager);
    // The skipped cases turn on who the caller is, not on a flag that the manager holds. In the
    // rest, the quoted login is swapped: an order for 'lacks_maytakecalls' becomes one for
    // 'manager', who would otherwise be refused for naming someone else. A call that passes the
    // gate may still fail on its data, so only KV403 counts against it.
    for (const auto& [user, sql] : cases)
        if (user != Sample::kManager && user != "admin4")
            EXPECT_NE(StateOf(manager, QString(sql).replace("'" + user + "'", "'manager'")), "KV403")
                << sql.toStdString();

    // The call list is 수신목록's: without it there is nothing to list.
    Sql("INSERT INTO tbCallList (CoID, Line, Phone) VALUES (1, 1, '01055501234')");
    const QString calls =
        "SELECT CallID FROM bp_SearchCallList3(1, 1, 0, to_char(localtimestamp, 'YYYY-MM-DD HH24:MI:SS'), 6)";
    odbc::Connection withoutList = As(Lacking("MayViewCallList"));
    // Lacking this right raises no error but empties the list. The manager's identical query,
    // which must find the call, shows that there was a row to leave out.
    EXPECT_THAT(withoutList.Run(calls).Values<int>(), IsEmpty());
    EXPECT_THAT(manager.Run(calls).Values<int>(), testing::Not(IsEmpty()));
}

TEST_F(ReceptionGate, SavesTakeTheirUserFromTheSession)
{
    odbc::Connection desk = As(Sample::kOperator);
    // Some tables record the user by number and others by login, so the checks below compare
    // UserNo or UserID accordingly.
    const int operatorNo = Number("SELECT UserNo FROM tbUser WHERE UserID = ?", Sample::kOperator);
    // An order names its taker: another login is refused, not stored under the desk's word.
    EXPECT_EQ(StateOf(desk, OrderIn(1, 0, Sample::kManager)), "KV403");
    // The same order under the operator's own login goes through, so the refusal above was for the
    // name alone.
    EXPECT_GT(desk.Run(OrderIn(1, 0, Sample::kOperator)).Value<int>().value_or(0), 0);

    // Elsewhere the desk's user number or login is replaced by the signed-in user's.
    desk.Run("SELECT bp_SaveComplants(0, 1, 1, 1, '민원')");
    // The highest key is the row that the call just before added; reading it back shows which user
    // was stored.
    EXPECT_EQ(Number("SELECT UserNo FROM tbCuComplaint ORDER BY ComplaintID DESC LIMIT 1"), operatorNo);
    desk.Run("SELECT bp_AddCallList(1, '01055501234', '26-12-28 23:00:00', 1, 1)");
    EXPECT_EQ(Number("SELECT UserNo FROM tbCallList ORDER BY CallID DESC LIMIT 1"), operatorNo);
    desk.Run("SELECT bp_CallEjectReg2(1, '01055509999', 'admin', '손님', 0, '')");
    EXPECT_EQ(Text("SELECT UserID FROM tbCallEject ORDER BY EjectID DESC LIMIT 1"), Sample::kOperator);
    desk.Run("SELECT bp_SaveCostList(0, 1, 10002, 20000, 1, '새동네', '시내')");
    EXPECT_EQ(Number("SELECT UserNo FROM tbCostLocate WHERE SMemo = '새동네'"), operatorNo);

    // The rider logs name the PC of the sign-in record, as the exports' log does, whatever PC the desk names.
    ASSERT_GT(desk.Run("SELECT bp_CenterLogin(1, 'operator', '2층PC', 2, '', 'DISK-2')").Value<int>(), 0);
    // An empty state means that the call ran. The PC and serial passed here differ from those of
    // the sign-in above, so the stored row tells which of the two the server took.
    EXPECT_EQ(StateOf(desk, "SELECT bp_LogRiderWork(1, 1, 5, '남의PC', 'OTHER', '메모')"), "");
    EXPECT_EQ(StateOf(desk, "SELECT bp_LogRiderInsurance(1, 11, '남의PC', 'OTHER', '메모')"), "");
    for (const QString table : {"tbLogRider", "tbLogRiderBH"})
        EXPECT_EQ(Text("SELECT concat_ws(',', UserID, PcName, HddSerial) FROM " + table + " ORDER BY NID DESC LIMIT 1"),
                  "operator,2층PC,DISK-2")
            << table.toStdString();
}

TEST_F(ReceptionGate, ABranchTakesCallsForEveryCompanyOfItsInGroupAndNoOther)
{
    // Company 6 is a 지사 of in-group 4, whose companies its reception offers; company 7 is another in-group's.
    odbc::Connection desk = As("admin6");
    // The caller belongs to company 6 and the search is in company 4, so the in-group is what lets
    // him find customer 7.
    EXPECT_THAT(desk.Run("SELECT CustomerID FROM bp_get_customer_info(4, '01060000007')").Values<int>(),
                testing::ElementsAre(7));
    // Outside the in-group, the search by number answers with no rows, whereas the lookup by key
    // below raises KV403.
    EXPECT_THAT(desk.Run("SELECT CustomerID FROM bp_get_customer_info(7, '01060000009')").Values<int>(), IsEmpty());
    EXPECT_EQ(StateOf(desk, "SELECT * FROM bp_get_customer_info1_by_id(9)"), "KV403");
    EXPECT_GT(desk.Run(OrderIn(4, 0, "admin6")).Value<int>().value_or(0), 0);
    // Only the company differs from the order just accepted, 7 in place of 4, so it alone decides
    // the refusal.
    EXPECT_EQ(StateOf(desk, OrderIn(7, 0, "admin6")), "KV403");
}
