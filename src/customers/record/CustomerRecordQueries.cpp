/*
 * Reads and stores a single customer's record, with his extra phones, the customers he recommended
 * and his own recommender. Each function makes one procedure call. Those that read rows return
 * nothing on failure, and the phone changes hand back the procedure's own number for the caller to
 * judge. Columns and arguments are matched by position throughout, so their order is part of the
 * agreement with the database.
 */
#include "customers/record/CustomerRecordQueries.h"

#include "core/App.h"
#include "core/Formatters.h"

namespace {

// The text form in which the first and last use are sent; an invalid time becomes an empty text.
const QString kStoredTime = "yyyy-MM-dd HH:mm:ss";

} // namespace

// Nothing is returned both when the call fails and when no such customer exists; `failed` tells
// the two apart and is set on every path.
std::optional<CustomerRecord> ReadCustomerRecord(int customerId, bool& failed)
{
    using R = CustomerRecord;
    odbc::Result result = theApp.ExecProc("bp_GetCustomerInfo(?)", customerId);
    auto rows = result.Rows(&R::name, &R::phone, &R::dong, &R::address, &R::kind, &R::useCount, &R::cancelCount,
                            &R::pointsPerUse, &R::points, &R::smsRefused, &R::companyId, &R::firstUse, &R::lastUse,
                            &R::memo, &R::carName, &R::account, &R::unused17, &R::recommenderId, &R::recommenderCode,
                            &R::recommender, &R::volumeA, &R::volumeB, &R::volumeC, &R::uniqueNumber, &R::grade);
    failed = !result;
    if (failed || rows.empty())
        return std::nullopt;
    return rows.front();
}

// Saves the whole record in one call and sorts the procedure's number into three outcomes: no
// number is a failure, 0 or less a unique number already taken, and anything above 0 a success,
// with that number passed on in the answer.
CustomerSaveAnswer StoreCustomerRecord(int customerId, const CustomerRecord& r)
{
    // 우수 is kept as 2 and VIP as 1 beside the grade itself; the other grades carry no such mark.
    const int vip = r.grade == 0 ? 2 : r.grade == 1 ? 1 : 0;
    // Filled up with zeros on the left to nine places: "1234" is sent as "000001234". A longer one
    // is not cut.
    const QString unique = r.uniqueNumber.isEmpty() ? QString(9, '0') : r.uniqueNumber.rightJustified(9, '0');
    // The fixed 0 after `pointsPerUse` stands where the points would go: the record's own `points`
    // are not sent, so a change to them is not saved here.
    const std::optional<int> answer = theApp.ExecReturn(
        "{? = call bp_Customer_Reg(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}", r.companyId, customerId, r.name,
        r.phone, r.dong, r.address, r.kind, r.useCount, r.cancelCount, r.pointsPerUse, 0,
        r.firstUse.toString(kStoredTime), r.lastUse.toString(kStoredTime), r.smsRefused ? 1 : 0, r.memo, r.carName,
        r.account, vip, r.volumeA, r.volumeB, r.volumeC, unique, r.grade);
    // Must come before the number is looked at, as an empty optional has no value to compare.
    if (!answer)
        return {CustomerSaveAnswer::Outcome::Failed};
    if (*answer <= 0)
        return {CustomerSaveAnswer::Outcome::UniqueNumberTaken};
    return {CustomerSaveAnswer::Outcome::Saved, *answer};
}

std::optional<std::vector<RecordPhone>> LoadRecordPhones(int companyId, int customerId)
{
    odbc::Result result = theApp.ExecProc("bp_GetCuTel(?,?)", companyId, customerId);
    auto phones = result.Rows(&RecordPhone::id, &RecordPhone::number);
    return result ? std::optional(std::move(phones)) : std::nullopt;
}

std::optional<int> AddRecordPhone(int companyId, int customerId, const QString& number)
{
    // The number is stripped by `StripPhone` here and in `EditRecordPhone`, so callers may pass it
    // as it was typed.
    return theApp.ExecReturn("{? = call bp_CustomerAddCuTel(?,?,?)}", companyId, customerId, StripPhone(number));
}

std::optional<int> EditRecordPhone(int companyId, int customerId, int phoneId, const QString& number)
{
    // The procedure takes the number before the phone's id, the reverse of this function's own
    // parameters.
    return theApp.ExecReturn("{? = call bp_CustomerEditCuTel(?,?,?,?)}", companyId, customerId, StripPhone(number),
                             phoneId);
}

std::optional<int> DeleteRecordPhone(int companyId, int customerId, int phoneId)
{
    return theApp.ExecReturn("{? = call bp_CustomerDelCuTel(?,?,?)}", companyId, customerId, phoneId);
}

std::optional<std::vector<RecommendedCustomer>> LoadRecommendedCustomers(int customerId)
{
    using R = RecommendedCustomer;
    odbc::Result result = theApp.ExecProc("bp_GetCuRecomenderList(?)", customerId);
    // A customer who recommended nobody gives an empty vector.
    auto rows = result.Rows(&R::customerId, &R::companyId, &R::grade, &R::useCount, &R::name, &R::phone,
                            &R::recommender, &R::recommenderCode, &R::recommendedOn, &R::lastUse, &R::vip);
    return result ? std::optional(std::move(rows)) : std::nullopt;
}

std::optional<std::vector<RecommenderCandidate>> FindRecommenders(int customerId, const QString& customerPhone,
                                                                  RecommenderSearchKind kind, const QString& text)
{
    using R = RecommenderCandidate;
    odbc::Result result =
        theApp.ExecProc("bp_FindCRecommender(?,?,?,?)", customerPhone, static_cast<int>(kind), text, customerId);
    auto rows = result.Rows(&R::customerId, &R::name, &R::nickname, &R::phone);
    return result ? std::optional(std::move(rows)) : std::nullopt;
}

std::optional<RecommenderAnswer> SetRecommender(int customerId, int candidateId)
{
    // Serves only to receive the two columns of the answer.
    struct Row
    {
        int flag = 0;
        QString message;
    };
    odbc::Result result = theApp.ExecProc("wgm_cuSetRecommend(?,?)", customerId, candidateId);
    const auto rows = result.Rows(&Row::flag, &Row::message);
    // A call that succeeds but returns no row counts as failed too, since there is no answer to
    // pass on and `front` needs a row.
    if (!result || rows.empty())
        return std::nullopt;
    // Only a flag of 1 means accepted; the procedure's message is handed on either way, so the
    // caller can show the reason for a refusal.
    return RecommenderAnswer{rows.front().flag == 1, rows.front().message};
}
