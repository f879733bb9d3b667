#pragma once

#include "core/model/Kinds.h"

#include <QString>

#include <array>

/// The settings of the signed-in company. Screens call the accessors for those with numbers for names.
struct CompanySettings
{
    OrgLevel m_nOrgLevel = OrgLevel::Branch;
    int m_nGroupID = 0; ///< the call group, which is no company
    int m_CallGroup = 0;
    int m_nHeadCompanyID = 0;
    int m_nCenterID = 0;
    int m_nInGroupID = 0;
    int m_nLogCompanyID = 0;

    qint64 m_nCallMoney = 0;
    qint64 m_nSmsCount = 0;
    double m_fSmsUnitPrice = 0;
    QString m_strCompanyTel; ///< the reply number of its SMS
    QString m_strAreaCode;
    int m_nReserveMinutes = 0;
    bool m_bShowHomeFirst = true;
    /// The palette index of each order state.
    std::array<int, kOrderStateCount> m_arrStateColour{};

    bool m_bSetting2 = false, m_bSetting3 = false, m_bSetting6 = false, m_bSetting7 = false, m_bSetting8 = false;
    bool m_bSetting43 = false, m_bSetting46 = false;
    int m_nSetting5 = 0, m_nSetting11 = 0, m_nSetting13 = 0, m_nSetting14 = 0, m_nSetting15 = 0, m_nSetting16 = 0;
    int m_nSetting17 = 0, m_nSetting30 = 0, m_nSetting31 = 0, m_nSetting32 = 0, m_nSetting33 = 0, m_nSetting34 = 0;
    int m_nSetting35 = 0, m_nSetting38 = 0, m_nSetting39 = 0, m_nSetting40 = 0, m_nSetting41 = 0;
    QString m_strSetting42, m_strSetting48;

    bool ShowsRiderPositions() const { return m_bSetting2; }
    int DefaultPointsPerUse() const { return m_nSetting5; }
    bool SendsRiderSms() const { return m_bSetting6; }
    bool SendsCustomerSms() const { return m_bSetting7; }
    bool UsesCarInfo() const { return m_bSetting8; }
    int OrderOptionValue() const { return m_nSetting11; }
    /// What a new order of the company itself starts with; reception takes them from its joined-company row.
    int DefaultFare() const { return m_nSetting13; }
    int DefaultFee() const { return m_nSetting14; }
    OrderState DefaultState() const { return static_cast<OrderState>(m_nSetting15); }
    ShareScope DefaultShare() const { return static_cast<ShareScope>(m_nSetting16); }
    int DefaultCallOption() const { return m_nSetting17; }
    /// 0 no charging of riders, 1 charging, 2 also the deposit view on joined companies, 3 on all.
    int RiderMoneyMode() const { return m_nSetting30; }
    /// Whose riders it manages: 0 none, 1 its own, 2 the in-group's, 3 the centre's.
    int RiderScope() const { return m_nSetting31; }
    bool ReceivesOwnCompanyOnly() const { return m_nSetting32 > 0; }
    bool HasSharedSettlement() const { return m_nSetting33 != 0; }
    bool HidesCancelMenu() const { return m_nSetting34 != 0; }
    int DistrictId() const { return m_nSetting35; }
    int HomeRegionCode() const { return m_nSetting38; }
    bool CompanyMayTakeOrders() const { return m_nSetting39 != 0; }
    int SituationRoomId() const { return m_nSetting40; }
    bool CompanyMayForceDispatch() const { return m_nSetting41 != 0; }
    bool CompanyMaySendGroupNotices() const { return m_bSetting43; }
    bool ShowsFullPhoneNumbers() const { return m_bSetting46; }
    const QString& RootRecommenderPhone() const { return m_strSetting48; }
};
