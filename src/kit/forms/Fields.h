#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <functional>
#include <optional>

// A field is its widget, its value and its check in one member. `Value()` includes a syllable that is still being
// composed; `SetValue()` never calls the `OnChange` handler, which is for what the operator does. What `SetValue()`
// writes leaves the cursor after it; a line it filled while the focus was elsewhere is reached as by Tab, however the
// focus comes (Enter, or the program moving on): selected whole, so that typing replaces it. A memo so filled takes
// typing after its lines.

/// Enter on the main keyboard or on the number pad.
bool IsEnterKey(const QKeyEvent& event);

/// A field that can hold something unusable.
class CheckedField
{
public:
    virtual ~CheckedField() = default;
    /// What to tell the operator; empty when the value is good.
    virtual QString Complaint() const = 0;
    /// Called once the operator was told, and the field given the focus, to point at what is wrong within it.
    virtual void ShowComplaint() {}
};

/// The name that a form's layout gives the field it put beside a label ("고객명"), or the title of the frame that the
/// field fills alone; empty when it has none.
QString FieldLabel(const QWidget& field);
void SetFieldLabel(QWidget& field, const QString& label);
/// The label's text as it reads when the field is complained of.
void SetFieldLabel(QWidget& field, QLabel& label);

/// What to tell the operator about a text for the field of that label: one that the database could not store as it
/// stands (U+0000, half of a surrogate pair), or one longer than `maxLength` characters (0 for no limit). Empty when
/// the text is good.
QString TextComplaint(const QString& label, const QString& text, int maxLength);

/// Ends any composition, then shows the first complaint among the enabled fields of `window` (or of that one field)
/// and gives that field the focus. False means: do not save.
[[nodiscard]] bool CheckFields(QWidget& window);

/// Complains of a text that `TextComplaint` refuses, naming the field by its label.
class TextField : public QLineEdit, public CheckedField
{
    Q_OBJECT
public:
    struct Options
    {
        int maxLength = 0; ///< limits what is typed, never what `SetValue` shows; 0 for no limit
        bool password = false;
        bool readOnly = false;
        bool digitsOnly = false;
        /// Takes only Latin letters and digits, as an identifier does: Hangul input is off while it has the focus.
        /// A password, a field of digits and a number are such fields without saying so.
        bool latin = false;
    };

    TextField();
    explicit TextField(const Options& options);

    QString Value() const;
    void SetValue(const QString& value);
    /// Also called for each step of a composition.
    void OnChange(std::function<void()> handler);
    /// Takes Enter away from the window's default button.
    void OnEnter(std::function<void()> handler);
    /// Down, with no other key held, runs `handler` in place of moving the cursor, the composition committed: a search
    /// field hands the keyboard to the list below it, as the ribbon's fields do.
    void OnDown(std::function<void()> handler);
    void OnFocusIn(std::function<void()> handler);
    void OnFocusOut(std::function<void()> handler);
    /// An invalid colour leaves that one at the theme's.
    void SetColours(const QColor& background, const QColor& text = {});
    /// As `Options::latin`: a phone number, an identifier.
    void SetLatinOnly();

    QSize minimumSizeHint() const override;
    QString Complaint() const override;
    int MaxLength() const { return m_maxLength; }

signals:
    /// The operator changed `Value()`.
    void Edited();
    void FocusGained();
    void FocusLost();

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class TypingLimit;

    /// Turns Hangul input on again where the focus found it on.
    void GiveBackHangul();

    int m_maxLength = 0;
    QString m_composing;
    bool m_setting = false;
    bool m_inInputMethod = false;
    bool m_latin = false;
    bool m_hangulBeforeFocus = false; ///< put back when the focus leaves a Latin field
    bool m_filledUnseen = false;      ///< `SetValue` wrote it while the focus was elsewhere
    std::function<void()> m_onEnter;
    std::function<void()> m_onDown;
};

/// A whole number. Anything else complains "정수를 입력하십시오."; thousands separators are accepted.
class IntField : public TextField
{
    Q_OBJECT
public:
    explicit IntField(int value = 0);
    /// Outside the range it complains "%1에서 %2 사이의 정수를 입력하십시오.".
    IntField(int value, int least, int most);

    /// 0 while the text is no number.
    int Value() const;
    void SetValue(int value);
    QString Complaint() const override;

    QSize sizeHint() const override;

private:
    std::optional<int> Parsed() const;

    int m_least;
    int m_most;
};

/// Several lines of plain text. Tab leaves it. Complains as `TextField` does.
class MemoField : public QPlainTextEdit, public CheckedField
{
    Q_OBJECT
public:
    explicit MemoField(int visibleLines = 3, int maxLength = 0);

    QString Value() const;
    void SetValue(const QString& value);
    void OnChange(std::function<void()> handler);
    /// Enter runs `handler`, the composition committed, in place of starting a new line; with
    /// `ctrlEnterBreaksLine`, Ctrl+Enter starts one.
    void OnEnter(std::function<void()> handler, bool ctrlEnterBreaksLine = false);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QString Complaint() const override;
    int MaxLength() const { return m_maxLength; }

signals:
    void Edited();

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void NoteChange();

    int m_visibleLines;
    int m_maxLength;
    bool m_ctrlEnterBreaksLine = false;
    QString m_composing;
    QString m_known; ///< the value at the last change
    bool m_quiet = false;
    bool m_filledUnseen = false; ///< `SetValue` wrote it while the focus was elsewhere
    std::function<void()> m_onEnter;
};

/// A drop-down list. Each item carries a number: its position, unless it was added with another.
class ChoiceField : public QComboBox
{
    Q_OBJECT
public:
    explicit ChoiceField(const QStringList& items = {});

    void SetItems(const QStringList& items);
    void Add(const QString& text, int value);
    /// The chosen item's number; -1 when there is none.
    int Value() const;
    /// Chooses the item with that number. False, and nothing changes, when there is none.
    bool SetValue(int value);
    void OnChange(std::function<void()> handler);
};

class CheckField : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckField(const QString& text, bool value = false);

    bool Value() const;
    void SetValue(bool value);
    void OnChange(std::function<void()> handler);
};

/// Radio buttons; the value is the position of the chosen one.
class RadioField : public QWidget
{
    Q_OBJECT
public:
    explicit RadioField(const QStringList& choices, int value = 0, Qt::Orientation orientation = Qt::Horizontal);

    int Value() const;
    void SetValue(int value);
    QAbstractButton& Choice(int index);
    /// Not called for a click on the choice already made.
    void OnChange(std::function<void()> handler);

private:
    QButtonGroup m_group;
};

/// A day with a calendar; today at first.
class DateField : public QDateEdit
{
    Q_OBJECT
public:
    DateField();

    QDate Value() const;
    void SetValue(QDate value);
    void OnChange(std::function<void()> handler);

    /// Room for the whole date beside the drop-down button, whatever the style asks for.
    QSize sizeHint() const override;
};

/// Hours and minutes; now at first.
class TimeField : public QTimeEdit
{
    Q_OBJECT
public:
    TimeField();

    QTime Value() const;
    void SetValue(QTime value);
    void OnChange(std::function<void()> handler);
};

/// A label whose text changes. Always plain text.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(const QString& text = {});
    /// A label on a background of its own, as dense forms mark their kinds of fields.
    Label(const QString& text, const QColor& background);

    void SetColours(const QColor& background, const QColor& text = {});
};

/// Never the window's default button. In a layout: `new Button("검색", [this] { OnSearch(); })`.
class Button : public QPushButton
{
    Q_OBJECT
public:
    explicit Button(const QString& text, std::function<void()> handler = {});

    void OnClick(std::function<void()> handler);
};
