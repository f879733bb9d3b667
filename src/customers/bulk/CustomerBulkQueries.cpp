/*
 * Runs the bulk customer commands as stored procedure calls through theApp. The commands that take
 * many customers pack their ids into one string with CustomerIdList, so a whole selection travels
 * as a single parameter of a single call. FindDmCustomers and DmConditionText read the same
 * DmConditions, one to search and one to word the search for a log, so a change to a condition's
 * meaning has to be made in both.
 */
#include "customers/bulk/CustomerBulkQueries.h"

#include "core/App.h"
#include "platform/Format.h"

#include <QStringList>

// An empty vector gives an empty string, which the callers here pass on without checking.
QString CustomerIdList(const std::vector<int>& customerIds)
{
    QStringList ids;
    for (const int id : customerIds)
        ids << QString::number(id);
    return ids.join(',');
}

std::optional<int> SetCustomersGroup(int companyId, const std::vector<int>& customerIds, const QString& group)
{
    // The leading marker receives the procedure's return value, so there is one marker more than
    // there are arguments: four against three here.
    return theApp.ExecReturn("{? = call bp_SetCustomerGroup(?, ?, ?)}", companyId, CustomerIdList(customerIds), group);
}

std::optional<int> SetCustomersName(int companyId, const std::vector<int>& customerIds, const QString& name)
{
    return theApp.ExecReturn("{? = call bp_SetCustomerName(?, ?, ?)}", companyId, CustomerIdList(customerIds), name);
}

std::optional<int> SetWithdrawalLimit(int companyId, const std::vector<int>& customerIds, int amount)
{
    return theApp.ExecReturn("{? = call bp_SetRestrictedAmount(?, ?, ?)}", companyId, CustomerIdList(customerIds),
                             amount);
}

std::optional<int> SetVolumeLevel(int companyId, QChar letter, int level, const std::vector<int>& customerIds)
{
    // The ids come last here, unlike in the setters above. The letter travels as a one-character
    // string.
    return theApp.ExecReturn("{? = call bp_VolumeLevel_Change(?, ?, ?, ?)}", companyId, QString(letter), level,
                             CustomerIdList(customerIds));
}

std::optional<int> MergeCustomers(int targetId, const std::vector<int>& customerIds)
{
    return theApp.ExecReturn("{? = call bp_MergeCustomers(?, ?)}", targetId, CustomerIdList(customerIds));
}

DeleteOutcome DeleteCustomer(int customerId)
{
    // A call that gave no value becomes -100, which no case names, so it ends as Failed together
    // with every code not listed.
    switch (theApp.ExecReturn("{? = call bp_DeleteCustomer(?)}", customerId).value_or(-100)) {
    case 1: return DeleteOutcome::Deleted;
    case 0: return DeleteOutcome::Missing;
    case -1: return DeleteOutcome::HoldsMoney;
    case -2: return DeleteOutcome::HoldsCard;
    default: return DeleteOutcome::Failed;
    }
}

std::optional<std::vector<DmCustomer>> FindDmCustomers(const DmConditions& c)
{
    // The thirteen values are matched to the markers by position. The kinds go as plain integers,
    // so a condition left out arrives as -1, with its unused bounds still sent.
    odbc::Result result =
        theApp.Query("{ call bp_CustomerDmSearch(?,?,?,?,?,?,?,?,?,?,?,?,?) }", c.companyId, c.group,
                     static_cast<int>(c.dateKind), c.from, c.to, static_cast<int>(c.countKind), c.countLow, c.countHigh,
                     static_cast<int>(c.payKind), c.payLow, c.payHigh, c.daysSinceSms, c.name);
    auto rows =
        result.Rows(&DmCustomer::customerId, &DmCustomer::name, &DmCustomer::phone, &DmCustomer::useCount,
                    &DmCustomer::payBalance, &DmCustomer::groupName, &DmCustomer::smsCount, &DmCustomer::lastSms);
    // The result is tested after the rows are read. A search that worked but found nobody answers
    // an empty vector, not nothing.
    return result ? std::optional(std::move(rows)) : std::nullopt;
}

QString DmConditionText(const DmConditions& c)
{
    // Doubling the quotes keeps a name such as O'Neil inside its literal: 'O''Neil'. The text is
    // taken by value because replace changes it in place.
    const auto quoted = [](QString text) { return "'" + text.replace('\'', "''") + "'"; };
    // AtLeast and AtMost both read the low value; the high one counts only for Between. Between
    // with 3 and 10 on CUseCnt gives "CUseCnt >= 3 and CUseCnt <= 10".
    const auto bound = [](const char* column, DmConditions::Bound kind, int low, int high) -> QString {
        switch (kind) {
        case DmConditions::AtLeast: return Format("%s >= %d", column, low);
        case DmConditions::AtMost: return Format("%s <= %d", column, low);
        case DmConditions::Between: return Format("%s >= %d and %s <= %d", column, low, column, high);
        case DmConditions::NoBound: break;
        }
        return {};
    };
    // The period's last day is searched whole: it ends at 07:00 of the day after.
    const QDate end = c.to.addDays(1);
    // From 1 May to 3 May this runs from 07:00 on 1 May up to, but not including, 07:00 on 4 May.
    const auto period = [&](const char* column) {
        return Format("%s >= '%s' and %s < '%s'", column, c.from.toString("yyyy-MM-dd 07:00:00"), column,
                      end.toString("yyyy-MM-dd 07:00:00"));
    };
    // The doubled percent sign is Format's escape for a single one. The group is written even when
    // empty, as GroupName = ''.
    QStringList parts{Format("CoID = %d and CNSms = 0 and CHp LIKE '01%%' ", c.companyId),
                      "GroupName = " + quoted(c.group)};
    switch (c.dateKind) {
    case DmConditions::Registered: parts << period("CFirstUse"); break;
    case DmConditions::LastUsed: parts << period("CLastUse"); break;
    case DmConditions::FinishedOrder:
        parts << Format(" customerID In (select customerid from tbOrder where  odate >= %s and odate < %s and state = "
                        "4) ",
                        c.from.toString("yyyyMMdd"), end.toString("yyyyMMdd"));
        break;
    case DmConditions::NoDate: break;
    }
    parts << bound("CUseCnt", c.countKind, c.countLow, c.countHigh) << bound("CCash", c.payKind, c.payLow, c.payHigh);
    // Zero is a real condition here; only a negative number leaves it out.
    if (c.daysSinceSms >= 0)
        parts << Format("LastSms < getdate() - %d ", c.daysSinceSms);
    if (!c.name.isEmpty())
        parts << "Cname = " + quoted(c.name);
    // A bound without a kind added an empty string, which would otherwise leave two "and" in a
    // row.
    parts.removeAll(QString());
    return parts.join(" and ");
}

std::optional<EnvelopeSender> LoadEnvelopeSender(int companyId)
{
    odbc::Result result = theApp.Query("{ call bp_GetEnvelopeSender(?) }", companyId);
    EnvelopeSender sender;
    result.RowInto(sender, &EnvelopeSender::name, &EnvelopeSender::postCode, &EnvelopeSender::address);
    return result ? std::optional(sender) : std::nullopt;
}
