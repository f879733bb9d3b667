/*
 * Shows every message box of the kit and keeps the application's title and the busy cursor. `Say`,
 * `Inform`, `Warn`, `ShowError` and `Confirm` only fill in a `Box`; `ShowBox` then hands it to the
 * presenter if one is set, else to a modal Qt window.
 */
#include "kit/Boxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

namespace {

std::function<bool(const Box&)> g_presenter;
QString g_applicationTitle = "Korvel";

QMessageBox::Icon QtIcon(Box::Icon icon)
{
    switch (icon) {
    case Box::Icon::Information: return QMessageBox::Information;
    case Box::Icon::Question: return QMessageBox::Question;
    case Box::Icon::Warning: return QMessageBox::Warning;
    case Box::Icon::Error: return QMessageBox::Critical;
    case Box::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

/// A message box is as wide as its text, and the window's caption would be cut short above a short text: leave room
/// for the caption beside the window's own buttons, within the screen.
void KeepTitleWhole(QMessageBox& window)
{
    auto* grid = qobject_cast<QGridLayout*>(window.layout());
    if (!grid)
        return;
    QFont caption = window.font();
    caption.setBold(true);
    constexpr int kCaptionButtons = 140;
    // A caption of 300 pixels asks for 440. On a screen 1920 wide the limit is 960, so 440 stands;
    // on one 800 wide it is cut to 400.
    const int wanted = QFontMetrics(caption).horizontalAdvance(window.windowTitle()) + kCaptionButtons;
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const int most = screen ? screen->availableGeometry().width() / 2 : wanted;
    // A spacer of no height in a row of its own, across all columns, widens the window without
    // moving its text or buttons.
    grid->addItem(new QSpacerItem(std::min(wanted, most), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

bool Present(const Box& box)
{
    const bool yesNo = box.buttons == Box::Buttons::YesNo;
    const auto yes = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
    const auto no = yesNo ? QMessageBox::No : QMessageBox::Cancel;

    // On the heap: the window that owns it may be closed while the box is open.
    const QPointer window = new QMessageBox(QtIcon(box.icon), box.title.isEmpty() ? ApplicationTitle() : box.title,
                                            box.text, yes, QApplication::activeWindow());
    window->setTextFormat(Qt::PlainText);
    KeepTitleWhole(*window);
    if (box.buttons != Box::Buttons::Ok)
        window->addButton(no);
    window->setDefaultButton(box.defaultsToNo ? no : yes);

    // Override cursors form a stack: the arrow covers the busy cursor of a `WaitCursor` still
    // alive, and the restore below uncovers it again.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // `exec` runs an event loop of its own, in which the window can be destroyed with its parent.
    // The `QPointer` is then null, so the delete below does nothing, and the answer is not `yes`.
    const int answer = window->exec();
    QApplication::restoreOverrideCursor();
    delete window;
    return answer == yes;
}

} // namespace

bool ShowBox(const Box& box)
{
    return g_presenter ? g_presenter(box) : Present(box);
}

void Say(const QString& text, const QString& title)
{
    ShowBox({text, title});
}

void Inform(const QString& text, const QString& title)
{
    ShowBox({text, title, Box::Icon::Information});
}

void Warn(const QString& text, const QString& title)
{
    ShowBox({text, title, Box::Icon::Warning});
}

void ShowError(const QString& text, const QString& title)
{
    ShowBox({text, title, Box::Icon::Error});
}

// 예 is the default button here, as `defaultsToNo` stays false; a question that should default to
// 아니오 needs `ShowBox`.
bool Confirm(const QString& text, const QString& title)
{
    return ShowBox({text, title, Box::Icon::Question, Box::Buttons::YesNo});
}

void SetBoxPresenter(std::function<bool(const Box&)> presenter)
{
    g_presenter = std::move(presenter);
}

QString ApplicationTitle()
{
    return g_applicationTitle;
}

void SetApplicationTitle(const QString& title)
{
    g_applicationTitle = title;
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}
