#pragma once

#include <QDateTime>
#include <QString>

#include <map>
#include <optional>
#include <vector>

struct RiderDebt
{
    int riderId = 0;
    QString name;
    int number = 0;
    /// What he owes: his balance negated, so credit shows below 0.
    qint64 owed = 0;
    int companyId = 0;
    /// His mobile, for a text from his row: the document caches only some riders.
    QString phone;
};

std::vector<RiderDebt> LoadRiderDebts(int companyId);
/// Nothing when the query failed (its boxes are shown) or the rider is gone.
std::optional<qint64> LoadRiderDebt(int riderId);

struct RiderLedgerRow
{
    int riderNumber = 0;
    QString riderName;
    int type = 0;
    int price = 0;
    QDateTime movedAt;
    QString bookedBy;
    QString remark;
};

/// The rows of the company's riders' ledger in [from, to); nothing when the query failed (its first box is shown).
std::optional<std::vector<RiderLedgerRow>> LoadRiderLedger(int companyId, const QDateTime& from, const QDateTime& to);

/// The label of each kind of rider ledger row.
std::map<int, QString> LoadLedgerTypeLabels();
