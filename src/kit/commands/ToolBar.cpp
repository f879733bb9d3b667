/*
 * Fills a tool bar from menu items: separators, submenus and commands made by the router.
 */
#include "kit/commands/ToolBar.h"

#include "kit/Theme.h"

#include <QMenu>
#include <QToolButton>

ToolBar::ToolBar(CommandRouter& router, const std::vector<MenuItem>& items) : m_router(router)
{
    setMovable(false);
    SetItems(items);
}

void ToolBar::SetItems(const std::vector<MenuItem>& items)
{
    // One of the old buttons may be the one whose command is running.
    for (QAction* action : actions()) {
        // The list being walked is a copy, so removal does not disturb it. A submenu's action
        // belongs to its menu, so the menu is deleted and takes the action along.
        removeAction(action);
        (action->menu() ? static_cast<QObject*>(action->menu()) : action)->deleteLater();
    }
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Separator) {
            addSeparator();
            continue;
        }
        QAction* action = item.kind == MenuItem::Kind::Submenu ? Menu(item.items).Build(m_router, this)->menuAction()
                                                               : m_router.MakeAction(item.id, {}, this);
        action->setText(item.text);
        action->setIcon(Theme::Icon(item.icon));
        addAction(action);
        // A click opens a submenu at once; a button without a menu is unaffected.
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action)))
            button->setPopupMode(QToolButton::InstantPopup);
    }
}
