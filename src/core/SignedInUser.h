/*
 * Keeps the identity and rights of the signed-in user as plain fields, with accessors that turn
 * them into yes-or-no answers for the screens. Rights come in three forms: single flags, numbers
 * where anything but zero grants, and bit masks indexed by a kind or tab. The accessors don't
 * consult m_bSignedIn; until the fields are filled, it is their defaults that refuse.
 */
#pragma once

#include "core/model/Kinds.h"

#include <QString>

#include <array>

/// Who works at this desk, and what he may do. Screens call the accessors.
struct SignedInUser
{
    bool m_bSignedIn = false;
    QString m_strUserID;
    int m_nUserNo = 0;
    int m_nCompanyID = 0;
    unsigned m_nSessionNo = 0; ///< the sign-in record that is closed at exit

    UserClass m_nUserKind = UserClass::Staff;
    int m_nUserScope = 0;
    int m_nLevel18 = 0;
    bool m_nRight2 = false, m_nRight3 = false, m_nRight4 = false, m_nRight5 = false, m_nRight6 = false;
    bool m_nRight7 = false, m_nRight8 = false, m_nRight9 = false, m_nRight10 = false, m_nRight11 = false;
    bool m_bFlag14 = false, m_bFlag15 = false, m_bFlag16 = false, m_bFlag17 = false, m_bFlag19 = false;
    bool m_bFlag20 = false, m_bFlag21 = false, m_bFlag22 = false, m_bFlag23 = false, m_bFlag24 = false;
    bool m_bFlag25 = false;
    // Elements 1 and 2 are read as switches, 3 and 4 as bit masks with one bit per customer kind
    // or report tab.
    std::array<int, 5> m_Perm{};

    bool IsCompanyAdmin() const { return m_nUserKind == UserClass::Administrator; }
    // Includes the administrator, so a caller needn't test for both.
    bool IsAdminOrDeputy() const { return IsCompanyAdmin() || m_nUserKind == UserClass::Deputy; }
    bool IsSalesStaff() const { return m_bFlag24; }
    /// 0 for the head office.
    int CallBranchId() const { return m_nUserScope; }
    int OrderViewScope() const { return m_nLevel18; }

    // From here to MayDeleteFares the stored flag alone decides: an administrator whose flag is
    // unset is refused too.
    bool MayManageRiders() const { return m_nRight2; }
    bool MayManageCustomers() const { return m_nRight3; }
    bool MayViewCompanySettlement() const { return m_nRight4; }
    bool MayViewRiderSettlement() const { return m_nRight5; }
    bool MayViewSharedSettlement() const { return m_nRight6; }
    bool MayTakeCalls() const { return m_nRight7; }
    bool MaySendSms() const { return m_nRight8; }
    bool MayShowStatusBar() const { return m_nRight9; }
    bool MayOpenRidersPane() const { return m_nRight10; }
    bool MayExportExcel() const { return m_nRight11; }
    bool MayEditCalls() const { return m_bFlag14; }
    bool MayViewCallList() const { return m_bFlag15; }
    bool MayRegisterBasePoints() const { return m_bFlag16; }
    bool MayChargeRiders() const { return m_bFlag17; }
    bool MaySetRiderGrade() const { return m_bFlag19; }
    bool MayViewFinishedOrders() const { return m_bFlag20; }
    bool MayForceDispatch() const { return m_bFlag21; }
    bool MayEditPoints() const { return m_bFlag22; }
    bool MayViewBoard() const { return m_bFlag23; }
    bool MayDeleteFares() const { return m_bFlag25; }

    // Here an administrator passes whatever m_Perm holds.
    bool MayOpenNewOrder() const { return IsCompanyAdmin() || m_Perm[1] != 0; }
    bool MayOpenBoardOrder() const { return IsCompanyAdmin() || m_Perm[2] != 0; }
    // A mask of 5, binary 101, allows kinds 0 and 2 and refuses kind 1. An administrator gets no
    // exception.
    bool MaySeePhone(CustomerKind kind) const { return (m_Perm[3] >> static_cast<int>(kind)) & 1; }
    // The index must lie between 0 and 31, since shifting an int by a negative count or by its
    // full width is undefined.
    bool MayViewReportTab(int index) const { return (m_Perm[4] >> index) & 1; }
};
