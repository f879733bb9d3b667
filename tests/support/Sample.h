#pragma once

#include <QString>

/// What tests may rely on in the sample office of db/sample.
///
/// Companies: 1 한빛대리 (회사) > 2 한빛상황실 > 3 전주콜센타 > 4 온고을대리 (본사) > 5 덕진지부 > 6 송천지사; 7
/// 모악대리 (본사) under 3; 8 누리콜센타 under 1, in a call group of its own. Company n has the line key "n", 500,000
/// won of call money, 1,000 SMS, a reservation lead of 30 minutes and the area code 063.
///
/// Riders 1-30 and customers 1-200: of every ten the first six are company 1's, then one each of 4, 6, 7 and 8.
/// Rider n has the number 100 + n and the phone 0105551000n. Customer n has the phone 0106000000n; 5 is a 업소, 6 a
/// 법인, and the first twenty have 20,000 won of pay.
/// From customer 21 on, one whose id ends in 0 is in the group "VIP" (and a VIP), in 1 in "골프장", in 2 in "단골(A)";
/// 51, 101, 151… are in "VIP " (a trailing blank: another group); grade is the id modulo 4. Every 25th refuses SMS;
/// customers 31-35 were recommended by 21 where they share its company; 24 has the second number 0635557024;
/// customers 82-84 share the numbers of 62-64 (83's typed with dashes).
///
/// Company 1 has one dividend setting, for 전주.
///
/// Orders 1-120 are tonight's. The first ten are company 1's, and order n is in state n - 1.
///
/// Orders 121-720 are of the 80 days before yesterday: finished, or cancelled (one in eight), and a finished one
/// driven by rider n % 30 + 1. Their money is booked in the ledgers, in the order it moved, after the opening 90 days
/// ago (each company's first call money, each rider's first charge): a finished order's commission (수수료) when the
/// rider took it, and for companies 4-7 a 센타비 pair of 500 won with their centre, company 3, when it ended; 1,000
/// won of 사용료 a day from every company; and a weekly settlement of every account (a rider's 주간 입금, a company's
/// 주간 정산), which brings each balance back to what the opening gave it. None of it is 문자 (kind 8), 인그룹출금 or
/// 이체 money.
namespace Sample {

/// Company n > 1 has the administrator "admin<n>".
inline const QString kAdmin = "admin";
/// Company 1's staff: with every right, with those for taking calls, with the board alone, and of call branch 1.
inline const QString kManager = "manager";
inline const QString kOperator = "operator";
inline const QString kTrainee = "trainee";
inline const QString kBranchOperator = "branch";

/// Everyone's.
inline QString Password()
{
    return qEnvironmentVariable("KORVEL_ADMIN_PASSWORD");
}

inline constexpr int kCallGroup = 10002;

inline constexpr int kReservedOrder = 1;
inline constexpr int kReceivedOrder = 2;
inline constexpr int kDispatchedOrder = 3; ///< with rider 4
inline constexpr int kDrivingOrder = 4;    ///< with rider 5
inline constexpr int kFinishedOrder = 5;   ///< with rider 6
inline constexpr int kCancelledOrder = 6;
inline constexpr int kWaitingOrder = 7;
inline constexpr int kReorderedOrder = 8;
inline constexpr int kChargedOrder = 9;
inline constexpr int kInquiryOrder = 10;

} // namespace Sample
