/*
 * Runs a window modally or beside its owner, and decides what closes it and what Enter does. OK
 * and Cancel go through accept and reject, which ask the virtual OnOK and OnCancel before the
 * window closes. Showing it first fits the height and picks a field for the focus. The free
 * functions at the end put the operator back at a refused field and keep a window on its screen.
 */
#include "kit/forms/Dialog.h"

#include "platform/InputMethod.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QWindow>

Dialog::Dialog(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
}

bool Dialog::Run()
{
    QMetaObject::Connection rescue;
    if (QWidget* owner = parentWidget()) {
        // The owner may be destroyed while we wait, and must not delete a dialog that lives on a stack.
        rescue = connect(owner, &QObject::destroyed, this, [this] {
            // Ends the wait without asking OnCancel, which could otherwise keep the dialog open.
            done(Rejected);
            setParent(nullptr, windowFlags());
        });
    } else if (QWidget* active = QApplication::activeWindow(); active && active != this) {
        OpenOver(*active);
    }
    const bool accepted = exec() == Accepted;
    // A dialog can be run again; without this each run would leave one more connection to the
    // owner.
    disconnect(rescue);
    return accepted;
}

void Dialog::Present()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Dialog::PresentBeside(QPoint offset, bool takesKeys)
{
    m_offset = offset;
    if (parentWidget()) {
        m_followed = parentWidget()->window();
        // Calling again for the same owner does no harm, since Qt keeps one entry per filter
        // object.
        m_followed->installEventFilter(this);
        FollowOwner();
    }
    if (takesKeys) {
        Present();
        return;
    }
    // The attribute is set just around this showing, so that a later Present takes the keyboard
    // again.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void Dialog::accept()
{
    // The checks and OnOK may end with the dialog destroyed, so the guard is tested last, right
    // before the base class is called. OnOK is not asked while a field has a complaint.
    const QPointer alive(this);
    if (CheckFields(*this) && OnOK() && alive)
        QDialog::accept();
}

void Dialog::reject()
{
    InputMethod::Commit();
    const QPointer alive(this);
    if (OnCancel() && alive)
        QDialog::reject();
}

QStringList Dialog::FieldValues() const
{
    QStringList values;
    // The search also enters child windows, hence the test of the window. Date and spin fields
    // need no branch of their own, as their inner line edit is found. Values stand in the order of
    // the children, so readings compare well while the same widgets exist.
    for (const QWidget* widget : findChildren<QWidget*>()) {
        if (widget->window() != this)
            continue;
        if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            values << line->text();
        else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
            values << memo->toPlainText();
        else if (const auto* choice = qobject_cast<const QComboBox*>(widget))
            values << QString::number(choice->currentIndex());
        // Push buttons that stay down open side windows; they hold nothing of the form.
        else if (const auto* tick = qobject_cast<const QAbstractButton*>(widget);
                 tick && tick->isCheckable() && !qobject_cast<const QPushButton*>(widget))
            values << QString::number(tick->isChecked());
    }
    return values;
}

void Dialog::SetBody(const LayoutItem& body)
{
    body.Fill(*this);
}

void Dialog::SetBackground(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
}

void Dialog::SetEnterMovesFocus()
{
    m_enterMovesFocus = true;
}

void Dialog::SetEnterPresses(std::initializer_list<QPushButton*> buttons)
{
    m_enterMovesFocus = true;
    // An empty list differs from no list: with it, Enter presses just the accept and reject
    // buttons.
    m_pressedOnEnter.emplace(buttons.begin(), buttons.end());
}

void Dialog::OnKey(const QKeySequence& key, std::function<void()> handler)
{
    auto* shortcut = new QShortcut(key, this);
    // Holding the key down runs the handler once.
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, [handler = std::move(handler)] {
        InputMethod::Commit();
        handler();
    });
}

QPushButton* Dialog::AcceptButton(const QString& text)
{
    m_acceptButton = new Button(text, [this] { accept(); });
    // The parent comes before setDefault, which registers the button with the dialog found among
    // its parents.
    m_acceptButton->setParent(this);
    m_acceptButton->setDefault(true);
    return m_acceptButton;
}

QPushButton* Dialog::RejectButton(const QString& text)
{
    m_rejectButton = new Button(text, [this] { reject(); });
    m_rejectButton->setParent(this);
    return m_rejectButton;
}

bool Dialog::event(QEvent* event)
{
    // Unless the program sized it, Qt has made the window as its layout asks, but at least 100 pixels tall when the
    // layout may grow: a short dialog would end in an empty strip under its buttons.
    if (event->type() == QEvent::Show && !event->spontaneous() && !testAttribute(Qt::WA_Resized))
        FitHeight();
    // A focus set before showing, or left from the last time, is kept.
    if (event->type() == QEvent::Show && !focusWidget())
        FocusFirstField();
    const bool handled = QDialog::event(event);
    // Spontaneous events come from the window system, as on minimising, and do not count as
    // closing.
    if (event->type() == QEvent::Hide && !event->spontaneous())
        emit Hidden();
    return handled;
}

bool Dialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_followed)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::Move && isVisible())
        FollowOwner();
    else if (event->type() == QEvent::Hide && !event->spontaneous())
        hide();
    // The owner must still receive its own events.
    return false;
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    // Other keys go to the base class, which turns Esc into reject. Enter does not, as QDialog
    // would press the default button by its own rules.
    if (!IsEnterKey(*event))
        return QDialog::keyPressEvent(event);
    // Enter on the number pad carries the keypad modifier, so that one is let through.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return event->ignore();

    InputMethod::Commit();
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    // A button outside the list counts as no button, so Enter moves on from it.
    if (focused && m_pressedOnEnter && focused != m_acceptButton && focused != m_rejectButton &&
        !m_pressedOnEnter->contains(focused))
        focused = nullptr;
    // Enter on 취소 must never save.
    if (focused && (m_enterMovesFocus || focused == m_rejectButton))
        focused->click();
    else if (m_enterMovesFocus)
        focusNextChild();
    else if (m_acceptButton && m_acceptButton->isVisible())
        m_acceptButton->click();
}

void Dialog::OpenOver(QWidget& window)
{
    // Centring needs the final size. adjustSize also marks the window as sized, so the Show event
    // will not fit the height any more; it is done here.
    if (!testAttribute(Qt::WA_Resized)) {
        adjustSize();
        FitHeight();
    }
    if (!testAttribute(Qt::WA_Moved))
        MoveWithinScreen(*this, window.geometry().center() - rect().center());
    // Creates the native window; before that windowHandle may be null.
    winId();
    windowHandle()->setTransientParent(window.windowHandle());
}

void Dialog::FitHeight()
{
    QLayout* body = layout();
    if (!body)
        return;
    // Wrapped text makes the height depend on the width, so such a layout is asked for the current
    // width.
    const int wanted = body->hasHeightForWidth() ? body->totalHeightForWidth(width()) : body->totalSizeHint().height();
    // Shrinks and never grows: at height 100 with 64 wanted it becomes 64, or 80 when the minimum
    // is 80.
    if (height() > wanted)
        resize(width(), std::max(wanted, minimumHeight()));
}

void Dialog::FocusFirstField()
{
    // Follows the tab order once round, back to the dialog. Of a button group just the checked
    // button qualifies, so the focus does not land on a choice that is not in force.
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const bool isField = !qobject_cast<QPushButton*>(widget) && !widget->property("readOnly").toBool() &&
                             !(button && button->group() && !button->isChecked());
        if (isField && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(this))
            return widget->setFocus(Qt::TabFocusReason);
    }
}

void Dialog::FollowOwner()
{
    MoveWithinScreen(*this, m_followed->pos() + m_offset);
}

bool Refuse(QWidget& field, const QString& text, const QString& title, Box::Icon icon)
{
    // The field may be gone by the time the box closes.
    const QPointer alive(&field);
    ShowBox({text, title, icon});
    if (!alive)
        return false;

    // Climbs from the field to its window and brings the right page forward in each tab widget on
    // the way, nested ones included, so that the field is in view when it gets the focus.
    for (QWidget* outer = &field; !outer->isWindow(); outer = outer->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(outer->parentWidget());
        for (int page = 0; tabs && page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(&field))
                tabs->setCurrentIndex(page);
        }
    }
    field.setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(&field))
        edit->selectAll();
    return false;
}

void MoveWithinScreen(QWidget& window, QPoint topLeft)
{
    // A window not yet shown or sized has no meaningful size to clamp with.
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    // Null when the point lies on no screen; the window's own screen then serves.
    const QScreen* screen = QGuiApplication::screenAt(topLeft);
    const QRect room = (screen ? screen : window.screen())->availableGeometry();
    const QSize size = window.frameSize();
    // On a screen 1920 wide starting at 0, a window 400 wide asked to 1700 goes to 1520. For a
    // window larger than the screen the outer max wins, which keeps its top-left corner in view.
    window.move(std::max(room.left(), std::min(topLeft.x(), room.right() + 1 - size.width())),
                std::max(room.top(), std::min(topLeft.y(), room.bottom() + 1 - size.height())));
}
