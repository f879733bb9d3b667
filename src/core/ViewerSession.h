#pragma once

#include "platform/Secret.h"

/// The desk's session, handed to the rider map viewer that it starts, whose calls then act for the same user. It
/// travels with the database password on the viewer's standard input (`Desktop::Start`), never in its environment or
/// on its command line, which stay readable while it runs.
inline const Secret kViewerSession{"VIEWER_SESSION"};
