#include "reports/CancelRate.h"

#include <algorithm>
#include <cstdint>

int CancelRate(int cancelled, int total)
{
    if (total <= 0 || cancelled <= 0)
        return 0;
    return static_cast<int>(std::int64_t{cancelled} * 100 / total);
}

int EndedCancelRate(int cancelled, int completed)
{
    if (cancelled <= 0)
        return 0;
    const double ended = double(cancelled) + std::max(completed, 0);
    return static_cast<int>(100.0 * cancelled / ended);
}
