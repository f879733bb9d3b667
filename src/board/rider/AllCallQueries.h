#pragma once

#include <QString>

#include <optional>
#include <vector>

/// A call that waits for a rider.
struct WaitingCall
{
    QString start;
    int regionCode = 0;
    QString destination;
};

/// The call group's waiting calls of that kind (0 전체, 1 오더) and region (0 전체 to 5 시외), the positions of the
/// monitor's selectors. Nothing when the call failed.
std::optional<std::vector<WaitingCall>> LoadWaitingCalls(int callGroupId, int companyId, int kind, int region);
