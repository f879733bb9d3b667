/*
 * Builds and runs the header's context menu. Each entry holds one change to one ReportColumn and
 * passes it to ReportHeader::ChangeColumn when chosen, which lays the columns out again. Check
 * marks and enabled states are read once, while the menu is built.
 */
#include "kit/lists/ReportHeaderMenu.h"

#include "kit/lists/ReportHeader.h"

#include <QMenu>
#include <QPointer>

namespace {

QAction* AddChoice(QMenu& menu, const QString& text, bool checked, ReportHeader& header, int column,
                   const std::function<void(ReportColumn&)>& change)
{
    // column and change are copied because they must outlive this call. With the header as
    // receiver, the connection ends when the header does.
    QAction* action = menu.addAction(text, &header, [&header, column, change] { header.ChangeColumn(column, change); });
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

void AddColumns(QMenu& menu, ReportHeader& header)
{
    const bool lastOneShown = header.Displayed().size() == 1;
    for (const int column : header.Order()) {
        QString caption = header.Columns()[column].caption;
        const bool visible = header.Columns()[column].visible;
        // A single & marks a shortcut key in a menu, so "R&D" would lose its sign unless doubled.
        // caption is a copy; the column keeps its own.
        QAction* action = AddChoice(menu, caption.replace("&", "&&"), visible, header, column,
                                    [visible](ReportColumn& changed) { changed.visible = !visible; });
        // The last visible column cannot be hidden: this menu opens only on a column, so it could
        // not bring one back.
        action->setEnabled(!(visible && lastOneShown));
    }
}

void AddAlignments(QMenu& menu, ReportHeader& header, int column, Qt::Alignment ReportColumn::*which)
{
    const struct
    {
        const char* text;
        Qt::Alignment side;
    } choices[] = {{"왼쪽 정렬", Qt::AlignLeft}, {"오른쪽 정렬", Qt::AlignRight}, {"가운데 정렬", Qt::AlignHCenter}};
    for (const auto& choice : choices)
        AddChoice(menu, choice.text, (header.Columns()[column].*which).testAnyFlags(choice.side), header, column,
                  [which, side = choice.side](ReportColumn& changed) { changed.*which = side; });
}

} // namespace

void ShowReportHeaderMenu(ReportHeader& header, int column, const QPoint& screenPos)
{
    // A click beside the columns names none to align, and opens nothing.
    if (column < 0 || column >= std::ssize(header.Columns()))
        return;
    // The list may go while its menu is open, and take the menu along.
    const QPointer<QMenu> menu = new QMenu(&header);
    AddColumns(*menu->addMenu("항목 보기"), header);
    QMenu* alignments = menu->addMenu("정렬");
    AddAlignments(*alignments->addMenu("글자"), header, column, &ReportColumn::alignment);
    AddAlignments(*alignments->addMenu("아이콘"), header, column, &ReportColumn::iconAlignment);
    menu->exec(screenPos);
    // The pointer is null if the header took the menu along, and deleting null does nothing.
    delete menu;
}
