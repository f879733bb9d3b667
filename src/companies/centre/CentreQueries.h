#pragma once

#include <QString>

#include <optional>
#include <vector>

/// A member of the signed-in centre, as its settings list shows it.
struct CentreMember
{
    int companyId = 0;
    QString name;
    QString representative;
    QString phone;
    QString lineKey;
    int centreFee = 0;
    int coverFee = 0;
    int baseCallMoney = 0;
    int mayTakeOrders = 0;
    /// 0 right below the centre, 1 below such a company, 2 deeper.
    int treeLevel = 0;
    int parentId = 0;
};

/// The centre's members, each after its parent; nothing after a failure that has shown its boxes.
std::optional<std::vector<CentreMember>> LoadCentreMembers(int centreId);

/// What `SetCompanyFees` leaves as it is.
inline constexpr int kFeeUnchanged = -1;

/// False after a failure that has shown its boxes.
bool SetCompanyFees(int companyId, int centreFee, int coverFee, int baseCallMoney);
bool SetCompanyAccept(int companyId, bool mayTakeOrders);

enum class LineResult { Stored, Taken, Failed };
/// Gives a company its line key; `Taken` when another company of the call group holds it.
LineResult SetCompanyLine(int companyId, const QString& lineKey);
