#pragma once

#include <QString>

#include <optional>

/// Which orders a staff user sees on the board.
enum class OrderScope { All = 0, Own = 1, Business = 2 };

/// One staff user of the signed-in company, as the editor holds it: a receptionist (접수자) or a sales person (영업자),
/// with every right he may hold. Serial number 0 is a user not yet registered.
struct StaffUser
{
    /// What the editor shows in place of a stored password, and saves as "unchanged". The database never gives a
    /// password back.
    static const QString kUnchangedPassword;

    int m_nSerialNo = 0;
    QString m_strName;
    QString m_strLoginID;
    QString m_strPassword;
    QString m_strPhone;
    QString m_strMobile;
    QString m_strResidentNo;
    QString m_strBirthday;
    QString m_strDong;
    QString m_strPostCode;
    QString m_strAddress;
    QString m_strLocation;
    QString m_strJoinDate;
    QString m_strLeaveDate;
    QString m_strBank;
    QString m_strAccount;
    QString m_strMemo;
    QString m_strAppPassword;
    bool m_bSolar = false;
    bool m_bRetired = false;

    bool m_bRightRider = false;
    bool m_bRightCustomer = false;
    bool m_bRightCompanySettle = false;
    bool m_bRightRiderSettle = false;
    bool m_bRightStats = false;
    bool m_bRightCallTake = false;
    bool m_bRightSms = false;
    bool m_bRightStatusBar = false;
    bool m_bRightRiderInfo = false;
    bool m_bRightRiderCharge = false;
    bool m_bRightExcel = false;
    bool m_bRightCallList = false;
    bool m_bRightBasePoint = false;
    bool m_bRightRiderGrade = false;
    bool m_bRightFinishedView = false;
    bool m_bRightDirectDispatch = false;
    bool m_bRightPointEdit = false;
    bool m_bRightReception = false;
    bool m_bSalesStaff = false;
    /// 0 for the head office ("[본사]").
    int m_nBranchID = 0;
    /// Read with the record and written back as they were.
    int m_nKeptValue1 = 0;
    int m_nKeptValue2 = 0;
    bool m_bRightCallEdit = false;
    /// Bits 0-2: whose telephone numbers he sees (일반, 업소, 법인 customers).
    int m_nPhoneRights = 0;
    OrderScope m_nOrderScope = OrderScope::All;
    /// Bits 0-7: the tabs of the company settlement that he may open.
    int m_nReportTabs = 0;
    bool m_bRightFareDelete = false;
};

inline constexpr int kPhoneRightCount = 3;
inline constexpr int kReportTabCount = 8;

inline bool HasBit(int bits, int index)
{
    return (bits >> index) & 1;
}

/// "전체", "개인", "업소"; any value beyond them shows as "업소".
QString OrderScopeLabel(OrderScope scope);
/// Typed text outside the choices is 업소.
OrderScope OrderScopeOf(const QString& label);
QString StaffKindLabel(bool salesStaff);

/// What the operator left in a password line: the placeholder as it was, or only what he typed, should he have typed
/// beside it.
QString TypedPassword(const QString& text);

/// Why the record cannot be saved, in the order an operator should mend it; nothing when it can.
std::optional<QString> StaffUserComplaint(const StaffUser& user);
