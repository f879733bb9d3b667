#pragma once

#include "core/CompanySettings.h"
#include "core/SignedInUser.h"
#include "core/model/CodeTables.h"
#include "platform/odbc/Result.h"

// The wide rows of the application object. Start-up runs their calls on the application's connection and the document
// runs them again on its own. Each reader gives nothing when the call failed or its one row is missing.

inline constexpr char kUserInfoCall[] = "{ call dbo.bp_LoginAuthUserInfo(?) }";
std::optional<SignedInUser> ReadUserInfo(odbc::Result result);

std::optional<std::array<int, 5>> ReadPermissions(odbc::Result result);

inline constexpr char kCompanySettingsCall[] = "{ call bp_InitCompany1(?) }";
std::optional<CompanySettings> ReadCompanySettings(odbc::Result result);

inline constexpr char kCostTableQuery[] = "{ call bp_GetCostTable(?) }";
std::optional<std::vector<COST>> ReadCostTable(odbc::Result result);
