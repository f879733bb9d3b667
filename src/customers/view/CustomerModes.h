#pragma once

#include "kit/commands/Commands.h"
#include "kit/lists/ReportColumn.h"

#include <QStringList>

#include <array>
#include <vector>

/// The eleven modes of the customer screen, one tab each, in the order of the tabs.
enum class CustomerMode {
    Customers,
    SmsRefusers,
    Levels,
    RecentOrders,
    UseCount,
    Finished,
    ByWeekday,
    ByHour,
    NewCustomerRate,
    UseTrend,
    Stopped,
};
inline constexpr int kCustomerModeCount = 11;

/// The tabs' captions.
const QStringList& CustomerModeCaptions();

/// The list's columns in that mode, in the order its rows fill them.
std::vector<ReportColumn> CustomerModeColumns(CustomerMode mode);
/// Where the columns share the list's width instead of scrolling sideways.
bool FitsColumnsToWidth(CustomerMode mode);

/// A group or a control of the ribbon tab that comes and goes with the mode; what the table leaves out stays as it
/// is.
struct ModeRibbonItem
{
    CommandId id;
    bool isGroup;
    std::array<bool, kCustomerModeCount> shown;
};
const std::vector<ModeRibbonItem>& CustomerModeRibbon();
