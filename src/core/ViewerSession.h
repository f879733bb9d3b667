#pragma once

#include "platform/Secret.h"

/// The desk's session, handed to the rider map viewer that it starts, whose calls then act for the same user. It
/// travels in the viewer's environment, which only that user can read, and leaves it as the viewer starts.
inline const Secret kViewerSession{"VIEWER_SESSION"};
