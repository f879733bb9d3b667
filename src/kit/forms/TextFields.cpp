#include "kit/forms/Fields.h"
#include "platform/InputMethod.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QValidator>

#include <limits>

namespace {

constexpr int kLeastFieldWidth = 48;
constexpr int kIntFieldWidth = 80;
constexpr int kMemoWidth = 240;

/// Has the input method let go of its syllable, which it would otherwise add to whatever the edit holds next.
void EndComposition(QWidget& edit, const QString& composing)
{
    if (!composing.isEmpty())
        InputMethod::Commit();
    if (!composing.isEmpty()) {
        QInputMethodEvent nothing;
        QCoreApplication::sendEvent(&edit, &nothing);
    }
}

/// A field that shows what the program filled in, reached before the operator was in it since: by the keyboard or by
/// the program moving on (Enter) it is reached as by Tab, all of it selected so that typing replaces it. A click puts
/// the cursor where it points; coming back from a menu or a list, the cursor stands after the text.
void ReachFilled(QLineEdit& edit, Qt::FocusReason reason)
{
    if (reason == Qt::MouseFocusReason)
        return;
    if (reason == Qt::PopupFocusReason)
        edit.end(false);
    else if (!edit.hasSelectedText())
        edit.selectAll();
}

/// Whether a focus-in event means the field is reached. A dialog shown again tells the field it was left in that it has
/// the focus before its window is active; the program may then put the focus elsewhere, as the reception does in the
/// start's detail, and once the window is active the line drops its selection. That field is not reached yet: what the
/// program filled in is selected when the operator comes to it.
bool IsReached(const QWidget& field)
{
    return field.hasFocus();
}

} // namespace

/// Drops what may not be typed. A longer text from `SetValue` stays whole and can only shrink.
class TextField::TypingLimit : public QValidator
{
public:
    TypingLimit(TextField& field, const Options& options) : QValidator(&field), m_field(field), m_options(options) {}

    State validate(QString& text, int& caret) const override
    {
        if (!m_field.m_setting && text != m_accepted) {
            for (auto at = text.size() - 1; m_options.digitsOnly && at >= 0; --at) {
                if (text[at] < '0' || text[at] > '9') {
                    text.remove(at, 1);
                    caret -= at < caret;
                }
            }
            const int excess = int(text.size()) - std::max(m_options.maxLength, int(m_accepted.size()));
            if (m_options.maxLength > 0 && excess > 0) {
                caret = std::max(caret - excess, 0);
                text.remove(caret, excess);
            }
        }
        m_accepted = text;
        return Acceptable;
    }

private:
    const TextField& m_field;
    Options m_options;
    mutable QString m_accepted;
};

TextField::TextField() : TextField(Options{}) {}

TextField::TextField(const Options& options) : m_maxLength(options.maxLength)
{
    setReadOnly(options.readOnly);
    if (options.password)
        setEchoMode(Password);
    if (options.latin || options.password || options.digitsOnly)
        SetLatinOnly();
    if (options.digitsOnly)
        setInputMethodHints(inputMethodHints() | Qt::ImhDigitsOnly);
    if (options.digitsOnly || options.maxLength > 0)
        setValidator(new TypingLimit(*this, options));
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!m_setting && !m_inInputMethod)
            emit Edited();
    });
}

QString TextField::Value() const
{
    return text().insert(cursorPosition(), m_composing);
}

void TextField::SetValue(const QString& value)
{
    const QScopedValueRollback setting(m_setting, true);
    EndComposition(*this, m_composing);
    setText(value);
    // Typing goes on after what the program wrote. A field without the focus shows the beginning of a long text
    // until it is reached, and is then reached as by Tab.
    m_filledUnseen = !hasFocus();
    if (m_filledUnseen)
        setCursorPosition(0);
}

void TextField::OnChange(std::function<void()> handler)
{
    connect(this, &TextField::Edited, this, std::move(handler));
}

void TextField::OnEnter(std::function<void()> handler)
{
    m_onEnter = std::move(handler);
}

void TextField::OnDown(std::function<void()> handler)
{
    m_onDown = std::move(handler);
}

void TextField::OnFocusIn(std::function<void()> handler)
{
    connect(this, &TextField::FocusGained, this, std::move(handler));
}

void TextField::OnFocusOut(std::function<void()> handler)
{
    connect(this, &TextField::FocusLost, this, std::move(handler));
}

void TextField::SetColours(const QColor& background, const QColor& text)
{
    QPalette colours;
    if (background.isValid())
        colours.setColor(QPalette::Base, background);
    if (text.isValid())
        colours.setColor(QPalette::Text, text);
    setPalette(colours);
}

void TextField::SetLatinOnly()
{
    m_latin = true;
    setInputMethodHints(inputMethodHints() | Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
}

QSize TextField::minimumSizeHint() const
{
    return QLineEdit::minimumSizeHint().expandedTo({kLeastFieldWidth, 0});
}

QString TextField::Complaint() const
{
    return TextComplaint(FieldLabel(*this), Value(), m_maxLength);
}

void TextField::inputMethodEvent(QInputMethodEvent* event)
{
    // The line edit refuses a syllable being composed in a read-only field, but not one committed whole.
    if (isReadOnly())
        return event->ignore();
    const QString before = Value();
    {
        const QScopedValueRollback inside(m_inInputMethod, true);
        m_composing = event->preeditString();
        QLineEdit::inputMethodEvent(event);
    }
    if (!m_setting && Value() != before)
        emit Edited();
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    const bool down = event->key() == Qt::Key_Down && !(event->modifiers() & ~Qt::KeypadModifier);
    const std::function<void()> handler = down ? m_onDown : IsEnterKey(*event) ? m_onEnter : std::function<void()>();
    if (!handler)
        return QLineEdit::keyPressEvent(event);
    InputMethod::Commit();
    event->accept();
    handler();
}

void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!IsReached(*this))
        return;
    if (std::exchange(m_filledUnseen, false))
        ReachFilled(*this, event->reason());
    if (event->reason() == Qt::PopupFocusReason)
        return;
    // The input method keeps its state from the last window, often the reception's Hangul.
    if (m_latin && !isReadOnly())
        m_hangulBeforeFocus = InputMethod::SwitchToLatin() || m_hangulBeforeFocus; // the window's activation repeats it
    emit FocusGained();
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    GiveBackHangul();
    emit FocusLost();
}

void TextField::hideEvent(QHideEvent* event)
{
    // A window closed from its field, such as the sign-in on Enter, need not tell it of the focus leaving.
    GiveBackHangul();
    QLineEdit::hideEvent(event);
}

void TextField::GiveBackHangul()
{
    if (std::exchange(m_hangulBeforeFocus, false))
        InputMethod::SwitchToHangul();
}

IntField::IntField(int value) : IntField(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) {}

IntField::IntField(int value, int least, int most) : m_least(least), m_most(most)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetLatinOnly();
    setInputMethodHints(inputMethodHints() | Qt::ImhFormattedNumbersOnly);
    SetValue(value);
}

int IntField::Value() const
{
    return Parsed().value_or(0);
}

void IntField::SetValue(int value)
{
    TextField::SetValue(QString::number(value));
}

QString IntField::Complaint() const
{
    const auto value = Parsed();
    if (!value)
        return "정수를 입력하십시오.";
    if (*value < m_least || *value > m_most)
        return QString("%1에서 %2 사이의 정수를 입력하십시오.").arg(m_least).arg(m_most);
    return {};
}

QSize IntField::sizeHint() const
{
    return {kIntFieldWidth, TextField::sizeHint().height()};
}

std::optional<int> IntField::Parsed() const
{
    bool ok = false;
    const int value = TextField::Value().remove(',').toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

MemoField::MemoField(int visibleLines, int maxLength) : m_visibleLines(visibleLines), m_maxLength(maxLength)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &MemoField::NoteChange);
}

QString MemoField::Value() const
{
    return toPlainText().insert(textCursor().position(), m_composing);
}

void MemoField::SetValue(const QString& value)
{
    const QScopedValueRollback quiet(m_quiet, true);
    EndComposition(*this, m_composing);
    setPlainText(value);
    m_known = Value();
    m_filledUnseen = !hasFocus();
    if (!m_filledUnseen)
        moveCursor(QTextCursor::End);
}

void MemoField::OnChange(std::function<void()> handler)
{
    connect(this, &MemoField::Edited, this, std::move(handler));
}

void MemoField::OnEnter(std::function<void()> handler, bool ctrlEnterBreaksLine)
{
    m_onEnter = std::move(handler);
    m_ctrlEnterBreaksLine = ctrlEnterBreaksLine;
}

void MemoField::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    if (!IsReached(*this))
        return;
    // Lines the program wrote are added to, not typed in front of: the customer's directions stay in the remarks.
    if (std::exchange(m_filledUnseen, false) && event->reason() != Qt::MouseFocusReason)
        moveCursor(QTextCursor::End);
}

void MemoField::keyPressEvent(QKeyEvent* event)
{
    if (!m_onEnter || !IsEnterKey(*event))
        return QPlainTextEdit::keyPressEvent(event);
    InputMethod::Commit();
    event->accept();
    if (m_ctrlEnterBreaksLine && (event->modifiers() & Qt::ControlModifier))
        return insertPlainText("\n");
    m_onEnter();
}

QSize MemoField::sizeHint() const
{
    return {kMemoWidth, minimumSizeHint().height()};
}

QSize MemoField::minimumSizeHint() const
{
    const int edges = 2 * (frameWidth() + qRound(document()->documentMargin()));
    return {2 * kLeastFieldWidth, m_visibleLines * (fontMetrics().lineSpacing() + 1) + edges};
}

QString MemoField::Complaint() const
{
    return TextComplaint(FieldLabel(*this), Value(), m_maxLength);
}

void MemoField::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly())
        return event->ignore();
    {
        const QScopedValueRollback quiet(m_quiet, true);
        m_composing = event->preeditString();
        QPlainTextEdit::inputMethodEvent(event);
    }
    NoteChange();
}

void MemoField::NoteChange()
{
    if (m_quiet)
        return;
    const int excess = int(toPlainText().size()) - std::max(m_maxLength, int(m_known.size()));
    if (m_maxLength > 0 && excess > 0) {
        const QScopedValueRollback quiet(m_quiet, true);
        QTextCursor typed = textCursor();
        typed.setPosition(std::max(typed.position() - excess, 0), QTextCursor::KeepAnchor);
        typed.joinPreviousEditBlock();
        typed.removeSelectedText();
        typed.endEditBlock();
    }
    // A syllable that is still being composed past the limit must not raise the limit.
    const QString value = m_maxLength > 0 && toPlainText().size() >= m_maxLength ? toPlainText() : Value();
    if (std::exchange(m_known, value) != value)
        emit Edited();
}
