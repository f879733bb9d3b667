#include "core/App.h"

#include "core/AppQueries.h"
#include "core/database/Requests.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/PcIdentity.h"

#include <algorithm>

namespace {

AppBase* g_instance = nullptr;

} // namespace

AppBase::AppBase() : m_strPcName(PcIdentity::ComputerName()), m_strHddSerial(PcIdentity::DiskSerial())
{
    Q_ASSERT(!g_instance);
    g_instance = this;
}

AppBase::~AppBase()
{
    g_instance = nullptr;
}

AppBase& AppBase::Instance()
{
    Q_ASSERT(g_instance);
    return *g_instance;
}

CDriverDoc& AppBase::Doc() const
{
    Q_ASSERT(m_pDoc);
    return *m_pDoc;
}

QColor AppBase::StateColour(OrderState state) const
{
    const auto position = static_cast<size_t>(state);
    const auto index = static_cast<size_t>(position < m_arrStateColour.size() ? m_arrStateColour[position] : 0);
    return m_arrPalette[index < m_arrPalette.size() ? index : 0];
}

bool AppBase::LoadUserInfo(int userNo)
{
    std::optional<SignedInUser> user = ReadUserInfo(Query(kUserInfoCall, userNo));
    if (!user)
        return false;
    user->m_bSignedIn = true;
    user->m_nUserNo = userNo;
    user->m_strUserID = m_strUserID;
    // Someone who works for one call branch manages nothing of the company.
    if (user->CallBranchId() > 0)
        user->m_nRight2 = user->m_nRight3 = user->m_nRight5 = user->m_nRight6 = false;
    static_cast<SignedInUser&>(*this) = *user;
    return true;
}

bool AppBase::LoadEmployeePermissions(const QString& userId, const QString& password)
{
    const auto permissions = ReadPermissions(Query("{ call bp_GetEmployeePermition2(?,?) }", userId, password));
    m_Perm = permissions.value_or(m_Perm);
    return permissions.has_value();
}

void AppBase::LoadConfig()
{
    m_nUseSafeNumber = ExecProc("bp_GetConfig()").Value<int>().value_or(m_nUseSafeNumber);
}

void AppBase::LoadCompanyName()
{
    Query("SELECT CoName, CoArea FROM tbCompany WHERE CoID = ?", m_nCompanyID)
        .RowInto(*this, &AppBase::m_strCompanyName, &AppBase::m_nCompanyArea);
}

bool AppBase::InitCompanySettings()
{
    const auto settings = ReadCompanySettings(Query(kCompanySettingsCall, m_nCompanyID));
    if (settings)
        static_cast<CompanySettings&>(*this) = *settings;
    return settings.has_value();
}

void AppBase::InitCostTable()
{
    if (auto table = ReadCostTable(Query(kCostTableQuery, m_nCenterID)))
        m_arrCost = std::move(*table);
}

void AppBase::LoadCancelReasons()
{
    Query("SELECT Cancel1, Cancel2, Cancel3, Cancel4, Cancel5, Cancel6, Cancel7, Cancel8, Cancel9 "
          "FROM tbCompany WHERE CoID = ?",
          m_nCompanyID)
        .RowInto(*this, &AppBase::m_strCancelReason);
}

bool AppBase::SaveRiderMoney(DepositKind kind, int amount, int riderId, const QString& memo, const QString& code)
{
    const odbc::Result result = BookRiderMoney(kind, amount, riderId, memo, code);
    if (!result) {
        ShowErrorDiagnostics(result);
        return false;
    }
    if (const QString refusal = RiderMoneyRefusal(result.ReturnValue()); !refusal.isEmpty()) {
        Say(refusal);
        return false;
    }
    return true;
}

odbc::Result AppBase::BookRiderMoney(DepositKind kind, int amount, int riderId, const QString& memo,
                                     const QString& code)
{
    // The operator's deposit is one action: a retry after a lost link books it once.
    return RunSave("{? = call bp_RSaveMoney(?,?,?,?,?,?,?,?,?)}", riderId, kind, amount, m_nCompanyID, m_nInGroupID,
                   m_strUserID, memo, code, NewRequestId());
}

QString AppBase::RiderMoneyRefusal(int answer)
{
    constexpr int kForeignRider = -1;
    constexpr int kCallMoneyShort = -2;
    if (answer == kForeignRider)
        return "타기사의 콜비는 차감할 수 없습니다.";
    if (answer == kCallMoneyShort)
        return "콜비가 부족하여 타기사 충전을 할 수 없습니다.";
    return {};
}

void AppBase::SaveExcelLog(int rowCount, const QString& title, int extra)
{
    ExecReturn("{? = call bp_SaveExcellLog(?,?,?,?,?,?,?)}", m_nCompanyID, rowCount, m_strUserID, m_strPcName,
               m_strHddSerial, title, extra);
}

void AppBase::SaveSearchLog(const QString& description)
{
    ExecReturn("{? = call br_SetSearchLog(?,?,?)}", m_nCompanyID, m_strCompanyName, description);
}

void AppBase::LogRiderWork(int riderId, int companyId, int workType, const QString& memo)
{
    ExecReturn("{? = call bp_LogRiderWork(?,?,?,?,?,?)}", companyId, riderId, workType, m_strPcName, m_strHddSerial,
               memo);
}

void AppBase::LogRiderInsurance(int riderId, const QString& memo)
{
    constexpr int kInsuranceWork = 11;
    ExecReturn("{? = call bp_LogRiderInsurance(?,?,?,?,?)}", riderId, kInsuranceWork, m_strPcName, m_strHddSerial,
               memo);
}

qint64 AppBase::GetSmsMoney(int companyId)
{
    return Lookup("{ call dbo.bp_SmsMoney(?,?) }", companyId, 0).Value<qint64>().value_or(0);
}

qint64 AppBase::GetSmsBalance(int companyId, int messageCount)
{
    return Query("{ call dbo.bp_SmsMoney(?,?) }", companyId, messageCount).Value<qint64>().value_or(0);
}

qint64 AppBase::GetCallMoney(int companyId)
{
    return ExecProc("bp_GetCallMoney(?)", companyId).Value<qint64>().value_or(0);
}

QString AppBase::GetCompanyTel(int companyId)
{
    return Lookup("SELECT CoTel FROM tbCompany WHERE CoID = ?", companyId).Value<QString>().value_or("");
}

QString AppBase::GetInGroupMasterPhone()
{
    odbc::Result result = Lookup("{ call bp_GetMasterHp(?) }", m_nInGroupID);
    const auto phone = result.Value<QString>();
    if (result && !phone)
        ExecReturn("{? = call bp_AddInGroup(?,?,?)}", m_nInGroupID, m_strCompanyName, m_nGroupID);
    return phone.value_or("");
}

int AppBase::GetRiderId(int riderNumber, int companyId)
{
    return ExecReturn("{? = call dbo.bp_GetRiderID(?,?)}", companyId, riderNumber).value_or(0);
}

QString AppBase::GetRiderPhone(int riderId)
{
    return Query("{ call dbo.bp_GetRiderHp(?) }", riderId).Value<QString>().value_or("").trimmed();
}

QString AppBase::GetBankName(int bankCode) const
{
    const auto& banks = Doc().BankCodes();
    const auto bank = std::ranges::find(banks, bankCode, &BANK_CODE::code);
    return bank == banks.end() ? QString() : bank->name;
}

void AppBase::ShowNoPermission()
{
    Inform("사용할 권한이 없습니다. 관리자에게 문의하십시오.", "알림");
}

QString CompanyName(int companyId)
{
    const CDriverDoc& doc = theApp.Doc();
    const auto company = doc.FindCompany(companyId);
    return company ? company->m_strName : doc.AllCompanyNames().value(companyId);
}

QString FormatCompanyCode(int companyId)
{
    const auto company = theApp.Doc().FindCompany(companyId);
    if (!company)
        return {};
    if (company->m_nOrgKind < OrgLevel::CallCentre)
        return QString::number(companyId);
    const QString centre = Format("%d-%d", company->SituationRoomId(), company->CentreId());
    return company->m_nOrgKind == OrgLevel::CallCentre ? centre : Format("%s-%d", centre, company->InGroupId());
}

QDateTime BusinessDayStart(QDate day)
{
    return day.startOfDay().addDuration(AppBase::m_tsBusinessDayStart);
}

QDate BusinessDayOf(const QDateTime& moment)
{
    return moment.addDuration(-AppBase::m_tsBusinessDayStart).date();
}

bool IsIntervalElapsed(const Interval& interval)
{
    return !interval.stamp.isValid() ||
           Clock::Now().toSecsSinceEpoch() - interval.stamp.toSecsSinceEpoch() > interval.seconds;
}
