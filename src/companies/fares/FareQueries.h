#pragma once

#include <QString>

#include <vector>

/// One fixed fare from a departure to a destination.
struct Fare
{
    int fareId = 0;
    QString departure;
    QString destination;
    int fare = 0;
    QString handler;
};

/// The fares under one initial consonant of the departure (0 ㄱ .. 13 ㅎ), or all of them for `kAllConsonants`.
inline constexpr int kAllConsonants = 14;
std::vector<Fare> LoadFares(int groupId, int inGroupId, int consonant);

/// The fare's id; 0 when nothing was saved (after a failure too, whose boxes are shown); below 0 for a duplicate.
int SaveFare(int fareId, int fare, const QString& departure, const QString& destination);
/// True when it was deleted.
bool DeleteFare(int fareId);
