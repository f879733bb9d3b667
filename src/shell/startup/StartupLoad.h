#pragma once

#include <QString>

#include <functional>
#include <vector>

/// One step of the start-up load: where the progress bar stands, what the box says, and what it loads.
struct StartupStep
{
    static constexpr int kSamePosition = -1;

    int position = kSamePosition;
    QString caption; ///< empty: the caption stays
    std::function<bool()> load;
    bool required = false;
};

/// The view that the desk starts on: the home page, or the riders' screen for a user who does not take calls
/// from the board, when he may open it.
int FirstViewId(bool showsHomeFirst, bool mayViewBoard, bool mayOpenRiders);
