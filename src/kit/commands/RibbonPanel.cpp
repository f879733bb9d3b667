/*
 * Lays out one ribbon group and opens it as a popup when it is folded. StacksOf splits the shown
 * controls into columns, PlaceControls and PlaceStack turn these into geometry, and Arrange
 * applies the current reduction and sizes the panel. The same widgets serve in both places: Unfold
 * moves them into the popup, and the popup's hideEvent calls Refold to bring them back. In
 * between, the panel holds off its own layout, since the controls' positions then belong to the
 * popup.
 */
#include "kit/commands/RibbonPanel.h"

#include "kit/commands/RibbonLook.h"
#include "kit/forms/Dialog.h"

#include <QPainter>

using namespace RibbonLook;

namespace {

constexpr int kSmallStackMargin = 2;
constexpr int kSeparatorWidth = 5;

// One column of controls. StacksOf puts a control into each stack it starts, and callers rely on
// that when they take front().
struct Stack
{
    bool separated;
    // These point into the panel's own items, which must stay where they are while the stacks are
    // in use.
    std::vector<RibbonItem*> items;
};

std::vector<Stack> StacksOf(std::span<RibbonItem> items, bool largeButtons)
{
    const auto large = [largeButtons](const RibbonItem* item) { return largeButtons && item->IsLarge(); };
    std::vector<Stack> stacks;
    bool separated = false;
    for (RibbonItem& item : items) {
        // Carried across hidden controls: if the one that asks for a separator is left out, the
        // next shown one gets it.
        separated |= item.control.separated;
        if (!item.shown)
            continue;
        // A large control stands alone, and small ones fill up to three rows, so seven small ones
        // give stacks of 3, 3 and 1. When large buttons are not wanted, they stack like the small
        // ones. The first stack gets no separator, as nothing stands before it.
        if (stacks.empty() || separated || large(&item) || large(stacks.back().items.front()) ||
            stacks.back().items.size() == kRows)
            stacks.push_back({separated && !stacks.empty(), {}});
        stacks.back().items.push_back(&item);
        separated = false;
    }
    return stacks;
}

/// The controls of a folded group, open below its button until the operator clicks elsewhere or runs one of them.
class UnfoldedGroup : public QWidget
{
public:
    UnfoldedGroup(QString caption, std::function<void()> closed)
        : QWidget(nullptr, Qt::Popup), m_caption(std::move(caption)), m_closed(std::move(closed))
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }

    // Offsets from the left edge, filled in by Unfold before the window is shown.
    std::vector<int> separators;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kBandBottom);
        PaintRibbonGroup(painter, rect(), m_caption, separators, 0);
    }
    void hideEvent(QHideEvent*) override
    {
        // The controls go home before this window, which would take them along, is deleted.
        if (m_closed)
            std::exchange(m_closed, nullptr)();
    }

private:
    QString m_caption;
    // Emptied as it is run, so that a second hide does not bring the controls home twice.
    std::function<void()> m_closed;
};

} // namespace

void PaintRibbonGroup(QPainter& painter, const QRect& area, const QString& caption, const std::vector<int>& separators,
                      int captionInset)
{
    // QRect::bottom is the last row inside, hence the + 1. In a group 91 high the bar starts at
    // 74, just after the 68 of the controls and the padding of 3 above and below them.
    const QRect captionBar(area.left(), area.bottom() + 1 - kCaptionHeight, area.width(), kCaptionHeight);
    DrawPlate(painter, area, Qt::white, kBandBottom.lighter(102), kOutline);
    for (const int x : separators)
        painter.fillRect(area.left() + x, area.top() + 2 * kPadding, 1, kControlsHeight - 2 * kPadding, kTabRow);
    if (caption.isEmpty())
        return;
    painter.save();
    painter.setClipRect(captionBar);
    // Draws the whole plate again, cut to the bar, so that its rounded lower corners and outline
    // fall on those of the body.
    DrawPlate(painter, area, kBandTop, kTabRow, kOutline);
    painter.setPen(QColor(0x4A515C));
    painter.drawText(captionBar.adjusted(0, 0, -captionInset, 0), Qt::AlignCenter, caption);
    painter.restore();
}

RibbonPanel::RibbonPanel(const RibbonGroup& group, CommandRouter& router, QWidget* parent)
    : QWidget(parent), m_id(group.id), m_caption(group.caption), m_centred(group.centred)
{
    for (const RibbonControl& control : group.controls)
        m_items.emplace_back(control, router, this);
    if (group.hasOptionButton) {
        m_optionButton = new RibbonButton(RibbonButton::Shape::Option, {}, this);
        m_optionButton->setToolTip(m_caption);
        // PlaceControls adds this button's width to the caption's, so its size must be known
        // before Arrange.
        m_optionButton->adjustSize();
        // The option button runs the group's own id as a command. With the router as context, the
        // connection ends when the router does.
        connect(m_optionButton, &QAbstractButton::clicked, &router, [&router, id = m_id] { router.Run(id); });
    }
    m_folded = new RibbonButton(RibbonButton::Shape::Large, m_caption, this);
    m_folded->setToolTip(m_caption);
    const auto withIcon =
        std::ranges::find_if(m_items, [](const RibbonItem& item) { return !item.control.icon.isEmpty(); });
    // The folded button borrows the icon of the first control that names one; if that control is
    // no button, it goes without.
    if (auto* button = withIcon == m_items.end() ? nullptr : qobject_cast<QAbstractButton*>(withIcon->widget))
        m_folded->setIcon(button->icon());
    m_folded->hide();
    connect(m_folded, &QAbstractButton::clicked, this, &RibbonPanel::Unfold);
    Arrange();
}

QAbstractButton& RibbonPanel::FoldedButton() const
{
    return *m_folded;
}

// Ignored while the group is unfolded, because Arrange would lay out controls that now lie in the
// popup.
void RibbonPanel::SetReduction(Reduction reduction)
{
    if (reduction == m_reduction || IsUnfolded())
        return;
    m_reduction = reduction;
    Arrange();
}

// Places one stack at `left` and returns the width it takes up. Labels share a column as wide as
// the widest. With a label of 40 before a widget of 60, and an unlabelled widget of 90 below, both
// rows become 100 wide and the stack takes 104 with its margins.
int RibbonPanel::PlaceStack(const std::vector<RibbonItem*>& stack, int left, bool large) const
{
    if (const RibbonItem& first = *stack.front(); large && first.IsLarge()) {
        first.widget->setGeometry(left, kPadding, first.WidgetWidth(), kControlsHeight);
        return first.widget->width();
    }

    int labelWidth = 0;
    for (const RibbonItem* item : stack)
        labelWidth = std::max(labelWidth, item->LabelWidth());
    const auto indentOf = [&](const RibbonItem* item) { return item->label ? labelWidth : 0; };
    int width = 0;
    for (const RibbonItem* item : stack)
        width = std::max(width, indentOf(item) + item->WidgetWidth());

    left += kSmallStackMargin;
    // In a centred group, two rows start (3 - 2) * 23 / 2 = 11 pixels lower, at 14 instead of 3.
    int top = kPadding + (m_centred ? (kRows - int(stack.size())) * kRowPitch / 2 : 0);
    for (const RibbonItem* item : stack) {
        if (item->label)
            item->label->setGeometry(left, top, labelWidth, kRowHeight);
        item->widget->setGeometry(left + indentOf(item), top, width - indentOf(item), kRowHeight);
        top += kRowPitch;
    }
    return width + 2 * kSmallStackMargin;
}

// Returns the full width of the group, padding included, and leaves the separators' offsets in
// m_separators for painting.
int RibbonPanel::PlaceControls(bool largeButtons)
{
    // The shape of a button changes its size hint, so shapes are settled before widths are asked
    // for.
    for (RibbonItem& item : m_items) {
        if (auto* button = dynamic_cast<RibbonButton*>(item.widget); button && item.IsLarge())
            button->SetShape(largeButtons ? RibbonButton::Shape::Large : RibbonButton::Shape::Small);
    }
    const auto stacks = StacksOf(m_items, largeButtons);
    const auto placeFrom = [&](int left) {
        // Cleared on each pass, since a second one may follow and would add the separators again.
        m_separators.clear();
        for (const Stack& stack : stacks) {
            if (stack.separated) {
                m_separators.push_back(left + kSeparatorWidth / 2);
                left += kSeparatorWidth;
            }
            left += PlaceStack(stack.items, left, largeButtons);
        }
        return left + kPadding;
    };
    // The first pass also measures. If the caption needs more room, a second pass centres the
    // controls over it: with 60 for the controls and 100 for the caption, it starts at 3 + 20 =
    // 23.
    const int controlsWidth = placeFrom(kPadding);
    const int captionWidth =
        fontMetrics().horizontalAdvance(m_caption) + 4 * kPadding + (m_optionButton ? m_optionButton->width() : 0);
    if (captionWidth > controlsWidth)
        placeFrom(kPadding + (captionWidth - controlsWidth) / 2);
    return std::max(controlsWidth, captionWidth);
}

// Derives visibility, positions and the panel's size anew from m_reduction and the controls' shown
// flags, so it can be called after a change to either. Between None and Folded, the large buttons
// are laid out as small ones.
void RibbonPanel::Arrange()
{
    const bool folded = m_reduction == Reduction::Folded;
    for (const RibbonItem& item : m_items) {
        item.widget->setVisible(!folded && item.shown);
        if (item.label)
            item.label->setVisible(!folded && item.shown);
    }
    if (m_optionButton)
        m_optionButton->setVisible(!folded);
    m_folded->setVisible(folded);
    if (folded) {
        m_separators.clear();
        const int width = m_folded->sizeHint().width();
        m_folded->setGeometry(kPadding, kPadding, width, kControlsHeight);
        resize(width + 2 * kPadding, kGroupHeight);
    } else {
        resize(PlaceControls(m_reduction == Reduction::None), kGroupHeight);
        // Has to follow the resize, as the corner is taken from the new width and height.
        if (m_optionButton)
            m_optionButton->move(width() - m_optionButton->width() - 2, height() - m_optionButton->height() - 2);
    }
    update();
}

// Applies to each control with this id and returns whether there was one. While the group is
// unfolded only the flag changes, and the Arrange in Refold takes it up.
bool RibbonPanel::SetControlShown(CommandId id, bool shown)
{
    bool found = false;
    for (RibbonItem& item : m_items) {
        if (item.control.id == id) {
            item.shown = shown;
            found = true;
        }
    }
    if (found && !IsUnfolded())
        Arrange();
    return found;
}

void RibbonPanel::Unfold()
{
    if (IsUnfolded())
        return;
    auto* shown = new UnfoldedGroup(m_caption, [this] { Refold(); });
    m_unfolded = shown;
    for (const RibbonItem& item : m_items) {
        // Changing the parent hides a widget, so the visibility is set again once the layout is
        // done.
        item.widget->setParent(shown);
        if (item.label)
            item.label->setParent(shown);
        // Running a command closes the group, as a menu would.
        if (auto* button = qobject_cast<QAbstractButton*>(item.widget))
            connect(button, &QAbstractButton::clicked, shown, &QWidget::close);
    }
    // The popup has room for the group in full, so it gets the large buttons whatever the panel's
    // reduction.
    const int width = PlaceControls(true);
    shown->separators = m_separators;
    for (const RibbonItem& item : m_items) {
        item.widget->setVisible(item.shown);
        if (item.label)
            item.label->setVisible(item.shown);
    }
    shown->resize(width, kGroupHeight);
    MoveWithinScreen(*shown, mapToGlobal(QPoint(0, height())));
    shown->show();
}

// Called from the popup's hideEvent, and so for a click elsewhere, a command run and a close by
// Esc alike. The order matters: the controls must have the panel as parent again before Arrange
// places or hides them.
void RibbonPanel::Refold()
{
    for (const RibbonItem& item : m_items) {
        // Ends the tie that Unfold made, so that a later click on the control no longer closes the
        // old window.
        if (auto* button = qobject_cast<QAbstractButton*>(item.widget); button && m_unfolded)
            disconnect(button, &QAbstractButton::clicked, m_unfolded, nullptr);
        item.widget->setParent(this);
        if (item.label)
            item.label->setParent(this);
    }
    m_unfolded = nullptr;
    Arrange();
}

// Goes through m_items, so it reaches the controls whether they are in the panel or in the popup.
// The option button follows the rule of the group's id, the command it runs.
void RibbonPanel::Follow(const CommandRouter& router)
{
    for (const RibbonItem& item : m_items)
        item.Follow(router);
    if (m_optionButton)
        m_optionButton->setEnabled(router.IsEnabled(m_id));
}

void RibbonPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A folded group's caption is on its button.
    PaintRibbonGroup(painter, rect(), m_reduction == Reduction::Folded ? QString() : m_caption, m_separators,
                     m_optionButton ? m_optionButton->width() : 0);
}
