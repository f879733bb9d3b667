/*
 * Asks the database for companies by kind and name, and keeps a failed call (nothing) apart from a
 * search without matches (an empty vector).
 */
#include "companies/find/FindCompanyQueries.h"

#include "core/App.h"

std::optional<std::vector<FoundCompany>> FindCompanies(int kind, const QString& name)
{
    odbc::Result result = theApp.ExecProc("bp_FindCompany(?,?,?)", theApp.m_nCompanyID, kind, name);
    auto found = result.Rows(&FoundCompany::companyId, &FoundCompany::kind, &FoundCompany::name, &FoundCompany::phone,
                             &FoundCompany::area);
    return result ? std::optional(std::move(found)) : std::nullopt;
}
