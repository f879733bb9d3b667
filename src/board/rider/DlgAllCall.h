#pragma once

#include "core/App.h"
#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"

#include <QProgressBar>
#include <QTimer>
#include <QWidget>

/// One waiting call: where from, where to, and the region.
class CRecordAllCallOrderList : public ReportRecord
{
public:
    CRecordAllCallOrderList(const QString& start, const QString& destination, const QString& regionName);
    /// Rows keep one background; only "Undeliverable" shows red.
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;
};

/// "전체 오더": the area's waiting calls, in the frame's docking pane. It reloads itself about every eleven seconds
/// while it is shown, and no more often than every ten seconds whoever asks.
class CDlgAllCall : public QWidget
{
    Q_OBJECT
public:
    explicit CDlgAllCall(QWidget* parent = nullptr);

    /// The throttled reload: by the timer, by 조회 and by either selector.
    void RefreshList();
    /// One second of the timer.
    void Tick();

    int Count() const { return m_nCount; }

    /// Shared by the whole program.
    static Interval& Throttle();

private:
    ChoiceField m_kind{{"전  체", "오  더"}};
    ChoiceField m_region{{"전체", "전주", "익산", "군산", "김제정읍", "시외"}};
    TextField m_count{{.readOnly = true}};
    QProgressBar m_progress;
    ReportList m_list;
    QTimer m_timer;
    int m_nCount = 0;
    int m_nTicks = 0;
};
