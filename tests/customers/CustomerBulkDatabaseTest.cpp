/*
 * Calls the customer procedures straight on the database and reads the tables back, so the rules
 * are checked without a screen in between. Each test first shapes the sample customers with Sql,
 * then runs a call through a connection from Connect, which can be opened as another user to try
 * the rights. A refused call yields a result that tests false, and the tests then read the rows
 * again to see that nothing moved. The cases lean on the sample data: which ids belong to which
 * company, and the pay each customer starts with.
 */
#include "support/Office.h"

// What the customer screen's bulk changes, merge and delete do on the server, whoever the desk is.
class CustomerBulkDatabase : public DatabaseTest
{
protected:
    // Reads the balance kept on the customer's own row, not a sum over tbCash.
    int Pay(int customer) { return Number("SELECT CCash FROM tbCustomer WHERE CustomerID = ?", customer); }
    // Takes the same comma list the procedures take, such as "1,2,3". ANY counts an order once
    // even if its customer's id stands twice in the list, and a piece that is no number makes the
    // cast fail.
    int Orders(const QString& customers)
    {
        return Number("SELECT count(*)::integer FROM tbOrder WHERE CustomerID = ANY (string_to_array(?, ',')::int[])",
                      customers);
    }
    /// A call that must run; a failure fails the test with its diagnostics.
    static odbc::Result Ok(odbc::Result result)
    {
        // The result is handed on, so a call can be checked and read in one expression, as in
        // Ok(desk.Run(...)).ReturnValue().
        result.OnFailure(FailTest);
        return result;
    }
    // Digits only, the form in which tbCuTel and tbSmsQueue hold a number.
    QString Phone(int customer) { return Text("SELECT CHpDigits FROM tbCustomer WHERE CustomerID = ?", customer); }
};

// Gives the customers to be merged one of everything that hangs on a customer, so that a table the
// merge forgot shows up as a wrong count.
TEST_F(CustomerBulkDatabase, MergesOrdersNumbersCardsAndPayIntoTheTargetByLedgerRows)
{
    // Customers 1, 2 and 3 are company 1's, each with 20,000 won of pay.
    Sql("UPDATE tbOrder SET CustomerID = 2 WHERE OrderID IN (1, 2)");
    Sql("UPDATE tbOrder SET CustomerID = 3 WHERE OrderID = 3");
    Sql("UPDATE tbCustomer SET CUseCnt = 4, CCancelCnt = 1, SmsCnt = 2 WHERE CustomerID IN (1, 2, 3)");
    // Customer 3's further number is customer 1's own phone. After the merge it would be listed
    // twice for the same man, so it has to disappear instead of moving.
    Sql("INSERT INTO tbCuTel (CoID, CustomerID, Tel) VALUES (1, 2, '0635550002'), (1, 3, ?)", Phone(1));
    Sql("INSERT INTO tbCard (CoID, CustomerID, BillingKey) VALUES (1, 3, 'key-3')");
    Sql("INSERT INTO tbCuComplaint (CoID, CustomerID, Content) VALUES (1, 2, '불친절')");
    // Customer 1 points at customer 2, who is about to vanish into him, and so does the bystander
    // 11. Moved blindly, the first link would make customer 1 point at himself.
    Sql("UPDATE tbCustomer SET BusinessID = 2 WHERE CustomerID IN (1, 11)");
    // A ledger row of Kind 1 moves coins, while the pay rows further down are Kind 0. The 2.5
    // checks that the fraction survives the merge.
    Sql("INSERT INTO tbCash (CustomerID, Kind, Amount, CoID, UserID) VALUES (3, 1, 2.5, 1, 'admin')");
    // Counted over all three before the merge, because afterwards the whole number must stand
    // under customer 1 alone.
    const int orders = Orders("1,2,3");
    // string_agg gives NULL when there is no row, hence the coalesce. Skipping empty parts then
    // makes an empty list of it, not a list with one empty number.
    QStringList numbers = Text("SELECT coalesce(string_agg(Tel, ','), '') FROM tbCuTel WHERE CustomerID = 1")
                              .split(',', Qt::SkipEmptyParts);

    // Three ids go in and 2 comes back: the return value counts the customers merged away, not the
    // ids sent.
    auto desk = Connect();
    // The target among the merged, as a desk that selected it too sends it, is left out and never deleted.
    EXPECT_EQ(Ok(desk.Run("{? = call bp_MergeCustomers(?, ?)}", 1, "2,1,3")).ReturnValue(), 2);

    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCustomer WHERE CustomerID IN (2, 3)"), 0);
    EXPECT_EQ(Orders("1"), orders);
    // Three times 20,000.
    EXPECT_EQ(Pay(1), 60'000);
    EXPECT_EQ(Text("SELECT zunoCoin::text FROM tbCustomer WHERE CustomerID = 1"), "2.5000");
    // Each of the three had 4 uses, 1 cancel and 2 messages: 12 * 100 + 3 * 10 + 2 = 1232. Were
    // the messages added too, it would be 1236.
    EXPECT_EQ(Number("SELECT CUseCnt * 100 + CCancelCnt * 10 + SmsCnt FROM tbCustomer WHERE CustomerID = 1"), 1232)
        << "use and cancel counts are added, the SMS count is not";
    // Their further numbers move to him; their own phones go with them.
    numbers << "0635550002";
    // Sorted here by character code and in the query by COLLATE "C", so the database's locale
    // cannot put the two lists in a different order.
    numbers.sort();
    EXPECT_EQ(Text("SELECT string_agg(Tel, ',' ORDER BY Tel COLLATE \"C\") FROM tbCuTel WHERE CustomerID = 1"),
              numbers.join(','))
        << "his own phone is no further number";
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCard WHERE CustomerID = 1"), 1);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCuComplaint WHERE CustomerID = 1"), 1);
    // His link to customer 2 is cleared, while 11's link in the next check follows the merge to
    // customer 1.
    EXPECT_EQ(Text("SELECT coalesce(BusinessID::text, 'none') FROM tbCustomer WHERE CustomerID = 1"), "none");
    EXPECT_EQ(Number("SELECT BusinessID FROM tbCustomer WHERE CustomerID = 11"), 1);
    // Out of each and into the target, so every balance still equals its ledger.
    EXPECT_EQ(
        Text("SELECT string_agg(CustomerID || ':' || Kind || ':' || Amount::integer, ' ' ORDER BY NID) FROM tbCash "
             "WHERE Memo LIKE '고객 합치기%' AND Kind = 0"),
        "2:0:-20000 1:0:20000 3:0:-20000 1:0:20000");
    EXPECT_EQ(Number("SELECT count(*)::integer FROM vwAudit"), 0);
}

// One bad id, a missing right or too long a list refuses the whole call, even for the ids that
// would have been fine.
TEST_F(CustomerBulkDatabase, MergesNothingThatLiesOutsideTheTargetsCompanyOrTheCallersRights)
{
    const int orders = Orders("4,5");
    const struct
    {
        QString as;
        int target;
        QString customers;
    } refused[] = {
        {Sample::kAdmin, 4, "5,7"},  // 7 is company 4's
        {Sample::kOperator, 4, "5"}, // takes calls, manages no customers
        {"admin4", 1, "2"},          // company 1 lies above company 4
        {Sample::kAdmin, 4, "5,x"},  // no list of customers
    };
    // Each case gets a connection of its own, since the rights hang on the user it was opened as.
    for (const auto& [as, target, customers] : refused) {
        auto desk = Connect(Bound::As(as));
        EXPECT_FALSE(desk.Run("{? = call bp_MergeCustomers(?, ?)}", target, customers))
            << as.toStdString() << " " << customers.toStdString();
    }
    EXPECT_EQ(Orders("4,5"), orders);
    QStringList thirtyOne;
    // Ids ending in 1 to 6 give six from each ten: 21 to 26, 31 to 36 and so on up to 66 make
    // thirty, and 71 is the thirty-first.
    for (int id = 21; thirtyOne.size() < 31; ++id)
        if (id % 10 >= 1 && id % 10 <= 6) // company 1's
            thirtyOne << QString::number(id);
    EXPECT_FALSE(Connect().Run("{? = call bp_MergeCustomers(?, ?)}", 4, thirtyOne.join(',')));
    // Without 71 the list is at the limit of 30 and passes. That all 30 are still there to be
    // merged also shows that the refused call took none of them.
    thirtyOne.removeLast();
    EXPECT_EQ(Ok(Connect().Run("{? = call bp_MergeCustomers(?, ?)}", 4, thirtyOne.join(','))).ReturnValue(), 30);
    // Customer 5 was a valid id in the refused list "5,7", so his row shows that such a list is
    // not half carried out.
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCustomer WHERE CustomerID IN (5, 7)"), 2);
}

// The answer tells why: 1 is deleted, 0 is no such customer, -1 is pay left and -2 is a card
// registered.
TEST_F(CustomerBulkDatabase, DeletesOnlyACustomerWhoHoldsNothing)
{
    Sql("INSERT INTO tbCard (CoID, CustomerID, BillingKey) VALUES (1, 22, 'key-22')");
    // Customer 21 has an order and may still be deleted, so an order is not among the things that
    // hold a customer back.
    Sql("UPDATE tbOrder SET CustomerID = 21 WHERE OrderID = 1");
    auto desk = Connect();
    const struct
    {
        int customer, answer;
    } cases[] = {{1, -1}, {22, -2}, {21, 1}, {21, 0}};
    // The order of the cases matters: the second call for 21 answers 0 only because the one before
    // it deleted him.
    for (const auto& [customer, answer] : cases)
        EXPECT_EQ(desk.Run("{? = call bp_DeleteCustomer(?)}", customer).ReturnValue(), answer) << customer;
    EXPECT_EQ(Pay(1), 20'000);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbOrder WHERE OrderID = 1"), 1) << "the order stays";

    EXPECT_FALSE(Connect(Bound::As(Sample::kOperator)).Run("{? = call bp_DeleteCustomer(?)}", 23));
    EXPECT_FALSE(Connect(Bound::As("admin4")).Run("{? = call bp_DeleteCustomer(?)}", 23));
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCustomer WHERE CustomerID = 23"), 1);
}

TEST_F(CustomerBulkDatabase, ChangesNamesLimitsAndLevelsOfTheCompanysCustomersAllOrNone)
{
    auto desk = Connect();
    // The quote must not break the statement, and the trailing blank is stored as sent.
    EXPECT_EQ(desk.Run("{? = call bp_SetCustomerName(?, ?, ?)}", 1, "1,2", "O'Neil ").ReturnValue(), 2);
    EXPECT_EQ(Text("SELECT string_agg(CName, '|') FROM tbCustomer WHERE CustomerID IN (1, 2)"), "O'Neil |O'Neil ");
    EXPECT_EQ(desk.Run("{? = call bp_SetCustomerGroup(?, ?, ?)}", 1, "2,1", "O'Neil 모임").ReturnValue(), 2);
    EXPECT_EQ(Text("SELECT string_agg(GroupName, '|') FROM tbCustomer WHERE CustomerID IN (1, 2)"),
              "O'Neil 모임|O'Neil 모임");
    EXPECT_EQ(desk.Run("{? = call bp_SetRestrictedAmount(?, ?, ?)}", 1, "1,2", 30'000).ReturnValue(), 2);
    // Letter, level and ids: B becomes 5 for all three, and the next call touches customer 3
    // alone.
    EXPECT_EQ(desk.Run("{? = call bp_VolumeLevel_Change(?, ?, ?, ?)}", 1, "B", 5, "1,2,3").ReturnValue(), 3);
    EXPECT_EQ(desk.Run("{? = call bp_VolumeLevel_Change(?, ?, ?, ?)}", 1, "C", 0, "3").ReturnValue(), 1);
    // The three levels are written side by side, so "050" reads A 0, B 5, C 0. Customer 3 was not
    // in the call for the limit and keeps 0.
    EXPECT_EQ(Text("SELECT string_agg(RectrictedAmount || ' ' || VolumeA || VolumeB || VolumeC, ',' ORDER BY "
                   "CustomerID) FROM tbCustomer WHERE CustomerID IN (1, 2, 3)"),
              "30000 050,30000 050,0 050");

    const struct
    {
        QString call;
        QString as;
    } refused[] = {
        {"{? = call bp_SetCustomerName(1, '1,7', '김')}", Sample::kAdmin}, // 7 is company 4's
        {"{? = call bp_SetCustomerName(1, '1', '')}", Sample::kAdmin},
        {"{? = call bp_SetCustomerName(1, '1', '김')}", Sample::kOperator},
        {"{? = call bp_SetCustomerGroup(1, '1,7', '모임')}", Sample::kAdmin},
        {"{? = call bp_SetCustomerGroup(1, '1,x', '모임')}", Sample::kAdmin},
        {"{? = call bp_SetCustomerGroup(1, '1', '모임')}", Sample::kOperator},
        {"{? = call bp_SetRestrictedAmount(1, '1', -1)}", Sample::kAdmin},
        {"{? = call bp_SetRestrictedAmount(4, '1', 5)}", Sample::kAdmin}, // 1 is not company 4's
        {"{? = call bp_VolumeLevel_Change(1, 'D', 1, '1')}", Sample::kAdmin},
        {"{? = call bp_VolumeLevel_Change(1, 'A', 16, '1')}", Sample::kAdmin},
        {"{? = call bp_VolumeLevel_Change(4, 'A', 1, '7')}", "admin8"}, // outside his reach
    };
    for (const auto& [call, as] : refused)
        EXPECT_FALSE(Connect(Bound::As(as)).Run(call)) << call.toStdString() << " as " << as.toStdString();
    // Name, limit and level A run together: "O'Neil " with 30000 and 0 gives "O'Neil 300000".
    // Customer 1 stood in most refused calls, and his values are still those of the calls that
    // ran.
    EXPECT_EQ(Text("SELECT string_agg(CName || RectrictedAmount || VolumeA, ',' ORDER BY CustomerID) FROM tbCustomer "
                   "WHERE CustomerID IN (1, 7)"),
              "O'Neil 300000," + Text("SELECT CName FROM tbCustomer WHERE CustomerID = 7") + "00");
    EXPECT_EQ(Text("SELECT GroupName FROM tbCustomer WHERE CustomerID = 1"), "O'Neil 모임");
}

TEST_F(CustomerBulkDatabase, CountsQueuedMessagesAndFindsCustomersByTheirLastMessageAndResult)
{
    // Customers 21 and 22 are company 1's; 21 was messaged ten days ago, 22 never.
    const int old = Number("INSERT INTO tbSmsMsg (CoID, RETTEL, Msg, USERID) VALUES (1, '0635550100', '안내', 'admin') "
                           "RETURNING MID");
    // Booked as sent ten days ago, which puts customer 21 beyond the seven days asked for below.
    Sql("INSERT INTO tbSmsQueue (MID, Phone, ReplyTel, Msg, SendAt, ResultCode) VALUES (?, ?, '0635550100', '안내', "
        "localtimestamp - interval '10 days', '2')",
        old, Phone(21));
    // No statement here writes SmsCnt, so putting the row into the queue is what raised it.
    EXPECT_EQ(Number("SELECT SmsCnt FROM tbCustomer WHERE CustomerID = 21"), 1);
    const int recent = Number("INSERT INTO tbSmsMsg (CoID, RETTEL, Msg, USERID) VALUES (1, '0635550100', '안내', "
                              "'admin') RETURNING MID");
    // Neither row sets SendAt, so both count as recent. Their two result codes fall under
    // different flags of the result search: '4' under timeout, '6' under other.
    Sql("INSERT INTO tbSmsQueue (MID, Phone, ReplyTel, Msg, ResultCode) VALUES (?, ?, '0635550100', '안내', '4'), "
        "(?, ?, '0635550100', '안내', '6')",
        recent, Phone(23), recent, Phone(24));
    Sql("UPDATE tbCustomer SET GroupName = 'DM' WHERE CustomerID IN (21, 22, 23, 24, 25)");
    Sql("UPDATE tbCustomer SET CNSms = 1 WHERE CustomerID = 25");

    auto desk = Connect();
    // Varies only the days since the last message and the name; -1 days sets no limit. The ids all
    // have two digits, so sorting them as text gives their numeric order.
    const auto dm = [&](int days, const QString& name = {}) {
        QStringList ids;
        for (const int id : Ok(desk.Run("{ call bp_CustomerDmSearch(?,?,?,?,?,?,?,?,?,?,?,?,?) }", 1, "DM", -1,
                                        QDate(2026, 1, 1), QDate(2026, 1, 1), -1, 0, 0, -1, 0, 0, days, name))
                                .Values<int>())
            ids << QString::number(id);
        ids.sort();
        return ids.join(',');
    };
    EXPECT_EQ(dm(-1), "21,22,23,24") << "one who refuses SMS is never listed";
    EXPECT_EQ(dm(7), "21,22") << "never messaged counts as long ago";
    EXPECT_EQ(dm(7, Text("SELECT CName FROM tbCustomer WHERE CustomerID = 22")), "22");

    // The ids are not sorted here, so the expected texts also hold the procedure to its own order.
    const auto results = [&](int success, int timeout, int other) {
        QStringList ids;
        for (const int id :
             Ok(desk.Run("{ call bp_CustomerSearchSms(?,?,?,?,?,?) }", 1, recent, "202612", success, timeout, other))
                 .Values<int>())
            ids << QString::number(id);
        return ids.join(',');
    };
    // 43 shares the number of 23.
    Sql("UPDATE tbCustomer SET CHp = (SELECT CHp FROM tbCustomer WHERE CustomerID = 23) WHERE CustomerID = 43");
    // The queue holds one row for the number, yet both customers are listed: the search goes from
    // the number to whoever has it.
    EXPECT_EQ(results(0, 1, 0), "23,43");
    EXPECT_EQ(results(0, 1, 1), "23,24,43");
    // The delivered message to customer 21 belongs to the older sending, and the search looks at
    // the one it was given.
    EXPECT_EQ(results(1, 0, 0), "");
    EXPECT_FALSE(
        Connect(Bound::As("admin4")).Run("{ call bp_CustomerSearchSms(?,?,?,?,?,?) }", 1, recent, "202612", 1, 1, 1));
}

TEST_F(CustomerBulkDatabase, TheDmPeriodTakesItsLastBusinessDayWholeForEachKindOfDate)
{
    // The tenth of March alone: from 07:00 that day to 07:00 the next. 21 and 22 fall in it, 23 and 24 just outside.
    const struct
    {
        int customer;
        QString at;
        int orderDay;
    } dates[] = {{21, "2026-03-10 07:00", 20260310},
                 {22, "2026-03-11 06:59", 20260310},
                 {23, "2026-03-11 07:00", 20260311},
                 {24, "2026-03-10 06:59", 20260309}};
    // Orders 21 to 24 are given to the customers with the same numbers, so one value serves as
    // both ids.
    for (const auto& [customer, at, orderDay] : dates) {
        Sql("UPDATE tbCustomer SET GroupName = 'DM', CFirstUse = ?::timestamp, CLastUse = ?::timestamp "
            "WHERE CustomerID = ?",
            at, at, customer);
        // ODate holds the business day, so for 06:59 on the eleventh it is still 20260310.
        Sql("UPDATE tbOrder SET CustomerID = ?, State = 4, ODate = ? WHERE OrderID = ?", customer, orderDay, customer);
    }
    Sql("UPDATE tbOrder SET State = 3 WHERE OrderID = 22"); // 22's order of the day did not finish

    auto desk = Connect();
    // Kinds 0 and 1 go by the two timestamps, which are set alike here, and kind 2 goes by
    // finished orders. That is why 22, whose order is in state 3, drops out of the last case only.
    const struct
    {
        int kind;
        QString found;
    } cases[] = {{0, "21,22"}, {1, "21,22"}, {2, "21"}};
    for (const auto& [kind, found] : cases) {
        QStringList ids;
        for (const int id : Ok(desk.Run("{ call bp_CustomerDmSearch(?,?,?,?,?,?,?,?,?,?,?,?,?) }", 1, "DM", kind,
                                        QDate(2026, 3, 10), QDate(2026, 3, 10), -1, 0, 0, -1, 0, 0, -1, QString()))
                                .Values<int>())
            ids << QString::number(id);
        ids.sort();
        EXPECT_EQ(ids.join(','), found) << "date kind " << kind;
    }
}
