/*
 * Checks how a live window is laid out through Google Test expectations, and saves pictures when a
 * folder is set for them. `Inspect` shows the window, lets its layouts settle and takes the
 * picture, then runs the caption and overlap checks on what `VisibleParts` finds. The walk along
 * the Tab chain comes last, as it moves the keyboard focus. The checks use EXPECT, so a failure in
 * one does not keep the next from running. `ExpectNotOver` and `PictureDesk` take windows as they
 * already lie on the screen and show nothing themselves.
 */
#include "support/Screens.h"

#include "kit/commands/RibbonLook.h"
#include "support/Operator.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QToolButton>

namespace {

constexpr QSize kSmallScreen(1366, 768);

// A widget without a "text" property gives empty quotes, so the class and the position within its
// window have to tell it apart: `QLineEdit "" at 12,40`.
std::string Describe(const QWidget& widget)
{
    return QString("%1 \"%2\" at %3,%4")
        .arg(widget.metaObject()->className(), widget.property("text").toString())
        .arg(widget.mapTo(widget.window(), QPoint()).x())
        .arg(widget.mapTo(widget.window(), QPoint()).y())
        .toStdString();
}

/// Lists, combos and the like arrange their own insides.
bool IsInsideControl(const QWidget& widget)
{
    // The walk starts at the parent, so a combo box itself counts as a part while the line edit
    // inside it does not. It ends after the nearest window, whose own parents have no say.
    for (const QWidget* outer = widget.parentWidget(); outer;
         outer = outer->isWindow() ? nullptr : outer->parentWidget()) {
        // Compared by class name, which covers subclasses too and spares this file the web
        // engine's header.
        for (const char* control : {"QAbstractItemView", "QComboBox", "QAbstractSpinBox", "QLineEdit", "QPlainTextEdit",
                                    "QTabBar", "QWebEngineView"}) {
            if (outer->inherits(control))
                return true;
        }
    }
    return false;
}

QList<QWidget*> VisibleParts(QWidget& window)
{
    auto parts = window.findChildren<QWidget*>();
    // A dialog can be a child of the window and still be a window of its own; its widgets are left
    // out, as their places say nothing about this layout.
    parts.removeIf([&](const QWidget* part) {
        return !part->isVisible() || part->window() != window.window() || IsInsideControl(*part);
    });
    return parts;
}

// The least room the caption needs. A zero means no demand in that direction, so 0 x 0 passes
// `ExpectCaptionsWhole` whatever the widget's size.
QSize CaptionSize(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && !label->text().isEmpty()) {
        if (label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            return {0, 0}; // cut short on purpose
        // A wrapping label fits any width, so only the height its text takes at the present width
        // counts.
        return label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    if (!button || button->text().isEmpty())
        return {0, 0};
    const auto* tool = qobject_cast<const QToolButton*>(button);
    // An icon-only button does not draw its text; without an icon it is still measured by it.
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return {0, 0};
    const auto* ribbonButton = dynamic_cast<const RibbonButton*>(button);
    const QString caption = ribbonButton ? ribbonButton->DrawnCaption() : button->text();
    // TextShowMnemonic keeps the "&" that marks a shortcut key out of the measured width.
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, caption);
    const bool hasIndicator = button->inherits("QCheckBox") || button->inherits("QRadioButton");
    // For check boxes and radio buttons the size hint's width brings in the indicator and its gap;
    // other buttons need only the bare text, so squeezed padding is no failure.
    return {hasIndicator ? button->sizeHint().width() : text.width(), text.height()};
}

void ExpectCaptionsWhole(const QList<QWidget*>& parts)
{
    for (const QWidget* part : parts) {
        const QSize needed = CaptionSize(*part);
        // Both rectangles are in the parent's coordinates. What sticks out of the parent is not
        // seen and does not count: a part 50 wide at x = 90 in a parent 100 wide has 10 of room.
        const QSize room = (part->geometry() & part->parentWidget()->rect()).size();
        EXPECT_TRUE(room.width() >= needed.width() && room.height() >= needed.height())
            << Describe(*part) << " is clipped: it needs " << needed.width() << 'x' << needed.height() << " and has "
            << room.width() << 'x' << room.height();
    }
}

void ExpectNoOverlap(QList<QWidget*> parts)
{
    // Qt lays these over their neighbours on purpose.
    parts.removeIf([](const QWidget* part) {
        return part->inherits("QSplitterHandle") || part->inherits("QSizeGrip") || part->inherits("QFocusFrame") ||
               part->inherits("QTabBar") || part->objectName().startsWith("qt_");
    });
    // Starting behind `i` compares each pair once and no part with itself.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        for (const QWidget* other : parts.mid(i + 1)) {
            // Geometries can be compared only under a common parent, so just siblings are. Parts
            // that touch edge to edge do not intersect.
            EXPECT_FALSE(other->parent() == parts[i]->parent() && other->geometry().intersects(parts[i]->geometry()))
                << Describe(*parts[i]) << " overlaps " << Describe(*other);
        }
    }
}

bool IsTabStop(const QWidget& widget)
{
    // Tab visits one button of a set; the arrow keys reach the others.
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    if (button && (button->group() || button->autoExclusive()))
        return false;
    // A widget with a focus proxy hands the focus on and would never be the focus widget itself,
    // so waiting for it would fail.
    return widget.isEnabled() && (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy();
}

void ExpectTabReachesAll(QWidget& window)
{
    auto stops = VisibleParts(window);
    stops.removeIf([](const QWidget* part) { return !IsTabStop(*part); });
    if (stops.isEmpty())
        return;

    // The pointer turns null if the widget is destroyed during the walk, hence the check before
    // the focus is given back.
    const QPointer before = QApplication::focusWidget();
    QWidget* first = stops.front();
    first->setFocus();
    QSet<QWidget*> reached{first};
    // The walk is limited to ten presses for each child widget of the whole window, 120 for 12 of
    // them, so a focus trap ends as a failure and not as an endless loop.
    bool cameBack = false;
    // A date takes one press for each of its parts.
    for (auto presses = 10 * window.window()->findChildren<QWidget*>().size(); presses > 0 && !cameBack; --presses) {
        Press(Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // A first stop that takes several presses keeps the focus for a while, so finding it again
        // counts only once another widget was reached. With a single stop there is no other, and
        // staying there is coming back.
        cameBack = now == first && (reached.size() > 1 || stops.size() == 1);
        reached.insert(now);
    }
    EXPECT_TRUE(cameBack) << "Tab never comes back to " << Describe(*first);
    for (QWidget* stop : stops)
        EXPECT_TRUE(reached.contains(stop)) << "Tab does not reach " << Describe(*stop);
    if (before)
        before->setFocus();
}

} // namespace

void Inspect(QWidget& window, const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    // `window` may be a view inside a main window; size, activation and focus belong to the window
    // around it.
    QWidget& top = *window.window();
    const bool takesKeyboard = !top.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
    // The program maximises its main window; a screen shown in it gets what the desk's screen leaves.
    if (qobject_cast<QMainWindow*>(&top))
        top.setGeometry(top.screen()->availableGeometry());
    window.show();
    if (takesKeyboard)
        ShowActive(top);
    // Each round lets one more level of nested layouts settle.
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();

    if (const QString folder = qEnvironmentVariable("KORVEL_SCREENSHOTS"); !folder.isEmpty()) {
        // Taken before the checks, so that a failing layout has its picture too.
        EXPECT_TRUE(QDir().mkpath(folder) && window.grab().save(QDir(folder).filePath(name + ".png")));
    }
    if (!qobject_cast<QMainWindow*>(&top)) {
        // The smallest desk, or the screen shown on when that is smaller (1920 x 1080 at 150% leaves 1280 x 720).
        const QSize room = kSmallScreen.boundedTo(top.screen()->availableGeometry().size());
        EXPECT_LE(window.width(), room.width());
        EXPECT_LE(window.height(), room.height());
    }
    ExpectCaptionsWhole(VisibleParts(window));
    ExpectNoOverlap(VisibleParts(window));
    if (takesKeyboard)
        ExpectTabReachesAll(window);
}

void ExpectNotOver(const QWidget& over, QWidget& window)
{
    if (!over.isVisible() || over.isMinimized())
        return;
    // The frame, title bar included, in screen coordinates; the parts below are mapped to the same
    // ones.
    const QRect covered = over.frameGeometry();
    for (QWidget* part : VisibleParts(window)) {
        // Only what the user clicks or types in counts; labels and empty ground may be covered.
        const bool control = qobject_cast<QAbstractButton*>(part) || qobject_cast<QLineEdit*>(part) ||
                             qobject_cast<QPlainTextEdit*>(part) || qobject_cast<QComboBox*>(part) ||
                             qobject_cast<QAbstractSpinBox*>(part);
        const QRect place(part->mapToGlobal(QPoint()), part->size());
        EXPECT_FALSE(control && covered.intersects(place))
            << over.windowTitle().toStdString() << " lies over " << Describe(*part);
    }
}

void PictureDesk(const std::vector<QWidget*>& windows, const QString& name)
{
    const QString folder = qEnvironmentVariable("KORVEL_SCREENSHOTS");
    if (folder.isEmpty() || windows.empty())
        return;
    const QRect screen = windows.front()->screen()->geometry();
    QImage desk(screen.size(), QImage::Format_RGB32);
    desk.fill(QColor(0x3A, 0x4A, 0x5C));
    QPainter painter(&desk);
    // Painted in the order given, later ones over earlier ones, so the caller lists the windows
    // from the bottom up.
    for (QWidget* window : windows) {
        if (!window->isVisible() || window->isMinimized())
            continue;
        // Window positions count from the whole desktop's origin: a window at 2000,100 on a screen
        // that starts at 1920,0 is painted at 80,100.
        const QPoint at = window->geometry().topLeft() - screen.topLeft();
        painter.drawPixmap(at, window->grab());
        painter.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom edges just outside the rectangle, so it is
        // made one smaller.
        painter.drawRect(QRect(at, window->size()).adjusted(0, 0, -1, -1));
    }
    painter.end();
    EXPECT_TRUE(QDir().mkpath(folder) && desk.save(QDir(folder).filePath(name + ".png")));
}
