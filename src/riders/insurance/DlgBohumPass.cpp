/*
 * Asks for the insurance password, and lets a company administrator change it. One answer, read at
 * construction, steers both halves: nothing read means no entry and no change, false means that a
 * first password has yet to be set, true means that entries go to the server. A change does not
 * end the dialog; the new password must then be entered like any other.
 */
#include "riders/insurance/DlgBohumPass.h"

#include "core/App.h"
#include "kit/Theme.h"
#include "riders/insurance/InsuranceQueries.h"

namespace {

const QString kLockedOut = "비밀번호를 여러 번 잘못 입력하였습니다. 잠시 후 다시 시도해 주십시오.";

} // namespace

CDlgBohumPass::CDlgBohumPass(QWidget* parent) : Dialog("비밀번호 입력", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_change = new Button("변경", [this] { OnChangePassword(); });
    SetBody(Column{
        Group("비밀번호입력", Form{{"비밀번호", m_password}, {Row{Stretch, AcceptButton(), RejectButton()}}}),
        Group("비밀번호변경",
              Form{{"신규비밀번호", m_newPassword}, {"비밀번호확인", m_confirmPassword}, {Row{Stretch, m_change}}})});
    LoadStoredPassword();
}

void CDlgBohumPass::LoadStoredPassword()
{
    m_stored = HasInsurancePassword();
    // Only the company's administrator changes the group's password, and sets its first.
    const bool mayChange = theApp.IsCompanyAdmin() && m_stored.has_value();
    for (QWidget* field : std::initializer_list<QWidget*>{&m_newPassword, &m_confirmPassword, m_change})
        field->setEnabled(mayChange);
}

bool CDlgBohumPass::OnOK()
{
    if (!m_stored)
        return false;
    // While the group has no password, whatever is typed counts as wrong without asking the
    // server, so the dialog cannot be accepted before a first one is set.
    const std::optional<PasswordCheck> check =
        *m_stored ? CheckInsurancePassword(m_password.Value()) : std::optional(PasswordCheck::Wrong);
    if (!check)
        return false;
    if (*check == PasswordCheck::Matches)
        return true;
    return Refuse(m_password, *check == PasswordCheck::LockedOut ? kLockedOut : "비밀번호가 일치하지 않습니다.");
}

void CDlgBohumPass::OnChangePassword()
{
    // The server checks the old password first, as it alone knows it, then the new one and its confirmation.
    const std::optional<PasswordCheck> changed =
        ChangeInsurancePassword(m_password.Value(), m_newPassword.Value(), m_confirmPassword.Value());
    if (!changed)
        return;
    switch (*changed) {
    case PasswordCheck::Matches:
        // Needed after a first password: with false left here, OnOK would refuse the new one
        // without asking the server.
        m_stored = true;
        m_password.SetValue({});
        m_newPassword.SetValue({});
        m_confirmPassword.SetValue({});
        Say("비밀번호가 변경되었습니다.\n변경된 비밀번호를 입력해 주세요.");
        m_password.setFocus();
        return;
    case PasswordCheck::Wrong: Refuse(m_password, "기존 비밀번호가 일치하지 않습니다."); return;
    case PasswordCheck::LockedOut: Refuse(m_password, kLockedOut); return;
    case PasswordCheck::TooShort: Refuse(m_newPassword, "신규 비밀번호를 4자리 이상 입력해주세요."); return;
    case PasswordCheck::Unconfirmed:
        Refuse(m_confirmPassword, "신규 비밀번호와 비밀번호확인이 일치하지 않습니다.");
        return;
    }
}
