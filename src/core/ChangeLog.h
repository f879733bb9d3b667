#pragma once

#include <QEvent>

#include <set>

/// What a row of the change log announces, and what its target id is.
enum class ChangeLogKind {
    Stop = -2,
    Pause = -1,
    Order = 0,       ///< the order's id
    RiderNotice = 1, ///< for riders' terminals
    Rider = 2,       ///< the rider's id
    Companies = 4,   ///< the in-group of the company that changed
    AllOrders = 5,
    Fees = 6,
    Version = 7, ///< the new version number
    FareList = 9,
    PhoneBook = 10,
    Notice = 11,       ///< the notice's id
    RiderAtWork = 12,  ///< the rider's id
    RiderOffWork = 13, ///< the rider's id
    CallMoney = 14,    ///< the new balance
    SmsCredit = 15,    ///< the new count
    RiderReload = 17,  ///< the id of a rider who may not be cached yet
};

struct _tbLog
{
    int logId = 0;
    int companyId = 0;
    int targetId = 0;
    ChangeLogKind kind = ChangeLogKind::Order;
    int groupId = 0; ///< the centre that it concerns; 0 for all
};

/// The rows after a log id: the call group, that id, and 1 to read every group's.
inline constexpr char kNextLogCall[] = "{ call dbo.bp_NextLogID3(?,?,?) }";

inline constexpr auto WM_LOG_NOTIFY = static_cast<QEvent::Type>(2525);
inline constexpr auto WM_LOG_MONEY = static_cast<QEvent::Type>(2538);
inline constexpr auto WM_LOG_SMS = static_cast<QEvent::Type>(2539);

/// What the poller posts, as one of the three types above.
struct ChangeLogEvent : QEvent
{
    ChangeLogEvent(Type type, const _tbLog& row) : QEvent(type), kind(row.kind), targetId(row.targetId) {}

    ChangeLogKind kind;
    int targetId;
};

/// All that decides which rows concern this desk. The poller works on a copy.
struct ChangeLogScope
{
    int companyId = 0;
    int callGroupId = 0;
    int centreId = 0;
    int alwaysLoggedCompanyId = 0;
    bool isTopCompany = false;
    std::set<int> overseenCompanies;

    /// From the application object and the document.
    static ChangeLogScope Current();

    bool ReadsEveryGroup() const;
    /// `QEvent::None` for a row that does not concern this desk.
    QEvent::Type EventFor(const _tbLog& row) const;
};
