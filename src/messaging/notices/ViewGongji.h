#pragma once

#include "kit/commands/Ribbon.h"
#include "messaging/notices/NoticeScreen.h"

/// The notices of the ribbon tab "공지관리", whose period and searches sit on the tab.
class CViewGongji : public NoticeScreen
{
    Q_OBJECT
public:
    static constexpr int kViewId = 185;
    static std::vector<RibbonGroup> RibbonGroups();

    explicit CViewGongji(RibbonTab& tab, QWidget* parent = nullptr);

protected:
    QDate FirstDay() const override;
    QDate LastDay() const override;

private:
    RibbonTab& m_tab;
};
