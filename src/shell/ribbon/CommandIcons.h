#pragma once

#include "kit/commands/Commands.h"

#include <QString>

/// The picture of a command, as a name for `Theme::Icon`; empty for a command that has none.
QString CommandIcon(CommandId id);
