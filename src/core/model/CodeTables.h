#pragma once

#include <QString>

/// The commission (`Receipts`) on a company's fares up to `Cost`.
struct COST
{
    int Cost = 0;
    int Receipts = 0;
    int CoID = 0;
};

/// A centre's fare by distance, in metres and won.
struct DISTANCE_COST
{
    int centreId = 0;
    int baseDistance = 0;
    int baseFare = 0;
    int firstStep = 0;
    int firstPrice = 0;
    int firstBandEnd = 0;
    int secondStep = 0;
    int secondPrice = 0;
    int nightSurcharge = 0;
    int nightFromHour = 0;
    int nightUntilHour = 0;
};

struct NamedCode
{
    int code = 0;
    QString name;
};
using BANK_CODE = NamedCode;
using PERIOD_CODE = NamedCode;
/// A region.
using Locate = NamedCode;

/// A base point, or a place that an operator registered under one. Positions are millionths of a degree.
struct CPointItem
{
    int id = 0;
    QString category;
    QString name;
    QString location;
    int latitude = 0;
    int longitude = 0;
    int regionIndex = -1;
    int basePointId = 0; ///< of a registered place

    bool IsRegistered() const { return basePointId != 0; }
};
