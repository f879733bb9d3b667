/*
 * Finds the slowest customer statistics tab on a large generated office and compares it with psql
 * making the same call. The test grows the data, runs the tabs in turn through the desk's own
 * search command, and remembers the slowest. That choice then decides the psql call, the printed
 * breakdown into loading and row building, and the search that Ratio measures, so these steps have
 * to follow the loop.
 */
#include "bench/Figures.h"
#include "customers/stats/StatisticsRows.h"
#include "customers/view/CustomerTab.h"
#include "customers/view/ViewCustomer.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "support/Office.h"
#include "support/TestWorkspace.h"

#include <QAbstractItemView>

namespace {

/// A big office: a million customers and two million orders over the last eighty days.
class StatisticsBench : public OfficeTest
{
protected:
    StatisticsBench() : OfficeTest({"customers=1000", "orders=200", "past_orders=800"}) {}

    // The arguments are the last ids to reach, so rows already there count towards them. The order
    // insert looks its customers up by id, which is why the customers come first and must be
    // numbered without gaps.
    void Grow(int customers, int orders)
    {
        // Turns off ordinary triggers and foreign key checks for this session while the rows go
        // in; the tables' links hold only because the inserts take their values from matching
        // rows.
        Sql("SET session_replication_role = replica");
        // The remainders overlap. Ids ending in 1 to 6 go to company 1, so a Vip (n % 10 = 0)
        // always lands in company 8. CNSms is set on ids divisible by 25: those ending in 5, such
        // as 1,025, fall to company 1 and those ending in 0, such as 1,050, to company 8. Changing
        // one modulus therefore shifts how many rows company 1 gets in a tab.
        Sql("INSERT INTO tbCustomer (CustomerID, CoID, CName, CHp, CType, CAdd1, CDong, CUseCnt, CPay, CNSms, Vip, "
            "CFirstUse, CLastUse) "
            "SELECT n, (ARRAY[1, 1, 1, 1, 1, 1, 4, 6, 7, 8])[(n - 1) % 10 + 1], '손님' || n, '010' || (60000000 + n), "
            "n % 2, '효자동', '효자동', n % 12, 1000, (n % 25 = 0)::integer, (n % 10 = 0)::integer, "
            "localtimestamp - make_interval(days => n % 90), localtimestamp - make_interval(mins => n % 50000) "
            "FROM generate_series((SELECT max(CustomerID) FROM tbCustomer) + 1, ?) n",
            customers);
        // With 1,000,000 customers, orders n and n + 1,000,000 share the customer, and also the
        // state and the age in days, since 1,000,000 divides by both 4 and 80. Only their minutes
        // differ. Ages run from 2 to 81 days, so the searched month covers a part of the orders.
        Sql("INSERT INTO tbOrder (OrderID, CoID, GroupID, InGroupID, TakenByCoID, UserID, State, CustomerID, Phone, "
            "CustomerName, StartPlace, Destination, Fare, Fee, ODate, OrderTime, ReserveTime, ReceiveTime, "
            "DispatchTime, ProgressTime, EndTime) "
            "SELECT n, c.CoID, co.CoGroup, co.CoInGroup, 1, 'operator', (ARRAY[4, 4, 4, 5])[n % 4 + 1], c.CustomerID, "
            "c.CHp, c.CName, '전주역', c.CAdd1, 20000, 4000, to_char(t - interval '7 hours', 'YYYYMMDD')::integer, "
            "t, t, t, t, t, t "
            "FROM generate_series((SELECT max(OrderID) FROM tbOrder) + 1, ?) n "
            "JOIN tbCustomer c ON c.CustomerID = (n - 1) % ? + 1 JOIN tbCompany co ON co.CoID = c.CoID "
            "CROSS JOIN LATERAL (SELECT localtimestamp - make_interval(days => 2 + n % 80, mins => n % 300) AS t) x",
            orders, customers);
        Sql("SET session_replication_role = DEFAULT");
        Sql("VACUUM ANALYZE tbCustomer");
        Sql("VACUUM ANALYZE tbOrder");
    }
};

/// The call of each tab as psql makes it, on a connection bound to the desk's session, over the same month.
QString StatisticsCall(CustomerMode mode, int start, int end, int reference)
{
    // The arguments differ by tab: SmsRefusers takes no dates and UseTrend only the reference day.
    // A mode without a case gives an empty string, which would leave the caller's SELECT without a
    // function, so a new tab that is timed needs its case here.
    switch (mode) {
    case CustomerMode::SmsRefusers: return "bp_CNSmsCustomer(1, 0, 0, '')";
    case CustomerMode::Levels: return Format("bp_CustomerLevel(1, 0, 0, '', %d, %d, 0)", start, end);
    case CustomerMode::UseCount: return Format("bp_ReportUseCnt(1, %d, %d, 0, 0, '', 0)", start, end);
    case CustomerMode::Finished: return Format("bp_ReportsuccessCnt(1, %d, %d, 0, 0, '', 0)", start, end);
    case CustomerMode::ByWeekday: return Format("bp_ReportWeekCnt(1, %d, %d, 0, 0, '')", start, end);
    case CustomerMode::ByHour: return Format("bp_ReportHourlyCnt(1, %d, %d, 0, 0, '')", start, end);
    case CustomerMode::NewCustomerRate: return Format("bp_NewCustomerPer(1, %d, %d)", start, end);
    case CustomerMode::UseTrend: return Format("bp_ReportUsePM(1, %d, 0, 0)", reference);
    case CustomerMode::Stopped: return Format("bp_ReportUseStop(1, %d, %d, 0, 0, '')", start, end);
    default: return {};
    }
}

} // namespace

// The office looks back over a month of a big office: each tab is one call whose rows the desk fetches and shows, so
// the slowest of them should cost little more than the server's own answer fetched by psql.
TEST_F(StatisticsBench, customer_statistics_vs_psql)
{
    Grow(1'000'000, 2'000'000);
    CViewCustomer& view = Frame().ShowView<CViewCustomer>();
    Frame().Window().resize(1366, 768);
    const QDate today = Clock::Today();
    const QDate start = today.addMonths(-1);
    const QDate reference = today.addDays(-30);

    // Sets the mode and all three dates on each call, so a run does not depend on which tab was
    // measured before it. Only the query and the immediate repaint are timed.
    const auto search = [&](CustomerMode mode) {
        using namespace CustomerTab;
        view.ChooseMode(mode);
        Frame().Tab().Date(PeriodStart).SetValue(start);
        Frame().Tab().Date(PeriodEnd).SetValue(today);
        Frame().Tab().Date(ReferenceDate).SetValue(reference);
        return Seconds([&] {
            Frame().Router().Run(Query);
            view.List().View().viewport()->repaint();
        });
    };
    CustomerMode slowest = CustomerMode::SmsRefusers;
    double slowestSeconds = 0;
    // Starts at 1, so the mode with value 0 is left out, as is RecentOrders; StatisticsCall has no
    // case for the latter.
    for (int m = 1; m < kCustomerModeCount; ++m) {
        const auto mode = static_cast<CustomerMode>(m);
        if (mode == CustomerMode::RecentOrders)
            continue;
        // An untimed first run, so that the one recorded below does not pay for cold caches.
        search(mode);
        const double seconds = search(mode);
        std::printf("%s: %.0f ms, %d rows\n", CustomerModeCaptions()[m].toStdString().c_str(), seconds * 1000,
                    view.Checking().TotalCount());
        // Starting from 0 seconds, the first tab measured takes the lead; on a tie the earlier tab
        // keeps it.
        if (seconds > slowestSeconds) {
            slowestSeconds = seconds;
            slowest = mode;
        }
    }

    const QString call = Format("SELECT bp_BindSession('%s'); SELECT * FROM dbo.%s", SessionOf(theApp.m_strUserID),
                                StatisticsCall(slowest, DayNumber(start), DayNumber(today), DayNumber(reference)));
    const auto psql = [&] { return PsqlSeconds(DatabaseName(), call); };
    std::printf("slowest: %s\n", CustomerModeCaptions()[static_cast<int>(slowest)].toStdString().c_str());
    {
        // Where the desk's time goes in that tab, printed beside the figure: the rest is filling and painting the list.
        const StatisticsFilters month{.companyId = 1, .start = start, .end = today, .reference = reference};
        // Takes the loader and the row builder as parameters because the tabs load different row
        // types. load must accept a number of parts and return an optional; build must accept the
        // loaded rows as an rvalue.
        const auto where = [&](const auto& load, const auto& build) {
            using Rows = typename decltype(load(1))::value_type;
            // The type comes from decltype, which does not run the load.
            std::optional<Rows> rows;
            const double single = Seconds([&] { rows = load(1); });
            // Frees the first result outside the timing of the second load.
            rows.reset();
            const double parted = Seconds([&] { rows = load(kStatisticsParts); });
            // Declared outside the timed lambda, so destroying the finished rows is not counted as
            // building them.
            StatisticsRows built;
            const double building = Seconds([&] { built = build(std::move(rows).value_or(Rows())); });
            std::printf("call and fetch %.0f ms in %d parts (%.0f ms in one), rows %.0f ms, psql %.0f ms\n",
                        parted * 1000, kStatisticsParts, single * 1000, building * 1000, psql() * 1000);
        };
        // CountRows and TrendRows also need the mode; these wrappers fix it to the slowest tab,
        // leaving the one-argument form that the breakdown calls.
        const auto counts = [&](auto&& customers) { return CountRows(slowest, std::move(customers)); };
        const auto trend = [&](auto&& customers) { return TrendRows(slowest, std::move(customers)); };
        switch (slowest) {
        case CustomerMode::Levels: where([&](int parts) { return LoadCustomerLevels(month, parts); }, counts); break;
        case CustomerMode::UseCount: where([&](int parts) { return LoadUseCounts(month, parts); }, counts); break;
        case CustomerMode::Finished:
            where([&](int parts) { return LoadFinishedCounts(month, parts); }, FinishedRows);
            break;
        case CustomerMode::ByWeekday:
            where([&](int parts) { return LoadWeekdayCounts(month, parts); }, WeekdayRows);
            break;
        case CustomerMode::ByHour: where([&](int parts) { return LoadHourCounts(month, parts); }, HourRows); break;
        case CustomerMode::UseTrend: where([&](int parts) { return LoadUseTrend(month, parts); }, trend); break;
        // These tabs get no breakdown, but their ratio is still measured below.
        default: std::printf("a tab read in one call\n");
        }
    }
    // A ratio of 1.5 means 900 ms at the desk for 600 ms in psql. The search selects its tab
    // again, which matters because the loop left the view on the last mode it tried.
    Report("customer_statistics_vs_psql",
           Ratio(
               5, [&] { return search(slowest); }, psql),
           1.5);
}
