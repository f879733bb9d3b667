#pragma once

#include "kit/lists/ReportList.h"
#include "reception/panes/PaneQueries.h"

#include <QPushButton>
#include <QTabBar>
#include <QWidget>

/// The fare-by-place pane: the fares of the in-group's companies by place name, filtered by the name's initial
/// consonant so that a fare can be quoted while the caller waits. A fare is added or changed in the fare window; the
/// Excel list is the frame's, which the pane asks for with its signal.
class CPaneCost : public QWidget
{
    Q_OBJECT
public:
    explicit CPaneCost(QWidget* parent = nullptr);

    /// Reloads with the names of the tab: 0 "@" all, 1-14 ㄱ-ㅎ, 15 "A" the rest.
    void LoadCosts(int tab);
    int CurrentTab() const { return m_tabs.currentIndex(); }
    void SetCurrentTab(int tab) { m_tabs.setCurrentIndex(tab); }
    ReportList& List() { return m_list; }

signals:
    /// The list as "요금표".
    void ExcelRequested();

private:
    QPushButton m_add{"추가"};
    QPushButton m_excel{"엑셀"};
    QTabBar m_tabs;
    ReportList m_list;
};
