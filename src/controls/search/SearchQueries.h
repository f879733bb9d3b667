#pragma once

#include <optional>

/// The server's answer before a settlement search.
enum class ServerState { Free = 0, Busy = 1, Backlog = 2 };

/// Nothing when the call failed (its boxes have been shown).
std::optional<ServerState> LoadServerState();
