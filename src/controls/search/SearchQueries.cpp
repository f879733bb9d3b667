#include "controls/search/SearchQueries.h"

#include "core/App.h"

std::optional<ServerState> LoadServerState()
{
    const std::optional<int> state = theApp.ExecReturn("{? = call br_ReportServerState()}");
    if (!state)
        return std::nullopt;
    return static_cast<ServerState>(*state);
}
