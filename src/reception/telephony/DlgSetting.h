#pragma once

#include "kit/forms/Dialog.h"
#include "reception/telephony/TelephonySettings.h"

#include <array>

/// "통신 환경 설정": this desk's caller-ID terminals and keyphone server.
class CDlgSetting : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgSetting(const TelephonySettings& settings, QWidget* parent = nullptr);

    /// What was chosen; valid after OK.
    const TelephonySettings& Settings() const { return m_settings; }

protected:
    bool OnOK() override;

private:
    void EnableFields();

    TelephonySettings m_settings;
    CheckField m_useKeyphone{"키폰 사용"};
    TextField m_serverIp;
    TextField m_extension;
    CheckField m_tapiUse{"삼성타피 사용(전화걸기)"};
    QComboBox m_ipPort;
    TextField m_tapiIp;
    TextField m_extension2;
    CheckField m_checkRing{"창띄우기"};
    ChoiceField m_kind{{"배달정보통신 1포트", "배달정보통신 4포트", "CID1000", "부르미4"}};
    std::array<ChoiceField, 4> m_ports;
};

/// "CID테스트": a number and a line, to try the path of an incoming call by hand.
class CDlgCidTest : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCidTest(QWidget* parent = nullptr);

    QString Phone() const { return m_phone.Value(); }
    QString Line() const { return m_line.Value(); }

private:
    TextField m_phone{{.latin = true}};
    TextField m_line;
};

/// "발신자 표시 서버 접속중": shows the attempt to reach the CTI server, and offers another after a failure.
class CDlgCtiCon : public Dialog
{
    Q_OBJECT
public:
    CDlgCtiCon(const QString& server, std::function<void()> attempt, QWidget* parent);

    /// Tries at once, then whenever "재시도" is pressed.
    void Start();
    void ShowFailed();

private:
    std::function<void()> m_attempt;
    TextField m_server{{.readOnly = true}};
    QPushButton* m_retry = nullptr;
};
