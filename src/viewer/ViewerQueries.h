#pragma once

#include <QString>

#include <vector>

struct ViewerRider
{
    int id = 0;
    int number = 0;
    QString companyName;
    QString name;
    int latitude = 0; ///< millionths of a degree
    int longitude = 0;
};

/// The company's working riders with a position.
std::vector<ViewerRider> LoadViewerRiders(int companyId);
