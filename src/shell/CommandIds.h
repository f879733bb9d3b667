#pragma once

#include "kit/commands/Commands.h"

/// What the application object answers, whatever screen is on display.
namespace AppCommand {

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

// Main screens
inline constexpr CommandId HomePage = 32952;
inline constexpr CommandId OrderBoard = 123;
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
inline constexpr CommandId CallList = 250;
inline constexpr CommandId StatusBar = 59393;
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
