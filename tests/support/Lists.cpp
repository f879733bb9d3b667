/*
 * Reads a ReportList through its cells and works it with made-up mouse events. The reading
 * functions take texts from CellAt, whatever is scrolled into view, while the row clicks first
 * reveal the cell and then send events straight to the viewport. The header functions look up the
 * list's ReportHeader and aim at the middle of a caption.
 */
#include "support/Lists.h"

#include "kit/lists/ReportHeader.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QTest>

namespace {

// Scrolls the cell into view as a side effect. A list with all its columns hidden throws too,
// since there is nothing to click.
QPoint CellCentre(ReportList& list, int position, int column)
{
    const std::vector<int> shown = list.DisplayedColumns();
    if (!list.At(position) || shown.empty())
        throw std::runtime_error("The list has no row " + std::to_string(position));
    return list.RevealCell(position, std::ranges::count(shown, column) ? column : shown.front()).center();
}

QHeaderView& HeaderOf(ReportList& list)
{
    // The list can hold further header views, so the cast picks out the one of its own type.
    for (QHeaderView* header : list.findChildren<QHeaderView*>())
        if (dynamic_cast<ReportHeader*>(header))
            return *header;
    throw std::runtime_error("The list has no header");
}

QPoint CaptionCentre(const QHeaderView& header, int column)
{
    // A section that starts at 100 and is 60 wide gives x = 130; the height is fixed at 8 pixels
    // from the top.
    return {header.sectionViewportPosition(column) + header.sectionSize(column) / 2, 8};
}

/// A handler may close the list's window half way through.
void Send(ReportList& list, std::initializer_list<QEvent::Type> types, QPoint point, Qt::MouseButton button,
          Qt::KeyboardModifiers modifiers = {})
{
    // The pointer turns null when the viewport is deleted, which stops the loop before it sends an
    // event to a dead widget.
    const QPointer<QWidget> viewport = list.View().viewport();
    for (const QEvent::Type type : types) {
        if (!viewport)
            return;
        // The argument after the button tells which buttons are still held: none on a release, the
        // button itself on a press or double click.
        QMouseEvent event(type, point, viewport->mapToGlobal(point), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, modifiers);
        QApplication::sendEvent(viewport, &event);
    }
}

constexpr auto kPress = QEvent::MouseButtonPress;
constexpr auto kRelease = QEvent::MouseButtonRelease;

} // namespace

std::vector<QString> RowTexts(const ReportList& list, int position)
{
    std::vector<QString> texts;
    // Testing the row in the loop's condition makes a missing row give an empty vector.
    for (int column = 0; column < list.ColumnCount() && list.At(position); ++column)
        texts.push_back(list.CellAt(position, column).text);
    return texts;
}

std::vector<QString> ColumnTexts(const ReportList& list, int column)
{
    std::vector<QString> texts;
    for (int position = 0; position < list.RowCount(); ++position)
        texts.push_back(list.CellAt(position, column).text);
    return texts;
}

std::vector<std::string> CutTexts(ReportList& list, int column)
{
    std::vector<std::string> cut;
    // The width is measured on row 0, so an empty list has to leave first.
    if (list.RowCount() == 0)
        return cut;
    const QFontMetrics font = list.View().fontMetrics();
    // The painter keeps 3 pixels on each side and one for the grid, and lets a text that only just overflows use the
    // padding.
    const int room = list.RevealCell(0, column).width() - 4;
    for (int position = 0; position < list.RowCount(); ++position) {
        const ReportCell cell = list.CellAt(position, column);
        // The icon takes its real width within 24 by 18 plus a gap of 3. In a cell 100 wide the
        // room is 96, so beside a 16-pixel icon a text of 77 fits and one of 78 is cut.
        const int icon = cell.icon.isNull() ? 0 : cell.icon.actualSize({24, 18}).width() + 3;
        if (font.horizontalAdvance(cell.text) + icon > room)
            cut.push_back(cell.text.toStdString());
    }
    return cut;
}

int RowOf(const ReportList& list, int column, const QString& text)
{
    for (int position = 0; position < list.RowCount(); ++position)
        if (list.CellAt(position, column).text == text)
            return position;
    return -1;
}

void ClickRow(ReportList& list, int position, int column, Qt::KeyboardModifiers modifiers)
{
    // Found first, so that a missing row throws before the focus moves. The focus is set by hand
    // because Qt does not move it for events sent by the program.
    const QPoint point = CellCentre(list, position, column);
    list.setFocus(Qt::MouseFocusReason);
    Send(list, {kPress, kRelease}, point, Qt::LeftButton, modifiers);
}

void DoubleClickRow(ReportList& list, int position, int column)
{
    const QPoint point = CellCentre(list, position, column);
    list.setFocus(Qt::MouseFocusReason);
    // Qt reports the second press of a double click as the double-click event itself, hence one
    // press and two releases.
    Send(list, {kPress, kRelease, QEvent::MouseButtonDblClick, kRelease}, point, Qt::LeftButton);
}

void RightClickRow(ReportList& list, int position, int column)
{
    // Sends the right button's press and release only: no context menu event and no change of
    // focus.
    Send(list, {kPress, kRelease}, CellCentre(list, position, column), Qt::RightButton);
}

void ClickHeader(ReportList& list, int column)
{
    QHeaderView& header = HeaderOf(list);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, CaptionCentre(header, column));
}

void RightClickHeader(ReportList& list, int column)
{
    QHeaderView& header = HeaderOf(list);
    const QPoint point = CaptionCentre(header, column);
    // Qt makes context menu events from the platform's input, not from mouse events sent to a
    // widget, so this one is sent directly.
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, header.viewport()->mapToGlobal(point));
    QApplication::sendEvent(header.viewport(), &event);
}
