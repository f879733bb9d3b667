#pragma once

#include "controls/workspace/Telephone.h"
#include "reception/telephony/CallerIdPorts.h"
#include "reception/telephony/CtiLink.h"
#include "reception/telephony/RingPopups.h"
#include "reception/telephony/TelephonySettings.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class CDlgCallList;
class CDlgCtiCon;

/// The desk's telephone: the caller-ID terminals, the CTI link, the ring pop-ups and the received-call list. It logs
/// every call that reaches the desk and hands it to the workspace. The main frame holds one and calls its commands.
class DeskTelephone : public QObject, public Telephone
{
    Q_OBJECT
public:
    explicit DeskTelephone(QWidget& window);
    ~DeskTelephone() override;

    /// Opens the configured terminals and, when the keyphone is used, tries its server a few seconds later.
    void Start();

    // The frame's commands

    /// "통신 설정(&P)"
    void EditSettings();
    /// "CID 테스트"
    void TestCallerId();
    /// "수신목록": the window stays made and is only shown or hidden.
    CDlgCallList& CallList() { return *m_callList; }

    /// Shows the connecting window and tries the server. False, with a message, when no extension is set.
    bool ConnectCtiServer();

    // Where calls arrive

    void OnCidNumber(const QString& number, int line);
    void OnCtiCall(const QString& extension, int line, int listedLine, const QString& number);
    void OnCallListPick(const QString& caller, int line);

    const TelephonySettings& Settings() const { return m_settings; }
    CallerIdPorts& Ports() { return m_ports; }
    CtiLink& Link() { return m_link; }
    RingPopups& Popups() { return m_popups; }

    // Telephone

    bool UsesCtiServer() const override { return m_settings.keyphoneType == 1; }
    bool IsCtiConnected() const override { return m_link.IsConnected(); }
    bool HasSerialPort() const override;
    bool DialOnSerialPort(const QString& number) override;
    bool DialOnCti(const QString& dialPrefix, const QString& number) override;
    bool SetRefused(const QString& number, bool refused) override;

private:
    void ApplySettings();
    void OpenPorts(const QString& failure);
    void LogAndOpen(const QString& number, int line, const QString& caller, int listedLine);
    void AttemptCti();

    QWidget& m_window;
    TelephonySettings m_settings;
    CallerIdPorts m_ports;
    CtiLink m_link;
    RingPopups m_popups;
    QPointer<CDlgCallList> m_callList;
    QPointer<CDlgCtiCon> m_connecting;
    QTimer m_ctiCheck;
};
