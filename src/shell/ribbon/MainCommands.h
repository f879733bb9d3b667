#pragma once

#include "controls/workspace/CommonCommands.h"

/// The main screens. A screen's ribbon tab carries its view id.
namespace ViewId {

inline constexpr int Home = 157;
inline constexpr int Board = 156;
inline constexpr int Staff = 160;
inline constexpr int Riders = 158;
inline constexpr int RiderSettlement = 206;
inline constexpr int Customers = 835;
inline constexpr int Companies = 836;
inline constexpr int CompanySettlement = 219;
inline constexpr int CentreSettlement = 196;
inline constexpr int Statistics = 203;
inline constexpr int Sms = 155;
inline constexpr int Notices = 185;
inline constexpr int NoticeForm = 222;
inline constexpr int Coins = 280;
inline constexpr int Insurance = 701;
/// Three web pages of the application menu; all of them show the home page.
inline constexpr int RiderBoardPage = 32959;
inline constexpr int ShuttlePage = 32960;
inline constexpr int FareTablePage = 32961;

} // namespace ViewId

/// Commands that the main window answers, wherever they are placed.
namespace FrameCommand {

inline constexpr CommandId NewOrder = 32781; ///< 신규 주문, first on most tabs
inline constexpr CommandId FareList = 861;   ///< 요금표: the fare-list window
inline constexpr CommandId PhoneBook = 195;
inline constexpr CommandId CallList = 1434; ///< 수신 목록: the received-call window
inline constexpr CommandId RiderMap = 463;
inline constexpr CommandId NoticeBoard = 464;
inline constexpr CommandId Calculator = 466;
inline constexpr CommandId RemoteSupport = 467;
inline constexpr CommandId About = 57664;
inline constexpr CommandId Customise = 35001;
inline constexpr CommandId CidTest = 32963;
inline constexpr CommandId DeleteRefusals = 32975;

// The commands that bring up a main screen. A tab obeys the rule of its screen's command.
inline constexpr CommandId ShowHome = 32952;
inline constexpr CommandId ShowBoard = 123;
inline constexpr CommandId ShowRiders = 122;
inline constexpr CommandId ShowCustomers = 124;
inline constexpr CommandId ShowStaff = 160;
inline constexpr CommandId StaffUsers = 132;
inline constexpr CommandId ShowCompanies = 32946;
inline constexpr CommandId ShowCoins = 278;
inline constexpr CommandId ShowCentreSettlement = 32923;
inline constexpr CommandId ShowCompanySettlement = 32783;
inline constexpr CommandId ShowRiderSettlement = 192;
inline constexpr CommandId ShowSharedSettlement = 193;
inline constexpr CommandId ShowSmsResults = 216;
inline constexpr CommandId ShowPdaNotices = 230;

} // namespace FrameCommand

/// The home tab's one button, which asks the office's administrator for remote help. Nothing answers it yet.
namespace HomeTab {
inline constexpr CommandId RemoteRequest = 782;
}

namespace BoardTab {

inline constexpr int StateGroup = 257;
inline constexpr CommandId AllStates = 258;
/// 예약 .. 탁송, one after another except the last.
inline constexpr CommandId Reserved = 259, Received = 260, Dispatched = 261, Driving = 262, Finished = 263,
                           Cancelled = 264, Waiting = 265, Reordered = 266, Inquiry = 267, Taken = 268, Pickup = 269,
                           Delivery = 2690;
inline constexpr int SearchGroup = 270;
inline constexpr CommandId Company = 61455;
inline constexpr CommandId SearchKind = 274;
inline constexpr CommandId SearchWord = 61456;
inline constexpr CommandId Rider = 271;
inline constexpr CommandId PayChoice = 220;
inline constexpr CommandId Period = 272;
inline constexpr CommandId CustomerChoice = 273;
inline constexpr CommandId Refresh = 431;
inline constexpr CommandId FareLookup = 334;
inline constexpr CommandId OwnCalls = 491;

} // namespace BoardTab

namespace StaffTab {

inline constexpr int DeleteGroup = 171;
inline constexpr CommandId Delete = 940;
inline constexpr int ButtonGroup = 175;
inline constexpr CommandId Retired = 279;
inline constexpr CommandId Refresh = 177;
inline constexpr CommandId OrderLog = 1423;
inline constexpr CommandId Details = 337;

} // namespace StaffTab

namespace RiderTab {

inline constexpr int RegisterGroup = 252;
inline constexpr CommandId Register = 245;
inline constexpr int SearchGroup = 161;
inline constexpr CommandId Company = 864;
inline constexpr CommandId RiderState = 159;
inline constexpr CommandId SearchKind = 865;
inline constexpr CommandId SearchWord = 866;
inline constexpr CommandId Search = 336;
inline constexpr int ButtonGroup = 349;
inline constexpr CommandId Restrict = 430;
inline constexpr CommandId Unrestrict = 437;
inline constexpr CommandId SendSms = 461;
inline constexpr CommandId BadRiders = 564;
inline constexpr CommandId CheckLicence = 565;
inline constexpr CommandId ChargeAll = 1309;
inline constexpr CommandId EditRider = 254;
inline constexpr CommandId Charge = 859;
inline constexpr CommandId Insurance = 939;
inline constexpr CommandId InsuranceApplications = 566;

} // namespace RiderTab

namespace RiderSettlementTab {

inline constexpr int SearchGroup = 207;
inline constexpr CommandId Company = 212;
inline constexpr CommandId RiderState = 159;
inline constexpr CommandId Rider = 208;
inline constexpr CommandId FindRider = 209;
inline constexpr CommandId Refresh = 210;
inline constexpr CommandId RiderExcel = 459;
inline constexpr int QueryGroup = 204;
/// 입출금 .. 픽업, in the order they stand.
inline constexpr CommandId Kinds[] = {1186, 301, 302, 303, 304, 305, 306, 307, 308,
                                      213,  214, 215, 217, 218, 930, 931, 932};
inline constexpr CommandId Query = 205;

} // namespace RiderSettlementTab

namespace CustomerTab {

inline constexpr int RegisterGroup = 252;
inline constexpr CommandId Register = 251;
inline constexpr CommandId Delete = 965;
inline constexpr int SearchGroup = 168;
inline constexpr CommandId Company = 864;
inline constexpr CommandId CustomerGroup = 872;
inline constexpr CommandId SearchKind = 865;
inline constexpr CommandId SearchWord = 866;
inline constexpr CommandId SmsConsent = 867;
inline constexpr CommandId Grade = 280;
inline constexpr CommandId CustomerChoice = 868;
inline constexpr CommandId Search = 336;
inline constexpr CommandId ConditionSearch = 343;
inline constexpr CommandId Duplicates = 346;
inline constexpr CommandId SmsResults = 347;
inline constexpr int PeriodGroup = 270;
/// 하루 .. 7 ~ 2달
inline constexpr CommandId Periods[] = {844, 845, 846, 847, 848, 849, 850, 851, 852};
inline constexpr CommandId Query = 180;
inline constexpr int TrendGroup = 839;
inline constexpr CommandId ReferenceDate = 840;
inline constexpr CommandId ShowAll = 841, ShowRising = 842, ShowFalling = 843;
/// 일주일 .. 여섯달
inline constexpr CommandId TrendPeriods[] = {853, 854, 855, 856, 857, 858};
inline constexpr int ButtonGroup = 350;
inline constexpr CommandId Message = 427;
inline constexpr CommandId ShopMessage = 442;
inline constexpr CommandId ChangeGroup = 1417;
inline constexpr CommandId Rename = 862;
inline constexpr CommandId ChangePay = 863;
inline constexpr CommandId PrintEnvelope = 1219;
inline constexpr CommandId WithdrawalLimit = 1221;
inline constexpr CommandId PrintAccount = 1220;
inline constexpr CommandId AppNotice = 1375;
inline constexpr CommandId EditCustomer = 255;

} // namespace CustomerTab

namespace CompanyTab {
inline constexpr int RegisterGroup = 172;
inline constexpr CommandId Register = 172;
} // namespace CompanyTab

namespace CompanySettlementTab {

inline constexpr int QueryGroup = 199;
inline constexpr CommandId Company = 212;
inline constexpr CommandId OtherCompany = 221;
inline constexpr CommandId PayChoice = 220;
/// 예약 .. SMS, in the order they stand.
inline constexpr CommandId Kinds[] = {222, 223, 241, 225, 226, 227, 228, 229, 231,
                                      232, 233, 234, 235, 236, 237, 238, 239, 240};
inline constexpr CommandId SearchKind = 1208;
inline constexpr CommandId SearchCompany = 243;
inline constexpr CommandId SearchWord = 514;
inline constexpr CommandId CustomerChoice = 515;
inline constexpr CommandId PayScheme = 516;
inline constexpr CommandId ShowAll = 869, ShowDeposits = 870, ShowWithdrawals = 871;
inline constexpr CommandId Query = 205;

} // namespace CompanySettlementTab

namespace CentreSettlementTab {

inline constexpr int CompanyGroup = 574;
inline constexpr CommandId Company = 864;
inline constexpr int QueryGroup = 199;
inline constexpr CommandId WithReorders = 200;
inline constexpr CommandId Period = 202;
inline constexpr CommandId Query = 59395;

} // namespace CentreSettlementTab

namespace StatisticsTab {
inline constexpr int QueryGroup = 204;
inline constexpr CommandId Query = 205;
} // namespace StatisticsTab

namespace SmsTab {

inline constexpr int BalanceGroup = 187;
inline constexpr CommandId Balance = 571;
inline constexpr CommandId Account = 573;
inline constexpr CommandId LookUpBalance = 188;
inline constexpr int CompanyGroup = 574;
inline constexpr CommandId Company = 864;
inline constexpr int QueryGroup = 577;
inline constexpr CommandId TwoOrMore = 197;
inline constexpr CommandId Query = 180;
inline constexpr int ButtonGroup = 627;
inline constexpr CommandId Deposits = 341;
inline constexpr CommandId ResultCodes = 434;
inline constexpr CommandId DeadNumbers = 183;
inline constexpr CommandId CancelReserved = 860;
inline constexpr CommandId ChangeGroup = 181;

} // namespace SmsTab

namespace NoticeTab {
inline constexpr int QueryGroup = 190;
inline constexpr CommandId QueryPeriod = 191;
inline constexpr CommandId ValidMessages = 194;
} // namespace NoticeTab

/// The date range that many tabs share.
namespace DateRange {
inline constexpr CommandId Start = 581;
inline constexpr CommandId End = 583;
} // namespace DateRange
