#include "kit/PropertyEditor.h"

#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

using Kind = PropertyItem::Kind;
using Listener = std::function<void(const QString&)>;

TextField* TextEditor(const PropertyItem& item, const Listener& onChange)
{
    auto* field =
        new TextField({.maxLength = item.maxLength, .password = item.kind == Kind::Masked, .readOnly = item.readOnly});
    field->setFrame(false);
    if (item.kind == Kind::Integer)
        field->setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9]*"), field));
    field->SetValue(item.value);
    field->OnChange([=] { onChange(field->Value()); });
    return field;
}

QWidget* ChoiceEditor(const PropertyItem& item, const Listener& onChange)
{
    auto* field = new ChoiceField(item.choices);
    if (item.kind == Kind::EditableChoice) {
        field->setLineEdit(TextEditor(item, onChange));
        field->setInsertPolicy(QComboBox::NoInsert);
        field->setCompleter(nullptr);
    }
    field->setCurrentIndex(int(item.choices.indexOf(item.value)));
    field->setEditText(item.value);
    field->setPlaceholderText(item.value); // a stored value that is no longer on offer
    field->OnChange([=] { onChange(field->currentText()); });
    return field;
}

QWidget* DateEditor(const PropertyItem& item, const Listener& onChange)
{
    auto* field = new DateField;
    field->SetValue(QDate::fromString(item.value, Qt::ISODate));
    field->OnChange([=] { onChange(field->Value().toString(Qt::ISODate)); });
    return field;
}

QWidget* LookupEditor(const PropertyItem& item, const Listener& onChange, const std::function<void()>& onButton)
{
    auto* editor = new QWidget;
    TextField* field = TextEditor(item, onChange);
    auto* button = new QToolButton;
    button->setArrowType(Qt::DownArrow);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, editor, onButton);

    auto* row = new QHBoxLayout(editor);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(field);
    row->addWidget(button);
    editor->setFocusProxy(field);
    return editor;
}

} // namespace

QWidget* MakePropertyEditor(const PropertyItem& item, const Listener& onChange, const std::function<void()>& onButton)
{
    switch (item.kind) {
    case Kind::YesNo:
    case Kind::Choice:
    case Kind::EditableChoice: return ChoiceEditor(item, onChange);
    case Kind::Date: return DateEditor(item, onChange);
    case Kind::Lookup: return LookupEditor(item, onChange, onButton);
    case Kind::Text:
    case Kind::Integer:
    case Kind::Masked: break;
    }
    return TextEditor(item, onChange);
}
