#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

/// What operators did about riders (`tbLogRider`).
enum class RiderWork { Joined = 0, Left = 1, Rejoined = 2, Restricted = 3, Released = 4 };

/// One row of the rider log.
struct RiderWorkEntry
{
    QString time;
    int companyId = 0;
    int riderNumber = 0;
    QString riderName;
    int workType = 0;
    QString memo;
    QString userId;
    QString pcName;
    QString pcSerial;
};

/// The log of the business day `day` for the company, and at a centre for its companies. Nothing when it failed.
std::optional<std::vector<RiderWorkEntry>> LoadRiderWorkLog(int companyId, int centreId, QDate day);

/// One change of a rider's record or score, newest first.
struct RiderChange
{
    QString time;
    QString content;
    QString remark;
    QString userId;
};

std::optional<std::vector<RiderChange>> LoadRiderChanges(int riderId);

/// Sets the score and writes it into the rider's history: 1, or 0 for no such rider. Nothing when the call failed (its
/// boxes shown).
std::optional<int> SaveRiderScore(int riderId, int score, const QString& memo);
