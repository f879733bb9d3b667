/*
 * Gives Qt's input widgets a common form of value, setter and change handler, and checks a
 * window's entries before they are used. CheckFields asks each reachable field for its complaint
 * and hands the first one to Refuse. Setting a value from code does not run the change handlers:
 * choice and check fields listen to signals of the operator's actions, while radio, date and time
 * fields block signals during the change. A field's label hangs on it as a dynamic property, so it
 * works for plain widgets too.
 */
#include "kit/forms/Fields.h"

#include "kit/forms/Dialog.h"
#include "platform/Clock.h"
#include "platform/InputMethod.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

/// Whether the operator could get at `field` to mend it. A tab page counts though another is in front.
bool IsWithinReach(const QWidget& field, const QWidget& window)
{
    // The field must be the window or lie inside it, or the climb would run past the top;
    // CheckFields tests that first. isHidden tells what was hidden by itself, whatever the state
    // of its parents.
    for (const QWidget* widget = &field; widget != &window; widget = widget->parentWidget()) {
        if (widget->isHidden() && !qobject_cast<QStackedWidget*>(widget->parentWidget()))
            return false;
    }
    return field.isEnabled() && !field.property("readOnly").toBool();
}

constexpr char kFieldLabelProperty[] = "fieldLabel";
constexpr char kFieldLabelWidgetProperty[] = "fieldLabelWidget";

/// The particle that follows `word` as its topic: 은 after a closing consonant, 는 after a vowel.
QString TopicParticle(const QString& word)
{
    const char16_t last = word.isEmpty() ? 0 : word.back().unicode();
    // Outside the Hangul syllables the sound is unknown, so both forms are given.
    if (last < 0xAC00 || last > 0xD7A3)
        return "은(는)";
    // Syllables stand in runs of 28, the first of each run without a closing consonant: 름 in 이름
    // leaves 16 and takes 은, 소 in 주소 leaves 0 and takes 는.
    return (last - 0xAC00) % 28 ? "은" : "는";
}

/// Whether the text holds what no stored text can: U+0000, or half of a surrogate pair.
bool HoldsUnstorable(const QString& text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].isNull())
            return true;
        // A whole pair is stepped over at once; a half that is left is alone.
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        else if (text[at].isSurrogate())
            return true;
    }
    return false;
}

/// A label's text as a name: without the colon, and a label spread out over its cell ("적 요") as one word.
QString LabelName(const QString& label)
{
    QString name = label.simplified();
    // "적 요 :" loses the colon, then the space, and is joined to "적요". "이름 2" keeps its space,
    // since one part is longer than a letter.
    while (name.endsWith(':') || name.endsWith(' '))
        name.chop(1);
    const QStringList letters = name.split(' ');
    if (letters.size() > 1 &&
        std::all_of(letters.begin(), letters.end(), [](const QString& part) { return part.size() == 1; }))
        name = letters.join(QString());
    return name;
}

} // namespace

QString FieldLabel(const QWidget& field)
{
    // A linked label wins over a stored text and is read each time, so the name follows later
    // changes of the label.
    if (const auto* label = qobject_cast<const QLabel*>(field.property(kFieldLabelWidgetProperty).value<QObject*>()))
        return LabelName(label->text());
    return field.property(kFieldLabelProperty).toString();
}

void SetFieldLabel(QWidget& field, const QString& label)
{
    field.setProperty(kFieldLabelProperty, LabelName(label));
}

void SetFieldLabel(QWidget& field, QLabel& label)
{
    field.setProperty(kFieldLabelWidgetProperty, QVariant::fromValue<QObject*>(&label));
    // The property holds a bare pointer, so it is cleared when the label goes. With the field as
    // receiver, the connection ends with the field.
    QObject::connect(&label, &QObject::destroyed, &field,
                     [&field] { field.setProperty(kFieldLabelWidgetProperty, QVariant()); });
}

// An empty result means no complaint; a limit of 0 or less means none. The UTF-16 size is never
// below the number of characters, so the costlier count runs just for texts over it: nine letters
// and one emoji have size 11 but pass a limit of 10.
QString TextComplaint(const QString& label, const QString& text, int maxLength)
{
    const QString name = label.isEmpty() ? QString("입력한 내용") : label;
    if (HoldsUnstorable(text))
        return QString("%1에 사용할 수 없는 글자가 있습니다.").arg(name);
    // Characters as the database counts them: a letter beyond the basic plane is one.
    if (maxLength > 0 && text.size() > maxLength && text.toUcs4().size() > maxLength)
        return QString("%1%2 최대 %3자까지 입력할 수 있습니다.").arg(name, TopicParticle(name)).arg(maxLength);
    return {};
}

bool IsEnterKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool CheckFields(QWidget& window)
{
    InputMethod::Commit();
    // Walks the whole window's focus chain, as `window` may be just a part of it; widgets outside
    // that part are skipped. The first complaint in tab order ends the check.
    QWidget* widget = window.window();
    do {
        auto* field = dynamic_cast<CheckedField*>(widget);
        if (field && (widget == &window || window.isAncestorOf(widget)) && IsWithinReach(*widget, window)) {
            if (const QString complaint = field->Complaint(); !complaint.isEmpty()) {
                // `field` points into the same object as `widget`, so this guard covers both.
                const QPointer alive(widget);
                Refuse(*widget, complaint, {}, Box::Icon::Warning);
                if (alive)
                    field->ShowComplaint();
                return false;
            }
        }
        widget = widget->nextInFocusChain();
    } while (widget != window.window());
    return true;
}

ChoiceField::ChoiceField(const QStringList& items)
{
    setSizeAdjustPolicy(AdjustToContents);
    setMaxVisibleItems(20);
    SetItems(items);
}

void ChoiceField::SetItems(const QStringList& items)
{
    clear();
    // Each value is the item's position: three items get 0, 1 and 2.
    for (const QString& item : items)
        Add(item, count());
}

void ChoiceField::Add(const QString& text, int value)
{
    addItem(text, value);
}

int ChoiceField::Value() const
{
    // Items without a value of their own count by position; with nothing selected this gives -1.
    return currentData().isValid() ? currentData().toInt() : currentIndex();
}

bool ChoiceField::SetValue(int value)
{
    // An unknown value leaves the selection as it is.
    const int index = findData(value);
    if (index >= 0)
        setCurrentIndex(index);
    return index >= 0;
}

void ChoiceField::OnChange(std::function<void()> handler)
{
    // Also runs when the operator picks the item that was already chosen.
    connect(this, &QComboBox::activated, this, std::move(handler));
}

CheckField::CheckField(const QString& text, bool value) : QCheckBox(text)
{
    setChecked(value);
}

bool CheckField::Value() const
{
    return isChecked();
}

void CheckField::SetValue(bool value)
{
    setChecked(value);
}

void CheckField::OnChange(std::function<void()> handler)
{
    connect(this, &QCheckBox::clicked, this, std::move(handler));
}

RadioField::RadioField(const QStringList& choices, int value, Qt::Orientation orientation)
{
    const bool across = orientation == Qt::Horizontal;
    auto* box = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    box->setContentsMargins({});
    box->setAlignment(across ? Qt::AlignLeft : Qt::AlignTop);
    for (const QString& choice : choices) {
        auto* button = new QRadioButton(choice, this);
        // The count before adding serves as id, so ids are the positions in `choices`, from 0.
        m_group.addButton(button, box->count());
        box->addWidget(button);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    SetValue(value);
}

int RadioField::Value() const
{
    return m_group.checkedId();
}

void RadioField::SetValue(int value)
{
    const QSignalBlocker quiet(m_group);
    if (QAbstractButton* button = m_group.button(value)) {
        button->setChecked(true);
    } else if (QAbstractButton* chosen = m_group.checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so that rule is lifted
        // for a moment. Any value without a button, such as -1, thus clears the choice.
        m_group.setExclusive(false);
        chosen->setChecked(false);
        m_group.setExclusive(true);
    }
}

QAbstractButton& RadioField::Choice(int index)
{
    // The index must be the position of an existing choice.
    return *m_group.button(index);
}

void RadioField::OnChange(std::function<void()> handler)
{
    connect(&m_group, &QButtonGroup::idToggled, this, [handler = std::move(handler)](int, bool chosen) {
        // A change reports twice, for the button going off and the one coming on; the handler runs
        // for the second.
        if (chosen)
            handler();
    });
}

DateField::DateField() : QDateEdit(Clock::Today())
{
    setDisplayFormat("yyyy-MM-dd");
    setCalendarPopup(true);
}

QSize DateField::sizeHint() const
{
    QSize size = QDateEdit::sizeHint();
    size.setWidth(std::max(size.width(), fontMetrics().horizontalAdvance("0000-00-00") + 36));
    return size;
}

QDate DateField::Value() const
{
    return date();
}

void DateField::SetValue(QDate value)
{
    // dateChanged also fires on changes from code, hence the blocker. QDateEdit ignores an invalid
    // date and keeps the old one.
    const QSignalBlocker quiet(this);
    setDate(value);
}

void DateField::OnChange(std::function<void()> handler)
{
    connect(this, &QDateEdit::dateChanged, this, std::move(handler));
}

TimeField::TimeField()
{
    setDisplayFormat("HH:mm");
    setWrapping(true);
    const QTime now = Clock::Now().time();
    // Drops the seconds, which the display does not show: 14:35:27 becomes 14:35:00.
    SetValue({now.hour(), now.minute()});
}

QTime TimeField::Value() const
{
    return time();
}

void TimeField::SetValue(QTime value)
{
    const QSignalBlocker quiet(this);
    setTime(value);
}

void TimeField::OnChange(std::function<void()> handler)
{
    connect(this, &QTimeEdit::timeChanged, this, std::move(handler));
}

Label::Label(const QString& text)
{
    // Markup in the text is shown as typed.
    setTextFormat(Qt::PlainText);
    setText(text);
}

Label::Label(const QString& text, const QColor& background) : Label(text)
{
    SetColours(background);
}

void Label::SetColours(const QColor& background, const QColor& text)
{
    // Starts from an empty palette, so colours of an earlier call do not linger; an invalid colour
    // means the inherited one.
    QPalette colours;
    if (background.isValid())
        colours.setColor(QPalette::Window, background);
    if (text.isValid())
        colours.setColor(QPalette::WindowText, text);
    setPalette(colours);
    setAutoFillBackground(background.isValid());
}

Button::Button(const QString& text, std::function<void()> handler) : QPushButton(text)
{
    // Qt would let an auto-default button click itself on Enter; without that the key reaches
    // Dialog::keyPressEvent, which decides.
    setAutoDefault(false);
    if (handler)
        OnClick(std::move(handler));
}

void Button::OnClick(std::function<void()> handler)
{
    // Each call adds a handler and leaves earlier ones connected.
    connect(this, &QPushButton::clicked, this, [handler = std::move(handler)] {
        InputMethod::Commit();
        handler();
    });
}
