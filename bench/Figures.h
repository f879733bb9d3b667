#pragma once

#include <functional>
#include <optional>

/// Prints "name value limit", and fails when the value is past the limit.
void Report(const char* name, double value, std::optional<double> limit);

double Seconds(const std::function<void()>& work);

/// The median of `rounds` ratios of the seconds that two measurements give. They take turns, after a round to warm up,
/// so that whatever else the machine is doing falls on both.
double Ratio(int rounds, const std::function<double()>& measured, const std::function<double()>& baseline);
