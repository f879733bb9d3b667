#pragma once

#include "core/App.h"
#include "kit/commands/Commands.h"
#include "platform/Secret.h"

class CMainFrame;

inline const Setting<int> kSavesSignIn{g_strSettingSection, "Save", 0};
inline const Setting<QString> kLastUserId{g_strSettingSection, "UserID", {}};
/// Kept only when the user asks for it, and then only in the keychain.
inline const Secret kSavedPassword{"SIGNIN_PASSWORD"};

/// The program: start-up, sign-in, the main window and the commands that work whatever screen is on display.
class CDriverApp : public AppBase
{
public:
    CDriverApp();
    ~CDriverApp() override;
    Q_DISABLE_COPY_MOVE(CDriverApp)

    /// Takes the desk from nothing to a signed-in main window. False when the program is to end now.
    bool InitInstance();
    void ExitInstance();
    /// What follows a sign-in: the user's permissions, the company, the document and the main window. False, after
    /// saying so, when the company cannot be read.
    bool OpenDesk();

    CMainFrame* MainFrame() const { return m_frame.get(); }
    const CommandTarget& Commands() const { return m_commands; }
    /// The head company's desks also have the administrator commands.
    bool HasAdministratorMenu() const { return m_nCompanyID == m_nHeadCompanyID; }

    enum class VersionCheck { Equal, Different };
    /// Equal also sets the office's clock from the database's.
    VersionCheck CheckVersion();

    /// The reconnect command: asks again after every failure until the user gives up.
    void Reconnect();
    void OnSound();
    void OnCenterAreaTool();
    void OnAppAbout();
    void OnPrintSetup();
    /// The riders' app's shop items and banners, kept by the top company's administrator.
    void OnShopItems();
    void OnRiderBanner();

private:
    /// Connects the application's connection; a server that wants the program role's password is asked for it, and
    /// the password is kept as the secret (in the keychain, else until the program ends).
    bool ConnectToServer();
    /// False when the update took over or the program is to end for it.
    bool UpdateIfNeeded();
    bool SignIn();
    void DeclareCommands();

    QString m_installerSha256;
    CommandTarget m_commands;
    std::unique_ptr<CDriverDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
};
