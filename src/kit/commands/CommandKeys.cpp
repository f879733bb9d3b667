#include "kit/commands/CommandKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

bool TakesText(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) ||
           // An edit within a web page.
           (widget->inherits("QQuickWidget") && widget->testAttribute(Qt::WA_InputMethodEnabled));
}

/// An edit keeps every character, and the editing keys that it claims, such as Delete and Ctrl+C.
bool KeepsForItself(QWidget& widget, QKeyCombination key)
{
    if (!TakesText(&widget))
        return false;
    if (key.key() < Qt::Key_Escape && !(key.keyboardModifiers() & ~Qt::ShiftModifier))
        return true;
    QKeyEvent claim(QEvent::ShortcutOverride, key.key(), key.keyboardModifiers());
    claim.ignore();
    QApplication::sendEvent(&widget, &claim);
    return claim.isAccepted();
}

/// Watches the whole application: a list would otherwise swallow letters, and Qt's shortcuts know no jamo.
class KeyWatcher : public QObject
{
public:
    struct Binding
    {
        QPointer<QWidget> scope;
        QKeyCombination key;
        QPointer<CommandRouter> router;
        CommandId id;
    };

    KeyWatcher() : QObject(qApp) { qApp->installEventFilter(this); }

    void Add(const Binding& binding)
    {
        std::erase_if(m_bindings, [](const Binding& old) { return !old.scope || !old.router; });
        m_bindings.push_back(binding);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto& press = static_cast<const QKeyEvent&>(*event);
            const auto binding = Find(receiver, CommandKeyOf(press));
            // A key held down must not open a window, or change an order, over and over.
            if (binding && !press.isAutoRepeat())
                binding->router->Run(binding->id);
            return binding.has_value();
        }
        if (event->type() == QEvent::InputMethod) {
            // Some input methods start a syllable even over a list, and no key press arrives at all.
            const auto letter = LetterKeyOf(static_cast<const QInputMethodEvent&>(*event).preeditString());
            if (const auto binding = letter ? Find(receiver, *letter) : std::nullopt) {
                QGuiApplication::inputMethod()->reset();
                binding->router->Run(binding->id);
                return true;
            }
        }
        return false;
    }

private:
    std::optional<Binding> Find(QObject* receiver, QKeyCombination key) const
    {
        // A window that is being torn down can still be sent events: look only at a widget that is alive.
        QWidget* widget = LiveWidget(receiver);
        if (!widget)
            return std::nullopt;
        // A key that an edit ignores comes by again, addressed to each of its parents.
        QWidget& typedIn = widget->isAncestorOf(widget->focusWidget()) ? *widget->focusWidget() : *widget;
        for (QWidget* scope = widget; scope; scope = scope->isWindow() ? nullptr : scope->parentWidget()) {
            for (const Binding& binding : m_bindings) {
                if (binding.scope == scope && binding.key == key && binding.router &&
                    binding.router->IsEnabled(binding.id))
                    return KeepsForItself(typedIn, key) ? std::nullopt : std::optional(binding);
            }
        }
        return std::nullopt;
    }

    std::vector<Binding> m_bindings;
};

} // namespace

void BindCommandKey(QWidget& scope, QKeyCombination key, CommandRouter& router, CommandId id)
{
    static auto* const watcher = new KeyWatcher;
    watcher->Add({&scope, key, &router, id});
}

QWidget* LiveWidget(QObject* receiver)
{
    const QWidgetList live = QApplication::allWidgets();
    const auto found = std::ranges::find(live, receiver, [](QWidget* widget) { return static_cast<QObject*>(widget); });
    return found == live.end() ? nullptr : *found;
}

std::optional<Qt::Key> LetterKeyOf(const QString& jamo)
{
    static const QString jamos = "ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔㅁㄴㅇㄹㅎㅗㅓㅏㅣㅋㅌㅊㅍㅠㅜㅡㅃㅉㄸㄲㅆㅒㅖ";
    constexpr char kLetters[] = "QWERTYUIOPASDFGHJKLZXCVBNMQWERTOP";
    const auto position = jamo.size() == 1 ? jamos.indexOf(jamo) : -1;
    return position < 0 ? std::nullopt : std::optional(Qt::Key(kLetters[position]));
}

QKeyCombination CommandKeyOf(const QKeyEvent& event)
{
    auto key = event.key() == Qt::Key_Enter ? Qt::Key_Return : Qt::Key(event.key());
    if (const auto letter = LetterKeyOf(event.text()))
        key = *letter;
    else if (key <= 0xFFFF)
        key = LetterKeyOf(QChar(int(key))).value_or(key);
    return QKeyCombination(event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), key);
}
