#pragma once

#include "core/database/Requests.h"

#include <QString>

#include <optional>
#include <vector>

/// Whom a transfer goes to. Companies and riders are told apart only by this, so a picked id belongs to its kind.
enum class TransferKind { OwnCompany = 0, OtherCompany = 1, OwnRider = 2, OtherRider = 3 };

inline bool IsRiderKind(TransferKind kind)
{
    return kind == TransferKind::OwnRider || kind == TransferKind::OtherRider;
}

struct TransferPartner
{
    int id = 0;
    QString name;
    QString phone;
};

/// The partners whose name or phone holds `text`; nothing when the search failed (its boxes are shown).
std::optional<std::vector<TransferPartner>> FindTransferPartners(TransferKind kind, const QString& text);

/// What the server answered a transfer: above 0 done, -1 too little call money, -2 a negative amount, 0 nothing.
/// Nothing when the call failed (its boxes are shown).
std::optional<int> TransferCallMoney(TransferKind kind, int sourceId, int targetId, int amount, const QString& memo,
                                     const QString& reason, PendingRequest& request);

struct InGroupMember
{
    int companyId = 0;
    QString name;
    qint64 callMoney = 0;
    QString phone;
    QString mobile;
};

std::vector<InGroupMember> LoadInGroupMembers(int inGroupId);

struct InGroupWithdrawal
{
    /// 1 when every member paid; -1 when `shortCompany` had too little and nobody paid.
    int result = 0;
    int shortCompany = 0;
};

/// Takes `amount` from each of `members` to the in-group's head, all or nothing. Nothing when the call failed.
std::optional<InGroupWithdrawal> WithdrawFromMembers(int inGroupId, const std::vector<int>& members, int amount,
                                                     const QString& memo, PendingRequest& request);
