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

/// The switches of a centre's member that its desk reads and no other screen writes.
struct MemberSwitches
{
    int companyId = 0;
    QString name;
    int orgLevel = 0;
    int showsRiderPositions = 0;
    int riderMoneyMode = 0; ///< 0 to 3
    int riderScope = 0;     ///< 0 to 3
    int ownCompanyOnly = 0;
    int sharedSettlement = 0;
    int hidesCancelMenu = 0;
    int mayForceDispatch = 0;
    int showsFullNumbers = 0;
};

std::optional<std::vector<MemberSwitches>> LoadMemberSwitches(int centreId);
bool SaveMemberSwitches(const MemberSwitches& s);

/// A company below the signed-in one, as the fee dialog shows it.
struct CompanyFeeRow
{
    int companyId = 0;
    int fee = 0;
    int settlementId = 0; ///< 0 for none
    QString name;
    QString lineKey;
};
enum class FeeMode { Centre = 0, Internal = 1 };

std::optional<std::vector<CompanyFeeRow>> LoadCompanyFees(int companyId, FeeMode mode);
struct SettlementCompany
{
    int companyId = 0;
    QString name;
};
std::vector<SettlementCompany> LoadSettlementCompanies(int companyId, FeeMode mode);
/// An empty line key leaves the company's line as it is.
LineResult SaveCompanyFee(int companyId, int fee, int settlementId, const QString& lineKey, FeeMode mode);

struct CompanyLineRow
{
    int companyId = 0;
    QString name;
    QString lineKey;
};
std::optional<std::vector<CompanyLineRow>> LoadCompanyLines(int companyId);

/// A member of the centre in its organisation chart.
struct ChartMember
{
    QString name;
    QString representative;
    QString phone;
    QString mobile;
    QString priNumber;
    QString account;
    QString cancelPhone;
};
std::optional<std::vector<ChartMember>> LoadCentreChart(int centreId, int companyId);
