/*
 * Fills the lookup tables from database calls on the application's connection and answers searches
 * in them from memory. Most loaders hand a call and a reader to `Replace`, which builds the new
 * table aside and swaps it in once the call has proved good. `LoadGroupCompanyNames` and
 * `LoadRiderPhones` write their tables themselves, as each fills two from one result. Many calls
 * take their ids from `theApp`, so these must be set before the loaders run.
 */
#include "core/document/ReferenceData.h"

#include "core/App.h"
#include "core/database/SmartSQL.h"
#include "core/document/DocumentQueries.h"
#include "kit/Boxes.h"

namespace {

/// A call whose failure is told in one plain box.
template <class... Args>
odbc::Result Load(const char* failureText, const QString& sql, const Args&... args)
{
    odbc::Result result = theApp.Connection().Run(sql, args...);
    result.OnFailure([failureText](const odbc::Result&) { Say(failureText); });
    return result;
}

// `result` is taken by value, so what `Load` returns can be passed straight in and lives until the
// reader is done. The reader gets it by reference and the test comes after the read, so an error
// that reading leaves in it also keeps the old table.
template <class Table, class Reader>
bool Replace(Table& table, odbc::Result result, Reader read)
{
    Table rows = read(result);
    if (result)
        table = std::move(rows);
    return static_cast<bool>(result);
}

std::vector<NamedCode> ReadCodes(odbc::Result& result)
{
    return result.Rows(&NamedCode::code, &NamedCode::name);
}

// When an id comes twice, the name in the later row stays.
NameMap ReadNames(odbc::Result& result)
{
    NameMap names;
    for (const auto& [id, name] : ReadCodes(result))
        names[id] = name;
    return names;
}

// `found` is appended to, not cleared, and what it held before counts towards the limit: with 40
// entries in it, a search without `takeAll` adds at most 61 and stops at 101.
int Search(const std::vector<CPointItem>& points, std::vector<CPointItem>& found, const QString& text, bool takeAll)
{
    constexpr size_t kEnoughForTyping = 100;
    for (const CPointItem& point : points) {
        if (!point.name.contains(text, Qt::CaseInsensitive))
            continue;
        found.push_back(point);
        if (!takeAll && found.size() > kEnoughForTyping)
            break;
    }
    return static_cast<int>(found.size());
}

} // namespace

bool ReferenceData::LoadInGroupNames()
{
    return Replace(m_inGroupNames,
                   Load("bp_InitInGrName", "{ call bp_InitInGrName(?,?) }", theApp.m_nGroupID, theApp.m_nInGroupID),
                   ReadNames);
}

bool ReferenceData::LoadGroupCompanyNames()
{
    struct Entry
    {
        int id;
        QString name;
        QString text;
    };
    odbc::Result result = Load("bp_InitGrCoName", "{ call bp_InitGrCoName(?) }", theApp.m_nGroupID);
    const auto entries = result.Rows(&Entry::id, &Entry::name, &Entry::text);
    if (!result)
        return false;
    // Emptied after the check, so a failure keeps the old pair, and a good load leaves no ids
    // behind from an earlier one.
    m_groupCompanyNames = m_groupCompanyTexts = {};
    for (const auto& [id, name, text] : entries) {
        m_groupCompanyNames[id] = name;
        m_groupCompanyTexts[id] = text;
    }
    return true;
}

bool ReferenceData::LoadInCompanyNames()
{
    return Replace(m_inCompanyNames, Load("에러- bp_InitInCoName", "{ call bp_InitInCoName(?) }", theApp.m_nInGroupID),
                   ReadNames);
}

bool ReferenceData::LoadCenterNames()
{
    return Replace(m_centreNames,
                   Load("에러- bp_InitCenterCoName", "{ call bp_InitCenterCoName(?) }", theApp.m_nCenterID), ReadNames);
}

bool ReferenceData::LoadAllCompanyNames()
{
    return Replace(m_allCompanyNames, theApp.Query("SELECT CoID, CoName FROM tbCompany"), ReadNames);
}

bool ReferenceData::LoadTelGroups()
{
    return Replace(m_telGroups, Load("에러- bp_InitTelGroupN", "{ call bp_InitTelGroup(?) }", theApp.m_nCompanyID),
                   ReadNames);
}

bool ReferenceData::LoadInsuranceKinds()
{
    return Replace(m_insuranceKinds, Load("에러- InitBohumKind", "{ call bp_InitBohumKind() }"),
                   [](odbc::Result& result) {
                       const auto names = result.Values<QString>();
                       // `미정` takes index 0, so the first row of the database becomes entry 1.
                       return QStringList{"미정"} + QStringList(names.begin(), names.end());
                   });
}

bool ReferenceData::LoadRiderPhones()
{
    constexpr int kShortestNumber = 10;
    odbc::Result result = Load("에러- bp_TelRider1", "{ call bp_TelRider2(?) }", theApp.m_nCompanyID);
    for (const RiderPhones& rider : ReadRiderPhones(result)) {
        // The rider's call group picks the table, and each of his numbers becomes a key of its
        // own. A text of 9 characters or fewer is left out; a number that two riders of one table
        // share goes to the later one.
        auto& riders = rider.callGroup == theApp.m_CallGroup ? m_ownRiderPhones : m_otherRiderPhones;
        for (const QString& phone : rider.phones)
            if (phone.size() >= kShortestNumber)
                riders[phone] = rider;
    }
    return static_cast<bool>(result);
}

bool ReferenceData::LoadLocates()
{
    // The columns are read name first, then code, so the members are given in that order; the
    // binding in the loop below follows the declaration order of `NamedCode` instead.
    if (!Replace(m_locates, theApp.ExecProc("bp_GetLocate()"),
                 [](odbc::Result& result) { return result.Rows(&Locate::name, &Locate::code); }))
        return false;
    m_locateNames.clear();
    for (const auto& [code, name] : m_locates) {
        m_locateNames[code] = name;
        m_locateCodes[name] = code;
    }
    return true;
}

bool ReferenceData::LoadAccount()
{
    // An answer without a value becomes an empty account and not a failure.
    return Replace(m_account, theApp.ExecProc("bp_GetAccount(?)", theApp.m_nCompanyID),
                   [](odbc::Result& result) { return result.Value<QString>().value_or(""); });
}

bool ReferenceData::LoadPoints()
{
    return Replace(m_points, CSmartSQL(theApp).Execute("{ call bp_GetLoadPointData() }"), ReadBasePoints);
}

bool ReferenceData::LoadUserPoints()
{
    return Replace(m_userPoints, CSmartSQL(theApp).Execute("{ call bp_GetLoadPointUserData() }"), ReadUserPoints);
}

bool ReferenceData::LoadBankCodes()
{
    return Replace(m_bankCodes, Load("에러- bp_InitBankCode", "{ call bp_InitBankCode() }"), ReadCodes);
}

bool ReferenceData::LoadPeriodCodes()
{
    return Replace(m_periodCodes, Load("에러- bp_InitPeriodCode", "{ call bp_InitPeriodCode() }"), ReadCodes);
}

int ReferenceData::GetRiderByPhone(const QString& phone, bool otherCompanies) const
{
    // A number that is not in the table yields a default `RIDER`, whose id is 0.
    return (otherCompanies ? m_otherRiderPhones : m_ownRiderPhones).value(phone).riderId;
}

std::optional<int> ReferenceData::GetLocateCode(const QString& name) const
{
    // Asking `contains` first keeps a region whose code is 0 apart from a name that is not there.
    return m_locateCodes.contains(name) ? std::optional(m_locateCodes[name]) : std::nullopt;
}

int ReferenceData::SearchPoints(std::vector<CPointItem>& found, const QString& text, bool takeAll) const
{
    return Search(m_points, found, text, takeAll);
}

int ReferenceData::SearchUserPoints(std::vector<CPointItem>& found, const QString& text) const
{
    return Search(m_userPoints, found, text, true);
}

void ReferenceData::RemoveUserPoint(int id)
{
    std::erase_if(m_userPoints, [id](const CPointItem& point) { return point.id == id; });
}
