/*
 * Lays the groups of one ribbon tab side by side on a strip inside a clipping viewport, and finds,
 * shows and hides their controls by id. Changes of size or visibility end in Arrange, which
 * reduces groups until they fit, and shows the two arrows when they still do not. The scroll
 * position is the strip's x, zero or negative, and ScrollBy keeps it in range.
 */
#include "kit/commands/RibbonLook.h"
#include "kit/commands/RibbonPanel.h"

#include <QApplication>
#include <QWheelEvent>

#include <stdexcept>

using namespace RibbonLook;

namespace {

constexpr int kScrollStep = 160;

} // namespace

RibbonTab::RibbonTab(CommandRouter& router, const std::vector<RibbonGroup>& groups)
    : m_router(router),
      m_viewport(new QWidget(this)),
      m_strip(new QWidget(m_viewport)),
      m_scrollLeft(new RibbonButton(RibbonButton::Shape::ScrollLeft, {}, this)),
      m_scrollRight(new RibbonButton(RibbonButton::Shape::ScrollRight, {}, this))
{
    setFixedHeight(kGroupHeight + 2 * kPadding + 1);
    for (const RibbonGroup& group : groups)
        m_panels.push_back(new RibbonPanel(group, router, m_strip));
    for (const auto& [arrow, step] : {std::pair(m_scrollLeft, -kScrollStep), std::pair(m_scrollRight, kScrollStep)}) {
        arrow->setAutoRepeat(true);
        arrow->adjustSize();
        connect(arrow, &QAbstractButton::clicked, this, [this, pixels = step] { ScrollBy(pixels); });
    }
    // Moving the focus to a control out of view scrolls it in: in a viewport 500 wide, a control
    // at 480 that is 60 wide scrolls by 40, and one at -30 by -30. The strip is the receiver, so
    // the destructor can cut exactly this connection.
    connect(qApp, &QApplication::focusChanged, m_strip, [this](QWidget*, QWidget* focused) {
        if (m_strip->isAncestorOf(focused)) {
            const int left = focused->mapTo(m_viewport, QPoint()).x();
            ScrollBy(left < 0 ? left : std::max(left + focused->width() - m_viewport->width(), 0));
        }
    });
    Arrange();
}

RibbonTab::~RibbonTab()
{
    // A focused field that goes away reports a change of focus.
    disconnect(qApp, nullptr, m_strip, nullptr);
}

// Id and widget type must both match; a control with the id but another type is passed over.
// Hidden groups are searched too.
template <class Widget>
Widget& RibbonTab::WidgetOf(CommandId id) const
{
    for (RibbonPanel* panel : m_panels) {
        for (const RibbonItem& item : panel->Items()) {
            if (auto* widget = item.control.id == id ? qobject_cast<Widget*>(item.widget) : nullptr)
                return *widget;
        }
    }
    throw std::logic_error("The ribbon tab has no such control: " + std::to_string(id));
}

ChoiceField& RibbonTab::Combo(CommandId id) const
{
    return WidgetOf<ChoiceField>(id);
}

TextField& RibbonTab::Edit(CommandId id) const
{
    return WidgetOf<TextField>(id);
}

DateField& RibbonTab::Date(CommandId id) const
{
    return WidgetOf<DateField>(id);
}

QAbstractButton& RibbonTab::ButtonOf(CommandId id) const
{
    return WidgetOf<QAbstractButton>(id);
}

void RibbonTab::SetGroupVisible(CommandId group, bool visible)
{
    for (RibbonPanel* panel : m_panels) {
        if (panel->Id() == group) {
            // Arrange goes by this flag and not by the widget's visibility, so it is set first.
            panel->SetShown(visible);
            panel->setVisible(visible);
            Arrange();
            return;
        }
    }
    throw std::logic_error("The ribbon tab has no such group: " + std::to_string(group));
}

void RibbonTab::SetControlVisible(CommandId id, bool visible)
{
    bool found = false;
    // No early exit: each group that has the id changes it.
    for (RibbonPanel* panel : m_panels)
        found |= panel->SetControlShown(id, visible);
    if (!found)
        throw std::logic_error("The ribbon tab has no such control: " + std::to_string(id));
    Arrange();
}

bool RibbonTab::IsGroupVisible(CommandId group) const
{
    return std::ranges::any_of(m_panels,
                               [group](const RibbonPanel* panel) { return panel->Id() == group && panel->IsShown(); });
}

bool RibbonTab::IsControlVisible(CommandId id) const
{
    // Reads the flags and not the widgets, so the answer also holds while the tab is not on
    // screen.
    return std::ranges::any_of(m_panels, [id](RibbonPanel* panel) {
        return panel->IsShown() && std::ranges::any_of(panel->Items(), [id](const RibbonItem& item) {
                   return item.control.id == id && item.shown;
               });
    });
}

void RibbonTab::Follow()
{
    // Ids repeat from tab to tab, so the rules now in force say nothing about a tab that is put away.
    if (!m_current)
        return;
    for (RibbonPanel* panel : m_panels)
        panel->Follow(m_router);
}

void RibbonTab::Arrange()
{
    const auto place = [this] {
        int left = 0;
        for (RibbonPanel* panel : m_panels) {
            if (!panel->IsShown())
                continue;
            panel->move(left, 0);
            left += panel->width() + kPadding;
        }
        return std::max(left - kPadding, 0);
    };
    // Groups give up room from the right: their large buttons become small, then they fold. Only a tab that is too
    // wide even so scrolls.
    const int room = width() - 2 * kPadding;
    // Starting from full size lets groups grow back when the tab has become wider.
    for (RibbonPanel* panel : m_panels)
        panel->SetReduction(RibbonPanel::Reduction::None);
    int needed = place();
    for (const auto reduction : {RibbonPanel::Reduction::SmallButtons, RibbonPanel::Reduction::Folded}) {
        // The first pass shrinks buttons, the second folds. The width is measured again after each
        // group, so the reduction stops at the first fit.
        for (auto panel = m_panels.rbegin(); panel != m_panels.rend() && needed > room; ++panel) {
            if (!(*panel)->IsShown())
                continue;
            (*panel)->SetReduction(reduction);
            needed = place();
        }
    }
    m_strip->resize(needed, kGroupHeight);

    const bool scrolls = m_strip->width() > width() - 2 * kPadding;
    const int margin = kPadding + (scrolls ? m_scrollLeft->width() + 2 : 0);
    m_viewport->setGeometry(margin, kPadding, width() - 2 * margin, kGroupHeight);
    m_scrollLeft->move(kPadding, kPadding);
    m_scrollRight->move(width() - kPadding - m_scrollRight->width(), kPadding);
    m_scrollLeft->setVisible(scrolls);
    m_scrollRight->setVisible(scrolls);
    // Strip and viewport may have changed size: this clamps the old offset again and updates the
    // arrows.
    ScrollBy(0);
}

void RibbonTab::ScrollBy(int pixels)
{
    const int most = std::max(m_strip->width() - m_viewport->width(), 0);
    // With a strip of 900 in a viewport of 500, the offset ends at 400: at x = -300 a step of 160
    // gives 460, cut to 400.
    const int offset = std::clamp(pixels - m_strip->x(), 0, most);
    m_strip->move(-offset, 0);
    m_scrollLeft->setEnabled(offset > 0);
    m_scrollRight->setEnabled(offset < most);
}

void RibbonTab::resizeEvent(QResizeEvent*)
{
    Arrange();
}

void RibbonTab::wheelEvent(QWheelEvent* event)
{
    const QPoint turn = event->angleDelta();
    // Multiplying before dividing keeps the small deltas of fine wheels: a full step of 120
    // scrolls 160 pixels, a delta of 30 still 40.
    ScrollBy(-(turn.x() + turn.y()) * kScrollStep / QWheelEvent::DefaultDeltasPerStep);
}
