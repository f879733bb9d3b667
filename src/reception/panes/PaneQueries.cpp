#include "reception/panes/PaneQueries.h"

#include "core/App.h"

std::vector<AddrEntry> LoadPhoneBook(int tab, int callGroupId, int companyId)
{
    using A = AddrEntry;
    const auto fields = [](odbc::Result result) { return result.Rows(&A::id, &A::name, &A::phone, &A::memo); };
    switch (tab) {
    case 0:
        return fields(theApp.Query("SELECT AID, Name, TelNum, Remark FROM tbAddr WHERE GroupID = ? AND AType = 0 "
                                   "ORDER BY Name, AID",
                                   callGroupId));
    case 1:
        return fields(theApp.Query("SELECT AID, Name, TelNum, Remark FROM tbAddr WHERE CoID = ? AND AType = 1 "
                                   "ORDER BY Name, AID",
                                   companyId));
    default:
        return fields(theApp.Query("SELECT RiderID, lpad(RNum::text, 4) || ' (' || RName || ')', RHPNum, "
                                   "left(RMemo, 50) FROM tbRider WHERE RCoID = ? AND RIsOut = 0 ORDER BY RNum",
                                   companyId));
    }
}

bool SaveAddrEntry(const AddrEntry& entry, int companyId, int callGroupId, const QString& userId)
{
    if (entry.id == 0)
        return theApp
            .Execute("INSERT INTO tbAddr (Name, TelNum, Remark, AType, CoID, GroupID, UserID) VALUES (?,?,?,?,?,?,?)",
                     entry.name, entry.phone, entry.memo, entry.kind, companyId, callGroupId, userId)
            .has_value();
    return theApp
        .Execute("UPDATE tbAddr SET Name = ?, TelNum = ?, Remark = ?, AType = ?, UserID = ? WHERE AID = ?", entry.name,
                 entry.phone, entry.memo, entry.kind, userId, entry.id)
        .has_value();
}

std::vector<PlaceFare> LoadPlaceFares(int inGroupId, int tab)
{
    // The bounds compare in Korean order, which puts digits before Hangul and Latin letters after it; 까 lies
    // between ㄱ and ㄴ.
    static const QString consonants = "ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ";
    QString filter = "true";
    if (tab >= 1 && tab <= 13)
        filter = QString("l.SMemo >= '%1' AND l.SMemo < '%2'").arg(consonants[tab - 1], consonants[tab]);
    else if (tab == 14)
        filter = "l.SMemo >= 'ㅎ' AND l.SMemo <= 'A'";
    else if (tab == 15)
        filter = "(l.SMemo < 'ㄱ' OR l.SMemo >= 'A')";
    using F = PlaceFare;
    return theApp
        .Query("SELECT l.CID, l.CoID, l.SMemo, l.Locate, l.Cost FROM tbCostLocate l JOIN tbCompany c USING (CoID) "
               "WHERE c.CoInGroup = ? AND " +
                   filter + " ORDER BY l.Locate, l.SMemo, l.CID",
               inGroupId)
        .Rows(&F::id, &F::companyId, &F::place, &F::destination, &F::fare);
}
