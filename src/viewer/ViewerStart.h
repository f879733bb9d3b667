#pragma once

#include "viewer/RiderMapWindow.h"

#include <memory>

class AppBase;

/// Opens the viewer for the company and the user that Korvel named: its own connection to the server, bound to the
/// desk's session, for one of that company's users. What stands in the way is told in a box, and there is no window.
std::unique_ptr<RiderMapWindow> OpenViewer(AppBase& app, const ViewerArguments& numbers);
