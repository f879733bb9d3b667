/*
 * Runs the office dialogs' stored procedures and turns their answers into plain structs. Columns
 * are matched to members by position, so the member lists here must follow the order in which a
 * procedure returns its columns. The list loads give nothing on failure and an empty list when
 * there are no rows, and callers have to tell the two apart. The calls that change customer groups
 * or lift a refusal hand on the procedure's own return value.
 */
#include "messaging/office/OfficeQueries.h"

#include "core/App.h"

#include <QRegularExpression>
#include <QStringList>

std::optional<SmsInfo> LoadSmsInfo(int companyId)
{
    return theApp.ExecProc("bp_GetSmsInfo(?)", companyId)
        .Row(&SmsInfo::unitPrice, &SmsInfo::callMoney, &SmsInfo::smsCount);
}

// A value that comes back does not yet mean a purchase: `result` also reports too little money or
// an amount that buys no message.
std::optional<SmsConversion> ConvertCallMoneyToSms(int ownCompanyId, int targetId, int amount, const QString& memo)
{
    return theApp.Lookup("{ call bp_MoneyChange(?,?,?,?) }", ownCompanyId, targetId, amount, memo)
        .Row(&SmsConversion::result, &SmsConversion::messages, &SmsConversion::charged, &SmsConversion::callMoney,
             &SmsConversion::smsCount);
}

namespace {

QString Switch(bool on)
{
    // The load reads these letters back with its `on` test, so the two must change together.
    return on ? "Y" : "N";
}

/// The stored form of a time of day, seconds kept.
QString TimeText(QTime time)
{
    // Must stay the format that LoadHappyCallTexts parses; a text it cannot parse is taken as
    // noon.
    return time.toString("HH:mm:ss");
}

} // namespace

// The answer is thirteen text columns and then the delay. Columns 0 to 3 are texts, 4 to 7 their
// switches in the same order, 8 to 10 the times of the reserved texts, and 11 and 12 the
// cancellation text and its switch.
std::optional<HappyCallTexts> LoadHappyCallTexts(int companyId)
{
    struct Stored
    {
        std::array<QString, 13> texts;
        int delay = 1;
    };
    odbc::Result result = theApp.Query("{ call bp_SMS_ReadTextOption(?) }", companyId);
    const std::optional<Stored> stored = result.Row(&Stored::texts, &Stored::delay);
    if (!stored)
        return std::nullopt;
    const auto& t = stored->texts;
    // A switch is on only as an upper-case Y, as it is stored.
    const auto on = [](const QString& value) { return value.startsWith('Y'); };
    // A missing or malformed time becomes 12:00, the default that HappyCallTexts has too.
    const auto time = [](const QString& value) {
        const QTime parsed = QTime::fromString(value, "HH:mm:ss");
        return parsed.isValid() ? parsed : QTime(12, 0);
    };
    return HappyCallTexts{.dispatch = t[0],
                          .finished = t[1],
                          .cancelled = t[2],
                          .newCustomer = t[3],
                          .cancel = t[11],
                          .dispatchOn = on(t[4]),
                          .finishedOn = on(t[5]),
                          .cancelledOn = on(t[6]),
                          .newOn = on(t[7]),
                          .cancelOn = on(t[12]),
                          .finishedAt = time(t[8]),
                          .cancelledAt = time(t[9]),
                          .newAt = time(t[10]),
                          .dispatchDelay = stored->delay};
}

// The parameters do not simply mirror the columns of the load: here the cancellation switch comes
// before its text, while the load gets the text first. Copying one order to the other would swap
// the two.
bool SaveHappyCallTexts(int companyId, const HappyCallTexts& t)
{
    return theApp
        .ExecReturn("{? = call bp_SMS_WriteTextOption(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}", companyId, t.dispatch,
                    t.finished, t.cancelled, t.newCustomer, Switch(t.dispatchOn), Switch(t.finishedOn),
                    Switch(t.cancelledOn), Switch(t.newOn), TimeText(t.finishedAt), TimeText(t.cancelledAt),
                    TimeText(t.newAt), Switch(t.cancelOn), t.cancel, t.dispatchDelay)
        .has_value();
}

std::optional<std::vector<SmsCoinEntry>> LoadSmsCoinEntries(const QDateTime& from, const QDateTime& to)
{
    odbc::Result result = theApp.Query("{ call bp_SmsCoinList(?,?) }", from, to);
    std::vector<SmsCoinEntry> entries =
        result.Rows(&SmsCoinEntry::coin, &SmsCoinEntry::balance, &SmsCoinEntry::memo, &SmsCoinEntry::at);
    // Tested after the rows were taken, so that a failure met while reading them counts as well.
    return result ? std::optional(std::move(entries)) : std::nullopt;
}

std::optional<std::vector<SpamLogEntry>> LoadSpamLog(int companyId, QDate first, QDate last)
{
    // Both days go as eight digits without separators, year first.
    odbc::Result result = theApp.Query("{ call bp_ReportSpamLog(?,?,?) }", companyId, first.toString("yyyyMMdd"),
                                       last.toString("yyyyMMdd"));
    // The second column is not shown, but it must be stepped over or the phone would receive its
    // value.
    std::vector<SpamLogEntry> entries = result.Rows(&SpamLogEntry::time, odbc::Skip{}, &SpamLogEntry::phone,
                                                    &SpamLogEntry::memo, &SpamLogEntry::recorder);
    return result ? std::optional(std::move(entries)) : std::nullopt;
}

std::optional<std::vector<Refusal>> LoadRefusals(int companyId)
{
    odbc::Result result = theApp.Query("{call bp_SelectUnsubscribe2 (?)}", companyId);
    std::vector<Refusal> refusals =
        result.Rows(&Refusal::id, &Refusal::at, &Refusal::name, &Refusal::phone, &Refusal::company, &Refusal::memo);
    return result ? std::optional(std::move(refusals)) : std::nullopt;
}

// Takes the `id` that LoadRefusals gave the row.
std::optional<int> LiftRefusal(int refusalId)
{
    return theApp.ExecReturn("{? = call bp_UnsubscribeDel(?) }", refusalId);
}

std::optional<std::vector<QString>> LoadCustomerGroupNames(int companyId)
{
    odbc::Result result = theApp.Query("{ call bp_GetCuGroupCount(?) }", companyId);
    std::vector<QString> names;
    // Customers without a group can come back under an empty name, which is no group to choose.
    for (QString& name : result.Values<QString>())
        if (!name.isEmpty())
            names.push_back(std::move(name));
    return result ? std::optional(std::move(names)) : std::nullopt;
}

std::optional<int> ChangeGroupOfNumbers(int companyId, const std::vector<QString>& phones, const QString& group)
{
    // Only the digits go, so no number holds the comma that parts them.
    QStringList digits;
    // "010-1234-5678" and "02 123 4567" go out as "01012345678,021234567".
    for (const QString& phone : phones)
        digits.push_back(QString(phone).remove(QRegularExpression("\\D")));
    return theApp.ExecReturn("{? = call bp_CuGroupChange(?,?,?)}", companyId, digits.join(','), group);
}

std::optional<int> ChangeGroupOfCustomers(int companyId, const std::vector<int>& customerIds, const QString& group)
{
    QStringList ids;
    // Plain digits without grouping, so a comma can only part two ids: 12 and 7 give "12,7".
    for (const int id : customerIds)
        ids.push_back(QString::number(id));
    return theApp.ExecReturn("{? = call bp_CuGroupChangeByID(?,?,?)}", companyId, ids.join(','), group);
}
