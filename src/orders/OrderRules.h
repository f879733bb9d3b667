#pragma once

#include "core/model/ObjOrder.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Who may do what to an order, and when: rules without a widget or a database in sight.

/// The state commands and the commands that share their keys.
enum class OrderCommand {
    Wait,          ///< 대기 (Q)
    Reserve,       ///< 예약 (W)
    Receive,       ///< 접수 (E)
    ForceDispatch, ///< 강제 배차 (R)
    Progress,      ///< 진행 (T)
    Finish,        ///< 종료 (Y)
    Cancel,        ///< 취소 (U)
    Inquiry,       ///< 문의 (I)
    ReReceive,     ///< 신규 접수 (O)
    Copy,          ///< 신규 복사 (P)
    CopyWithFine,  ///< 신규복사+벌금 (A)
    History,       ///< 오더수정내역 (S)
    CustomerSms,   ///< 고객문자 (F)
    RiderSms,      ///< 기사문자 (G)
    CallCopy,      ///< 콜 복사 (H)
    RiderCharge,   ///< 기사충전 (D)
    Share,         ///< 공유하기
};

/// What the rules read of the desk: the user's rights and the company's settings.
struct DeskRights
{
    bool mayForceDispatch = false;        ///< the user's 개별배차
    bool companyMayForceDispatch = false; ///< the company's forced-dispatch setting
    bool mayChargeRiders = false;         ///< the user's 기사충전
    bool isTopCompany = false;            ///< organisation level 1
    bool headsInGroup = false;            ///< the signed-in company is its own in-group

    /// From the signed-in user and company.
    static DeskRights OfDesk();
};

/// Whether the row menu enables the command for the order.
bool IsCommandEnabled(OrderCommand command, const CObjOrder& order, const DeskRights& rights);

/// What a letter key does before its command: refused with a text, ignored without one, or let through.
struct KeyGuard
{
    enum class Verdict { Run, Ignore, Refuse };
    Verdict verdict = Verdict::Run;
    QString refusal;
    /// Asked, titled `confirmTitle` ("상태변경 확인" when empty), before the command runs; empty for none.
    QString confirmation;
    QString confirmTitle;
};
/// The guard of the command's letter key. The keys are held to the same rights and settings as the menu's commands.
KeyGuard GuardOfKey(OrderCommand command, const CObjOrder& order, const DeskRights& rights);
/// The command of a board letter key; nothing for another key.
std::optional<OrderCommand> CommandOfKey(QChar key);

inline constexpr int kLockingCallGroup = 10001;
/// Whole minutes since a started order began, when its call group locks it (15 minutes on); nothing otherwise.
std::optional<int> LockedMinutes(const CObjOrder& order, int callGroup, const QDateTime& now);

/// The reservation time that the database keeps for a time picked today: the lead taken off, seconds 00, and a day
/// added in the evening when the picked time or the result lies before 07:00, which is then the next morning.
QDateTime ReservationTimeToStore(const QDateTime& picked, const QDateTime& now, int leadMinutes);

/// A number to dial: without "-" and blanks. Nothing when it is too short, or holds a character that would end or
/// break a record of the caller-ID box or the CTI server ("|", "$", "]" or a control character).
std::optional<QString> DialableNumber(const QString& number);
/// The dispatch SMS goes only to a mobile number.
bool IsRiderMobileNumber(const QString& number);
/// A receiver of the bulk rider SMS: 10 to 13 characters beginning with "01", as stored.
bool IsBulkSmsReceiver(const QString& number);
