#pragma once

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

/// Stores the notice of the signed-in company with its recipients and the change-log row that tells the terminals, in
/// one call. Nothing when it failed (its boxes shown).
std::optional<SentTerminalNotice> SendTerminalNotice(const TerminalNotice& notice);

/// The company's latest 70 distinct texts, last sent first.
std::vector<QString> LoadRecentNoticeTexts(int companyId);
