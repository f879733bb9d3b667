#pragma once

#include "core/database/Requests.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

/// What the statistics tabs read of the ribbon when they search.
struct StatisticsFilters
{
    int companyId = 0;
    /// 0 every customer, 1 개인, 2 업소.
    int customerChoice = 0;
    /// What the text is for: the "타입" combo's index.
    int searchKind = 0;
    QString text;
    /// 0 all, 1 those who take SMS, 2 those who refuse them.
    int smsChoice = 0;
    /// 0 all, 1 일반, 2 VIP.
    int grade = 0;
    QDate start;
    QDate end;
    QDate reference;
    /// 0 all, 1 rising, 2 falling use.
    int changeFilter = 0;
};

/// A day as the statistics procedures take and give it: yyyymmdd.
int DayNumber(QDate day);

/// A customer's counts over the period, with what the customer list shows of him beside them.
struct CustomerCounts
{
    int customerId = 0;
    int lastUse = 0; ///< yyyymmdd
    bool vip = false;
    QString name;
    QString phone;
    int kind = 0;
    int all = 0;
    int finished = 0;
    int cancelled = 0;
    int smsRefused = 0;
    QString usualPlace;
    QString details;
    QString firstUse;
    QString groupName;
    QString dong;
    QString memo;
    QString address;

    bool operator==(const CustomerCounts&) const = default;
};

/// A customer's completed orders.
struct FinishedCount
{
    int customerId = 0;
    int lastUse = 0;
    QString name;
    QString phone;
    int kind = 0;
    int finished = 0;
    QString usualPlace;
    QString groupName;
    bool vip = false;

    bool operator==(const FinishedCount&) const = default;
};

/// A count and its share of all the customer's orders, in per cent.
struct CountShare
{
    int count = 0;
    int percent = 0;
};

/// A customer's orders by weekday (Monday first) or by hour band.
template <std::size_t N>
struct SpreadCounts
{
    int customerId = 0;
    int lastUse = 0;
    QString name;
    QString phone;
    int kind = 0;
    int all = 0;
    int finished = 0;
    int cancelled = 0;
    std::array<int, 2 * N> pairs{}; ///< count, share, count, share…

    CountShare At(std::size_t i) const { return {pairs[2 * i], pairs[2 * i + 1]}; }
    bool operator==(const SpreadCounts&) const = default;
};
inline constexpr std::size_t kWeekdays = 7;
inline constexpr std::size_t kHourBands = 12;
using WeekdayCounts = SpreadCounts<kWeekdays>;
using HourCounts = SpreadCounts<kHourBands>;

/// One business day of the new-customer rate.
struct NewCustomerDay
{
    QString day;
    QString company;
    int all = 0;
    int newFinished = 0;
    int newCancelled = 0;
    int newCalls = 0;
    int newPercent = 0;
};

/// A customer's use before and after the reference day (the trend), or over the period (the stopped).
struct UseTrend
{
    int customerId = 0;
    int lastUse = 0;
    QString name;
    QString phone;
    int kind = 0;
    int all = 0;
    int finished = 0;
    int cancelled = 0;
    QString firstUse;
    QString lastSms;
    int before = 0;
    int after = 0;
    bool vip = false;

    bool operator==(const UseTrend&) const = default;
};

/// How many parts the tabs that may list most of a big company's customers are read in at once, over connections
/// that share one snapshot: the server's counting, the driver's conversion of the cells and our reading of them run
/// side by side. The rows are those of one call, in its order.
inline constexpr int kStatisticsParts = 3;

/// Nothing after a failed call, which has been reported.
std::optional<std::vector<CustomerCounts>> LoadSmsRefusers(const StatisticsFilters& f);
std::optional<std::vector<CustomerCounts>> LoadCustomerLevels(const StatisticsFilters& f, int parts = kStatisticsParts);
std::optional<std::vector<CustomerCounts>> LoadUseCounts(const StatisticsFilters& f, int parts = kStatisticsParts);
std::optional<std::vector<FinishedCount>> LoadFinishedCounts(const StatisticsFilters& f, int parts = kStatisticsParts);
std::optional<std::vector<WeekdayCounts>> LoadWeekdayCounts(const StatisticsFilters& f, int parts = kStatisticsParts);
std::optional<std::vector<HourCounts>> LoadHourCounts(const StatisticsFilters& f, int parts = kStatisticsParts);
std::optional<std::vector<NewCustomerDay>> LoadNewCustomerRate(const StatisticsFilters& f);
std::optional<std::vector<UseTrend>> LoadUseTrend(const StatisticsFilters& f, int parts = kStatisticsParts);
std::optional<std::vector<UseTrend>> LoadStoppedCustomers(const StatisticsFilters& f);

/// One SMS to the order's own customer, to the number that the server alone reads. The message id, 0 when it could
/// not be sent, nothing when the call failed (its diagnostics shown).
std::optional<int> QueueOrderCustomerSms(int orderId, const QString& message, const QString& reply,
                                         PendingRequest& request);
