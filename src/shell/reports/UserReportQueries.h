#pragma once

#include "orders/history/RecordOrderLog.h"

#include <QDateTime>

/// The order changes that a user made from `from` up to `to`. Empty after a failure.
std::vector<OrderLogEntry> LoadUserOrderLog(const QString& userId, const QDateTime& from, const QDateTime& to);

/// What one receptionist took.
struct ReceptionistCounts
{
    int total = 0;
    int finished = 0;
    int cancelled = 0;
    QString name;
};

/// Per receptionist of the company, over the business days from `from` up to the day before `to`.
std::vector<ReceptionistCounts> LoadReceptionistCounts(int companyId, QDate from, QDate to);

struct UserOrderCount
{
    QString userId;
    int count = 0;
};

/// Orders running or finished with an order date from `from` to `to`, both included, per receiving user: of the
/// company, or of every company of its centre. Nothing when the query failed.
std::optional<std::vector<UserOrderCount>> LoadUserOrderCounts(bool wholeCentre, QDate from, QDate to);

/// 20260131 for 31 January 2026, as orders keep their date.
int OrderDate(QDate day);
