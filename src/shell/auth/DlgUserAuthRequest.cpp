/*
 * Takes a user through the two steps that authorise this PC: a request for a number, sent with his
 * id, password and telephone, and then the confirmation of the number he was given. Both queries
 * return an optional, where empty means that the call did not run and a value is an answer code
 * that ShowAnswer turns into a box. The second step sends the id and password as they stand in the
 * fields that the first step filled back in. Only a confirmed number accepts the dialog; a
 * successful request leaves it open for the number.
 */
#include "shell/auth/DlgUserAuthRequest.h"

#include "shell/auth/AuthQueries.h"
#include "shell/signin/SignInQueries.h"

namespace {

// Fewest characters, after trimming, for the id, the password and the telephone: "ab" is refused,
// "abc" goes on.
constexpr int kShortest = 3;

const QString kUsage = "사용방법\r\n"
                       "\r\n"
                       "1. 먼저 관리자(사장님)로 부터 사용하고자 하는 아이디와 패스워드를 발급받습니다.\r\n"
                       "2. 연락받을 전화번호를 넣고 인증 번호를 요청합니다.\r\n"
                       "3. 관리자(사장님)가 인증번호를 알려주면 인증번호를 입력하고 인증 요청을 합니다.\r\n"
                       "\r\n"
                       "주의사항\r\n"
                       "\r\n"
                       "1. 윈도 재설치 또는 하드웨어를 변경하면 인증을 다시 받아야 합니다.\r\n"
                       "2. 요청 후 연락이 올 때 까지 잠시 기다려 주십시오.\r\n";

const QString kUnknownError = "알 수 없는 오류입니다. 관리자에게 문의하여 주십시오.";

/// The box for an answer; true for success.
bool ShowAnswer(int answer, const QString& success, const QString& cannotNotify)
{
    QString text;
    // The answer comes as a plain int, so a code without a case of its own ends in default.
    // UnknownUser and WrongNumber share one text, and the box does not tell which it was.
    switch (static_cast<AuthAnswer>(answer)) {
    case AuthAnswer::Done: Inform(success, "알림"); return true;
    case AuthAnswer::Duplicate: text = "사용자 정보가 중복되었습니다. 관리자에게 문의하십시오."; break;
    case AuthAnswer::NoRequest: text = "사용자 인증 정보가 없습니다. 먼저 인증 요청을 하십시오."; break;
    case AuthAnswer::UnknownUser:
    case AuthAnswer::WrongNumber: text = "사용자 정보를 찾을 수 없습니다. 다시 확인하시고 입력하여 주십시오."; break;
    case AuthAnswer::CannotNotify: text = cannotNotify; break;
    case AuthAnswer::Locked: text = kLockedText; break;
    default: text = kUnknownError;
    }
    ShowError(text, "오류");
    return false;
}

} // namespace

CDlgUserAuthRequest::CDlgUserAuthRequest(const QString& userId, const QString& password, QWidget* parent)
    : Dialog("휴대폰 인증", parent)
{
    m_userId.SetValue(userId);
    m_password.SetValue(password);
    m_usage.SetValue(kUsage);
    m_usage.setReadOnly(true);
    // Tab passes over the usage text on its way between the entry fields; a click still allows
    // selecting and scrolling it.
    m_usage.setFocusPolicy(Qt::ClickFocus);

    const LayoutItem request =
        Group("인증 번호 요청",
              Column{"받으신 아이디/비밀번호를 입력하십시오.", Form{{"아이디", m_userId}, {"비밀번호", m_password}},
                     "연락받을 휴대전화번호를 입력하고 아래 인증 번호 요청 버튼을 클릭하십시오.",
                     "휴대전화가 없으면 지역번호를 포함하여 연락받을 전화번호를 입력해 주세요.",
                     Form{{"전화번호", m_phone}}, "전화번호는 숫자만 입력하십시오.", Row{Stretch, &m_requestNumber}});
    const LayoutItem confirm =
        Group("사용자 인증 요청", Column{"받은 인증번호를 넣고 인증 요청 버튼을 클릭하십시오.",
                                         Form{{"인증번호", m_number}}, Row{Stretch, &m_confirmNumber}});
    SetBody(Column{Row{Column{request, confirm}, Width(m_usage, 330)}, Row{Stretch, RejectButton("취소(&C)")}});

    m_requestNumber.OnClick([this] { OnRequestNumber(); });
    m_confirmNumber.OnClick([this] { OnConfirmNumber(); });
    // Enter does not go through the button, so its state is tested here. Otherwise Enter could
    // send a second request after the button was switched off.
    m_phone.OnEnter([this] {
        if (m_requestNumber.isEnabled())
            OnRequestNumber();
    });
    m_number.OnEnter([this] { OnConfirmNumber(); });
    // The sign-in window brought what he typed there; what is left is where to call him.
    if (!userId.isEmpty() && !password.isEmpty())
        m_phone.setFocus();
}

void CDlgUserAuthRequest::OnRequestNumber()
{
    const QString userId = m_userId.Value().trimmed();
    const QString password = m_password.Value().trimmed();
    const QString phone = m_phone.Value().trimmed();
    // The trimmed values go back into the fields, so the user sees what is checked and sent, and
    // OnConfirmNumber later reads the same id and password.
    m_userId.SetValue(userId);
    m_password.SetValue(password);
    m_phone.SetValue(phone);
    // Checked in the order of the form, and the first short field ends the attempt. The cast to
    // void drops Refuse's result, which this function cannot return.
    if (userId.size() < kShortest)
        return void(Refuse(m_userId, "아이디를 입력하십시오"));
    if (password.size() < kShortest)
        return void(Refuse(m_password, "비밀번호를 입력하십시오."));
    if (phone.size() < kShortest)
        return void(Refuse(m_phone, "전화번호를 입력하십시오."));

    // One request per window: each sends the administrator a message.
    m_requestNumber.setEnabled(false);
    const auto answer = RequestAuthNumber(userId, password, phone);
    if (!answer) {
        // The call did not run, so nothing was sent; its boxes have said why.
        m_requestNumber.setEnabled(true);
        return;
    }
    ShowAnswer(*answer, "관리자 인증을 요청했습니다. 잠시 기다려 주십시오. 최대 5분이내에 처리됩니다.",
               "관리자에게 인증 정보를 보낼 수 없습니다. 관리자에게 문의하여 주십시오.");
}

void CDlgUserAuthRequest::OnConfirmNumber()
{
    const QString number = m_number.Value().trimmed();
    m_number.SetValue(number);
    const auto answer = ConfirmAuthNumber(m_userId.Value(), m_password.Value(), number);
    // An empty answer stops at the first test, without a box from here and with the window still
    // open for another try.
    if (answer && ShowAnswer(*answer, "인증 처리 되었습니다. 다시 로그인 하십시오.", kUnknownError))
        accept();
}
