#pragma once

#include "kit/PropertyGrid.h"
#include "shell/staff/StaffUser.h"

/// The lines of the staff editor in the shared property grid, known by these ids.
namespace StaffItem {

inline constexpr int SerialNo = 667, Branch = 678, Name = 649, LoginId = 650, Password = 651, Phone = 652;
inline constexpr int Mobile = 653, ResidentNo = 654, Solar = 665, Birthday = 655, Dong = 656, PostCode = 657;
inline constexpr int Address = 658, Location = 659, JoinDate = 660, Bank = 661, Account = 662, Memo = 663;
inline constexpr int Retired = 664, LeaveDate = 666, Kind = 153, AppPassword = 186;

inline constexpr int Reception = 146, Rider = 668, Customer = 669, CompanySettle = 670, RiderSettle = 671;
inline constexpr int Stats = 672, CallTake = 673, CallEdit = 127, Sms = 674, StatusBar = 675, RiderInfo = 676;
inline constexpr int RiderCharge = 136, Excel = 677, CallList = 130, BasePoint = 135, OrderScope = 137;
inline constexpr int RiderGrade = 139, FinishedView = 142, DirectDispatch = 143, PointEdit = 144, FareDelete = 170;

/// 일반, 업소, 법인 전화.
inline constexpr int PhoneRights[kPhoneRightCount] = {121, 125, 126};
/// 접수내역 .. SMS 건수.
inline constexpr int ReportTabs[kReportTabCount] = {112, 113, 114, 115, 116, 117, 118, 119};

} // namespace StaffItem

/// The call branches that a staff user of the signed-in company may belong to, "[본사]" first.
QStringList BranchChoices();
/// The name that 소속 shows; a branch that the document does not know shows its number.
QString BranchLabel(int branchId);
/// 0 for "[본사]" and for a name that is no branch of the signed-in company.
int FindBranchIdByName(const QString& name);

/// The record in three categories: who he is, his rights, and what he sees of the company settlement.
std::vector<PropertyCategory> StaffUserCategories(const StaffUser& user);
/// The grid's lines read back over `user`, which keeps what the grid does not show.
StaffUser ReadStaffUser(const PropertyGrid& grid, StaffUser user);
