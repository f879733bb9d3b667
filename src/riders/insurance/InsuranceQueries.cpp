/*
 * Runs the stored procedures behind the rider insurance screens and turns their answers into the
 * header's structs and enums. List loads bind result columns to struct members by position and
 * test the result afterwards; most of the other calls read one number, the procedure's return
 * value. A failed call gives an empty optional, which keeps it apart from an empty list and from a
 * refusal. Some procedures get the signed-in call group, the others work from a rider id or a
 * cover.
 */
#include "riders/insurance/InsuranceQueries.h"

#include "core/App.h"

namespace {

// Keeps a failed query apart from one without rows: failure gives nothing, no rows gives an empty
// vector. Callers fetch the rows first and pass the result along, so a result that is bad by then
// drops whatever was read.
template <class T>
std::optional<std::vector<T>> Kept(odbc::Result& result, std::vector<T> rows)
{
    return result ? std::optional(std::move(rows)) : std::nullopt;
}

// The number is cast as it comes, so the procedures' return codes have to equal the enumerators:
// -2 becomes LockedOut. A new code on the server needs its enumerator in PasswordCheck.
std::optional<PasswordCheck> AsCheck(std::optional<int> answer)
{
    return answer ? std::optional(PasswordCheck(*answer)) : std::nullopt;
}

} // namespace

std::optional<bool> HasInsurancePassword()
{
    // Only a return value of 1 counts as having a password. A failed call stays empty instead of
    // turning into false, so a caller must test for a value before reading the answer.
    const std::optional<int> stored = theApp.ExecReturn("{? = call bp_BohumPass(?)}", theApp.m_CallGroup);
    return stored ? std::optional(*stored == 1) : std::nullopt;
}

std::optional<PasswordCheck> CheckInsurancePassword(const QString& password)
{
    return AsCheck(theApp.ExecReturn("{? = call bp_BohumPassCheck(?,?)}", theApp.m_CallGroup, password));
}

std::optional<PasswordCheck> ChangeInsurancePassword(const QString& old, const QString& password,
                                                     const QString& confirmation)
{
    return AsCheck(
        theApp.ExecReturn("{? = call bp_BohumPassChange(?,?,?,?)}", theApp.m_CallGroup, old, password, confirmation));
}

std::optional<std::vector<InsuredRider>> LoadInsuredRiders(const InsuranceFilter& filter)
{
    using R = InsuredRider;
    // Arguments fill the placeholders by position, the enums as their numbers. All is 3 for the
    // state but 0 for the insured filter, so the two must not be swapped.
    odbc::Result result =
        theApp.Query("{ call dbo.bp_RiderSelectBohumGroupKind (?,?,?,?,?,?)}", theApp.m_CallGroup, filter.inGroupId,
                     int(filter.state), filter.kind, int(filter.insured), filter.riderNumber);
    // The members follow the procedure's column order; a column added or moved there must be added
    // or moved here too.
    auto rows = result.Rows(&R::riderId, &R::inGroupName, &R::companyName, &R::name, &R::number, &R::restricted,
                            &R::joinedAt, &R::residentNumber, &R::licence, &R::balance, &R::insured, &R::kind,
                            &R::policy, &R::memo, &R::companyMemo, &R::start, &R::end, &R::side, &R::premium,
                            &R::registered, &R::consent, &R::inquiredAt);
    return Kept(result, std::move(rows));
}

std::optional<std::vector<InsuranceRecord>> LoadInsuranceRecord(int riderId)
{
    using R = InsuranceRecord;
    odbc::Result result = theApp.Query("{call bp_BohumRider (?)}", riderId);
    // This order differs from the list's: side stands before kind, and policy and memo come after
    // the dates.
    auto rows =
        result.Rows(&R::companyName, &R::name, &R::number, &R::terminal, &R::mobile, &R::residentNumber, &R::licence,
                    &R::balance, &R::insured, &R::side, &R::kind, &R::start, &R::end, &R::policy, &R::memo);
    return Kept(result, std::move(rows));
}

std::optional<bool> SaveInsuranceRecord(int riderId, const InsuranceChange& change)
{
    // The side goes out as its number, 0 for Own and 1 for Other. The order of the last seven
    // arguments is that of the members of InsuranceChange.
    const std::optional<int> saved =
        theApp.ExecReturn("{? = call bp_BohumRiderSave(?,?,?,?,?,?,?,?)}", riderId, change.insured, int(change.side),
                          change.kind, change.start, change.end, change.policy, change.memo);
    return saved ? std::optional(*saved == 1) : std::nullopt;
}

std::optional<bool> CorrectRider(int riderId, RiderCorrection field, const QString& value)
{
    // One procedure serves all three corrections: the field goes as its number, 3 for Licence, and
    // the value as text whichever field it is.
    const std::optional<int> done =
        theApp.ExecReturn("{? = call bp_BohumRiderCorrect(?,?,?)}", riderId, int(field), value);
    return done ? std::optional(*done == 1) : std::nullopt;
}

std::optional<PremiumPayment> PayPremium(int riderId, int amount, const QString& memo)
{
    // A refused payment can still come back as a value, for example with CreditShort (-2) as its
    // result, so callers have to look at the result and not just at whether there is one.
    return theApp.Query("{ call bp_BohumMoneyIn(?,?,?) }", riderId, amount, memo)
        .Row(&PremiumPayment::result, &PremiumPayment::balance);
}

std::optional<std::vector<PremiumDeposit>> LoadPremiumDeposits(QDate from, QDate to)
{
    using D = PremiumDeposit;
    // Both dates are passed on unchanged and no day is added here: for the whole of March the
    // caller gives 1 March and 1 April.
    odbc::Result result = theApp.Query("{ call bp_BohumMoney (?,?,?) }", theApp.m_CallGroup, from, to);
    auto rows = result.Rows(&D::ledgerId, &D::paidAt, &D::inGroupName, &D::companyName, &D::riderName, &D::riderNumber,
                            &D::amount, &D::memo);
    return Kept(result, std::move(rows));
}

std::optional<std::vector<InsurerState>> LoadInsurerState(int riderId)
{
    odbc::Result result = theApp.Query("{call bp_BohumSearchRider (?)}", riderId);
    auto rows =
        result.Rows(&InsurerState::registered, &InsurerState::consent, &InsurerState::inquiredAt, &InsurerState::text);
    return Kept(result, std::move(rows));
}

std::optional<std::vector<InsurerAnswer>> LoadUnderwriting(InsuranceCover cover)
{
    using A = InsurerAnswer;
    odbc::Result result = theApp.Query("{call bp_SelectUnderwriting (?)}", int(cover));
    // The seventh column is skipped, so the result is read from the eighth, and startsOn and
    // endsOn keep their empty defaults.
    auto rows = result.Rows(&A::riderId, &A::riderNumber, &A::riderName, &A::terminal, &A::requestedOn, &A::reviewedOn,
                            odbc::Skip{}, &A::result);
    return Kept(result, std::move(rows));
}

std::optional<std::vector<InsurerAnswer>> LoadRegistrations(InsuranceCover cover)
{
    using A = InsurerAnswer;
    odbc::Result result = theApp.Query("{call bp_SelectRegister (?)}", int(cover));
    // Here columns seven and eight are the period and the result is the ninth, which is why the
    // two loads cannot share one member list.
    auto rows = result.Rows(&A::riderId, &A::riderNumber, &A::riderName, &A::terminal, &A::requestedOn, &A::reviewedOn,
                            &A::startsOn, &A::endsOn, &A::result);
    return Kept(result, std::move(rows));
}

std::optional<bool> RequestInsurance(int riderId)
{
    // The signed-in user's id goes along with the rider, so the procedure learns who made the
    // request.
    const std::optional<int> requested =
        theApp.ExecReturn("{? = call bp_RequestBohum(?,?)}", riderId, theApp.m_strUserID);
    return requested ? std::optional(*requested == 1) : std::nullopt;
}
