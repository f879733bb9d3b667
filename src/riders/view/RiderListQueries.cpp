/*
 * Wraps the rider procedures of the database as typed calls, with an empty optional standing for a
 * failed call. Riders are listed in two ways: `SearchRiderList` brings whole rows at once, while
 * `SearchRiderIds` brings ids alone, whose rows `LoadRiderListRows` then fetches by the batch. The
 * whole-row search, the batch and the reload of one rider all go through `ReadRiderRows`, so their
 * procedures must give the same columns in the same order. Registration, the black list and the
 * deposit accounts are single calls that share no state with the listing.
 */
#include "riders/view/RiderListQueries.h"

#include "core/App.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

namespace {

/// The one reader of the list's 67 columns, for both searches and the reload of one row.
std::optional<std::vector<RiderListRow>> ReadRiderRows(odbc::Result& result)
{
    using odbc::Skip;
    using R = RiderListRow;
    // Columns are bound by position, not by name, so a member added or moved here shifts every one
    // after it. `Skip` keeps the count where a column is not wanted: `gender` is column 36, 37 is
    // passed over and `programFee` is 38; `Skip{4}` passes over 53 to 56, which puts `approval` at
    // 57.
    auto rows = result.Rows(
        &R::riderId, &R::name, &R::number, &R::terminal, &R::mobile, &R::telephone, &R::serverOpen, &R::dailyFeePaid,
        &R::restricted, &R::dong, &R::licenceKind, &R::address, &R::location, &R::birthDate, &R::joinedAt, &R::leftAt,
        &R::licenceNumber, &R::policyNumber, &R::memo, &R::resigned, &R::cashScheme, &R::smsDispatch,
        &R::virtualAccount, &R::insured, &R::insuranceKind, &R::insuranceMemo, &R::insuranceStart, &R::insuranceEnd,
        &R::companyId, &R::balance, &R::premium, &R::cover, &R::attackLevel, &R::defenceLevel, &R::payScheme,
        &R::gender, Skip{}, &R::programFee, &R::callRider, &R::managementFee, &R::car, &R::safetyInsurance, &R::other1,
        &R::other2, &R::other3, &R::ownCallsOnly, &R::insurerRegistered, &R::dataConsent, &R::insuranceInquiry,
        &R::coin, &R::donations, &R::recommenderCode, Skip{4}, &R::approval, &R::dailyPolicy, &R::dailyStart,
        &R::dailyMemo, Skip{}, &R::recommender, &R::bankCode, &R::account, &R::accountHolder, &R::drivingCover,
        &R::consignCover);
    // Asked after the reading, not before it, so that a failure recorded while the rows are read
    // discards them as well.
    return result ? std::optional(std::move(rows)) : std::nullopt;
}

} // namespace

std::optional<std::vector<RiderListRow>> SearchRiderList(const RiderSearch& search)
{
    // The enumerators' own numbers go to the server, `Resigned` as 2 for instance, so renumbering
    // the enums would change what is searched.
    const int state = static_cast<int>(search.state);
    const int field = static_cast<int>(search.field);
    // Company 0 takes the group procedure, which is told the signed-in user's group, centre, scope
    // and company; any other id needs only itself.
    odbc::Result result =
        search.companyId == 0
            ? theApp.Query("{ call dbo.bp_RiderSearchTypeGroup2(?,?,?,?,?,?,?,?)}", theApp.m_nGroupID,
                           theApp.m_nInGroupID, theApp.m_nCenterID, state, theApp.RiderScope(), theApp.m_nCompanyID,
                           field, search.text)
            : theApp.Query("{ call dbo.bp_RiderSearchType2(?,?,?,?)}", search.companyId, state, field, search.text);
    return ReadRiderRows(result);
}

std::optional<std::vector<int>> SearchRiderIds(const RiderSearch& search)
{
    // Unlike `SearchRiderList`, one procedure serves both cases and gets company 0 as it is. The
    // last argument is 1 for descending and 0 for ascending.
    odbc::Result result = theApp.Query("{ call bp_RiderSearchIds(?,?,?,?,?,?)}", search.companyId,
                                       static_cast<int>(search.state), static_cast<int>(search.field), search.text,
                                       search.sortColumn, int(search.sortOrder == Qt::DescendingOrder));
    struct Listing
    {
        QString riders;
    };
    // The whole listing comes as one text in one column, the ids parted by commas.
    const auto listing = result.Row(&Listing::riders);
    if (!result)
        return std::nullopt;
    std::vector<int> ids;
    // No row and an empty text both mean that nobody was found. Without this test the push after
    // the loop would add a rider 0.
    if (!listing || listing->riders.isEmpty())
        return ids;
    // Read in place: a centre's listing is ten thousand ids, and a list of its parts would copy them all.
    const QString& text = listing->riders;
    // One id more than there are commas: "12,7,305" has two commas and reserves three places.
    ids.reserve(text.count(u',') + 1);
    int id = 0;
    for (const QChar c : text) {
        if (c == u',') {
            ids.push_back(id);
            id = 0;
        } else {
            // Builds the number digit by digit: "305" goes 3, 30, 305. The text must hold digits
            // and commas alone, as `digitValue()` gives -1 for other characters.
            id = id * 10 + c.digitValue();
        }
    }
    // The last id has no comma behind it, so the loop has not stored it yet.
    ids.push_back(id);
    return ids;
}

std::optional<std::vector<RiderListRow>> LoadRiderListRows(const std::vector<int>& riderIds)
{
    QStringList ids;
    for (const int riderId : riderIds)
        ids << QString::number(riderId);
    // All ids travel as one text parameter, such as "{12,7,305}", so the statement stays the same
    // for any number of riders.
    odbc::Result result = theApp.Connection().Run("{ call bp_RiderListRows(?)}", "{" + ids.join(',') + "}");
    auto rows = ReadRiderRows(result);
    if (!rows) {
        // The timer fires after this function has returned, so the result moves into a shared
        // pointer that the lambda keeps alive until its diagnostics are shown.
        auto failed = std::make_shared<odbc::Result>(std::move(result));
        QTimer::singleShot(0, QCoreApplication::instance(), [failed] { ShowDiagnostics(*failed); });
    }
    return rows;
}

std::optional<RiderListRow> LoadRiderListRow(int riderId)
{
    odbc::Result result = theApp.Lookup("{ call bp_RiderListRow(?)}", riderId);
    auto rows = ReadRiderRows(result);
    if (!rows || rows->empty())
        return std::nullopt;
    return std::move(rows->front());
}

std::optional<int> RegisterRider(const RiderRegistration& r)
{
    // An invalid date would become an empty text; `ReadRiderForm` puts today in place of one
    // before it gets here.
    const auto day = [](QDate date) { return date.toString("yyyy-MM-dd"); };
    // Bound by position: the order must stay that of the procedure's parameters, not that of the
    // struct. The answer is passed on as a plain number, since an amount owed has no enumerator in
    // `RegistrationAnswer`.
    return theApp.ExecReturn(
        "{? = call bp_Rider (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}", r.companyId, 0,
        r.name, r.number, r.terminal, r.mobile, r.telephone, r.dong, r.licenceKind, r.address, r.location,
        r.identityNumber, day(r.joinedOn), day(r.leftOn), r.licenceNumber, r.insuranceNumber, r.memo, int(r.resigned),
        int(r.cashScheme), int(r.restricted), int(r.callDelay), r.premium, int(r.cover), theApp.m_strUserID, r.grade,
        r.payScheme, r.gender, r.insuranceKind, r.companyText, r.score, int(r.programFee), int(r.callRider),
        int(r.managementFee), r.car);
}

std::optional<bool> IsBlackRider(const QString& identityNumber, const QString& terminal)
{
    const auto answer = theApp.ExecReturn("{ ? = call bp_IsBlackRider(?,?) }", identityNumber, terminal);
    // A failed call stays apart from "not listed", so the caller can't take one for the other.
    return answer ? std::optional(*answer != 0) : std::nullopt;
}

std::optional<QString> IssueRiderAccount(int companyId, int riderId)
{
    odbc::Result result = theApp.Query("{call bp_AccountSet (?,?,2)}", companyId, riderId);
    struct Issued
    {
        int result = 0;
        QString account;
    };
    const auto issued = result.Row(&Issued::result, &Issued::account);
    if (!result)
        return std::nullopt;
    // A call that worked but gave no row answers with an empty text, not with nothing.
    return issued ? issued->account : QString();
}

bool WithdrawRiderAccount(int companyId, int riderId)
{
    // True says that the call went through; the number it returned is not looked at.
    return theApp.ExecReturn("{? = call bp_AccountDel (?,?,2)}", companyId, riderId).has_value();
}
