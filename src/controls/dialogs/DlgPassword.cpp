#include "controls/dialogs/DlgPassword.h"

#include "kit/Theme.h"

CDlgPassword::CDlgPassword(QWidget* parent)
    : CDlgPassword("선택하신 작업을 위해서 비밀번호를 입력하여 주십시오.", kSignInLength, parent)
{
}

CDlgPassword::CDlgPassword(const QString& prompt, int maxLength, QWidget* parent)
    : Dialog("비밀번호 확인", parent), m_password({.maxLength = maxLength, .password = true})
{
    SetBackground(Theme::kDialogBackground);
    SetBody(Column{prompt, m_password, Row{Stretch, AcceptButton("확인(&O)"), RejectButton("취소(&C)")}});
}

bool CDlgPassword::OnCancel()
{
    m_password.SetValue({});
    return true;
}
