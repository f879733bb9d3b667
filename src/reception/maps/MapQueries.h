#pragma once

#include <QString>

#include <vector>

struct RiderPosition
{
    int riderId = 0;
    int riderNumber = 0;
    QString companyName;
    QString riderName;
    int latitude = 0; ///< millionths of a degree
    int longitude = 0;
    QString phone;
    QString terminal;
    qint64 balance = 0; ///< won
};

/// The working riders in the company's reach with a position; with a search text, those whose name begins with it or
/// whose number it is. Empty after a failure, which has been shown.
std::vector<RiderPosition> SearchRiderPositions(int companyId);
std::vector<RiderPosition> SearchRiderPositions(int companyId, const QString& search);
