#pragma once

#include "kit/lists/ReportList.h"

#include <QTabBar>
#include <QWidget>

/// The fare of one named place for one company.
struct PlaceFare
{
    int id = 0;
    int companyId = 0;
    QString place;
    int fare = 0;
};

/// The fare-by-place pane: the fares of the in-group's companies by place name, filtered by the name's initial
/// consonant so that a fare can be quoted while the caller waits.
class CPaneCost : public QWidget
{
    Q_OBJECT
public:
    explicit CPaneCost(QWidget* parent = nullptr);

    void Reload();
    /// "전체" or one initial consonant.
    void SetConsonantTab(int index);

private:
    QTabBar m_tabs;
    ReportList m_list;
};

/// The initial consonant (ㄱ .. ㅎ, doubled ones folded into their single) of a Hangul place name; 0 for others.
QChar InitialConsonant(const QString& name);
