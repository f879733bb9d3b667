#pragma once

#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"
#include "messaging/NoticeQueries.h"

#include <QTabBar>
#include <QWidget>

/// The notice board of the side pane: group notices, internal notices and suggestions, one tab at a time, with the
/// whole text of a notice as the tooltip of its row.
class CPaneNotice : public QWidget
{
    Q_OBJECT
public:
    explicit CPaneNotice(QWidget* parent = nullptr);

    /// Reads the selected tab's notices again; also when the change log brings a new notice.
    void LoadNotices();
    void OnNewNotice();
    void OnEditNotice();

    NoticeKind Tab() const { return static_cast<NoticeKind>(m_tabs.currentIndex()); }

private:
    void UpdateCommands();
    /// The selected notice, when the signed-in company wrote it.
    std::optional<Notice> OwnSelectedNotice() const;

    Button m_new{"신규"};
    Button m_edit{"수정"};
    Button m_delete{"삭제"};
    QTabBar m_tabs;
    ReportList m_list;
};

/// The mark of a notice written within the last day.
bool IsRecentNotice(const QDateTime& writtenAt, const QDateTime& now);
