#pragma once

#include "kit/commands/Ribbon.h"

#include <vector>

/// The groups of the customer screen's ribbon tab, with every filter and button that any of its modes shows.
std::vector<RibbonGroup> CustomerRibbonGroups();
