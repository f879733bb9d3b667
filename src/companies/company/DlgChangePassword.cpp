/*
 * Accepts a new password only when, without the blanks around it, it has at least 4 characters and
 * equals its confirmation. A refusal selects the field's text for retyping.
 */
#include "companies/company/DlgChangePassword.h"

namespace {

constexpr int kShortestPassword = 4;

bool RefuseAll(TextField& field, const QString& text)
{
    Refuse(field, text, {}, Box::Icon::Warning);
    field.selectAll();
    return false;
}

} // namespace

CDlgChangePassword::CDlgChangePassword(QWidget* parent) : Dialog("비밀번호 변경", parent)
{
    SetBody(Column{Form{{"현재 비밀번호:", m_current}, {"새 비밀번호:", m_new}, {"비밀번호 확인:", m_confirm}},
                   Row{Stretch, AcceptButton(), RejectButton()}});
}

bool CDlgChangePassword::OnOK()
{
    const QString next = m_new.Value().trimmed();
    if (next.size() < kShortestPassword)
        return RefuseAll(m_new, "비밀번호는 4자리 이상 입력하십시오.");
    if (next != m_confirm.Value().trimmed())
        return RefuseAll(m_confirm, "새로 등록할 비밀번호가 서로 다릅니다. 다시 입력하십시오.");
    // Set only after both checks, so a refused entry never reaches Current() or New().
    m_strCurrent = m_current.Value().trimmed();
    m_strNew = next;
    return true;
}
