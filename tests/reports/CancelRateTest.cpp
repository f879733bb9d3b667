#include "reports/CancelRate.h"

#include "support/Office.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    int cancelled, total, percent;
};
// The rate is cut down to the whole percent, never rounded up: 2 in 3 is 66, 1 in 6 is 16.
constexpr Case kCases[] = {
    {1, 3, 33},
    {2, 3, 66},
    {1, 6, 16},
    {1, 8, 12},
    {999, 1000, 99}, // cut down, never rounded up
    {0, 5, 0},
    {5, 5, 100},
    {0, 0, 0},
    {3, 0, 0}, // none, all, and no orders
    {2'000'000'000, 2'000'000'000, 100},
    {1, 2'000'000'000, 0}, // no overflow
};

class CancelRateOnTheServer : public DatabaseTest
{
};

} // namespace

TEST(CancelRate, IsTheCancelledShareOfAllInWholePercentCutDown)
{
    for (const Case& c : kCases)
        EXPECT_EQ(CancelRate(c.cancelled, c.total), c.percent) << c.cancelled << " of " << c.total;
}

// The server's rows and the desk's sums must never tell two rates for one count.
TEST_F(CancelRateOnTheServer, GivesTheDesksRateForEveryCase)
{
    for (const Case& c : kCases)
        EXPECT_EQ(Number("SELECT fn_CancelRate(?::bigint, ?::bigint)", c.cancelled, c.total), c.percent)
            << c.cancelled << " of " << c.total;
}
