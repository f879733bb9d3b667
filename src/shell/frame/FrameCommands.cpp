// The main window's commands: the main screens, the panes and the tools. A command whose screen the program does not
// have yet keeps its enable rule and no handler, and so shows disabled.
#include "board/ViewMain.h"
#include "companies/branches/DlgCancel.h"
#include "companies/branches/DlgChild.h"
#include "companies/centre/DlgCenterCompanySetting.h"
#include "companies/centre/DlgCompanyFee.h"
#include "companies/company/DlgCompany.h"
#include "companies/fares/DlgCostList.h"
#include "companies/money/PopMoney.h"
#include "companies/org/PaneOrg.h"
#include "companies/transfers/DlgImposeCallmoneyIngroup.h"
#include "companies/transfers/DlgOtherTransfer.h"
#include "controls/excel/ExportGate.h"
#include "controls/workspace/CommonCommands.h"
#include "controls/workspace/View.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "kit/Programs.h"
#include "kit/frame/StatusBar.h"
#include "messaging/DlgSms.h"
#include "messaging/office/DlgAgree.h"
#include "messaging/office/DlgRefusals.h"
#include "messaging/office/DlgSmsExcell.h"
#include "reception/maps/MapViewerLaunch.h"
#include "reception/panes/PaneAddr.h"
#include "reception/panes/PaneCost.h"
#include "riders/DlgDownLoad.h"
#include "riders/DlgRiderPos.h"
#include "riders/DlgStopRider2.h"
#include "riders/PaneRider.h"
#include "riders/insurance/DlgBohumPass.h"
#include "riders/logs/DlgLogRider.h"
#include "shell/CommandIds.h"
#include "shell/MainFrm.h"
#include "shell/auth/DlgAuth.h"
#include "shell/display/DlgColor.h"
#include "shell/display/DlgFontChange.h"
#include "shell/history/DlgLoginHistory.h"
#include "shell/logs/DlgLogExcell.h"
#include "shell/reports/DlgUserReport.h"
#include "shell/ribbon/ViewRights.h"
#include "shell/startup/WebAddresses.h"

#include <QScreen>
#include <QStyle>

namespace {

const Setting<QString> kCalculator{"Tools", "Calculator", "gnome-calculator"};

// A plain function that EnabledWhen can take by name. The right is asked each time the rule runs,
// not fixed when the commands are declared.
bool IsAdminOrDeputy()
{
    return theApp.IsAdminOrDeputy();
}

} // namespace

// Gives each command its handler, its enable rule and its tick rule. On sets a handler and Rules
// sets none; both return the command, so the rules can be chained. The rules read theApp and the
// window's members when they are asked, but whether a screen or a pane exists is read once, here.
// So m_screens and the panes' contents must be in place before this runs.
void CMainFrame::DeclareCommands()
{
    namespace C = FrameCommand;
    // Makes the tick rule of a screen: ticked while its view is the active one. FindView is tested
    // by itself first, because a view that is not there gives null, which would equal an
    // m_pActiveView that is null too.
    const auto shows = [this](int viewId) {
        return [this, viewId] { return SlotOf(viewId) && FindView(viewId) && FindView(viewId) == m_pActiveView; };
    };
    // The commands that bring up a main screen obey the rule of that screen, which its ribbon tab obeys too.
    for (const auto& [command, viewId] : ScreenCommands()) {
        // SlotOf is dereferenced without a test, so each view in ScreenCommands must have a slot.
        const bool hasScreen = m_screens.contains(*SlotOf(viewId));
        Command& rules = hasScreen
                             ? m_commands.On(command,
                                             [this, command, viewId] {
                                                 // Logged only when the command brings the screen up
                                                 // from another one; chosen again while it is active,
                                                 // it logs nothing.
                                                 if (command == C::SmsResults && FindView(viewId) != m_pActiveView)
                                                     theApp.SaveSearchLog("SMS 검색");
                                                 ShowView(viewId);
                                             })
                             : m_commands.Rules(command);
        rules.EnabledWhen([viewId] { return MayShowView(viewId, theApp, theApp); });
        // 센터 정산 is never shown ticked, even while its screen is up.
        if (command != C::CentreSettlement)
            rules.CheckedWhen(shows(viewId));
    }
    // The insurance screen opens only behind its call group's password, which the server checks; shown already, the
    // command asks nothing.
    m_commands
        .On(C::Insurance,
            [this] {
                if (FindView(ViewId::Insurance) && FindView(ViewId::Insurance) == m_pActiveView)
                    return;
                // The screen comes up only when the password dialog was accepted; a cancelled one
                // leaves the present screen as it is.
                if (CDlgBohumPass(this).Run())
                    ShowView(ViewId::Insurance);
            })
        .CheckedWhen(shows(ViewId::Insurance));
    // The key is bound to the command and not to ShowView, so it meets the same password dialog.
    m_router.AddKey(*this, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Z), C::Insurance);
    // 인쇄 is the screen's, where it prints; the menu names its key.
    m_router.AddKey(*this, QKeySequence(Qt::CTRL | Qt::Key_P), ViewCommand::Print);
    m_commands.Rules(C::StaffMenu)
        .EnabledWhen([] { return theApp.IsCompanyAdmin(); })
        .CheckedWhen(shows(ViewId::Staff));
    m_commands.Rules(C::CompanyManagement).EnabledWhen([] { return theApp.IsCompanyAdmin(); });

    // Panes. Only a pane with a window has a toggle.
    const auto toggle = [this](CommandId command, int pane, std::function<bool()> enabled = {}) {
        Command& rules = m_paneManager.HasContent(pane)
                             ? m_commands.On(command, [this, pane] { m_paneManager.Toggle(pane); })
                             : m_commands.Rules(command);
        rules.CheckedWhen([this, pane] { return m_paneManager.IsOpen(pane); });
        // An empty function means that the command has no enable rule of its own. It must not be
        // passed on as a rule, since calling an empty std::function throws.
        if (enabled)
            rules.EnabledWhen(std::move(enabled));
    };
    toggle(C::DetailsPane, Pane::Details);
    toggle(C::RidersPane, Pane::Riders, [] { return theApp.MayOpenRidersPane(); });
    toggle(C::AllRiders, Pane::Riders);
    // Two commands can stand for one pane. Both toggle it and both read its state, so they are
    // ticked and unticked together.
    toggle(C::PhoneBookPane, Pane::PhoneBook);
    toggle(C::PhoneBookRibbon, Pane::PhoneBook);
    toggle(C::NoticesPane, Pane::Notices);
    toggle(C::NoticesRibbon, Pane::Notices);
    toggle(C::OrganisationPane, Pane::Organisation, MaySeeOrganisation);
    toggle(C::OrganisationHidden, Pane::Organisation);
    toggle(C::AllCallsPane, Pane::AllCalls);
    // The received-call list and the fare list are windows that stay made and are only shown or hidden.
    const auto showOrHide = [this](CommandId command, std::function<QWidget&()> window, std::function<bool()> enabled) {
        // The window comes as a function, asked anew at each use, so the handler and the tick rule
        // hold no reference of their own to it.
        Command& rules = m_commands
                             .On(command,
                                 [window] {
                                     QWidget& shown = window();
                                     // The same command hides a visible window and presents a
                                     // hidden one. Present belongs to Dialog while the callers
                                     // hand over a QWidget, hence the cast.
                                     if (shown.isVisible())
                                         shown.hide();
                                     else if (auto* dialog = qobject_cast<Dialog*>(&shown))
                                         dialog->Present();
                                 })
                             .CheckedWhen([window] { return window().isVisible(); });
        if (enabled)
            rules.EnabledWhen(std::move(enabled));
    };
    // The return type has to be written out: a lambda left to deduce it would drop the reference
    // and try to return the window by value.
    const auto callList = [this]() -> QWidget& { return m_telephone.CallList(); };
    // This also ties the tick of CallList to the window. The rule set for it just below must
    // therefore stay after this call.
    showOrHide(C::CallList, callList, [] { return theApp.MayViewCallList(); });
    showOrHide(C::CallListToggle, callList, [] { return theApp.MayViewCallList(); });
    // The menu item shows the pane of that name checked, which has no window and stays closed.
    m_commands.Rules(C::CallList).CheckedWhen([this] { return m_paneManager.IsOpen(Pane::CallList); });
    // The tick rules call this as well as the handlers, so m_fareList must point to a window
    // whenever a command's state is asked.
    const auto fareList = [this]() -> QWidget& { return *m_fareList; };
    showOrHide(C::FareList, fareList, {});
    showOrHide(C::FareListToggle, fareList, {});
    showOrHide(C::FareSettings, fareList, IsAdminOrDeputy);

    // The telephone
    m_commands.On(C::LineSettings, [this] { m_telephone.EditSettings(); });
    m_commands.On(C::BadRiders, [this] { CDlgStopRider2(this).Run(); });
    m_commands.On(C::CidTest, [this] { m_telephone.TestCallerId(); });
    // Takes the same way in as a new order, OnIncomingCall, but with a caller and a line, so the
    // reception can be tried without a real call.
    m_commands.On(C::TestCall, [this] { OnIncomingCall({.caller = "01000000000", .line = 1}); });
    m_router.AddKey(*this, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_T), C::TestCall);
    m_commands
        .On(C::StatusBar,
            [this] {
                // There may be no bar. The handler tests for it as both rules do, because a
                // handler should not count on its rule having been asked just before.
                if (StatusBar* bar = m_status.Bar())
                    bar->setVisible(!bar->isVisible());
            })
        .EnabledWhen([this] { return m_status.Bar() && theApp.MayShowStatusBar(); })
        .CheckedWhen([this] { return m_status.Bar() && m_status.Bar()->isVisible(); });
    m_commands.On(C::ResetLayout, [this] { OnResetLayout(); });
    m_commands.On(C::Exit, [this] { close(); });

    // Dialogs
    m_commands.On(C::CompanyInfo, [this] { CDlgCompany(theApp.m_nCompanyID, CDlgCompany::Mode::Existing, this).Run(); })
        .EnabledWhen(IsAdminOrDeputy);
    m_commands.On(C::CancelReasons, [this] { CDlgCancel(this).Run(); }).EnabledWhen(IsAdminOrDeputy);
    m_commands.On(C::CallBranches, [this] { CDlgChild(this).Run(); }).EnabledWhen(IsAdminOrDeputy);
    m_commands.On(C::RiderLog, [this] { CDlgLogRider(this).Run(); }).EnabledWhen(IsAdminOrDeputy);
    m_commands
        .On(C::StateColours,
            [this] {
                // Null when another screen is active: the colours are then saved with no rows to
                // rebuild. The dialog stands first in the condition below, as testing the board
                // first would keep it from opening on other screens.
                auto* board = qobject_cast<CViewMain*>(m_pActiveView);
                if (CDlgColor(this).Run() && board)
                    board->RebuildRows();
            })
        .EnabledWhen(IsAdminOrDeputy);
    m_commands
        .On(C::SignInLog,
            [this] {
                CDlgLoginHistory dialog(this);
                // Run returns only when the dialog closes, so the log has to be loaded before it.
                dialog.LoadRunLog();
                dialog.Run();
            })
        .EnabledWhen(IsAdminOrDeputy);
    m_commands.On(C::ListFont, [this] { CDlgFontChange(this).Run(); });
    m_commands.On(C::ReceptionistReport, [this] { CDlgUserReport(this).Run(); });
    m_commands.On(C::ExcelLog, [this] { CDlgLogExcell(this).Run(); }).EnabledWhen(IsAdminOrDeputy);
    m_commands.On(C::SendSms, [this] { OpenSms({}, theApp.m_strCompanyTel, this); }).EnabledWhen([] {
        return theApp.MaySendSms();
    });
    m_commands
        .On(C::NewOrder,
            [this] {
                // Tested again although the enable rule asks for it: an operator without the right
                // learns the reason from the box instead of seeing nothing happen.
                if (!m_calls.NewOrderRight()) {
                    Inform("신규 접수 권한이 필요합니다. 관리자에게 문의하십시오.", "알림");
                    return;
                }
                // An order without a call: just noRiderCheck is set, and the caller and the line
                // keep their defaults.
                OnIncomingCall({.noRiderCheck = true});
            })
        .EnabledWhen([this] { return m_calls.NewOrderRight() && theApp.MayTakeCalls(); });
    m_commands
        .On(C::PcAuthorisation,
            [this] {
                if (theApp.HeadsInGroup())
                    CDlgAuth(theApp.GetInGroupMasterPhone(), this).Run();
            })
        .EnabledWhen([] {
            return (theApp.HeadsInGroup() || theApp.m_nCompanyID == theApp.SituationRoomId()) &&
                   theApp.IsCompanyAdmin();
        });
    m_commands
        .On(C::CentreCompanySettings,
            [this] {
                if (theApp.IsCentre())
                    CDlgCenterCompanySetting(this).Run();
            })
        .EnabledWhen([] { return theApp.IsCentre(); });
    // The fee and line dialogs are the administrator's; a command can also arrive from the customisable bar.
    const auto isAdmin = [] { return theApp.IsCompanyAdmin(); };
    m_commands.On(C::CentreFees, [this] { CDlgCompanyFee::Open(FeeMode::Centre, this); }).EnabledWhen(isAdmin);
    m_commands.On(C::InGroupFees, [this] { CDlgCompanyFee::Open(FeeMode::Internal, this); }).EnabledWhen(isAdmin);
    m_commands.On(C::CtiSetup, [this] { CDlgCTI::Open(this); }).EnabledWhen(isAdmin);
    // The dialog supplies its own enable rule, so the condition for opening it is kept in one
    // place.
    m_commands.On(C::CentreChart, [this] { CDlgOrgCenter::Open(this); }).EnabledWhen(CDlgOrgCenter::MayOpen);
    m_commands.On(C::InGroupWithdrawal, [this] { CDlgImposeCallmoneyIngroup(this).Run(); }).EnabledWhen([] {
        return theApp.IsCompanyAdmin() && theApp.HeadsInGroup();
    });
    m_commands.On(C::CallMoneyTransfer, [this] { CDlgOtherTransfer(this).Run(); }).EnabledWhen([] {
        return theApp.IsCompanyAdmin();
    });
    m_commands
        .On(C::BulkSms,
            [this] {
                // The second dialog opens only after the first was accepted; leaving the agreement
                // ends the command.
                if (CDlgAgree(this).Run())
                    CDlgSmsExcell(this).Run();
            })
        // The company administrator's, as the call-money transfer and the rider restriction are.
        .EnabledWhen([] { return theApp.IsCompanyAdmin(); });
    m_commands.On(C::RefusalLog, [this] { CDlgSpamLogList(this).Run(); });
    m_commands.On(C::DeleteRefusals, [this] { CDlgUnsubscribeDel(Phone(), this).Run(); }).EnabledWhen([] {
        return theApp.MayTakeCalls() || theApp.MayEditCalls();
    });
    m_commands.Rules(C::RestrictRider).EnabledWhen([] { return theApp.IsCompanyAdmin(); });

    m_commands.On(C::TerminalDownload, [this] { CDlgDownLoad(this).Run(); });
    m_commands.On(C::RiderPositions, [this] { ShowRiderPositions(); }).EnabledWhen([] {
        return theApp.ShowsRiderPositions();
    });

    // Tools
    DeclarePhoneBookCommands();
    // The calculator keeps one window: started again, it brings that one forward.
    m_commands.On(C::Calculator, [] { StartProgram("계산기", kCalculator.Get()); });
    m_commands.On(C::RiderMap, [] { LaunchMapViewer(theApp.m_nCompanyID, theApp.m_nUserNo); });
    // The setting is captured by reference and must outlive the commands, so pass one that lasts
    // as long as the program, never a local. The path is copied, since its default argument is
    // gone once the call returns.
    const auto page = [this](CommandId command, const Setting<QString>& base, const QString& path = {}) {
        // The address is built when the page is opened. The enable rule looks at the base alone,
        // so a base that gives no valid address disables the command whatever its path.
        m_commands.On(command, [&base, path] { OpenPageOrSay(AddressOn(base, path)); }).EnabledWhen([&base] {
            return AddressOn(base).isValid();
        });
    };
    page(C::RemoteControl, kRemoteSupportPage);
    page(C::MakerHomePage, kMakerHomePage);
    page(C::PhoneModels, kMakerWebHost, "/2005/phone.htm");
}

void CMainFrame::DeclarePhoneBookCommands()
{
    namespace C = FrameCommand;
    m_commands
        .On(C::Dial,
            [this] {
                // The number of the row that the menu belongs to; without one the command ends
                // quietly.
                const QString number = m_phoneBook->MenuRowNumber();
                if (number.isEmpty())
                    return;
                // Empty when no number to dial can be made from the row and the area code; the
                // operator is told, and the port is not touched.
                const auto dialled = PhoneBookDialNumber(number, theApp.m_strAreaCode);
                if (!dialled) {
                    Say("전화번호가 유효하지 않습니다.");
                    return;
                }
                // A port that is not open takes nothing, and says nothing, as a line that is down.
                m_telephone.DialOnSerialPort(*dialled);
            })
        .EnabledWhen([this] { return m_telephone.HasSerialPort(); });
    for (const CommandId command : {C::PhoneBookSms, C::PhoneBookVoice})
        m_commands.On(command, [this] {
            // Without a number nothing opens. The test matters because OpenSms also takes an empty
            // number: SendSms uses it so, to open the window with no recipient.
            if (const QString number = m_phoneBook->MenuRowNumber(); !number.isEmpty())
                OpenSms(number, theApp.m_strCompanyTel, this);
        });
    // Captures nothing and is copied into both handlers, which run long after this function has
    // returned.
    const auto exportList = [](ReportList& list, const QString& title, const TextColumns& textColumns) {
        const WaitCursor wait;
        // The gate is asked with the row count and the title before the export begins; when it
        // does not pass, nothing is written.
        if (PassExportGate(list.RowCount(), title))
            ExportListToExcel(list, textColumns);
    };
    // The numbers are the columns, counted from 0, that go out as text. Read as a number by a
    // spreadsheet, 010 would lose its leading zero.
    m_commands.On(C::PhoneBookExcel, [this, exportList] { exportList(m_phoneBook->List(), "주소록", {0, 1, 2}); });
    m_commands.On(C::FareListExcel, [this, exportList] { exportList(m_fares->List(), "요금표", {0}); });
}

void CMainFrame::ShowRiderPositions()
{
    // Repeats the command's enable rule, so that a direct call obeys it too.
    if (!theApp.ShowsRiderPositions())
        return;
    // Made at the first use and kept; later calls show the same window again. As its parent, the
    // main window deletes it.
    if (!m_riderPositions)
        m_riderPositions = new CDlgRiderPos(this);
    // The this-> is needed: the new variable has the same name and would otherwise hide the
    // function in its own initialiser.
    const QRect screen = this->screen()->availableGeometry();
    const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // Placed anew at each call, before it is shown, so a spot that the operator moved it to is not
    // kept. The title bar's height is passed separately from the frame's width.
    m_riderPositions->move(CDlgRiderPos::PlaceOn(screen, m_riderPositions->frameGeometry().width(), caption));
    // Beside the board, without taking the keyboard from the operator.
    m_riderPositions->setAttribute(Qt::WA_ShowWithoutActivating);
    // Unlike Run, show returns at once, and the operator goes on working while the window stays
    // open.
    m_riderPositions->show();
}
