#pragma once

#include "core/CompanySettings.h"
#include "core/DisplaySettings.h"
#include "core/SignedInUser.h"
#include "core/database/Database.h"
#include "core/model/CodeTables.h"
#include "kit/Theme.h"

#include <chrono>

class CDriverDoc;

/// The one application object, as every folder below the shell sees it.
#define theApp (AppBase::Instance())

/// The application's connection, what it knows of the user, the company and the desk, and the small data services that
/// many screens share. `CDriverApp` in the shell adds start-up and commands. For the user-interface thread only.
class AppBase : public Database, public SignedInUser, public CompanySettings, public DisplaySettings
{
public:
    AppBase();
    virtual ~AppBase();
    Q_DISABLE_COPY_MOVE(AppBase)
    static AppBase& Instance();

    static constexpr int m_nVersion = 147;
    static constexpr int m_nShareMode = 4;
    /// A business day runs from 07:00 to 07:00.
    static constexpr std::chrono::hours m_tsBusinessDayStart{7};
    static constexpr std::array<QColor, 10> m_arrPalette{Bgr(0xFFFFFF), Bgr(0xFCE5D1), Bgr(0xAEF2FF), Bgr(0xC7E2D9),
                                                         Bgr(0xD6D4FF), Bgr(0xFFC9E0), Bgr(0xDBE8BB), Bgr(0xB4DFF5),
                                                         Bgr(0xE8D3F5), Bgr(0xFFFFFF)};

    CDriverDoc* m_pDoc = nullptr;
    QString m_strPcName;
    QString m_strHddSerial;
    int m_nServerVersion = 0;
    int m_nUseSafeNumber = 0;

    /// The received call being answered, and whether reception was opened from one; reception clears the flag.
    int m_nCallListID = 0;
    bool m_bCallPending = false;

    QString m_strCompanyName;
    int m_nCompanyArea = 0;
    int m_nMemberCount = 0;
    /// An empty text is a reason that the company does not offer.
    std::array<QString, 9> m_strCancelReason;
    /// By company, then by fare.
    std::vector<COST> m_arrCost;
    /// The tariff of the signed-in centre; all 0 when it has none.
    DISTANCE_COST m_distanceCost;

    CDriverDoc& Doc() const;
    bool IsThisPc(const QString& serial) const { return serial == m_strHddSerial; }
    bool IsCentre() const { return m_nCompanyID == m_nCenterID; }
    bool HeadsInGroup() const { return m_nCompanyID == m_nInGroupID; }
    /// White for a state or a stored index outside its table.
    QColor StateColour(OrderState state) const;
    QString GetLoginPassword() const { return m_strLoginPassword; }
    void SetLoginPassword(const QString& password) { m_strLoginPassword = password; }

    // What start-up loads, in this order. Each shows its own diagnostics and, on failure, changes nothing.

    /// False, too, when there is no such user.
    bool LoadUserInfo(int userNo);
    bool LoadEmployeePermissions(const QString& userId, const QString& password);
    void LoadConfig();
    void LoadCompanyName();
    bool InitCompanySettings();
    void InitCostTable();
    void LoadCancelReasons();

    // Data services

    /// Shows the procedure's two refusals. True when the money was booked.
    bool SaveRiderMoney(DepositKind kind, int amount, int riderId, const QString& memo, const QString& code = {});
    /// The same booking, silent: the call as it ran, whose return value is 1 when booked or a refusal that
    /// `RiderMoneyRefusal` words. A retry after a lost link books it once.
    odbc::Result BookRiderMoney(DepositKind kind, int amount, int riderId, const QString& memo,
                                const QString& code = {});
    /// Why the deposit procedure refused, or an empty text for an answer that booked.
    static QString RiderMoneyRefusal(int answer);
    void SaveExcelLog(int rowCount, const QString& title, int extra = 0);
    void SaveSearchLog(const QString& description);
    void LogRiderWork(int riderId, int companyId, int workType, const QString& memo);
    void LogRiderInsurance(int riderId, const QString& memo);
    /// These give 0 or an empty text after a failure.
    qint64 GetSmsMoney(int companyId);
    qint64 GetSmsBalance(int companyId, int messageCount);
    qint64 GetCallMoney(int companyId);
    QString GetCompanyTel(int companyId);
    QString GetInGroupMasterPhone();
    int GetRiderId(int riderNumber, int companyId);
    QString GetRiderPhone(int riderId);
    QString GetBankName(int bankCode) const;
    static void ShowNoPermission();

private:
    QString m_strLoginPassword;
};

/// From the document's caches; empty for a company that they lack.
QString CompanyName(int companyId);
/// "2-3-4": the ids of the situation room, the centre and the in-group, as far down as the company lies.
QString FormatCompanyCode(int companyId);

/// When the business day of that date begins, and the date of the business day that holds a moment.
QDateTime BusinessDayStart(QDate day);
QDate BusinessDayOf(const QDateTime& moment);

/// A throttle for refreshes.
struct Interval
{
    int seconds = 0;
    QDateTime stamp;
};
/// Whether more than the interval has passed since its stamp. The caller renews the stamp.
bool IsIntervalElapsed(const Interval& interval);
