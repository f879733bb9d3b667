#pragma once

#include "kit/commands/Commands.h"

#include <QPoint>
#include <QString>

#include <vector>

class QMenu;

struct MenuItem
{
    enum class Kind { Command, Submenu, Separator };

    MenuItem(CommandId id, QString text, QString icon = {});
    /// A submenu.
    MenuItem(QString text, std::vector<MenuItem> items);
    static MenuItem Separator();

    Kind kind = Kind::Command;
    CommandId id = 0;
    QString text;
    QString icon; ///< a name for `Theme::Icon`
    std::vector<MenuItem> items;
    /// What the window's status bar says while the item is pointed at.
    QString prompt;

    MenuItem Prompted(QString text) &&;
};

/// A menu as a value: copy it, trim it to fit the row that was clicked, and pop it up.
/// Empty submenus and separators with nothing to separate are left out when it is shown.
class Menu
{
public:
    Menu(std::initializer_list<MenuItem> items);
    explicit Menu(std::vector<MenuItem> items);

    Menu& Append(MenuItem item);
    /// These reach into submenus.
    Menu& Remove(std::initializer_list<CommandId> ids);
    Menu& RemoveSubmenu(const QString& text);
    Menu& Relabel(CommandId id, const QString& text);
    const std::vector<MenuItem>& Items() const { return m_items; }

    /// Shows the menu and, once it has closed, runs the chosen command.
    void Popup(CommandRouter& router, QPoint screenPos) const;
    /// Shows the menu with every item enabled and gives the chosen command without running it.
    std::optional<CommandId> Pick(QPoint screenPos) const;
    /// A lasting Qt menu of these commands.
    QMenu* Build(CommandRouter& router, QWidget* parent) const;

private:
    std::vector<MenuItem> m_items;
};
