#include "riders/logs/RiderUseStop.h"

#include "kit/Boxes.h"

UseStopOutcome SetRidersStop(const std::vector<int>& riderIds, RiderUse use, const QString& memo)
{
    UseStopOutcome outcome;
    for (const int riderId : riderIds) {
        const auto answer = SetRiderStop(riderId, use, memo);
        if (!answer) {
            outcome.stopped = true;
            break;
        }
        if (*answer == UseStopAnswer::PeriodRuns) {
            Say("사용제한 기간이 남아있어서 제한상태를 해제 할 수 없습니다.");
            outcome.stopped = true;
            break;
        }
        if (*answer == UseStopAnswer::Changed)
            ++outcome.changed;
    }
    return outcome;
}
