#include "shell/staff/StaffUser.h"

#include <QStringList>

namespace {

const QStringList kOrderScopeLabels = {"전체", "개인", "업소"};

} // namespace

// A character that no keyboard types, so that no password the operator chooses can be taken for "unchanged".
constexpr QChar kPlaceholderCharacter(0x2063);
const QString StaffUser::kUnchangedPassword = QString(8, kPlaceholderCharacter);

QString OrderScopeLabel(OrderScope scope)
{
    switch (scope) {
    case OrderScope::All: return kOrderScopeLabels[0];
    case OrderScope::Own: return kOrderScopeLabels[1];
    default: return kOrderScopeLabels[2];
    }
}

OrderScope OrderScopeOf(const QString& label)
{
    if (label == kOrderScopeLabels[0])
        return OrderScope::All;
    if (label == kOrderScopeLabels[1])
        return OrderScope::Own;
    return OrderScope::Business;
}

QString StaffKindLabel(bool salesStaff)
{
    return salesStaff ? "영업자" : "접수자";
}

QString TypedPassword(const QString& text)
{
    return text == StaffUser::kUnchangedPassword ? text : QString(text).remove(kPlaceholderCharacter);
}

std::optional<QString> StaffUserComplaint(const StaffUser& user)
{
    if (user.m_strLoginID.size() < 3)
        return "사용자 아이디는 3글자 이상 입력해 주세요.";
    if (user.m_strLoginID.startsWith('$'))
        return "첫글자에 [$]기호는 사용할수 없습니다.";
    if (user.m_strPassword.size() < 3)
        return "비밀번호는 3글자 이상 입력해 주세요.";
    if (user.m_strAppPassword.size() < 3)
        return "앱 비밀번호는 3글자 이상 입력해 주세요.";
    return std::nullopt;
}
