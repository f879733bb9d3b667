/*
 * Carries the program from start to end: InitInstance connects to the server, brings the program
 * up to date, signs the user in and opens the main window, and a stage that returns false ends the
 * start. The commands are declared in the constructor, before any window or user exists, so their
 * handlers and enabling conditions look at m_frame and the user's rights when they are called. The
 * frame relies on the document and the connection, so it comes after both and goes before them.
 */
#include "shell/Driver.h"

#include "companies/dividends/DlgDividendList.h"
#include "companies/money/DlgCallMoneyIn.h"
#include "companies/money/DlgCallMoneyReq.h"
#include "companies/money/DlgReportReorderMoney.h"
#include "controls/dialogs/DlgPassword.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "customers/app/DlgCuAppBanner.h"
#include "customers/app/DlgCuAppFaq.h"
#include "customers/app/DlgCuNotice.h"
#include "customers/bulk/DlgCustomerDm.h"
#include "kit/Boxes.h"
#include "kit/Programs.h"
#include "kit/print/Printable.h"
#include "messaging/office/DlgAgree.h"
#include "messaging/office/DlgSmsCoin.h"
#include "messaging/office/DlgSmsInput2.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "riders/app/DlgAddShopItem.h"
#include "riders/app/DlgRiderBanner.h"
#include "shell/CommandIds.h"
#include "shell/MainFrm.h"
#include "shell/display/DisplayQueries.h"
#include "shell/display/DlgColHeight.h"
#include "shell/frame/FrameQueries.h"
#include "shell/frame/ViewTable.h"
#include "shell/reports/DlgUserCnt.h"
#include "shell/signin/DlgLogIn.h"
#include "shell/startup/FilledBoardReport.h"
#include "shell/startup/Update.h"

#include <QApplication>
#include <QDir>

CDriverApp::CDriverApp()
{
    DeclareCommands();
}

CDriverApp::~CDriverApp()
{
    // The windows go first because screens read the document through theApp.Doc(). After
    // ExitInstance the frame is already gone and this reset does nothing.
    m_frame.reset();
    m_doc.reset();
}

bool CDriverApp::InitInstance()
{
    SetApplicationTitle("ZUNO Driver");
    if (!ConnectToServer()) {
        Warn("서버에 접속할수 없습니다.");
        return false;
    }
    if (!UpdateIfNeeded())
        return false;
    LoadDisplaySettings();
    return SignIn() && OpenDesk();
}

bool CDriverApp::ConnectToServer()
{
    constexpr int kMostTries = 3;
    constexpr int kMostLength = 128;
    for (int tries = 0; !ConnectDB(); ++tries) {
        // One attempt comes before the first prompt, so three prompts make four attempts in all. A
        // failure other than a refused password ends the loop at once, since another password
        // would not help.
        if (tries == kMostTries || !RefusedForPassword(Connection().OpenError()))
            return false;
        CDlgPassword dialog("데이터베이스 비밀번호를 입력하여 주십시오.", kMostLength, nullptr);
        if (!dialog.Run() || dialog.GetPassword().isEmpty())
            return false;
        kDatabasePassword.Set(dialog.GetPassword());
    }
    return true;
}

bool CDriverApp::OpenDesk()
{
    LoadEmployeePermissions(m_strUserID, GetLoginPassword());
    LoadConfig();
    LoadCompanyName();
    if (!InitCompanySettings()) {
        DisconnectDB();
        ShowError("초기화에 실패 하였습니다. 프로그램을 종료 합니다.", "오류");
        return false;
    }
    InitCostTable();

    // The document has to be ready before the frame, whose screens fill from it: the rider view
    // lists its companies from theApp.Doc() in its constructor.
    m_doc = std::make_unique<CDriverDoc>();
    if (!m_doc->OnNewDocument())
        return false;
    m_frame = std::make_unique<CMainFrame>(m_commands, ViewFactories());
    // Connected before the window is shown, so that the signal is not missed. The frame is also
    // the context object, so the connection ends with it and the captured pointer is not used
    // after it is gone.
    if (ReportsFilledBoard())
        QObject::connect(m_frame.get(), &CMainFrame::StartupLoaded, m_frame.get(),
                         [frame = m_frame.get()] { ReportFilledBoard(*frame); });
    m_frame->setWindowTitle(ApplicationTitle());
    m_frame->showMaximized();
    return true;
}

// True lets the start go on with this program; false ends it, because another program took over or
// the update dialog has run.
bool CDriverApp::UpdateIfNeeded()
{
    const QString programFolder = Paths::ProgramFolder();
    if (SwapUpdatedProgram(programFolder) == SwapResult::Started)
        return false;
    if (CheckVersion() == VersionCheck::Equal)
        return SwapUpdatedProgram(programFolder) != SwapResult::Started;
    // Another copy already runs here: it is the one to update.
    if (CountProcesses(QFileInfo(QCoreApplication::applicationFilePath()).fileName()) >= 2)
        return true;
    // The process count includes this one, so a count of 1 means no other copy and leads here. The
    // start ends whatever the dialog's outcome, which is not looked at.
    CDlgUpdate(m_nServerVersion, m_installerSha256).Run();
    return false;
}

CDriverApp::VersionCheck CDriverApp::CheckVersion()
{
    // A missing row counts as Different and leaves m_nServerVersion and m_installerSha256 as they
    // were.
    const auto row = LoadVersionRow();
    if (!row)
        return VersionCheck::Different;
    // Equality and not order decides: with 118 on the server and 119 here the versions are
    // Different too. The clock is set from the server in the Equal case alone.
    if (row->version == m_nVersion) {
        Clock::Set(row->serverTime);
        return VersionCheck::Equal;
    }
    m_nServerVersion = row->version;
    m_installerSha256 = row->installerSha256;
    return VersionCheck::Different;
}

bool CDriverApp::SignIn()
{
    const bool saves = kSavesSignIn.Get() == 1;
    CDlgLogIn dialog(kLastUserId.Get(), saves, saves ? kSavedPassword.Get() : QString());
    if (ReportsFilledBoard())
        SignInUnattended(dialog);
    if (!dialog.Run())
        return false;
    // Kept now because OpenDesk needs it for LoadEmployeePermissions. A cancelled dialog has
    // returned above and leaves the stored settings untouched.
    SetLoginPassword(dialog.Password());
    kLastUserId.Set(dialog.UserId());
    kSavesSignIn.Set(dialog.SavesPassword() ? 1 : 0);
    // Unticking the box also overwrites a password stored earlier.
    kSavedPassword.Set(dialog.SavesPassword() ? dialog.Password() : QString());
    m_strUserID = dialog.UserId();
    // The user's own font for the lists; the company's stands when there is none.
    LoadUserFont();
    // Set before OpenDesk, which copies it to the main window's title.
    SetApplicationTitle(Format("%s - %s", "주노 대리운전", m_strUserID));
    return true;
}

void CDriverApp::ExitInstance()
{
    // The windows go while the connection is still open, so whatever they ask of the server on
    // closing can still be answered.
    m_frame.reset();
    m_arrCost.clear();
    DisconnectDB();
}

void CDriverApp::DeclareCommands()
{
    namespace C = AppCommand;
    m_commands.On(C::About, [this] { OnAppAbout(); });
    m_commands.On(C::PrintSetup, [this] { OnPrintSetup(); });
    m_commands.On(C::Reconnect, [this] { Reconnect(); });
    m_commands.On(C::Sound, [this] { OnSound(); }).CheckedWhen([this] { return m_nSound == 1; });
    m_commands.On(C::CentreAreaTool, [this] { OnCenterAreaTool(); }).EnabledWhen([this] {
        return m_nOrgLevel == OrgLevel::Company;
    });
    m_commands.On(C::FontSetting, [this] { EditDeskFont(m_frame.get()); });
    m_commands.On(C::CallMoneyWithdrawal, [this] {
        CDlgCallMoneyReq dialog(WithdrawalOwner::Company, m_nCompanyID, m_frame.get());
        dialog.SetBalanceText(FormatMoney(m_nCallMoney));
        dialog.Run();
    });
    // Converting moves the company's money: its administrator's alone, as the server holds too.
    m_commands.On(C::SmsCoin, [this] { CDlgSmsCoin(m_frame.get()).Run(); }).EnabledWhen([this] {
        return IsCompanyAdmin();
    });
    m_commands.On(C::CustomerSms, [this] {
        if (CDlgAgree(m_frame.get()).Run())
            CDlgCustomerDm(m_frame.get()).Run();
    });
    m_commands.On(C::SmsDeposits, [this] { CDlgSmsInput2(m_frame.get()).Run(); });
    m_commands.On(C::OrderCountsPerUser, [this] { CDlgUserCnt(IsCentre(), m_frame.get()).Run(); });
    // The riders' app is the installation's, shared by every company: only the top company's administrator keeps it.
    const auto keepsRiderApp = [this] { return IsCompanyAdmin() && m_nCompanyID == m_nHeadCompanyID; };
    // The condition captures the application object and is evaluated when asked, since the user's
    // company is not known yet when the commands are declared.
    m_commands.On(C::ShopItems, [this] { OnShopItems(); }).EnabledWhen(keepsRiderApp);
    m_commands.On(C::RiderAppBanners, [this] { OnRiderBanner(); }).EnabledWhen(keepsRiderApp);
    // So is the customers' app's content.
    m_commands.On(C::CustomerAppBanners, [this] { CDlgCuAppBanner(m_frame.get()).Run(); }).EnabledWhen(keepsRiderApp);
    m_commands.On(C::CustomerAppPopups, [this] { CDlgCuAppPopup(m_frame.get()).Run(); }).EnabledWhen(keepsRiderApp);
    m_commands.On(C::CustomerAppFaq, [this] { CDlgCuAppFaq(m_frame.get()).Run(); }).EnabledWhen(keepsRiderApp);
    // A push notice goes to one company's app customers: any company administrator sends to his own and those under it.
    m_commands.On(C::CustomerAppNotice, [this] { CDlgCuNotice(m_frame.get()).Run(); }).EnabledWhen([this] {
        return IsCompanyAdmin();
    });
    // The top company keeps the dividend settings that its tree's records choose from.
    m_commands.On(C::Dividends, [this] { CDlgDividendList(m_frame.get()).Run(); }).EnabledWhen([this] {
        return m_nCompanyID == m_nHeadCompanyID;
    });
    m_commands.On(C::CallMoneyDeposits, [this] { CDlgCallMoneyIn(m_frame.get()).Run(); });
    m_commands.On(C::ReorderFeeLog, [this] { CDlgReportReorderMoney(m_frame.get()).Run(); }).EnabledWhen([this] {
        return HeadsInGroup() && IsCompanyAdmin();
    });
    // The day's statement is the in-group head's, for any of its users; the server checks the company's reach.
    m_commands
        .On(C::CallMoneyByDay,
            [this] {
                // Asked again although the command is disabled otherwise, so that running it by
                // another way does nothing either.
                if (HeadsInGroup())
                    CDlgCallmoneyState(m_frame.get()).Run();
            })
        .EnabledWhen([this] { return HeadsInGroup(); });
}

void CDriverApp::Reconnect()
{
    // The old connection is dropped before each attempt, so declining the retry leaves the program
    // without one.
    for (;;) {
        DisconnectDB();
        if (ConnectDB()) {
            Inform("접속 성공");
            return;
        }
        if (!Confirm("접속에 실패 하였습니다.\n 재시도 하시겠습니까?"))
            return;
    }
}

void CDriverApp::OnSound()
{
    // Anything but 1 counts as off: 0 and 2 both turn to 1, and 1 turns to 0. The command's check
    // mark reads the same field.
    m_nSound = m_nSound == 1 ? 0 : 1;
    kSound.Set(m_nSound);
}

void CDriverApp::OnCenterAreaTool()
{
    if (m_nOrgLevel == OrgLevel::Company)
        StartProgram("콜센타 지역 설정", QDir(Paths::ProgramFolder()).filePath("data/SetCenterArea.dat"));
}

void CDriverApp::OnAppAbout()
{
    ShowBox({.text = "Korvel Version 1.19", .title = "ZUNO Driver", .icon = Box::Icon::Information});
}

void CDriverApp::OnPrintSetup()
{
    FilePrintSetup(m_frame.get());
}

void CDriverApp::OnShopItems()
{
    CDlgAddShopItem(m_frame.get()).Run();
}

void CDriverApp::OnRiderBanner()
{
    CDlgRiderBanner(m_frame.get()).Run();
}
