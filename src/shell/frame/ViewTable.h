#pragma once

#include "shell/frame/ViewSlots.h"

#include <map>

/// The screens that the program has, for the frame: one line each. Each is connected to the frame's signals that it
/// follows.
const std::map<ViewSlot, ViewFactory>& ViewFactories();
