#include "shell/ribbon/QuickBar.h"

#include <QStringList>

QuickBar::QuickBar(CommandRouter& router, std::vector<CommandChoice> offered)
    : ToolBar(router, {}), m_offered(std::move(offered))
{
    setIconSize({16, 16});
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const QString& stored : kQuickCommands.Get().split(' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const CommandId id = stored.toInt(&isNumber);
        if (isNumber && std::ranges::find(m_offered, id, &CommandChoice::id) != m_offered.end() &&
            std::ranges::find(m_commands, id) == m_commands.end())
            m_commands.push_back(id);
    }
    Show();
}

void QuickBar::SetCommands(std::vector<CommandId> ids)
{
    m_commands = std::move(ids);
    QStringList stored;
    for (const CommandId id : m_commands)
        stored << QString::number(id);
    kQuickCommands.Set(stored.join(' '));
    Show();
}

void QuickBar::Show()
{
    std::vector<MenuItem> items;
    for (const CommandId id : m_commands) {
        const auto offered = std::ranges::find(m_offered, id, &CommandChoice::id);
        // A command without a picture shows its text.
        if (offered != m_offered.end())
            items.emplace_back(id, offered->text, offered->icon);
    }
    SetItems(items);
    setVisible(!items.empty());
}
