/*
 * Times how long the reception takes to find a caller, first in an office of 1,000 customers and
 * then in one of a million. Measure drives the customer section and the past orders list as a call
 * would, by whole number and by last four digits, and Grow enlarges the tables between the two
 * sizes. Its numbering of ids, companies and phones has to agree with the way Measure derives a
 * caller's number from his id.
 */
#include "bench/Figures.h"
#include "reception/customer/AutoCustomer.h"
#include "reception/customer/CustomerSection.h"
#include "reception/history/PastOrdersList.h"
#include "support/Office.h"

namespace {

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// An office of 1,000 customers with 1,000 orders, which `Grow` takes to a million and two million.
class LookupBench : public OfficeTest
{
protected:
    LookupBench() : OfficeTest({"customers=1000", "orders=200", "past_orders=800"}) {}

    // Both arguments are the highest id to reach, not how many rows to add. Customers go in first,
    // since the orders join to them.
    void Grow(int customers, int orders)
    {
        // In this role ordinary triggers and foreign key checks do not fire, which keeps the bulk
        // insert quick but leaves it to the statements to produce matching ids.
        Sql("SET session_replication_role = replica");
        Sql("INSERT INTO tbCustomer (CustomerID, CoID, CName, CHp, CType, CAdd1, CDong, CUseCnt, CPay, CFirstUse, "
            "CLastUse) "
            "SELECT n, (ARRAY[1, 1, 1, 1, 1, 1, 4, 6, 7, 8])[(n - 1) % 10 + 1], '손님' || n, '010' || (60000000 + n), "
            "0, '효자동', '효자동', n % 12, 1000, localtimestamp - interval '90 days', "
            "localtimestamp - make_interval(mins => n % 50000) "
            "FROM generate_series((SELECT max(CustomerID) FROM tbCustomer) + 1, ?) n",
            customers);
        // Orders go round the customers: with a million of them, orders 1,001 and 1,001,001 both
        // belong to customer 1,001.
        Sql("INSERT INTO tbOrder (OrderID, CoID, GroupID, InGroupID, TakenByCoID, UserID, State, CustomerID, Phone, "
            "CustomerName, StartPlace, Destination, Fare, Fee, OrderTime, ReserveTime, ReceiveTime, DispatchTime, "
            "ProgressTime, EndTime) "
            "SELECT n, c.CoID, co.CoGroup, co.CoInGroup, 1, 'operator', 4, c.CustomerID, c.CHp, c.CName, '전주역', "
            "c.CAdd1, 20000, 4000, t, t, t, t, t, t "
            "FROM generate_series((SELECT max(OrderID) FROM tbOrder) + 1, ?) n "
            "JOIN tbCustomer c ON c.CustomerID = (n - 1) % ? + 1 JOIN tbCompany co ON co.CoID = c.CoID "
            "CROSS JOIN LATERAL (SELECT localtimestamp - make_interval(days => 2 + n % 80, mins => n % 300) AS t) x",
            orders, customers);
        Sql("SET session_replication_role = DEFAULT");
        // The rows brought their own ids, so the sequences have not moved; without this the next
        // ordinary insert would take an id already in use.
        Sql("SELECT setval(pg_get_serial_sequence('tbCustomer', 'customerid'), max(CustomerID)) FROM tbCustomer");
        Sql("SELECT setval(pg_get_serial_sequence('tbOrder', 'orderid'), max(OrderID)) FROM tbOrder");
        Sql("VACUUM ANALYZE tbCustomer");
        Sql("VACUUM ANALYZE tbOrder");
    }

    /// The median seconds from a caller's number to his customer and orders on screen, over customers of company 1
    /// that exist in either size.
    std::pair<double, double> Measure()
    {
        QWidget window;
        // The window is the parent of both widgets and deletes them when it goes out of scope.
        auto& section = *new CustomerSection(&window);
        auto& history = *new PastOrdersList(&window);
        window.show();
        std::vector<double> byNumber;
        std::vector<double> byLastFour;
        for (int round = 0; round < 200; ++round) {
            // Round 95 gives 950 % 900 = 50, so customer 51. The ids run from 1 to 891 and start
            // over after 90 rounds.
            const int customer = 1 + round * 10 % 900 / 10 * 10; // company 1's, which has every tenth id from 1
            const QString phone = "010" + QString::number(60000000 + customer);
            byNumber.push_back(Seconds([&] {
                // The order matters: the history is loaded for the customer and company that the
                // section has just found.
                section.Load(phone, 1);
                history.Load(section.CustomerId(), section.CompanyId());
            }));
            EXPECT_EQ(section.CustomerId(), customer);
            // Clears the customer found by number, or the check after the next search could pass
            // on that old result.
            section.Reset();
            section.SetCompanyId(1);
            section.PhoneEdit().SetValue(phone.right(4));
            byLastFour.push_back(Seconds([&] { section.Search(CustomerSearchMode::LastFourDigits); }));
            // In the large office a hundred customers share the last four digits, such as ids 51
            // and 10,051, so a visible list to choose from counts as an answer too.
            EXPECT_TRUE(section.CustomerId() == customer || window.findChild<CAutoCustomer*>()->isVisible());
            section.Reset();
        }
        TakeBoxes();
        return {Median(byNumber), Median(byLastFour)};
    }
};

} // namespace

// The caller waits while the reception finds him, however many customers and orders the office has gathered.
TEST_F(LookupBench, lookup_1m_vs_1k)
{
    ASSERT_EQ(Number("SELECT count(*) FROM tbCustomer"), 1000);
    ASSERT_EQ(Number("SELECT count(*) FROM tbOrder"), 1000);
    Measure();
    const auto [fewNumber, fewLastFour] = Measure();
    Grow(1'000'000, 2'000'000);
    // Warms up again, as the growth has changed what the caches hold.
    Measure();
    const auto [manyNumber, manyLastFour] = Measure();
    std::printf("lookup by number %.2f ms against %.2f ms, by last four digits %.2f ms against %.2f ms\n",
                manyNumber * 1000, fewNumber * 1000, manyLastFour * 1000, fewLastFour * 1000);
    // The slower-growing search cannot hide the other: ratios of 1.5 and 2.5 report 2.5, which
    // fails.
    Report("lookup_1m_vs_1k", std::max(manyNumber / fewNumber, manyLastFour / fewLastFour), 2);
}
