/*
 * Makes the widget for one declared control and keeps it in step with the router. The constructor
 * picks the widget by kind, connects the operator's action to the command (dates and labels have
 * none) and gives combos and edits a caption label of their own. `Follow` can be repeated at every
 * refresh, and the width methods give the room that label and field need.
 */
#include "kit/commands/RibbonItem.h"

#include "kit/Theme.h"
#include "kit/commands/RibbonLook.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QRadioButton>

namespace {

using Kind = RibbonControl::Kind;

constexpr int kLabelGap = 5;
constexpr int kLeastFieldWidth = 80;
/// What a combo's frame and arrow, or its list's scroll bar, take from the text.
constexpr int kComboTrim = 32;

/// Passes the wheel on to the tab: scrolling it must not change the fields that pass under the pointer.
class WheelGuard : public QObject
{
public:
    explicit WheelGuard(QWidget* field) : QObject(field)
    {
        // Focus comes by Tab or click, but not by the wheel. The guard is the field's child and is
        // deleted with it.
        field->setFocusPolicy(Qt::StrongFocus);
        field->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        // Both halves are needed: returning true keeps the event from the field, and ignoring it
        // lets Qt offer it to the parents.
        event->ignore();
        return true;
    }
};

/// Company names are often wider than the combo that offers them.
void WidenListToItems(ChoiceField* combo)
{
    // Covers rows added from now on; the declared items are measured in `WidgetWidth`. The list
    // only grows: a text of 200 pixels makes it 232, and a shorter one later leaves it so.
    QObject::connect(
        combo->model(), &QAbstractItemModel::rowsInserted, combo, [combo](const QModelIndex&, int first, int last) {
            for (int row = first; row <= last; ++row) {
                const int width = combo->fontMetrics().horizontalAdvance(combo->itemText(row));
                combo->view()->setMinimumWidth(std::max(combo->view()->minimumWidth(), width + kComboTrim));
            }
        });
}

QAbstractButton* MakeButton(const RibbonControl& control)
{
    if (control.kind == Kind::Check)
        return new QCheckBox;
    if (control.kind == Kind::Radio)
        return new QRadioButton;
    const bool large = control.kind == Kind::LargeButton;
    auto* button = new RibbonButton(large ? RibbonButton::Shape::Large : RibbonButton::Shape::Small, {}, nullptr);
    button->setIcon(Theme::Icon(control.icon));
    return button;
}

QWidget* MakeWidget(const RibbonControl& control, CommandRouter& router)
{
    // The id is copied because the lambda outlives `control`.
    const auto run = [&router, id = control.id] { router.Run(id); };
    switch (control.kind) {
    case Kind::Combo: {
        auto* combo = new ChoiceField(control.items);
        // Left to fit its items, a combo would resize itself out of its stack.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMaxVisibleItems(20);
        WidenListToItems(combo);
        new WheelGuard(combo);
        // `activated` comes from the operator's choice only, so selecting an item in code does not
        // run the command.
        QObject::connect(combo, &QComboBox::activated, &router, run);
        return combo;
    }
    case Kind::Edit: {
        auto* edit = new TextField({.readOnly = control.readOnly});
        edit->OnEnter(run);
        return edit;
    }
    case Kind::Date: {
        auto* date = new DateField;
        new WheelGuard(date);
        return date;
    }
    case Kind::Label: return new Label;
    default: {
        QAbstractButton* button = MakeButton(control);
        // A click leaves the focus in the field being typed in, where `CommandRouter::Run` looks
        // for a half-typed value.
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QAbstractButton::clicked, &router, run);
        return button;
    }
    }
}

} // namespace

RibbonItem::RibbonItem(const RibbonControl& control, CommandRouter& router, QWidget* parent)
    : control(control), widget(MakeWidget(control, router))
{
    widget->setParent(parent);
    widget->setToolTip(control.description);
    if (control.kind == Kind::Combo || control.kind == Kind::Edit) {
        label = new Label;
        label->setParent(parent);
    }
    // Comes last, since a combo's or edit's caption goes to the label made above.
    SetCaption(control.caption);
}

void RibbonItem::SetCaption(const QString& caption)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(caption);
    else if (auto* text = label ? label : qobject_cast<QLabel*>(widget))
        text->setText(caption);
    // For a date this is the only place the caption goes.
    widget->setAccessibleName(caption);
}

void RibbonItem::Follow(const CommandRouter& router) const
{
    if (control.kind == Kind::Label)
        return;
    auto* button = qobject_cast<QAbstractButton*>(widget);
    // A button needs a handler to be enabled; a field needs only a rule that does not forbid it.
    const bool usable = button ? router.IsEnabled(control.id) : router.IsAllowed(control.id);
    // Equal means out of step, as the attribute says disabled and `usable` says enabled. It
    // records the widget's own state, whereas `isEnabled` would also be false under a disabled
    // parent.
    if (usable == widget->testAttribute(Qt::WA_ForceDisabled)) {
        widget->setEnabled(usable);
        if (label)
            label->setEnabled(usable);
    }
    // Without a check rule the button's state is left as it is. `setChecked` emits no `clicked`,
    // so following a rule never runs the command.
    if (const auto checked = button ? router.IsChecked(control.id) : std::nullopt) {
        button->setCheckable(true);
        if (button->isChecked() != *checked)
            button->setChecked(*checked);
    }
}

int RibbonItem::LabelWidth() const
{
    // An empty label takes no room, not even the gap.
    return label && !label->text().isEmpty() ? label->sizeHint().width() + kLabelGap : 0;
}

int RibbonItem::WidgetWidth() const
{
    if (!label)
        return std::max(control.width, widget->sizeHint().width());
    // The declared width covers label and field together: 200 with a label of 40 leaves 155, while
    // 100 would leave 55 and is raised to 80. A declared item 150 wide then asks for 182.
    int width = std::max(control.width - LabelWidth(), kLeastFieldWidth);
    for (const QString& item : control.items)
        width = std::max(width, widget->fontMetrics().horizontalAdvance(item) + kComboTrim);
    return width;
}
