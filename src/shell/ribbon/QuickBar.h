#pragma once

#include "kit/commands/ToolBar.h"
#include "platform/Profile.h"
#include "shell/ribbon/AppMenu.h"

/// The operator's choice of commands, as their ids between blanks.
inline const Setting<QString> kQuickCommands{"CommandBars", "QuickAccess", {}};

/// A small bar of commands that the operator picks on the customise sheet. It is kept in this desk's profile.
class QuickBar : public ToolBar
{
    Q_OBJECT
public:
    /// `offered`: what may stand on it; a stored id outside it is dropped.
    QuickBar(CommandRouter& router, std::vector<CommandChoice> offered);

    const std::vector<CommandId>& Commands() const { return m_commands; }
    /// Shows and keeps them.
    void SetCommands(std::vector<CommandId> ids);
    const std::vector<CommandChoice>& Offered() const { return m_offered; }

private:
    void Show();

    std::vector<CommandChoice> m_offered;
    std::vector<CommandId> m_commands;
};
