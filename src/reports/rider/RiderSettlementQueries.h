#pragma once

#include "core/model/ObjOrder.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// Every call of the rider settlement view. Each answers nothing when the call failed (its boxes have been shown).

/// A rider of the finder, with his balance now and the one the running ledger day began with.
struct SettledRider
{
    int riderId = 0;
    int number = 0;
    QString name;
    qint64 balance = 0;
    int serverOpen = 0;   ///< the server lets him take orders
    int dailyFeePaid = 0; ///< the daily fee lets him work
    qint64 previousBalance = 0;
    int companyId = 0;
    QString phone;
};

/// The riders of one company, or of every company the desk settles for 0, in a state of the rider list's chooser
/// (근무기사, 잠긴기사, 퇴사기사, 전체기사): by number when `text` is digits, else by a part of the name.
std::optional<std::vector<SettledRider>> FindSettledRiders(int companyId, int state, const QString& text);

/// Which of the rider's orders the order tab lists; none ticked lists all.
struct OrderChecks
{
    bool finished = false;
    bool cancelled = false;
    bool pickup = false;
};

/// The rider's orders of the period's business days, newest first.
std::optional<std::vector<CObjOrder>> LoadRiderSettlementOrders(int riderId, QDate from, QDate to, OrderChecks checks);

/// A business day's finished orders.
struct RiderSalesDay
{
    int day = 0; ///< yyyymmdd
    int orders = 0;
    qint64 fares = 0;
    qint64 fees = 0;
};
std::optional<std::vector<RiderSalesDay>> LoadRiderSales(int riderId, QDate from, QDate to);

/// A row of the rider's ledger, with the balance it found.
struct RiderStatementRow
{
    qint64 id = 0;
    QString kind;
    int amount = 0;
    QDateTime movedAt;
    QString worker;
    QString remark;
    QString item; ///< the order it belongs to
    qint64 previousBalance = 0;
};
/// `kinds`: one bit for each check of 입출금 .. 기타 ticked, 0 for all.
std::optional<std::vector<RiderStatementRow>> LoadRiderLedger(int riderId, QDate from, QDate to, int kinds);

/// A ledger day on which the rider's balance moved: its movements by kind, signed, their sum and the balance the
/// ledger recorded at the day's end.
struct RiderBalanceDay
{
    QString day; ///< yyyy-mm-dd
    qint64 deposits = 0;
    qint64 withdrawals = 0;
    qint64 reorders = 0;
    qint64 otherOut = 0;
    qint64 fees = 0;
    qint64 movement = 0;
    qint64 balance = 0;
};
/// Newest first.
std::optional<std::vector<RiderBalanceDay>> LoadRiderBalanceDays(int riderId, QDate from, QDate to);

/// A rider's period: days worked, balances and orders.
struct RiderPeriodCount
{
    int number = 0;
    QString name;
    int workDays = 0;
    QString car;
    QString phone;
    qint64 previousBalance = 0;
    qint64 balance = 0;
    int finished = 0;
    int cancelled = 0;
    QString memo;
    int riderId = 0;
};
std::optional<std::vector<RiderPeriodCount>> LoadRiderCounts(int companyId, int state, QDate from, QDate to);

/// A ledger row of the company's riders, with its order's places, fare and commission.
struct RiderLedgerDetail
{
    int number = 0;
    QString name;
    QString kind;
    int amount = 0;
    QString movedAt;
    QString worker;
    QString remark;
    int riderId = 0;
    qint64 balance = 0;
    QString start;
    QString destination;
    int fare = 0;
    int fee = 0;
};
/// `kinds`: one bit for each check of 입금 .. 기타 ticked, 0 for all.
std::optional<std::vector<RiderLedgerDetail>> LoadRiderLedgerDetails(int companyId, QDate from, QDate to, int kinds);

/// A month's finished orders and what the rider kept of their fares.
struct RiderMonth
{
    int month = 0; ///< yyyymm
    int orders = 0;
    qint64 fares = 0;
    qint64 income = 0;
};
std::optional<std::vector<RiderMonth>> LoadRiderMonths(int riderId, QDate from, QDate to);
