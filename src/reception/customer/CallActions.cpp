/*
 * Builds the text records for dialling and refusing a number, and decides which numbers may get an
 * SMS, whether the coins cover it and what the operator is told.
 */
#include "reception/customer/CallActions.h"

namespace {

QString WithoutDashes(QString number)
{
    return number.remove('-');
}

bool CanBeInRecord(const QString& text)
{
    return !text.contains('|') && !text.contains('$');
}

} // namespace

std::optional<QString> DialRecord(const QString& extension, const QString& dialPrefix, const QString& number)
{
    const QString dialled = WithoutDashes(number);
    if (dialled.isEmpty() || !CanBeInRecord(dialled) || !CanBeInRecord(extension) || !CanBeInRecord(dialPrefix))
        return std::nullopt;
    // Extension 201, prefix 9 and number 010-1234-5678 give "#DIAL|201|901012345678$". One arg
    // call fills all three places in a single pass, so a "%2" inside a value stays plain text.
    return QString("#DIAL|%1|%2%3$").arg(extension, dialPrefix, dialled);
}

std::optional<QString> RefusalRecord(const QString& number)
{
    const QString refused = WithoutDashes(number);
    if (refused.isEmpty() || !CanBeInRecord(refused))
        return std::nullopt;
    return QString("#EJECTINS|%1$").arg(refused);
}

bool IsSmsNumber(const QString& number)
{
    return number.startsWith("01") && number.size() >= 10;
}

bool IsBulkSmsNumber(const QString& number)
{
    return IsSmsNumber(number) && number.size() <= 13;
}

QString RiderSmsNumber(const CObjOrder& order)
{
    return order.m_strRiderPhone.isEmpty() ? order.m_strRiderPda : order.m_strRiderPhone;
}

bool CoinsCover(int messages, double pricePerMessage, qint64 balance)
{
    // Three messages at 20.5 need 61.5, so a balance of 61 falls short and 62 is enough.
    return messages * pricePerMessage <= balance;
}

QString RefusalMessage(RefusalOutcome outcome)
{
    switch (outcome) {
    case RefusalOutcome::Registered: return "수신거부 등록되었습니다";
    case RefusalOutcome::AlreadyRegistered: return "이미 등록된 전화번호입니다";
    case RefusalOutcome::Failed: break;
    }
    return "등록 중 오류가 발생했습니다.";
}
