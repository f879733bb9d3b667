#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

/// Whom a notice to riders' terminals reaches; kinds 0 and 6 to 8 only a company of level 1 may send.
enum class TerminalNoticeKind {
    WholeGroup = 0,
    InGroup = 1,
    Company = 2,
    Riders = 3, ///< the riders named
    AtWork = 4,
    Online = 5,
    AreaJeonju = 6,
    AreaIksan = 7,
    AreaGunsan = 8,
};

enum class NoticeImportance { High = 0, Normal = 1, Low = 2 };
enum class ValidityUnit { Minutes = 0, Hours = 1, Days = 2, Months = 3, Years = 4 };

struct TerminalNotice
{
    TerminalNoticeKind kind = TerminalNoticeKind::Riders;
    NoticeImportance importance = NoticeImportance::Normal;
    int validFor = 1;
    ValidityUnit unit = ValidityUnit::Days;
    QString title;
    QString content;
    std::vector<int> riderIds; ///< for `TerminalNoticeKind::Riders`
};

struct SentTerminalNotice
{
    int noticeId = 0;
    int recipients = 0; ///< recipient rows written
};

/// The terminals' area that a kind of the call group's areas reaches; 0 for every other kind.
int AreaOfKind(TerminalNoticeKind kind);
bool IsAreaKind(TerminalNoticeKind kind);

/// Stores the notice of the signed-in company with its recipients and the change-log row that tells the terminals, in
/// one call; a notice to an area's riders keeps the default validity of a day. Nothing when it failed (its boxes
/// shown).
std::optional<SentTerminalNotice> SendTerminalNotice(const TerminalNotice& notice);

/// A rider that a notice may name.
struct NoticeRider
{
    int riderId = 0;
    QString name;
    int riderNumber = 0;
    bool restricted = false;
};

/// The company's riders at work for it, by number.
std::vector<NoticeRider> LoadNoticeRiders(int companyId);

/// A notice as the notice lists show it.
struct SentNoticeRow
{
    int noticeId = 0;
    int kind = 0; ///< as stored; the lists label an unknown kind
    int importance = 0;
    int recipients = 0; ///< 0 for every kind but the named riders
    QDateTime sentAt;
    QDateTime expiresAt;
    QString sender;
    QString content;
    QString title;
};

/// The company's notices that have not expired, newest first.
std::vector<SentNoticeRow> LoadValidNotices(int companyId);
/// The company's notices sent from `from` up to, not including, `to`, newest first.
std::vector<SentNoticeRow> LoadNoticesSent(int companyId, const QDateTime& from, const QDateTime& to);

/// One recipient of a notice to named riders.
struct NoticeReceipt
{
    int riderNumber = 0;
    QString riderName;
    bool read = false;
    QString readAt; ///< "yyyy-MM-dd HH:mm:ss", empty while unread
};

/// Of one notice, by rider number.
std::vector<NoticeReceipt> LoadNoticeReceipts(int noticeId);

/// The company's latest 70 distinct texts, last sent first.
std::vector<QString> LoadRecentNoticeTexts(int companyId);
