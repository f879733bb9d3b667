/*
 * Wraps the rider editor's stored procedures: loading a profile and an inventory, saving a
 * profile, and searching for recommenders. Values are matched by position in both directions, so
 * the order of members and arguments must follow the procedures. The functions keep a failed call
 * apart from an empty result, which lets the callers treat the two differently.
 */
#include "riders/editor/RiderEditorQueries.h"

#include "core/App.h"

namespace {

// An invalid time gives an empty text.
QString DateText(const QDateTime& time)
{
    return time.toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

ProfileLoad LoadRiderProfile(int riderId)
{
    using P = RiderProfile;
    odbc::Result result = theApp.Query("{ call bp_GetRiderProfile(?)}", riderId);
    // Each member takes the column at its own position, so two swapped members of the same type
    // would trade values without any error.
    std::optional<RiderProfile> profile = result.Row(
        &P::riderId, &P::companyId, &P::name, &P::number, &P::terminal, &P::mobile, &P::homePhone, &P::licenceKind,
        &P::address, &P::dong, &P::identityShown, &P::hasIdentity, &P::joinedAt, &P::leftAt, &P::licenceNumber,
        &P::insuranceNumber, &P::memo, &P::resigned, &P::cashScheme, &P::restricted, &P::callDelay, &P::premium,
        &P::pickupRider, &P::paymentScheme, &P::gender, &P::insuranceKind, &P::companyText, &P::programmeFee,
        &P::callRider, &P::managementFee, &P::car, &P::others, &P::ownCompanyCalls, &P::attackLevel,
        &P::attackExperience, &P::defenceLevel, &P::defenceExperience, &P::licencePhoto, &P::insurancePhoto,
        &P::carPhoto, &P::registrationPhoto, &P::ownPhoto, &P::recommenderId, &P::recommenderKind, &P::recommenderCode,
        &P::recommenderName, &P::approval, &P::rejectedDocuments, &P::insuranceType, &P::insuranceStart,
        &P::insuranceExpiry, &P::dailyInsurance, &P::dailyInsuranceMemo, &P::dailyInsuranceStart, &P::bankCode,
        &P::account, &P::accountHolder, &P::consignmentRider, &P::noStickShift, &P::consignmentType,
        &P::consignmentInsurance, &P::consignmentStart, &P::consignmentExpiry);
    // A missing row is not a failure: the profile then goes back empty with failed unset.
    if (!result)
        return {.failed = true};
    return {.profile = std::move(profile)};
}

// An empty vector means a rider without items, and no value means that the query failed.
std::optional<std::vector<InventoryItem>> LoadRiderInventory(int riderId)
{
    odbc::Result result = theApp.ExecProc("bp_GetRiderInventory(?)", riderId);
    auto items = result.Rows(&InventoryItem::name, &InventoryItem::purpose, &InventoryItem::level,
                             &InventoryItem::expiresOn, &InventoryItem::worn);
    return result ? std::optional(std::move(items)) : std::nullopt;
}

// Sends the whole profile, so a member left at a default overwrites the stored value. The id 0
// registers a new rider. The result is the procedure's return value, which the dialog reads as the
// rider's id when it is positive. The start of the daily insurance, both consignment dates and the
// game levels are loaded but not sent.
std::optional<int> SaveRiderProfile(const RiderProfile& p, const QString& identityNumber)
{
    // Argument 7 has never carried anything; 24 names the user, whom the server takes from the session.
    return theApp.ExecReturn(
        "{? = call bp_Rider "
        "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
        "?,?,?,?,?,?,?,?,?,?,?,?,?)}",
        p.companyId, p.riderId, p.name, p.number, p.terminal, p.mobile, QString(), p.homePhone, p.licenceKind,
        p.address, p.dong, identityNumber, DateText(p.joinedAt), DateText(p.leftAt), p.licenceNumber, p.insuranceNumber,
        p.memo, p.resigned, p.cashScheme, p.restricted, p.callDelay, p.premium, p.pickupRider, theApp.m_strUserID,
        p.paymentScheme, p.gender, p.insuranceKind, p.companyText, p.programmeFee, p.callRider, p.managementFee, p.car,
        p.others[0], p.others[1], p.others[2], p.ownCompanyCalls, p.approval, p.rejectedDocuments,
        DateText(p.insuranceStart), p.insuranceType, p.licencePhoto, p.insurancePhoto, p.carPhoto, p.registrationPhoto,
        p.recommenderId, p.recommenderCode, p.dailyInsuranceMemo, p.bankCode, p.account, p.accountHolder,
        p.consignmentRider, p.noStickShift, p.consignmentType, DateText(p.insuranceExpiry), p.dailyInsurance,
        p.consignmentInsurance, p.ownPhoto, static_cast<int>(p.recommenderKind), p.recommenderName);
}

// The search runs for the user's own company. Both enums go as plain numbers, so their values are
// part of the agreement with the procedure and must not be renumbered.
std::optional<std::vector<Recommender>> FindRecommenders(RecommenderTarget target, RecommenderSearch by,
                                                         const QString& text)
{
    odbc::Result result = theApp.ExecProc("bp_FindRRecommender(?,?,?,?)", theApp.m_nCompanyID, static_cast<int>(target),
                                          static_cast<int>(by), text);
    auto found = result.Rows(&Recommender::id, &Recommender::companyId, &Recommender::name, &Recommender::phone,
                             &Recommender::kind);
    return result ? std::optional(std::move(found)) : std::nullopt;
}
