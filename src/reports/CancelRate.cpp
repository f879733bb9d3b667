#include "reports/CancelRate.h"

#include <cstdint>

int CancelRate(int cancelled, int total)
{
    if (total <= 0 || cancelled <= 0)
        return 0;
    const std::int64_t hundredths = std::int64_t{cancelled} * 100;
    return static_cast<int>((hundredths * 2 + total) / (std::int64_t{total} * 2));
}
