#pragma once

#include "core/model/Kinds.h"

#include <QString>

/// One company of the organisation. Only queries name the numbered members; screens call the accessors.
struct CObjCompany
{
    int m_nCompanyID = 0;
    QString m_strName;
    OrgLevel m_nOrgKind = OrgLevel::Company;
    int m_nOrgLevel1 = 0, m_nOrgLevel2 = 0, m_nOrgLevel3 = 0, m_nOrgLevel4 = 0, m_nOrgLevel5 = 0, m_nOrgParent = 0;
    int m_nColumn12 = 0, m_nColumn13 = 0;
    QString m_strColumn11, m_strColumn14, m_strColumn15, m_strColumn16, m_strColumn17;
    /// Names the company's topic at the customers' app push service.
    QString m_strAppTopicKey;

    int TopCompanyId() const { return m_nOrgLevel1; }
    int SituationRoomId() const { return m_nOrgLevel2; }
    int CentreId() const { return m_nOrgLevel3; }
    int InGroupId() const { return m_nOrgLevel4; }
    int ParentCompanyId() const { return m_nOrgLevel5; }
    /// The company whose choosers, counts and reports always cover this one.
    int OverseerId() const { return m_nOrgParent; }
    const QString& Phone() const { return m_strColumn11; }
    bool HasCustomerApp() const { return m_nColumn12 != 0; }
    int CardFeePercent() const { return m_nColumn13; }
    const QString& Introduction() const { return m_strColumn14; }
    const QString& DialPrefix() const { return m_strColumn15; }
    const QString& LineKey() const { return m_strColumn16; }
    const QString& MainNumber() const { return m_strColumn17; }

    /// Whether that company counts this one's orders as its own and offers it in its choosers.
    bool BelongsTo(int companyId) const
    {
        return companyId == m_nCompanyID || companyId == CentreId() || companyId == InGroupId() ||
               companyId == OverseerId();
    }
};

/// An entry of the company choosers.
using CompanyInfo = CObjCompany;

/// A call branch (콜지사).
struct CObjChild
{
    int m_nChildID = 0;
    int m_nParentID = 0; ///< its company
    QString m_strName;
    QString m_strColumn4;
    bool m_bColumn5 = false;

    const QString& Lines() const { return m_strColumn4; }
    bool InUse() const { return m_bColumn5; }
};

/// A company that this desk takes orders for, with what a new order of theirs starts with.
struct CObjJoinCompany
{
    int m_nJoinID = 0;
    int m_nColumn2 = 0, m_nColumn8 = 0, m_nColumn9 = 0, m_nColumn10 = 0, m_nColumn11 = 0, m_nColumn12 = 0;
    int m_nColumn16 = 0;
    QString m_strColumn13, m_strColumn14;

    int InGroupId() const { return m_nColumn2; }
    int DefaultFare() const { return m_nColumn8; }
    int DefaultFee() const { return m_nColumn9; }
    OrderState DefaultState() const { return static_cast<OrderState>(m_nColumn10); }
    ShareScope DefaultShare() const { return static_cast<ShareScope>(m_nColumn11); }
    int DefaultCallOption() const { return m_nColumn12; }
    const QString& Name() const { return m_strColumn13; }
    const QString& StartPrefix() const { return m_strColumn14; }
    int HomeRegionCode() const { return m_nColumn16; }
};
