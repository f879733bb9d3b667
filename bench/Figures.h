#pragma once

#include <QString>

#include <functional>
#include <optional>

/// Prints "name value limit", and fails when the value is past the limit.
void Report(const char* name, double value, std::optional<double> limit);

double Seconds(const std::function<void()>& work);

/// The median of `rounds` ratios of the seconds that two measurements give. They take turns, after a round to warm up,
/// so that whatever else the machine is doing falls on both.
double Ratio(int rounds, const std::function<double()>& measured, const std::function<double()>& baseline);

/// The seconds that psql takes to run `commands` on that database and fetch every row, which it throws away: the
/// server's own answer, for a measurement to be set beside. A failing psql fails the test.
double PsqlSeconds(const QString& database, const QString& commands);
