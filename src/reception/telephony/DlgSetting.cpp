#include "reception/telephony/DlgSetting.h"

#include "core/Formatters.h"
#include "kit/Theme.h"

#include <QTimer>

namespace {

const QStringList kPortNames{"사용안함", "Com1", "Com2", "Com3", "Com4", "Com5", "Com6", "Com7", "Com8", "Com9"};

} // namespace

CDlgSetting::CDlgSetting(const TelephonySettings& settings, QWidget* parent)
    : Dialog("통신 환경 설정", parent), m_settings(settings)
{
    SetBackground(Theme::kDialogBackground);
    m_useKeyphone.SetValue(settings.useKeyphone);
    m_serverIp.SetValue(DottedAddress(AddressBytes(settings.serverIp)));
    m_extension.SetValue(settings.extension);
    m_tapiUse.SetValue(settings.tapiUse);
    m_ipPort.setEditable(true);
    m_ipPort.addItem("8200");
    m_ipPort.setEditText(QString::number(settings.ipPort));
    m_tapiIp.SetValue(DottedAddress(AddressBytes(settings.tapiIp)));
    m_extension2.SetValue(settings.extension2);
    m_checkRing.SetValue(settings.checkRing);
    m_kind.SetValue(settings.cidKind);
    for (int i = 0; i < 4; ++i) {
        m_ports[i].SetItems(kPortNames);
        // A port beyond the list stays as it is unless the operator picks another.
        if (!m_ports[i].SetValue(settings.ports[i]))
            m_ports[i].setCurrentIndex(-1);
    }

    SetBody(Column{Row{Group("키폰 서버", Form{{m_useKeyphone},
                                               {"IP", m_serverIp},
                                               {"내선번호", m_extension},
                                               {m_tapiUse},
                                               {"PORT", m_ipPort},
                                               {"IP", m_tapiIp},
                                               {"내선번호", m_extension2},
                                               {m_checkRing}}),
                       Group("발신자 표시 단말기", Form{{"단말기 종류", m_kind},
                                                        {"단말기 1", m_ports[0]},
                                                        {"단말기 2", m_ports[1]},
                                                        {"단말기 3", m_ports[2]},
                                                        {"단말기 4", m_ports[3]},
                                                        {Stretch}})},
                   Row{Stretch, AcceptButton(), RejectButton()}});
    m_useKeyphone.OnChange([this] { EnableFields(); });
    m_tapiUse.OnChange([this] { EnableFields(); });
    EnableFields();
}

void CDlgSetting::EnableFields()
{
    m_serverIp.setEnabled(m_useKeyphone.Value());
    m_extension.setEnabled(m_useKeyphone.Value());
    for (QWidget* field : std::initializer_list<QWidget*>{&m_tapiIp, &m_ipPort, &m_extension2})
        field->setEnabled(m_tapiUse.Value());
}

bool CDlgSetting::OnOK()
{
    m_settings.useKeyphone = m_useKeyphone.Value();
    m_settings.serverIp = DottedAddress(AddressBytes(m_serverIp.Value()));
    m_settings.extension = m_extension.Value().trimmed();
    m_settings.tapiUse = m_tapiUse.Value();
    m_settings.ipPort = ParseMoney(m_ipPort.currentText());
    m_settings.tapiIp = DottedAddress(AddressBytes(m_tapiIp.Value()));
    m_settings.extension2 = m_extension2.Value().trimmed();
    m_settings.checkRing = m_checkRing.Value();
    m_settings.cidKind = std::max(m_kind.Value(), 0);
    for (int i = 0; i < 4; ++i)
        if (m_ports[i].Value() >= 0)
            m_settings.ports[i] = m_ports[i].Value();
    return true;
}

CDlgCidTest::CDlgCidTest(QWidget* parent) : Dialog("CID테스트", parent)
{
    SetBody(Column{Form{{"전화번호", m_phone}, {"CID", m_line}}, Row{Stretch, AcceptButton(), RejectButton()}});
}

CDlgCtiCon::CDlgCtiCon(const QString& server, std::function<void()> attempt, QWidget* parent)
    : Dialog("발신자 표시 서버 접속중", parent), m_attempt(std::move(attempt))
{
    SetBackground(Theme::kDialogBackground);
    m_server.SetValue(server);
    m_retry = new QPushButton("재시도");
    m_retry->setEnabled(false);
    connect(m_retry, &QPushButton::clicked, this, &CDlgCtiCon::Start);
    SetBody(Column{Form{{"서버 IP", m_server}}, Row{Stretch, m_retry, RejectButton()}});
}

void CDlgCtiCon::Start()
{
    m_retry->setEnabled(false);
    setWindowTitle("발신자 표시 서버 접속중");
    // Shown first, so the operator sees what the desk waits for.
    QTimer::singleShot(0, this, [this] { m_attempt(); });
}

void CDlgCtiCon::ShowFailed()
{
    setWindowTitle("CID 서버 접속 실패");
    m_retry->setEnabled(true);
}
