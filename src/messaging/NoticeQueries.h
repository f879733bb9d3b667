#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

/// The board's tabs, which are also the kinds of notice: for a group and area, inside an in-group, and of one company.
/// The new-notice pop-up calls the third a "프로그램 공지" and shows it to everyone.
enum class NoticeKind { Group = 0, Internal = 1, Suggestion = 2 };

struct Notice
{
    int id = 0;
    int companyId = 0;
    QString author;
    QString text;
    QDateTime writtenAt;
    int extra = 0;
};

/// Group notices of the call group and area, internal ones of the in-group, or the company's suggestions.
std::vector<Notice> LoadNoticesOf(NoticeKind kind);

struct NewNotice
{
    NoticeKind kind = NoticeKind::Suggestion;
    QString text;
    int areaCode = 0; ///< group notices only
};

/// The new notice's id; nothing when the call failed.
std::optional<int> SaveNewNotice(const NewNotice& notice);
/// Only a notice of the signed-in company changes.
bool SaveNoticeText(int noticeId, const QString& text);
