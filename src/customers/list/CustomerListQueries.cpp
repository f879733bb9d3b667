/*
 * Runs the searches of the customer list and loads the groups for its chooser. Each search only
 * passes its conditions to its own stored procedure; one shared reader turns the result into rows,
 * so all of them must return the same columns in the same order. A failed call comes back as
 * nothing, which callers can tell from a search that found nobody.
 */
#include "customers/list/CustomerListQueries.h"

#include "core/App.h"

namespace {

/// What the search takes for every group.
const QString kEveryGroup = "전체 그룹";

/// The one reader of the customer list's rows, for every search that fills it.
std::optional<std::vector<CustomerListRow>> ReadCustomerRows(odbc::Result result)
{
    using R = CustomerListRow;
    // Bound by position: each member takes the next column, and `odbc::Skip` passes over the one
    // between the recommendation date and the recommender. Leaving it out would shift every member
    // after it by one column.
    auto rows = result.Rows(&R::customerId, &R::name, &R::phone, &R::businessPhone, &R::dong, &R::postCode, &R::address,
                            &R::kind, &R::finishedCount, &R::paidAmount, &R::payBalance, &R::coin, &R::donations,
                            &R::smsRefused, &R::firstUse, &R::lastUse, &R::usualPlace, &R::sketch, &R::memo,
                            &R::carName, &R::account, &R::cancelledCount, &R::groupName, &R::smsCount, &R::lastSms,
                            &R::appCustomer, &R::recommenderId, &R::recommendedOn, odbc::Skip{}, &R::recommender,
                            &R::recommenderCode, &R::companyId, &R::volumeA, &R::volumeB, &R::volumeC, &R::uniqueNumber,
                            &R::grade, &R::withdrawalLimit);
    // Asked only after the rows are read; no rows with a good result give an empty vector, not
    // nothing.
    return result ? std::optional(std::move(rows)) : std::nullopt;
}

} // namespace

std::optional<std::vector<CustomerListRow>> FindCustomers(const CustomerSearch& search)
{
    // The arguments fill the question marks from left to right. Only an absent group becomes "전체
    // 그룹"; a group name that is present goes through unchanged, even an empty one, which is how
    // the customers of no group are named.
    return ReadCustomerRows(theApp.ExecProc("bp_FindCustomer(?,?,?,?,?,?,?,?)", search.companyId,
                                            search.group.value_or(kEveryGroup), search.kind, search.text, search.low,
                                            search.high, search.smsChoice, search.customerChoice));
}

std::optional<std::vector<CustomerListRow>> FindCustomersByCondition(const CustomerConditions& c)
{
    // The kinds go as their plain numbers, so a condition left out reaches the procedure as -1,
    // with its dates, bounds or word still sent beside it. Renumbering those enums would change
    // what is asked for.
    return ReadCustomerRows(theApp.ExecProc("bp_FindCustomerByCondition(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", c.companyId,
                                            c.group.value_or(kEveryGroup), static_cast<int>(c.dateKind), c.from, c.to,
                                            static_cast<int>(c.countKind), c.low, c.high,
                                            static_cast<int>(c.addressMatch), c.address, static_cast<int>(c.memoMatch),
                                            c.memo, c.withPay ? 1 : 0, c.smsChoice, c.phoneKind, c.customerChoice));
}

std::optional<std::vector<CustomerListRow>> FindDuplicateCustomers(int companyId)
{
    return ReadCustomerRows(theApp.ExecProc("bp_find_dup_number_customer(?)", companyId));
}

std::optional<std::vector<CustomerListRow>> FindCustomersBySmsResult(const SmsResultFilter& f)
{
    // The three results are separate switches, each sent as 1 or 0, so they can be combined
    // freely.
    return ReadCustomerRows(theApp.ExecProc("bp_CustomerSearchSms(?,?,?,?,?,?)", f.companyId, f.messageId, f.month,
                                            f.success ? 1 : 0, f.timeout ? 1 : 0, f.otherFailure ? 1 : 0));
}

std::optional<std::vector<CustomerGroupCount>> LoadCustomerGroups(int companyId)
{
    // The combo then offers every group alone, without a word: the list is still of use.
    odbc::Result result = theApp.Connection().Run("{ call bp_GetCuGroupCount(?) }", companyId);
    // The same positional reading as for the customers: first the group's name, then its count.
    auto groups = result.Rows(&CustomerGroupCount::name, &CustomerGroupCount::customers);
    return result ? std::optional(std::move(groups)) : std::nullopt;
}
