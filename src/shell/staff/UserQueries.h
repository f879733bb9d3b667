#pragma once

#include "shell/staff/StaffUser.h"

#include <optional>
#include <vector>

/// The company's staff users in the order they were registered; those who have left only with `showRetired`.
/// Passwords are left empty. Nothing after a failure, which the operator has been shown.
std::optional<std::vector<StaffUser>> LoadStaffUsers(int companyId, bool showRetired);
/// One staff user, with `kUnchangedPassword` for each password he has. An empty form when there is no such staff
/// user; nothing after a failure.
std::optional<StaffUser> LoadStaffUser(int serialNo);
/// Registers the user (serial number 0) or updates him. 1 when another user has his login id, 0 when stored; nothing
/// after a failure.
std::optional<int> SaveStaffUser(int companyId, const StaffUser& user);
/// Above 0 when the staff user is gone.
std::optional<int> DeleteStaffUser(int serialNo);
