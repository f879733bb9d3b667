#include "shell/signin/DlgLogIn.h"

#include "core/App.h"
#include "kit/Programs.h"
#include "kit/Theme.h"
#include "platform/Format.h"
#include "shell/auth/DlgUserAuthRequest.h"
#include "shell/history/DlgLoginHistory.h"
#include "shell/signin/SignInQueries.h"
#include "shell/startup/WebAddresses.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kTextColour = Bgr(0x464138);

} // namespace

CDlgLogIn::CDlgLogIn(const QString& userId, bool savesPassword, const QString& password, QWidget* parent)
    : Dialog("로그인", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_userId.SetValue(userId);
    m_save.SetValue(savesPassword);
    if (savesPassword)
        m_password.SetValue(password);

    // This PC's authorisation is asked for with what has been typed here.
    auto* request = new Button("휴대폰인증", [this] { CDlgUserAuthRequest(UserId(), Password(), this).Run(); });
    auto* support = new Button("원격지원", [] { OpenPageOrSay(AddressOn(kRemoteSupportPage)); });
    support->setEnabled(AddressOn(kRemoteSupportPage).isValid());
    auto* homePage = new Button("홈페이지", [] { OpenPageOrSay(AddressOn(kMakerHomePage)); });
    homePage->setEnabled(AddressOn(kMakerHomePage).isValid());

    auto* login = AcceptButton("로그인");
    auto* quit = RejectButton("종료");
    login->setMinimumHeight(42);
    quit->setMinimumHeight(42);
    SetBody(Column{Row{Stretch, homePage, request}, Space(24),
                   Row{Stretch, Form{{"아이디", Width(m_userId, 140)}, {"비밀번호", Width(m_password, 140)}}},
                   Space(12), Row{Stretch, Width(login, 80), Width(quit, 80)}, Stretch, Row{m_save, Stretch, support}});
    setMinimumSize(600, 380);
    m_save.setStyleSheet(Format("color: %s", kTextColour.name()));
}

bool CDlgLogIn::OnOK()
{
    if (!CheckTyping())
        return false;
    const QString userId = UserId();
    const auto answer = CheckSignIn(userId, Password());
    if (!answer)
        return false;
    switch (AnswerOf(answer->answer)) {
    case SignInAnswer::UnauthorisedPc:
        Inform("인증되지 않은 사용자입니다. 먼저 인증 요청을 하십시오.", "알림");
        return false;
    case SignInAnswer::UnknownUser:
        // Most often a mistyped password: it is ready to be typed again.
        Refuse(m_password, "사용자 정보를 찾을 수 없습니다. 아이디 및 비밀번호를 다시 확인하십시오.", "오류",
               Box::Icon::Warning);
        m_password.selectAll();
        return false;
    case SignInAnswer::Locked:
        Refuse(m_password, kLockedText, "오류", Box::Icon::Warning);
        m_password.selectAll();
        return false;
    case SignInAnswer::Unexpected:
        ShowError("알 수 없는 오류입니다. 관리자에게 문의하여 주십시오.", "오류");
        return false;
    case SignInAnswer::SignedIn: break;
    }
    if (!BindDesk(answer->sessionToken) || !LoadUserInfo(answer->answer))
        return false;
    ShowOpenSignIns(this, theApp.m_nCompanyID, userId);
    theApp.m_nSessionNo = RecordLogin(userId, theApp.m_nCompanyID,
                                      theApp.IsCompanyAdmin() ? SignInKind::Administrator : SignInKind::Staff,
                                      theApp.m_strHddSerial, theApp.m_strPcName);
    return true;
}

bool CDlgLogIn::CheckTyping()
{
    if (UserId().isEmpty())
        return Refuse(m_userId, "아이디를 입력해 주세요.", {}, Box::Icon::Warning);
    if (UserId().size() > kMaxLength) {
        m_userId.SetValue({});
        return Refuse(m_userId, "아이디는 최대 20자까지 입력할 수 있습니다.", {}, Box::Icon::Warning);
    }
    if (Password().isEmpty())
        return Refuse(m_password, "비밀번호를 입력해 주세요.", {}, Box::Icon::Warning);
    if (Password().size() > kMaxLength) {
        m_password.SetValue({});
        return Refuse(m_password, "비밀번호는 최대 20자까지 입력할 수 있습니다.", {}, Box::Icon::Warning);
    }
    return true;
}

bool CDlgLogIn::LoadUserInfo(int userNo)
{
    theApp.m_strUserID = UserId();
    // A user whose row is gone must not go on with whatever rights the application object held before.
    if (theApp.LoadUserInfo(userNo))
        return true;
    static_cast<SignedInUser&>(theApp) = SignedInUser{};
    Warn("사용자 정보를 찾을 수 없습니다. 아이디 및 비밀번호를 다시 확인하십시오.", "오류");
    return false;
}

void CDlgLogIn::paintEvent(QPaintEvent* event)
{
    Dialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kTextColour);
    QFont title = font();
    title.setPixelSize(30);
    title.setWeight(QFont::Bold);
    painter.setFont(title);
    painter.drawText(QPoint(40, 150), "주노 대리운전");
    QFont version("돋움체");
    version.setPixelSize(13);
    version.setWeight(QFont::Bold);
    painter.setFont(version);
    painter.drawText(QPoint(42, 150 + 24), Format("Ver.%d", AppBase::m_nVersion));
}

void CDlgLogIn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    Dialog::mousePressEvent(event);
}

void CDlgLogIn::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragOffset);
    Dialog::mouseMoveEvent(event);
}
