#include "reports/CancelRate.h"

#include <cstdint>

int CancelRate(int cancelled, int total)
{
    if (total <= 0 || cancelled <= 0)
        return 0;
    return static_cast<int>(std::int64_t{cancelled} * 100 / total);
}
