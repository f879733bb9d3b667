#include "reception/telephony/DeskTelephone.h"

#include "controls/workspace/Workspace.h"
#include "core/Formatters.h"
#include "kit/Boxes.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Profile.h"
#include "reception/telephony/CallListQueries.h"
#include "reception/telephony/DlgCallList.h"
#include "reception/telephony/DlgSetting.h"

#include <QWidget>

DeskTelephone::DeskTelephone(QWidget& window)
    : m_window(window),
      m_settings(TelephonySettings::Load()),
      m_popups(window, [this](const QString& command) { m_link.Send(command, {m_settings.extension}); }),
      m_callList(new CDlgCallList(&window))
{
    ApplySettings();
    m_ctiCheck.setSingleShot(true);
    connect(&m_ctiCheck, &QTimer::timeout, this, [this] {
        if (m_settings.useKeyphone && !ConnectCtiServer())
            m_ctiCheck.start(std::chrono::seconds(10));
    });
    connect(&m_ports, &CallerIdPorts::NumberReceived, this, &DeskTelephone::OnCidNumber);
    connect(&m_link, &CtiLink::CallReceived, this, &DeskTelephone::OnCtiCall);
    connect(&m_link, &CtiLink::Ringing, this,
            [this](const QString& extension, const QString& caller) { m_popups.OnRinging(extension, caller); });
    connect(&m_link, &CtiLink::CallEnded, this, [this](const QString& extension) { m_popups.OnEnded(extension); });
    connect(&m_link, &CtiLink::ServerError, this, [](const QString& text) { ShowError(text, "오류"); });
    connect(&m_link, &CtiLink::Lost, this, [this] { m_window.setWindowTitle("CTI 서버와 접속이 해제 되었습니다."); });
    connect(&m_link, &CtiLink::Connected, this, [this] {
        m_window.setWindowTitle(ApplicationTitle());
        Setting<QString>{"SETTING", "SERVERIP", {}}.Set(m_link.GetOptions().server);
    });
    connect(m_callList, &CDlgCallList::Picked, this, &DeskTelephone::OnCallListPick);
}

DeskTelephone::~DeskTelephone()
{
    m_ports.CloseAll();
    m_link.Close();
    delete m_callList.data();
    delete m_connecting.data();
}

void DeskTelephone::Start()
{
    OpenPorts("통신 포트를 설정해 주세요");
    if (m_settings.useKeyphone)
        m_ctiCheck.start(std::chrono::seconds(4));
}

void DeskTelephone::ApplySettings()
{
    m_ports.SetKind(m_settings.cidKind);
    m_link.SetOptions({.server = m_settings.serverIp,
                       .port = m_link.GetOptions().port,
                       .extension = m_settings.extension,
                       .keyphoneType = m_settings.keyphoneType,
                       .secondConnection = m_settings.tapiUse});
}

void DeskTelephone::OpenPorts(const QString& failure)
{
    for (int i = 0; i < CallerIdPorts::kCount; ++i)
        if (m_settings.ports[i] != 0 && !m_ports.Open(i, m_settings.ports[i]))
            Warn(failure);
}

void DeskTelephone::EditSettings()
{
    m_settings.useKeyphone = Setting<int>{"SETTING", "USEKEY", 0}.Get() != 0;
    CDlgSetting dialog(m_settings, &m_window);
    if (!dialog.Run())
        return;
    m_ports.CloseAll();
    m_settings = dialog.Settings();
    m_settings.Save();
    ApplySettings();
    OpenPorts("포트 생성 실패");
    if (m_settings.useKeyphone && !m_link.IsConnected())
        ConnectCtiServer();
    else if (!m_link.IsConnected())
        m_link.Close(); // without the keyphone a lost link is not tried again
}

void DeskTelephone::TestCallerId()
{
    CDlgCidTest dialog(&m_window);
    if (dialog.Run())
        Workspace::Current().OnIncomingCall({dialog.Phone(), ParseMoney(dialog.Line()), 1, false, 0});
}

bool DeskTelephone::ConnectCtiServer()
{
    m_link.Close();
    if (m_settings.extension.isEmpty()) {
        Warn("내선번호를 등록해 주세요.");
        return false;
    }
    if (m_connecting)
        m_connecting->deleteLater();
    m_connecting = new CDlgCtiCon(
        m_settings.serverIp, [this] { AttemptCti(); }, &m_window);
    connect(m_connecting, &Dialog::Hidden, m_connecting, &QObject::deleteLater);
    m_connecting->Present();
    m_connecting->Start();
    return true;
}

void DeskTelephone::AttemptCti()
{
    if (!m_connecting)
        return;
    if (!m_link.Connect()) {
        m_connecting->ShowFailed();
        return;
    }
    m_connecting->setWindowTitle("텔서버에 접속됨");
    if (!m_settings.tapiUse) {
        m_connecting->hide();
        return;
    }
    // Without the second connection the window stays, so the operator sees that dialling will not work.
    if (m_link.ConnectSecond()) {
        m_connecting->setWindowTitle("Tapi서버에 접속됨");
        m_connecting->hide();
    }
}

void DeskTelephone::OnCidNumber(const QString& number, int line)
{
    LogAndOpen(number, line, number, line);
}

void DeskTelephone::OnCtiCall(const QString& extension, int line, int listedLine, const QString& number)
{
    if (m_settings.keyphoneType != 0)
        m_popups.OnConnected(extension);
    LogAndOpen(number, line, DigitsOnly(number), listedLine);
}

void DeskTelephone::LogAndOpen(const QString& number, int line, const QString& caller, int listedLine)
{
    const QDateTime now = Clock::Now();
    const int callId = LogReceivedCall(line, number, now);
    if (callId > 0 && m_callList)
        m_callList->AddCall(callId, listedLine, number, now);
    if (m_settings.checkRing)
        Workspace::Current().OnIncomingCall({caller, line, IncomingCall::kOwnCompany, false, callId});
}

void DeskTelephone::OnCallListPick(const QString& caller, int line)
{
    Workspace::Current().OnIncomingCall({caller, line, IncomingCall::kOwnCompany, false, 0});
}

bool DeskTelephone::HasSerialPort() const
{
    return std::ranges::any_of(m_settings.ports, [](int port) { return port != 0; });
}

bool DeskTelephone::DialOnSerialPort(const QString& number)
{
    if (number.isEmpty() || number.contains('\r') || number.contains(']') || number.contains(QChar(0)))
        return false;
    return m_ports.WriteToFirst(WideToAnsi(QString("[C\r%1\r]").arg(number)) + '\0');
}

bool DeskTelephone::DialOnCti(const QString& dialPrefix, const QString& number)
{
    if (!m_link.IsConnected() || number.isEmpty())
        return false;
    return m_link.Send("DIAL", {m_settings.extension, dialPrefix + number});
}

bool DeskTelephone::SetRefused(const QString& number, bool refused)
{
    return !number.isEmpty() && m_link.Send(refused ? "EJECTINS" : "EJECTDEL", {number});
}
