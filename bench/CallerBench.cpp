#include "bench/Figures.h"
#include "support/Office.h"

using CallerBench = DatabaseTest;

// Every procedure checks its caller: one that names a rider and needs a right reads the session once and the rider's
// company, a few index lookups more than one that checks nothing. The ratio's limit catches a check that grows into
// a query planned afresh at every call, as the reach test once was (8.5 times).
TEST_F(CallerBench, checked_call_vs_unchecked)
{
    Sql("CREATE FUNCTION bp_BenchUnchecked(p_rider integer) RETURNS integer LANGUAGE sql SECURITY DEFINER "
        "SET search_path = dbo, pg_temp AS 'SELECT RCoID FROM tbRider WHERE RiderID = p_rider'");
    Sql("CREATE FUNCTION bp_BenchChecked(p_rider integer) RETURNS integer LANGUAGE plpgsql SECURITY DEFINER "
        "SET search_path = dbo, pg_temp AS $$ "
        "DECLARE v_caller tpCaller := fn_RequireRight('MayChargeRiders'); BEGIN RETURN fn_RequireRider(v_caller, "
        "p_rider); END $$");
    Sql("GRANT EXECUTE ON FUNCTION bp_BenchUnchecked(integer), bp_BenchChecked(integer) TO korvel");
    odbc::Connection desk = Connect(Bound::As(Sample::kManager));

    constexpr int kCalls = 500;
    const auto calls = [&](const char* call) {
        return [&desk, call] {
            return Seconds([&] {
                for (int n = 0; n < kCalls; ++n)
                    EXPECT_EQ(desk.Run(call, 1 + n % 6).ReturnValue(), 1);
            });
        };
    };
    const double checked = calls("{? = call bp_BenchChecked(?)}")();
    const double unchecked = calls("{? = call bp_BenchUnchecked(?)}")();
    Report("checked_call_vs_unchecked",
           Ratio(7, calls("{? = call bp_BenchChecked(?)}"), calls("{? = call bp_BenchUnchecked(?)}")), 4);
    Report("checked_call_extra_us", (checked - unchecked) / kCalls * 1e6, std::nullopt);

    // On the server alone, without the round trip.
    auto server = Connect(true);
    server.Run("SELECT set_config('korvel.session', ?, false)", SessionOf(Sample::kManager));
    constexpr int kRows = 20'000;
    const auto serverMicroseconds = [&](const QString& expression) {
        const QString sql = QString("SELECT count(%1) FROM generate_series(1, %2) n").arg(expression).arg(kRows);
        EXPECT_TRUE(server.Run(sql));
        return (Seconds([&] { EXPECT_TRUE(server.Run(sql)); }) - Seconds([&] {
                    EXPECT_TRUE(server.Run(QString("SELECT count(n) FROM generate_series(1, %1) n").arg(kRows)));
                })) /
               kRows * 1e6;
    };
    Report("server_caller_us", serverMicroseconds("fn_Caller()"), std::nullopt);
    Report("server_require_rider_and_right_us",
           serverMicroseconds("(fn_RequireRight('MayChargeRiders')).UserNo + fn_RequireRider(1 + n % 6)"),
           std::nullopt);
}
