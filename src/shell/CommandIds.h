/*
 * Gives the shell its numbers: the ids of the main screens and of the commands that the
 * application object, the main window and a few tabs answer. A handler is declared on a
 * CommandTarget under such an id and a ribbon button names the same one, so both should go through
 * the constant and not the bare number. Screens and commands are numbered apart, and some numbers
 * occur in both; the namespace tells which is meant. Ids of other tabs arrive through the included
 * tab headers.
 */
#pragma once

#include "controls/workspace/CommonCommands.h"
#include "customers/view/CustomerTab.h"
#include "kit/commands/Commands.h"
#include "messaging/notices/NoticeTab.h"
#include "messaging/results/SmsTab.h"
#include "reports/company/CompanySettlementTab.h"
#include "riders/view/RiderTab.h"

/// The main screens. A view id names one, and its ribbon tab carries the same id.
namespace ViewId {

// 157 is also FrameCommand::SendSms, so this id used by mistake as a command would mean sending an
// SMS and not the home page.
inline constexpr int Home = 157;
inline constexpr int RiderNoticeBoard = 32959; ///< these three show the home page afresh each time
inline constexpr int HomeMenu2 = 32960;
inline constexpr int HomeMenu3 = 32961;
inline constexpr int Board = 156;
inline constexpr int Customers = 835;
// CViewRider::kViewId holds the same 158 as a literal of its own; the two have to be changed
// together.
inline constexpr int Riders = 158;
// The command FrameCommand::Staff has this number too, unlike the other screens that bear one name
// in both namespaces.
inline constexpr int Staff = 160;
inline constexpr int Notices = 185;
inline constexpr int TerminalNotices = 222;
inline constexpr int CompanySettlement = 219;
inline constexpr int SmsReport = 155;
inline constexpr int Coin = 280;
inline constexpr int Insurance = 701;
inline constexpr int CentreSettlement = 196;
inline constexpr int Company = 836;
inline constexpr int SharedSettlement = 203;
inline constexpr int RiderSettlement = 206;

} // namespace ViewId

/// What the application object answers, whatever screen is on display.
namespace AppCommand {

// Each id of this namespace has its handler in CDriverApp::DeclareCommands, set up before the main
// window exists; an id added here does nothing until it is declared there.
inline constexpr CommandId About = 57664;
inline constexpr CommandId PrintSetup = 57606;
inline constexpr CommandId Reconnect = 154;
inline constexpr CommandId FontSetting = 32836;
inline constexpr CommandId SmsCoin = 32838;
inline constexpr CommandId CallMoneyDeposits = 32840;
inline constexpr CommandId SmsDeposits = 32841;
inline constexpr CommandId OrderCountsPerUser = 32843;
inline constexpr CommandId CallMoneyByDay = 32845;
inline constexpr CommandId CustomerSms = 32847;
inline constexpr CommandId CallMoneyWithdrawal = 32879;
inline constexpr CommandId Sound = 32883;
inline constexpr CommandId ReorderFeeLog = 32900;
inline constexpr CommandId CustomerAppNotice = 32971;
// Enabled for any user of the top company, whereas ShopItems, the banners, the pop-ups and the FAQ
// also need its administrator.
inline constexpr CommandId Dividends = 33017;
inline constexpr CommandId ShopItems = 33019;
inline constexpr CommandId CentreAreaTool = 33022;
inline constexpr CommandId CustomerAppPopups = 33024;
inline constexpr CommandId CustomerAppBanners = 33026;
inline constexpr CommandId RiderAppBanners = 33028;
inline constexpr CommandId CustomerAppFaq = 33030;

} // namespace AppCommand

/// What the main window answers.
namespace FrameCommand {

/// 끝내기: the orderly close of the main window, which ends the program.
inline constexpr CommandId Exit = 57665;

// Main screens
inline constexpr CommandId HomePage = 32952;
inline constexpr CommandId OrderBoard = 123;
// Riders, Customers and Insurance stand in ViewId too with other numbers, 122 here against 158
// there for Riders, so the namespace has to be written out at the place of use.
inline constexpr CommandId Riders = 122;
inline constexpr CommandId Customers = 124;
inline constexpr CommandId Staff = 160;
inline constexpr CommandId StaffMenu = 132;
inline constexpr CommandId CompanyManagement = 32946;
inline constexpr CommandId CentreSettlement = 32923;
inline constexpr CommandId CompanySettlement = 32783;
inline constexpr CommandId RiderSettlement = 192;
inline constexpr CommandId SharedSettlement = 193;
inline constexpr CommandId SmsResults = 216;
inline constexpr CommandId TerminalNotices = 230;
inline constexpr CommandId Deposits = 278;
inline constexpr CommandId Insurance = 32849;

// Panes and side windows
inline constexpr CommandId DetailsPane = 246;
inline constexpr CommandId RidersPane = 247;
inline constexpr CommandId AllRiders = 167;
inline constexpr CommandId PhoneBookPane = 249;
inline constexpr CommandId PhoneBookRibbon = 195;
inline constexpr CommandId NoticesPane = 61453;
inline constexpr CommandId NoticesRibbon = 464;
inline constexpr CommandId OrganisationPane = 61454;
inline constexpr CommandId OrganisationHidden = 837;
inline constexpr CommandId AllCallsPane = 32834;
inline constexpr CommandId FareSettings = 141;
inline constexpr CommandId FareList = 248;
// Not interchangeable with FareList, 248: a handler or a checked state declared for one id does
// not cover the other.
inline constexpr CommandId FareListToggle = 861; ///< the ribbon's own toggle of the fare list
inline constexpr CommandId CallList = 250;
inline constexpr CommandId CallListToggle = 1434; ///< the ribbon's own toggle of the received-call list
inline constexpr CommandId StatusBar = 59393;
// Apart from ViewCommand::ResetLayout, which a screen answers for its own list, as the rider view
// does with its columns.
inline constexpr CommandId ResetLayout = 32809;

// Dialogs
inline constexpr CommandId CompanyInfo = 129;
inline constexpr CommandId CentreFees = 32943;
inline constexpr CommandId InGroupFees = 32944;
inline constexpr CommandId CtiSetup = 32945;
inline constexpr CommandId LineSettings = 130;
inline constexpr CommandId CancelReasons = 198;
inline constexpr CommandId StateColours = 219;
inline constexpr CommandId ListFont = 32982;
inline constexpr CommandId SendSms = 157;
inline constexpr CommandId BulkSms = 276;
inline constexpr CommandId TerminalDownload = 283;
inline constexpr CommandId CallBranches = 32817;
inline constexpr CommandId ExcelLog = 32820;
inline constexpr CommandId RiderLog = 32821;
inline constexpr CommandId SignInLog = 32822;
inline constexpr CommandId PcAuthorisation = 32823;
// RiderTab declares BadRiders and SendSms of its own, so code that opens that namespace gets the
// tab's ids under these names and not the main window's.
inline constexpr CommandId BadRiders = 32824;
inline constexpr CommandId CentreChart = 32898;
inline constexpr CommandId CentreCompanySettings = 32902;
inline constexpr CommandId InGroupWithdrawal = 32904;
inline constexpr CommandId CallMoneyTransfer = 32905;
inline constexpr CommandId RefusalLog = 32907;
inline constexpr CommandId ReceptionistReport = 32942;
inline constexpr CommandId Customise = 35001;
inline constexpr CommandId RiderPositions = 32859;
inline constexpr CommandId NewOrder = 32781;
inline constexpr CommandId TestCall = 712;
inline constexpr CommandId RestrictRider = 224;

// Tools
inline constexpr CommandId RiderMap = 463;
inline constexpr CommandId CidTest = 32963;
inline constexpr CommandId DeleteRefusals = 32975;
inline constexpr CommandId Calculator = 466;
inline constexpr CommandId RemoteControl = 467;
inline constexpr CommandId MakerHomePage = 32815;
inline constexpr CommandId PhoneModels = 32818;
inline constexpr CommandId Dial = 244;
inline constexpr CommandId PhoneBookSms = 245;
inline constexpr CommandId PhoneBookVoice = 168;
inline constexpr CommandId PhoneBookExcel = 32798;
inline constexpr CommandId FareListExcel = 32801;
inline constexpr CommandId Reserved = 32811;
inline constexpr CommandId DisciplineForm = 32862;

} // namespace FrameCommand

/// The home tab's one button, which asks the office's administrator for remote help. Nothing answers it yet.
namespace HomeTab {
inline constexpr CommandId RemoteRequest = 782;
}

namespace StaffTab {

inline constexpr CommandId DeleteUser = 940;    ///< 접수자 삭제
inline constexpr CommandId ShowRetired = 279;   ///< 퇴사자
inline constexpr CommandId Refresh = 177;       ///< 새로 고침
inline constexpr CommandId UserOrderLog = 1423; ///< 접수자 오더내역
inline constexpr CommandId ShowDetail = 337;    ///< 상세 정보

} // namespace StaffTab

namespace CompanyTab {
// A group id and a command id may be equal: the first names a ribbon group, the second the button
// that is answered.
inline constexpr int RegisterGroup = 172;
inline constexpr CommandId Register = 172;
} // namespace CompanyTab

/// The date range that many tabs share.
namespace DateRange {
// Several tabs use this pair, so the id alone does not tell whose date changed; the handler has to
// belong to the tab concerned.
inline constexpr CommandId Start = 581;
inline constexpr CommandId End = 583;
} // namespace DateRange
