/*
 * Holds the reception's rules as functions that work only on their arguments: fees, payment texts,
 * state names, reservation times, the start as sent and the companies to list. Time and the
 * signed-in company are passed in, so the same input gives the same result. Several rules rest on
 * an order: state names on the states' numbers, the fare table on rising fares, and the payment
 * block on standing first in the remarks.
 */
#include "reception/order/OrderRules.h"

#include "core/Formatters.h"
#include "core/model/ObjCompany.h"
#include "platform/Format.h"

#include <cmath>

QString PayChoiceText(PayKind kind)
{
    switch (kind) {
    case PayKind::Cash: return "현금";
    case PayKind::Deferred: return "법인후불";
    case PayKind::Pay: return "Z페이";
    case PayKind::Card: return "신용카드";
    case PayKind::CashAndDeferred: return "현금+법인후불";
    case PayKind::CashAndPay: return "현금+Z페이";
    case PayKind::CardAndPay: return "신용카드+Z페이";
    }
    return {};
}

bool HasSecondAmount(PayKind kind)
{
    // `CardAndPay` also joins two ways of paying, but has no second amount.
    return kind == PayKind::CashAndDeferred || kind == PayKind::CashAndPay;
}

QString SecondAmountLabel(PayKind kind)
{
    // Any kind other than `CashAndPay` gets 후불금액, so ask `HasSecondAmount` first whether a label
    // is wanted at all.
    return kind == PayKind::CashAndPay ? "Z페이" : "후불금액";
}

int PercentOf(int percent, int amount)
{
    // Multiplied in 64 bits, because 20 percent of 150000000 passes through 3000000000, too much
    // for an int. The fraction is dropped: 15 percent of 12345 gives 1851.
    return static_cast<int>(static_cast<qint64>(percent) * amount / 100);
}

QString RemovePaymentBlock(const QString& remarks)
{
    const qsizetype open = remarks.indexOf('{');
    const qsizetype close = remarks.indexOf('}');
    if (open < 0 || close < open)
        return remarks;
    // Cuts from the first opening to the first closing brace, both included: "ab{x}cd" becomes
    // "abcd". Later braces stay.
    return remarks.left(open) + remarks.mid(close + 1);
}

// The second amount is part of the fare, not added to it: a fare of 30000 with 10000 deferred
// leaves 20000 in cash. `Cash` and `CardAndPay` get no block.
QString PaymentBlock(PayKind kind, int fare, int secondAmount)
{
    switch (kind) {
    case PayKind::CashAndDeferred:
        return QString("{현금%1/후불%2}").arg(FormatMoney(fare - secondAmount), FormatMoney(secondAmount));
    case PayKind::CashAndPay:
        return QString("{현금%1/Z페이%2}").arg(FormatMoney(fare - secondAmount), FormatMoney(secondAmount));
    case PayKind::Card: return QString("{카드%1원 완료 후 즉시충전}").arg(FormatMoney(fare));
    case PayKind::Deferred:
    case PayKind::Pay: return QString("{후불%1원 완료 후 즉시충전}").arg(FormatMoney(fare));
    case PayKind::Cash:
    case PayKind::CardAndPay: break;
    }
    return {};
}

QString WithPaymentBlock(const QString& remarks, PayKind kind, int fare, int secondAmount)
{
    // The old block goes first, so saving again does not pile blocks up. The new one stands in
    // front, where the next removal finds it before any other braces.
    return PaymentBlock(kind, fare, secondAmount) + RemovePaymentBlock(remarks);
}

int FeeFromPreset(const QString& preset, int fare)
{
    const int value = ParseMoney(preset);
    // "20%" of a fare of 15000 gives 3000; a preset without the sign is the fee itself, whatever
    // the fare.
    if (preset.contains('%'))
        return static_cast<int>(std::trunc(value / 100.0 * fare));
    return value;
}

// Takes the first row whose `Cost` reaches the fare, or the last row for a fare above them all; a
// company's rows must rise by `Cost`. With rows 10000/20 and 20000/3000, a fare of 9000 gives 0,
// 10000 gives 2000, and 15000 or 25000 gives 3000. The signed-in company's rows count only when
// the order's company has none.
int FeeFromFareTable(const std::vector<COST>& table, int companyId, int signedInCompanyId, int fare)
{
    const auto feeOf = [fare](const COST& row) {
        // Below 100 the value is a percentage, from 100 on an amount.
        return row.Receipts < 100 ? PercentOf(row.Receipts, fare) : row.Receipts;
    };
    for (const int company : {companyId, signedInCompanyId}) {
        const COST* passed = nullptr;
        for (const COST& row : table) {
            if (row.CoID != company)
                continue;
            if (fare < row.Cost && !passed)
                return 0;
            if (fare <= row.Cost)
                return feeOf(row);
            passed = &row;
        }
        if (passed)
            return feeOf(*passed);
    }
    return 0;
}

namespace {
// A name's place is its state's number, so a new state needs its name at the matching place.
const QStringList kStateNames{"예약", "접수", "배차", "진행", "종료", "취소", "대기", "재접", "부과", "문의"};
}

QString StateName(OrderState state)
{
    // A number outside the list gives an empty text.
    return kStateNames.value(static_cast<int>(state));
}

std::optional<OrderState> StateFromText(const QString& text)
{
    // The state box offers only the states that an operator may give a call.
    const qsizetype index = kStateNames.indexOf(text);
    if (index < 0 || index > static_cast<int>(OrderState::Waiting))
        return std::nullopt;
    return static_cast<OrderState>(index);
}

QDateTime StoredReservationTime(QTime picked, int leadMinutes, const QDateTime& now)
{
    // The clock wraps at midnight: 00:10 less 20 minutes is 23:50, which at 23:00 still falls on
    // the same day.
    const QTime time = QTime(picked.hour(), picked.minute(), picked.second()).addSecs(-60 * leadMinutes);
    QDateTime moment(now.date(), time, now.timeZone());
    // A time already past means tomorrow: 09:00 picked at 14:00 with a lead of 20 minutes is
    // stored as 08:40 of the next day.
    if (moment < now)
        moment = moment.addDays(1);
    return moment;
}

QString StartToSend(const QString& start, const CObjJoinCompany* joined, bool newOrder, bool cover)
{
    if (!joined)
        return start;
    QString text = start;
    const QString& prefix = joined->StartPrefix();
    if (newOrder && !prefix.isEmpty() && !text.startsWith(prefix))
        text.prepend(prefix);
    // Added after the prefix so that the star comes first: prefix "A" and start "B" give "*AB".
    // Text that already has its mark does not get a second one.
    if (cover && !text.startsWith('*'))
        text.prepend('*');
    return text;
}

QString MissingSecondAmount(PayKind kind, int secondAmount)
{
    if (secondAmount != 0)
        return {};
    if (kind == PayKind::CashAndDeferred)
        return "후불금액";
    if (kind == PayKind::CashAndPay)
        return "Z페이금액";
    return {};
}

// The pointers lead into `companies` and hold only while that vector lives and is not changed. The
// own company is listed whenever the vector has it, whatever its level.
std::vector<const CObjCompany*> ListableCompanies(const std::vector<CObjCompany>& companies, const CObjCompany& own,
                                                  bool ownCompanyOnly)
{
    const int ownId = own.m_nCompanyID;
    const auto below = [&](const CObjCompany& company) {
        switch (own.m_nOrgKind) {
        case OrgLevel::Company: return company.TopCompanyId() == ownId;
        case OrgLevel::SituationRoom: return company.SituationRoomId() == ownId;
        case OrgLevel::CallCentre: return company.CentreId() == ownId;
        case OrgLevel::HeadOffice: return company.InGroupId() == ownId;
        case OrgLevel::District: return company.ParentCompanyId() == ownId;
        // A branch has no test of its own and lists every company, unless only the own one is
        // wanted.
        case OrgLevel::Branch: break;
        }
        return true;
    };
    std::vector<const CObjCompany*> listed;
    for (const CObjCompany& company : companies) {
        if (company.m_nCompanyID == ownId || (!ownCompanyOnly && below(company)))
            listed.push_back(&company);
    }
    return listed;
}

QString OrderSmsText(QTime at, int fare, const QString& customerName, const QString& start, const QString& destination,
                     const QString& remarks)
{
    return Format("[%s][%d][%s][%s/%s][%s]", at.toString("HH:mm"), fare, customerName, start, destination, remarks);
}
