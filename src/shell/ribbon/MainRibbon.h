#pragma once

#include "kit/commands/Ribbon.h"

#include <functional>

class QuickBar;

/// The main window's ribbon: the application menu, the twelve tabs with their controls, the about button and the
/// operator's extra tool bar. A tab is open only when its screen exists and the user may bring it up; choosing it
/// switches the window to that screen.
class MainRibbon : public QObject
{
    Q_OBJECT
public:
    /// `switchView` is called for every tab the operator picks, also the one already chosen, and for the three web
    /// pages of the menu. `viewExists` tells which screens the program has.
    MainRibbon(Ribbon& ribbon, CommandRouter& router, std::function<void(int viewId)> switchView,
               std::function<bool(int viewId)> viewExists);
    ~MainRibbon() override;

    /// The commands answered here, and the rules of the commands that bring up a screen. Put it in the chain behind
    /// the main window's own commands.
    const CommandTarget& Commands() const { return m_commands; }

    /// The tab of a screen, through which its view reads and changes its controls. Null for a tab that this user
    /// does not get.
    RibbonTab* Tab(int viewId) const { return m_ribbon.FindTab(viewId); }
    QuickBar& QuickCommands() const { return *m_quickBar; }

    /// The customise sheet.
    void OnCustomize();
    /// Opens and shuts the tabs by the user's rights; the program does it whenever it falls idle.
    void FollowRights();

private:
    bool MayOpen(int viewId) const;

    Ribbon& m_ribbon;
    CommandRouter& m_router;
    std::function<void(int)> m_switchView;
    std::function<bool(int)> m_viewExists;
    CommandTarget m_commands;
    QuickBar* m_quickBar;
    std::vector<int> m_tabIds;
};
