/*
 * Turns a tree of `MenuItem` values into a live `QMenu`, through one recursive fill whose callers
 * differ in the action maker they pass. `Popup` uses actions that only follow the router and runs
 * the choice after closing, `Pick` uses plain ones and returns the id, and `Build` uses ones that
 * run their command themselves. Trimming and relabelling work on the values, before a Qt menu
 * exists.
 */
#include "kit/commands/Menu.h"

#include "kit/Theme.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QStatusTipEvent>

namespace {

using ActionMaker = std::function<QAction*(const MenuItem&, QMenu&)>;

void EraseItems(std::vector<MenuItem>& items, const std::function<bool(const MenuItem&)>& matches)
{
    // Matches go first, so a removed submenu takes its contents along and only the survivors are
    // searched. A submenu emptied this way stays in the tree; `Fill` passes over it.
    std::erase_if(items, matches);
    for (MenuItem& item : items)
        EraseItems(item.items, matches);
}

void RelabelItems(std::vector<MenuItem>& items, CommandId id, const QString& text)
{
    for (MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command && item.id == id)
            item.text = text;
        RelabelItems(item.items, id, text);
    }
}

bool HoldsCommand(const MenuItem& item)
{
    // True for a submenu only if a command lies at some depth below it. A separator has no items
    // and gives false.
    return item.kind == MenuItem::Kind::Command || std::ranges::any_of(item.items, HoldsCommand);
}

void Fill(QMenu& menu, const std::vector<MenuItem>& items, const ActionMaker& makeAction)
{
    // A separator is only noted here and drawn before the next item that is shown, so none can
    // lead, trail or double: separator, A, separator, separator, B, separator comes out as A,
    // line, B.
    bool separatorDue = false;
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Separator)
            separatorDue = !menu.isEmpty();
        if (!HoldsCommand(item))
            continue;
        if (std::exchange(separatorDue, false))
            menu.addSeparator();
        if (item.kind == MenuItem::Kind::Submenu) {
            Fill(*menu.addMenu(Theme::Icon(item.icon), item.text), item.items, makeAction);
        } else {
            QAction* action = makeAction(item, menu);
            action->setIcon(Theme::Icon(item.icon));
            // `Choose` reads the id back from here once the menu has closed.
            action->setData(item.id);
            action->setStatusTip(item.prompt);
            menu.addAction(action);
        }
    }
}

std::optional<CommandId> Choose(const std::vector<MenuItem>& items, QPoint screenPos, const ActionMaker& makeAction)
{
    QMenu menu;
    Fill(menu, items, makeAction);
    // A pop-up is a window of its own, so a prompt would stop there: it goes to the window the menu was opened over.
    const QPointer<QWidget> window = QApplication::activeWindow();
    // `exec` runs an event loop in which the window may be deleted, hence the guarded pointer.
    const auto sayOnWindow = [window](const QString& prompt) {
        QStatusTipEvent tip(prompt);
        if (window)
            QApplication::sendEvent(window, &tip);
    };
    QObject::connect(&menu, &QMenu::hovered,
                     [sayOnWindow](const QAction* action) { sayOnWindow(action->statusTip()); });
    // An empty prompt takes the last one off the status bar.
    QObject::connect(&menu, &QMenu::aboutToHide, [sayOnWindow] { sayOnWindow({}); });
    const QAction* chosen = menu.isEmpty() ? nullptr : menu.exec(screenPos);
    // The id is handed out, not the action, which dies with the local menu. Closing the menu
    // without a choice gives nothing.
    return chosen ? std::optional(chosen->data().toInt()) : std::nullopt;
}

} // namespace

MenuItem::MenuItem(CommandId id, QString text, QString icon) : id(id), text(std::move(text)), icon(std::move(icon)) {}

MenuItem::MenuItem(QString text, std::vector<MenuItem> items)
    : kind(Kind::Submenu), text(std::move(text)), items(std::move(items))
{
}

MenuItem MenuItem::Prompted(QString text) &&
{
    prompt = std::move(text);
    return std::move(*this);
}

MenuItem MenuItem::Separator()
{
    MenuItem item(0, QString());
    item.kind = Kind::Separator;
    return item;
}

Menu::Menu(std::initializer_list<MenuItem> items) : m_items(items) {}

Menu::Menu(std::vector<MenuItem> items) : m_items(std::move(items)) {}

Menu& Menu::Append(MenuItem item)
{
    m_items.push_back(std::move(item));
    return *this;
}

Menu& Menu::Remove(std::initializer_list<CommandId> ids)
{
    // The kind is checked too, because submenus and separators carry id 0 and would otherwise
    // match a command numbered 0.
    EraseItems(m_items, [&](const MenuItem& item) {
        return item.kind == MenuItem::Kind::Command && std::ranges::count(ids, item.id) > 0;
    });
    return *this;
}

Menu& Menu::RemoveSubmenu(const QString& text)
{
    EraseItems(m_items,
               [&](const MenuItem& item) { return item.kind == MenuItem::Kind::Submenu && item.text == text; });
    return *this;
}

Menu& Menu::Relabel(CommandId id, const QString& text)
{
    RelabelItems(m_items, id, text);
    return *this;
}

void Menu::Popup(CommandRouter& router, QPoint screenPos) const
{
    // The router may be deleted while the menu is open. The command runs only after `Choose` has
    // returned and its menu is gone.
    const QPointer survivor(&router);
    const auto chosen = Choose(m_items, screenPos, [&](const MenuItem& item, QMenu& menu) {
        return router.MakeIndicator(item.id, item.text, &menu);
    });
    if (chosen && survivor)
        router.Run(*chosen);
}

std::optional<CommandId> Menu::Pick(QPoint screenPos) const
{
    return Choose(m_items, screenPos, [](const MenuItem& item, QMenu& menu) { return new QAction(item.text, &menu); });
}

QMenu* Menu::Build(CommandRouter& router, QWidget* parent) const
{
    auto* built = new QMenu(parent);
    Fill(*built, m_items,
         [&](const MenuItem& item, QMenu& menu) { return router.MakeAction(item.id, item.text, &menu); });
    // Rules are asked again just before showing, as the program may not have fallen idle since
    // they last changed.
    QObject::connect(built, &QMenu::aboutToShow, &router, &CommandRouter::Refresh);
    return built;
}
