#pragma once

#include <QString>

#include <optional>
#include <vector>

struct FoundCompany
{
    int companyId = 0;
    int kind = 0; ///< its organisation level, 1 회사 to 6 지사
    QString name;
    QString phone;
    QString area;
};

/// The companies within the caller's reach whose name holds `name`, of `kind` and below (0 or less for all). Nothing
/// when the call failed.
std::optional<std::vector<FoundCompany>> FindCompanies(int kind, const QString& name);
