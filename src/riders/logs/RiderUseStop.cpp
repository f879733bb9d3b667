/*
 * Restricts or releases riders with one server call each. Both rider view commands go through
 * `AskThenSet`, which turns the outcome into whether to search again.
 */
#include "riders/logs/RiderUseStop.h"

#include "kit/Boxes.h"

UseStopOutcome SetRidersStop(const std::vector<int>& riderIds, RiderUse use, const QString& memo)
{
    UseStopOutcome outcome;
    for (const int riderId : riderIds) {
        // A failed call has shown why; the others are still changed.
        const auto answer = SetRiderStop(riderId, use, memo);
        if (!answer)
            continue;
        // With answers Changed, Unchanged, PeriodRuns, the outcome is `changed` 1 and `stopped`
        // true, and a fourth rider is not called for.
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

namespace {

bool AskThenSet(const QString& question, const std::vector<int>& riderIds, RiderUse use)
{
    if (!ShowBox({question, "확인", Box::Icon::Question, Box::Buttons::YesNo}))
        return false;
    // True even when no rider changed or calls failed; only a stopped run gives false.
    return !SetRidersStop(riderIds, use).stopped;
}

} // namespace

bool RestrictSelectedRiders(const std::vector<int>& riderIds)
{
    return AskThenSet("현재 선택된 사용자를 제한 하시겠습니까?", riderIds, RiderUse::Restricted);
}

bool ReleaseSelectedRiders(const std::vector<int>& riderIds)
{
    return AskThenSet("사용자 제한 설정을 해제 하시겠습니까?", riderIds, RiderUse::Released);
}
