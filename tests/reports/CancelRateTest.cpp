#include "reports/CancelRate.h"

#include <gtest/gtest.h>

TEST(CancelRate, IsTheCancelledShareOfAllInWholePercentRoundedToTheNearest)
{
    struct Case
    {
        int cancelled, total, percent;
    };
    for (const Case& c : {Case{1, 3, 33}, Case{2, 3, 67}, Case{1, 8, 13}, Case{0, 5, 0}, Case{5, 5, 100}, Case{0, 0, 0},
                          Case{3, 0, 0}, Case{2'000'000'000, 2'000'000'000, 100}, Case{1, 2'000'000'000, 0}})
        EXPECT_EQ(CancelRate(c.cancelled, c.total), c.percent) << c.cancelled << " of " << c.total;
}
