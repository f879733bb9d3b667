/*
 * Builds the tab row and the band below it, and keeps them in step through `m_tabs`, which pairs
 * each id with its button and its page. A click on a tab reaches `ChooseTab`, which switches the
 * page, emits `TabChosen` and then refreshes the router. The router's signal brings only the
 * current tab up to date, so the others may show old states until they are chosen. Corner buttons
 * follow the same signal by themselves.
 */
#include "kit/commands/Ribbon.h"

#include "kit/commands/RibbonItem.h"
#include "kit/commands/RibbonKeyTips.h"
#include "kit/commands/RibbonLook.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>

using namespace RibbonLook;

namespace {

QColor TintOf(Ribbon::TabColour colour)
{
    switch (colour) {
    case Ribbon::TabColour::Blue: return 0xC2D8F4;
    case Ribbon::TabColour::Yellow: return 0xF1E6B8;
    // No tint is expressed as an invalid colour.
    default: return {};
    }
}

} // namespace

Ribbon::Ribbon(CommandRouter& router)
    : m_router(router),
      m_tabRow(new QHBoxLayout),
      m_tabButtons(new QButtonGroup(this)),
      m_corner(new QHBoxLayout),
      m_band(new QStackedWidget),
      m_keyTips(new RibbonKeyTips(*this))
{
    // With the width ignored, a wide tab does not force the window to be wider.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Until a menu is set, a right click ends here and is not passed to the parent widget either.
    setContextMenuPolicy(Qt::PreventContextMenu);
    m_tabRow->setSpacing(2);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(kPadding, kPadding, kPadding, 0);
    top->addLayout(m_tabRow);
    top->addStretch();
    top->addLayout(m_corner);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins({});
    whole->setSpacing(0);
    whole->addLayout(top);
    whole->addWidget(m_band);

    connect(&router, &CommandRouter::RefreshDue, this, [this] {
        if (RibbonTab* tab = FindTab(m_currentId))
            tab->Follow();
    });
}

void Ribbon::SetApplicationMenu(const QString& caption, const QString& description, const Menu& menu)
{
    if (!m_applicationButton) {
        m_applicationButton = new RibbonButton(RibbonButton::Shape::Application, {}, this);
        m_tabRow->insertWidget(0, m_applicationButton);
    }
    m_applicationButton->setText(caption);
    m_applicationButton->setToolTip(description);
    // The earlier click handler holds a copy of the earlier menu. Left connected, it would pop
    // that menu up as well.
    disconnect(m_applicationButton, &QAbstractButton::clicked, this, nullptr);
    connect(m_applicationButton, &QAbstractButton::clicked, this, [this, menu] {
        menu.Popup(m_router, m_applicationButton->mapToGlobal(QPoint(0, m_applicationButton->height())));
    });
}

void Ribbon::AddCornerButton(const RibbonControl& button)
{
    RibbonControl small = button;
    // Whatever kind was declared, a corner button is a small one.
    small.kind = RibbonControl::Kind::SmallButton;
    const RibbonItem item(small, m_router, this);
    m_corner->addWidget(item.widget);
    item.Follow(m_router);
    connect(&m_router, &CommandRouter::RefreshDue, this, [this, item] { item.Follow(m_router); });
}

void Ribbon::SetQuickAccess(QWidget* bar)
{
    // Place 0 keeps the bar ahead of the corner buttons, whichever were added first.
    m_corner->insertWidget(0, bar);
}

void Ribbon::SetContextMenu(const Menu& menu)
{
    m_contextMenu = menu;
    // Only under this policy does Qt call `contextMenuEvent`.
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void Ribbon::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_contextMenu)
        m_contextMenu->Popup(m_router, event->globalPos());
}

bool Ribbon::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // The keypad flag may accompany an arrow key and is disregarded. Down with Shift, Ctrl or Alt
    // stays with the edit.
    if (key.key() != Qt::Key_Down || (key.modifiers() & ~Qt::KeypadModifier))
        return false;
    emit KeyboardLeft();
    return true;
}

RibbonTab& Ribbon::AddTab(int id, const QString& caption, TabColour colour, const std::vector<RibbonGroup>& groups)
{
    auto* button = new RibbonButton(RibbonButton::Shape::Tab, caption, this);
    button->SetTint(TintOf(colour));
    button->setCheckable(true);
    m_tabButtons->addButton(button);
    connect(button, &QAbstractButton::clicked, this, [this, id] { ChooseTab(id); });
    m_tabRow->addWidget(button);

    auto* tab = new RibbonTab(m_router, groups);
    // Only the edits that the tab has at this moment are watched for Down.
    for (TextField* edit : tab->findChildren<TextField*>())
        edit->installEventFilter(this);
    m_band->addWidget(tab);
    m_tabs[id] = {button, tab};
    // The first tab is put on display without `TabChosen`, so it has to be brought up to date
    // here. Later tabs wait until they are chosen.
    if (m_tabs.size() == 1) {
        Display(id);
        tab->Follow();
    }
    return *tab;
}

RibbonTab* Ribbon::FindTab(int id) const
{
    const auto found = m_tabs.find(id);
    return found == m_tabs.end() ? nullptr : found->second.tab;
}

void Ribbon::SetTabEnabled(int id, bool enabled)
{
    if (FindTab(id))
        m_tabs.at(id).button->setEnabled(enabled);
}

bool Ribbon::IsTabEnabled(int id) const
{
    // Asks about the button relative to the ribbon: a disabled ribbon or window does not make its
    // tabs count as disabled.
    return FindTab(id) && m_tabs.at(id).button->isEnabledTo(this);
}

int Ribbon::CurrentTab() const
{
    return m_currentId;
}

void Ribbon::ChooseTab(int id)
{
    // Unknown ids stop here too, which `Display` relies on: its `at` would throw for them.
    if (!IsTabEnabled(id))
        return;
    Display(id);
    // A listener may delete the ribbon. The page is switched before the signal, so listeners
    // already see the new `CurrentTab`.
    const QPointer self(this);
    emit TabChosen(id);
    if (self)
        m_router.Refresh();
}

void Ribbon::Display(int id)
{
    m_currentId = id;
    for (const auto& [tabId, entry] : m_tabs)
        entry.tab->m_current = tabId == id;
    // `setChecked` does not emit `clicked`, so this does not lead back into `ChooseTab`.
    m_tabs.at(id).button->setChecked(true);
    m_band->setCurrentWidget(m_tabs.at(id).tab);
}

void Ribbon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect band = m_band->geometry();
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setStops({{0, kBandTop}, {1, kBandBottom}});
    painter.fillRect(rect(), kTabRow);
    painter.fillRect(band, shade);
    painter.fillRect(0, band.top() - 1, width(), 1, kOutline);
    // `bottom` is the last row inside the band: with a top of 30 and a height of 90, the lines lie
    // at 29 and 119.
    painter.fillRect(0, band.bottom(), width(), 1, kOutline);
}
