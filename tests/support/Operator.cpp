/*
 * Plays the person at the screen: message boxes, file choosers, desktop requests and the input
 * method are redirected to handlers that answer from what the test queued beforehand. That state
 * sits in one `Desk`, made when a test starts and dropped when it ends, so the helpers work only
 * while a test runs. A test queues its answers first, then runs the program code that asks for
 * them. Windows that would block are noticed by an event filter and handed to `WorkWindow` from
 * the event loop. Boxes not taken and scripts or files not used fail the test at its end.
 */
#include "support/Operator.h"

#include "kit/FileChooser.h"
#include "platform/Clock.h"
#include "platform/InputMethod.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>

namespace {

// No lock guards this, so the helpers and the redirected handlers have to run on one thread.
struct Desk
{
    QTemporaryDir home;
    std::vector<Box> boxes;
    std::deque<bool> answers;
    // One slot, not a queue: a second `DuringNextBox` before a box opens replaces the first.
    std::function<void()> duringBox;
    int realBoxes = 0;
    bool leaveWindowOpen = false;
    std::vector<Desktop::Request> desktopRequests;
    std::deque<std::function<void(QWidget&)>> windowScripts;
    std::function<void(QWidget&)> anyOtherWindow;
    // Turns null when the widget is destroyed in mid-composition; a later commit then does
    // nothing.
    QPointer<QWidget> composingIn;
    QString syllable;
    /// The input method's mode, one for every window of the desk as the desktop's setting often has it.
    bool hangul = false;
    bool failNextDesktopRequest = false;
    // An entry without a path cancels its chooser, whereas an empty queue fails the test.
    std::deque<std::optional<QString>> chosenFiles;
};

// Null between tests, which is why the event filter checks it.
std::unique_ptr<Desk> g_desk;

// The box is recorded first, whichever way it is answered. For a real box the presenter is taken
// away while it shows, because `ShowBox` would otherwise come back here instead of opening a
// window.
bool AnswerBox(const Box& box)
{
    g_desk->boxes.push_back(box);
    if (g_desk->realBoxes > 0) {
        --g_desk->realBoxes;
        SetBoxPresenter({});
        const bool answer = ShowBox(box);
        SetBoxPresenter(AnswerBox);
        return answer;
    }
    // The slot is emptied before the action runs, so a box raised by the action does not run it
    // again.
    if (const auto action = std::exchange(g_desk->duringBox, {}))
        action();
    // An Ok box uses up no answer: after `AnswerNextQuestion(false)`, an Ok box and then a
    // question, the question still gets false.
    if (box.buttons == Box::Buttons::Ok || g_desk->answers.empty())
        return true;
    const bool answer = g_desk->answers.front();
    g_desk->answers.pop_front();
    return answer;
}

void CommitText(QWidget& widget, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&widget, &event);
}

void CommitComposition()
{
    if (const QPointer widget = std::exchange(g_desk->composingIn, nullptr))
        CommitText(*widget, g_desk->syllable);
}

// Returns the mode that was on before the switch.
bool SwitchInputMethod(bool hangul)
{
    return std::exchange(g_desk->hangul, hangul);
}

// Queued scripts come first, then the standing one, and with neither the test fails. In the end
// the window is closed, since a modal loop left open would hang the test.
void WorkWindow(const QPointer<QWidget>& window)
{
    if (g_desk->windowScripts.empty() && g_desk->anyOtherWindow) {
        // A copy, because the script may call `OnAnyOtherWindow` and replace itself while it runs.
        const auto script = g_desk->anyOtherWindow;
        if (qobject_cast<QDialog*>(window))
            ShowActive(*window);
        script(*window);
    } else if (g_desk->windowScripts.empty()) {
        ADD_FAILURE() << "Nothing expected the window " << window->metaObject()->className() << ' '
                      << window->windowTitle().toStdString();
    } else {
        // Removed from the queue before it runs, so a dialog that the script opens in turn gets
        // the next script.
        const auto script = std::move(g_desk->windowScripts.front());
        g_desk->windowScripts.pop_front();
        if (qobject_cast<QDialog*>(window))
            ShowActive(*window);
        // Helpers such as `ButtonIn` throw, and an exception must not travel through Qt's event
        // loop. It becomes a failure here, and the window is still closed below.
        try {
            script(*window);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        if (std::exchange(g_desk->leaveWindowOpen, false))
            return;
    }
    // The script may have closed or even destroyed the window, hence the checks for null and for
    // visibility.
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
        dialog->done(QDialog::Rejected);
    else if (window && window->isVisible())
        window->close();
}

/// Notices the windows that would wait for an operator for ever.
class WindowWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !g_desk)
            return false;
        auto* dialog = qobject_cast<QDialog*>(object);
        auto* menu = qobject_cast<QMenu*>(object);
        // A submenu has a menu as its parent and is left to `Pick`, which works it from the menu
        // above.
        if ((dialog && dialog->isModal()) || (menu && !qobject_cast<QMenu*>(menu->parent()))) {
            // The Show event comes before the window's own event loop runs, so the work waits for
            // the next turn of the loop. With `object` as context, the call is dropped if the
            // window dies first.
            QTimer::singleShot(0, object, [window = QPointer(static_cast<QWidget*>(object))] {
                if (window->isVisible())
                    WorkWindow(window);
            });
        }
        return false;
    }
};

class DeskListener : public testing::EmptyTestEventListener
{
    // GoogleTest calls this before it constructs the fixture, so fixtures already find a desk and
    // an empty profile directory.
    void OnTestStart(const testing::TestInfo&) override
    {
        g_desk = std::make_unique<Desk>();
        qputenv("KORVEL_HOME", g_desk->home.path().toUtf8());
        Clock::Set(QDateTime::currentDateTime());
    }

    // Runs after the fixture is destroyed, so boxes raised during its teardown count too.
    void OnTestEnd(const testing::TestInfo&) override
    {
        EXPECT_THAT(TakeBoxes(), IsEmpty()) << "Boxes that the test did not take";
        EXPECT_EQ(g_desk->windowScripts.size(), 0u) << "A dialog or menu that the test waited for never opened";
        EXPECT_EQ(g_desk->chosenFiles.size(), 0u) << "A file that the test chose was never asked for";
        g_desk.reset();
    }
};

/// A test never lets the event loop sleep, and that is when buttons catch up with their commands' rules.
void FallIdle()
{
    emit QAbstractEventDispatcher::instance()->aboutToBlock();
}

// Searches depth first and enters a submenu only if one of its unfolded texts matches. The first
// such submenu decides the result, even when its item is disabled. Texts are compared as set, with
// any `&` in them.
bool Pick(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu()) {
            if (!MenuTexts(*submenu).empty() &&
                std::ranges::any_of(MenuTexts(*submenu), [&](const QString& item) { return item.startsWith(text); })) {
                menu.setActiveAction(action);
                QTest::keyClick(&menu, Qt::Key_Right);
                return Pick(*submenu, text);
            }
        } else if (action->text().startsWith(text) && action->isEnabled()) {
            menu.setActiveAction(action);
            QTest::keyClick(&menu, Qt::Key_Return);
            return true;
        }
    }
    return false;
}

} // namespace

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Goes through `std::string`, whose GoogleTest printer escapes unprintable bytes.
void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QDate& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

void PrintTo(const QDateTime& time, std::ostream* out)
{
    *out << time.toString(Qt::ISODate).toStdString();
}

std::vector<Box> TakeWholeBoxes()
{
    return std::exchange(g_desk->boxes, {});
}

std::vector<QString> TakeBoxes()
{
    std::vector<QString> texts;
    for (const Box& box : TakeWholeBoxes())
        texts.push_back(box.text);
    return texts;
}

void AnswerNextQuestion(bool yes)
{
    g_desk->answers.push_back(yes);
}

void DuringNextBox(std::function<void()> action)
{
    g_desk->duringBox = std::move(action);
}

void OpenNextBox()
{
    ++g_desk->realBoxes;
}

void OnAnyOtherWindow(std::function<void(QWidget&)> script)
{
    g_desk->anyOtherWindow = std::move(script);
}

void LeaveWindowOpen()
{
    g_desk->leaveWindowOpen = true;
}

std::vector<Desktop::Request> TakeDesktopRequests()
{
    return std::exchange(g_desk->desktopRequests, {});
}

void detail::OnNextWindow(std::function<void(QWidget&)> script)
{
    g_desk->windowScripts.push_back(std::move(script));
}

void PickFromNextMenu(const QString& text)
{
    OnNextDialog<QMenu>([text](QMenu& menu) {
        // Read before the pick, which can close the menu and change its items.
        const auto texts = MenuTexts(menu);
        EXPECT_TRUE(Pick(menu, text)) << "No enabled item " << text.toStdString() << " in "
                                      << testing::PrintToString(texts);
    });
}

// A submenu's items stand in place of its own caption: Open, Export with CSV and PDF, a separator
// and Close give Open, CSV, PDF, Close. Disabled items are listed too.
std::vector<QString> MenuTexts(const QMenu& menu)
{
    std::vector<QString> texts;
    for (const QAction* action : menu.actions()) {
        if (action->menu())
            std::ranges::copy(MenuTexts(*action->menu()), std::back_inserter(texts));
        else if (!action->isSeparator())
            texts.push_back(action->text());
    }
    return texts;
}

void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    // The window system grants activation later, so key presses sent before it could miss the
    // window.
    EXPECT_TRUE(WaitUntil([&] { return window.isActiveWindow(); }));
}

void Type(QWidget& widget, const QString& text)
{
    widget.setFocus();
    CommitComposition();
    // Whole code points, so a character outside the basic plane is one commit and not two halves.
    // In "a가", the first (0x61) is a key click and the second (0xAC00) a commit.
    for (const char32_t character : text.toUcs4()) {
        if (character < 0x80)
            QTest::keyClick(&widget, static_cast<char>(character));
        else
            CommitText(widget, QString::fromUcs4(&character, 1));
    }
}

void PressKeys(QWidget& widget, const QString& keys)
{
    // The two-set Hangul keyboard: the letter of each key from q to m.
    static const QString kQwerty = "qwertyuiopasdfghjklzxcvbnm";
    // Matches `kQwerty` position by position: r is at 3 and gives ㄱ, k is at 17 and gives ㅏ.
    static const QString kJamo = "ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔㅁㄴㅇㄹㅎㅗㅓㅏㅣㅋㅌㅊㅍㅠㅜㅡ";
    widget.setFocus();
    CommitComposition();
    for (const QChar key : keys) {
        const auto letter = kQwerty.indexOf(key);
        // Digits, capitals and signs are not in the table (`letter` is -1) and stay key clicks in
        // either mode.
        if (g_desk->hangul && letter >= 0)
            CommitText(widget, kJamo.mid(letter, 1));
        else
            QTest::keyClick(&widget, key.toLatin1());
    }
}

void FailNextDesktopRequest()
{
    g_desk->failNextDesktopRequest = true;
}

bool HangulIsOn()
{
    return g_desk->hangul;
}

void Retype(QWidget& widget, const QString& text)
{
    widget.setFocus();
    QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&widget, Qt::Key_Delete);
    Type(widget, text);
}

void Compose(QWidget& widget, const QString& syllable)
{
    widget.setFocus();
    g_desk->composingIn = &widget;
    g_desk->syllable = syllable;
    // Preedit text only: the edit shows it but does not hold it until `CommitComposition` runs.
    QInputMethodEvent event(syllable, {});
    QApplication::sendEvent(&widget, &event);
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* widget = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_TRUE(widget) << "No window has the keyboard";
    QTest::keyClick(widget, key, modifiers);
}

// An exact caption beats a prefix: with "Save as" before "Save", asking for "Save" gives the
// second button. A line break in a caption counts as a space.
QAbstractButton& ButtonIn(QWidget& window, const QString& caption)
{
    FallIdle();
    QAbstractButton* found = nullptr;
    for (auto* button : window.findChildren<QAbstractButton*>()) {
        const QString text = button->text().remove('&').replace('\n', ' ');
        // `findChildren` also reaches into child dialogs, whose buttons belong to another window.
        if (!button->isVisibleTo(&window) || button->window() != window.window())
            continue;
        if (text == caption)
            return *button;
        if (!found && text.startsWith(caption))
            found = button;
    }
    if (!found)
        throw std::runtime_error("The window has no button " + caption.toStdString());
    return *found;
}

void Click(QWidget& window, const QString& caption)
{
    QAbstractButton& button = ButtonIn(window, caption);
    // Qt ignores `click()` on a disabled button, so without this check the test would fail later
    // and less clearly.
    EXPECT_TRUE(button.isEnabled()) << caption.toStdString() << " is disabled";
    button.click();
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    return QTest::qWaitFor(
        [&] {
            // Without this, a condition on a button's state might never come true while the loop
            // is kept awake.
            FallIdle();
            return condition();
        },
        static_cast<int>(limit.count()));
}

void ChooseNextFile(std::optional<QString> path)
{
    g_desk->chosenFiles.push_back(std::move(path));
}

// Needs the application object to exist, and is meant to be called once: each call adds another
// watcher and listener.
void InstallOperator()
{
    SetBoxPresenter(AnswerBox);
    SetFileChooser([](const FileRequest& request) -> std::optional<QString> {
        if (g_desk->chosenFiles.empty()) {
            ADD_FAILURE() << "A file chooser that the test did not answer: " << request.title.toStdString();
            // The program goes on as after a cancel, so the failure does not leave it waiting.
            return std::nullopt;
        }
        auto path = std::move(g_desk->chosenFiles.front());
        g_desk->chosenFiles.pop_front();
        return path;
    });
    InputMethod::Redirect({.commit = CommitComposition, .switchTo = SwitchInputMethod});
    Desktop::Redirect([](const Desktop::Request& request) {
        g_desk->desktopRequests.push_back(request);
        return !std::exchange(g_desk->failNextDesktopRequest, false);
    });
    qApp->installEventFilter(new WindowWatcher(qApp));
    // GoogleTest takes ownership of the listener, as `qApp` does of the watcher.
    testing::UnitTest::GetInstance()->listeners().Append(new DeskListener);
}

void OpenContextMenu(QWidget& widget)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
    QWidget& target = area ? *area->viewport() : widget;
    // The widget's top left corner, in local and in global coordinates alike.
    QContextMenuEvent event(QContextMenuEvent::Mouse, {}, target.mapToGlobal(QPoint()));
    QApplication::sendEvent(&target, &event);
}
