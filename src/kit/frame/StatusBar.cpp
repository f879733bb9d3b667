/*
 * Keeps the panes in a vector in the order they were added, and that position is the index the
 * other methods take. Gaps are entries too, with an empty caption, which keeps them out of the
 * context menu. Whether a pane is shown or lit is read from its label, not stored beside it.
 */
#include "kit/frame/StatusBar.h"

#include "kit/commands/Menu.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

QLabel* PlainLabel(const QString& text)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // A long text must not widen the window.
    label->setMinimumWidth(1);
    return label;
}

} // namespace

StatusBar::StatusBar()
{
    setSizeGripEnabled(false);
}

void StatusBar::AddPane(const QString& caption, const QString& text, const QString& toolTip, int margin)
{
    QLabel* label = PlainLabel(text);
    label->setContentsMargins(margin, 0, margin, 0);
    // The tags make the tip rich text that stays on one line, so the text itself must be escaped.
    if (!toolTip.isEmpty())
        label->setToolTip("<nobr>" + toolTip.toHtmlEscaped() + "</nobr>");
    // Only permanent widgets stay on display when the pointer passes over a menu item.
    addPermanentWidget(label);
    m_panes.push_back({caption, label});
}

void StatusBar::AddGap()
{
    // A gap uses up an index: after a pane, a gap and a pane, the last one is 2.
    m_panes.push_back({{}, PlainLabel({})});
    addPermanentWidget(m_panes.back().label, 1);
}

void StatusBar::SetPaneText(int index, const QString& text)
{
    m_panes.at(index).label->setText(text);
}

QString StatusBar::PaneText(int index) const
{
    return m_panes.at(index).label->text();
}

void StatusBar::Flash(int index)
{
    Pane& pane = m_panes.at(index);
    // The timer is made at the first flash and then reused. A second flash after 1000 ms restarts
    // it, so the light goes out at 2500 ms.
    if (!pane.flash) {
        constexpr int kFlashMs = 1500;
        pane.flash = new QTimer(this);
        pane.flash->setSingleShot(true);
        pane.flash->setInterval(kFlashMs);
        connect(pane.flash, &QTimer::timeout, pane.label,
                [label = pane.label] { label->setAutoFillBackground(false); });
    }
    QPalette lit = pane.label->palette();
    // Light enough that the text keeps its colour and stays readable.
    constexpr int kLighterPercent = 180;
    lit.setColor(QPalette::Window, palette().color(QPalette::Highlight).lighter(kLighterPercent));
    pane.label->setPalette(lit);
    pane.label->setAutoFillBackground(true);
    pane.flash->start();
}

bool StatusBar::IsFlashing(int index) const
{
    return m_panes.at(index).label->autoFillBackground();
}

void StatusBar::contextMenuEvent(QContextMenuEvent* event)
{
    CommandTarget toggles;
    std::vector<MenuItem> items;
    for (const Pane& pane : m_panes) {
        if (pane.caption.isEmpty())
            continue;
        // Ids count menu items, not panes: after a pane and a gap, the next pane has index 2 but
        // id 1.
        const auto id = static_cast<CommandId>(items.size());
        const QPointer label(pane.label);
        items.emplace_back(id, pane.caption);
        // isHidden() tells whether the label itself was hidden; isVisible() would also be false
        // whenever the bar is not on display.
        toggles.On(id, [label] { label->setVisible(label->isHidden()); })
            .EnabledWhen([label] { return !label.isNull(); })
            .CheckedWhen([label] { return label && !label->isHidden(); });
    }
    CommandRouter router({&toggles});
    Menu(items).Popup(router, event->globalPos());
}
