#include "core/ChangeLog.h"

#include "core/App.h"
#include "core/document/DriverDoc.h"

ChangeLogScope ChangeLogScope::Current()
{
    ChangeLogScope scope{.companyId = theApp.m_nCompanyID,
                         .callGroupId = theApp.m_nGroupID,
                         .centreId = theApp.m_nCenterID,
                         .alwaysLoggedCompanyId = theApp.m_nLogCompanyID,
                         .isTopCompany = theApp.m_nOrgLevel == OrgLevel::Company};
    for (const auto& [id, company] : theApp.Doc().Companies())
        if (company->OverseerId() == scope.companyId)
            scope.overseenCompanies.insert(id);
    return scope;
}

bool ChangeLogScope::ReadsEveryGroup() const
{
    constexpr int kMainSituationRoom = 2;
    return isTopCompany || companyId == kMainSituationRoom;
}

QEvent::Type ChangeLogScope::EventFor(const _tbLog& row) const
{
    if (row.kind == ChangeLogKind::CallMoney)
        return row.companyId == companyId ? WM_LOG_MONEY : QEvent::None;
    if (row.kind == ChangeLogKind::SmsCredit)
        return row.companyId == companyId ? WM_LOG_SMS : QEvent::None;
    const bool concerns = row.groupId == 0 || row.groupId == centreId || isTopCompany ||
                          overseenCompanies.contains(row.companyId) || row.companyId == alwaysLoggedCompanyId;
    return concerns ? WM_LOG_NOTIFY : QEvent::None;
}
