#include "kit/commands/RibbonPanel.h"

#include "kit/commands/RibbonLook.h"

#include <QPainter>

using namespace RibbonLook;

namespace {

constexpr int kSmallStackMargin = 2;
constexpr int kSeparatorWidth = 5;

struct Stack
{
    bool separated;
    std::vector<RibbonItem*> items;
};

std::vector<Stack> StacksOf(std::span<RibbonItem> items)
{
    std::vector<Stack> stacks;
    bool separated = false;
    for (RibbonItem& item : items) {
        separated |= item.control.separated;
        if (stacks.empty() || separated || item.IsLarge() || stacks.back().items.front()->IsLarge() ||
            stacks.back().items.size() == kRows)
            stacks.push_back({separated && !stacks.empty(), {}});
        stacks.back().items.push_back(&item);
        separated = false;
    }
    return stacks;
}

} // namespace

RibbonPanel::RibbonPanel(const RibbonGroup& group, CommandRouter& router, QWidget* parent)
    : QWidget(parent), m_id(group.id), m_caption(group.caption), m_centred(group.centred)
{
    for (const RibbonControl& control : group.controls)
        m_items.emplace_back(control, router, this);
    if (group.hasOptionButton) {
        m_optionButton = new RibbonButton(RibbonButton::Shape::Option, {}, this);
        m_optionButton->setToolTip(m_caption);
        m_optionButton->adjustSize();
        connect(m_optionButton, &QAbstractButton::clicked, &router, [&router, id = m_id] { router.Run(id); });
    }
    Arrange();
}

int RibbonPanel::PlaceStack(const std::vector<RibbonItem*>& stack, int left) const
{
    if (const RibbonItem& first = *stack.front(); first.IsLarge()) {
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
    int top = kPadding + (m_centred ? (kRows - int(stack.size())) * kRowPitch / 2 : 0);
    for (const RibbonItem* item : stack) {
        if (item->label)
            item->label->setGeometry(left, top, labelWidth, kRowHeight);
        item->widget->setGeometry(left + indentOf(item), top, width - indentOf(item), kRowHeight);
        top += kRowPitch;
    }
    return width + 2 * kSmallStackMargin;
}

void RibbonPanel::Arrange()
{
    const auto stacks = StacksOf(m_items);
    const auto placeFrom = [&](int left) {
        m_separators.clear();
        for (const Stack& stack : stacks) {
            if (stack.separated) {
                m_separators.push_back(left + kSeparatorWidth / 2);
                left += kSeparatorWidth;
            }
            left += PlaceStack(stack.items, left);
        }
        return left + kPadding;
    };
    const int controlsWidth = placeFrom(kPadding);
    const int captionWidth =
        fontMetrics().horizontalAdvance(m_caption) + 4 * kPadding + (m_optionButton ? m_optionButton->width() : 0);
    if (captionWidth > controlsWidth)
        placeFrom(kPadding + (captionWidth - controlsWidth) / 2);

    resize(std::max(controlsWidth, captionWidth), kGroupHeight);
    if (m_optionButton)
        m_optionButton->move(width() - m_optionButton->width() - 2, height() - m_optionButton->height() - 2);
    update();
}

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
    const QRect captionBar(0, height() - kCaptionHeight, width(), kCaptionHeight);
    DrawPlate(painter, rect(), Qt::white, kBandBottom.lighter(102), kOutline);
    for (const int x : m_separators)
        painter.fillRect(x, 2 * kPadding, 1, kControlsHeight - 2 * kPadding, kTabRow);

    painter.setClipRect(captionBar);
    DrawPlate(painter, rect(), kBandTop, kTabRow, kOutline);
    painter.setPen(QColor(0x4A515C));
    painter.drawText(captionBar.adjusted(0, 0, m_optionButton ? -m_optionButton->width() : 0, 0), Qt::AlignCenter,
                     m_caption);
}
