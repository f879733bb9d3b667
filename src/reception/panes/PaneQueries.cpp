/*
 * Runs the stored procedures behind the phone-book and fare panes and turns their rows into plain
 * structs.
 */
#include "reception/panes/PaneQueries.h"

#include "core/App.h"

std::vector<AddrEntry> LoadPhoneBook(int tab, int callGroupId, int companyId)
{
    using A = AddrEntry;
    // The rows fill no kind; the tab asked for is what tells shared from work numbers.
    return theApp.Query("{ call bp_GetPhoneBook(?,?,?) }", tab, callGroupId, companyId)
        .Rows(&A::id, &A::name, &A::phone, &A::memo);
}

bool SaveAddrEntry(const AddrEntry& entry, int companyId, int callGroupId)
{
    // Success means that a return value came back at all; its number is not looked at.
    return theApp
        .ExecReturn("{? = call bp_SavePhoneBook(?,?,?,?,?,?,?)}", entry.id, entry.name, entry.phone, entry.memo,
                    entry.kind, companyId, callGroupId)
        .has_value();
}

std::vector<PlaceFare> LoadPlaceFares(int inGroupId, int tab)
{
    using F = PlaceFare;
    return theApp.Query("{ call bp_GetPlaceFares(?,?) }", inGroupId, tab)
        .Rows(&F::id, &F::companyId, &F::place, &F::destination, &F::fare);
}
