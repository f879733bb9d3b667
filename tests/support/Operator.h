#pragma once

#include "kit/Boxes.h"
#include "platform/Desktop.h"

#include <QDialog>
#include <QMenu>
#include <QTest>
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <optional>

// What a test does in the operator's place. Every test starts with an empty profile and the real time.

using testing::ElementsAre;
using testing::IsEmpty;

/// Qt values in failure messages.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QDate& date, std::ostream* out);
void PrintTo(const QDateTime& time, std::ostream* out);

MATCHER_P(HasText, part, "contains " + testing::PrintToString(part))
{
    return arg.contains(part);
}

/// The texts of the boxes shown since the last call. A box that no one takes fails the test.
std::vector<QString> TakeBoxes();
/// The same with titles and icons.
std::vector<Box> TakeWholeBoxes();
/// Questions are answered 예 unless this came first.
void AnswerNextQuestion(bool yes);
/// Runs `action` while the next box is open.
void DuringNextBox(std::function<void()> action);
/// Lets the next box really open, with its own event loop, for a script given to `OnNextDialog<QMessageBox>`.
/// It is still taken by `TakeBoxes`.
void OpenNextBox();

/// Answers the next file chooser with that path, or cancels it with nothing. A chooser that no answer waits for fails
/// the test.
void ChooseNextFile(std::optional<QString> path);

/// Pages opened, programs started and sounds played since the last call; none of them really happens.
std::vector<Desktop::Request> TakeDesktopRequests();
/// The next of them fails, as a program that is not installed or a file of a kind that no program opens.
void FailNextDesktopRequest();

namespace detail {
void OnNextWindow(std::function<void(QWidget&)> script);
}

/// Works the next modal dialog, and cancels it if `script` leaves it open. A modal dialog or a pop-up menu that no
/// script waits for fails the test, and so does a script that never ran.
template <class Window>
void OnNextDialog(std::function<void(Window&)> script)
{
    detail::OnNextWindow([script = std::move(script)](QWidget& window) {
        if (auto* typed = dynamic_cast<Window*>(&window))
            script(*typed);
        else
            ADD_FAILURE() << "Another window opened: " << window.windowTitle().toStdString();
    });
}

/// Works every modal dialog and pop-up menu that no script waits for, until it is called with an empty script; such
/// a window is then no failure. It is cancelled if `script` leaves it open.
void OnAnyOtherWindow(std::function<void(QWidget&)> script);

/// Called by such a script: the window stays open when the script returns, for something else to close.
void LeaveWindowOpen();

/// Picks the item of the next pop-up menu, or of its submenus, whose text begins with `text`.
void PickFromNextMenu(const QString& text);
/// A right click on the widget, where a scroll area takes it on its viewport.
void OpenContextMenu(QWidget& widget);
/// The texts of a menu's items, submenus unfolded, separators left out.
std::vector<QString> MenuTexts(const QMenu& menu);

/// Shows a window and waits until it has the keyboard.
void ShowActive(QWidget& window);
/// Types into the widget, Hangul included.
void Type(QWidget& widget, const QString& text);
/// Presses the keys of the main keyboard, given by their Latin letters, through the input method in the mode it is:
/// with Hangul on, each letter key gives its jamo (left unjoined, as far as any test needs).
void PressKeys(QWidget& widget, const QString& keys);
/// Whether the input method types Hangul now, as the program last set it; off at the start of every test.
bool HangulIsOn();
/// Replaces what an edit holds, by keys.
void Retype(QWidget& widget, const QString& text);
/// Leaves `syllable` in the middle of composition, as an input method does. It is committed when the program asks.
void Compose(QWidget& widget, const QString& syllable);
/// Presses a key wherever the focus is.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// The visible button of `window` whose caption, without "&", begins with `caption`. Throws when there is none.
QAbstractButton& ButtonIn(QWidget& window, const QString& caption);
void Click(QWidget& window, const QString& caption);
/// The `index`th visible `Widget` in the Tab order of `window`. Throws when there is none.
template <class Widget>
Widget& Child(QWidget& window, int index = 0)
{
    QWidget* top = window.window();
    for (QWidget* widget = top->nextInFocusChain(); widget != top; widget = widget->nextInFocusChain()) {
        auto* typed = dynamic_cast<Widget*>(widget);
        if (typed && window.isAncestorOf(widget) && widget->isVisibleTo(&window) && index-- == 0)
            return *typed;
    }
    throw std::runtime_error("The window has no such child");
}

/// Handles events until `condition` holds. The limit only keeps a broken test from hanging.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Puts the seams in place for every test of the program.
void InstallOperator();
