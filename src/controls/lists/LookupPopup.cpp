/*
 * Runs a pick list from the keys of other widgets. Served edits get this object as their event
 * filter, which turns key presses into selection moves, picks or hiding while the list is visible.
 * Picks by double click and by Enter leave through the same signal.
 */
#include "controls/lists/LookupPopup.h"

#include <QAbstractItemView>
#include <QKeyEvent>

#include <algorithm>

LookupPopup::LookupPopup(QWidget* owner) : Popup(owner)
{
    m_list.SetSortable(false);
    m_list.SetMultipleSelection(false);
    SetBody(m_list);
    connect(&m_list, &ReportList::DoubleClicked, this, [this](const ReportHit& hit) {
        if (hit.record)
            emit Picked(hit.record);
    });
}

void LookupPopup::SetRows(std::vector<RecordPtr> rows)
{
    // New rows make Enter wait for an arrow again, where that is required.
    m_arrowed = false;
    m_list.SetRecords(std::move(rows));
    m_list.SelectRow(0);
}

void LookupPopup::ServeKeysOf(QWidget& edit, bool backspaceCancels)
{
    // A repeated call changes nothing, so the first call's `backspaceCancels` stands.
    if (std::ranges::find(m_served, &edit) != m_served.end())
        return;
    m_served.push_back(&edit);
    if (backspaceCancels)
        m_backspaceCancels.push_back(&edit);
    edit.installEventFilter(this);
}

bool LookupPopup::eventFilter(QObject* watched, QEvent* event)
{
    const bool served = std::ranges::find(m_served, watched) != m_served.end();
    if (served && event->type() == QEvent::KeyPress && isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int last = m_list.RowCount() - 1;
        const int row = m_list.PositionOf(m_list.Selected());
        switch (key->key()) {
        case Qt::Key_Down:
            m_arrowed = true;
            // The selection wraps: with three rows, Down on row 2 goes to row 0, and Up on row 0
            // goes to row 2.
            m_list.SelectRow(row < last ? row + 1 : 0);
            return true;
        case Qt::Key_Up:
            m_arrowed = true;
            m_list.SelectRow(row > 0 ? row - 1 : last);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Leaving the switch passes Enter on to the edit instead of picking a row nobody
            // chose.
            if (m_enterNeedsArrow && !m_arrowed)
                break;
            if (auto selected = m_list.Selected())
                emit Picked(selected);
            // Enter is swallowed even when no row is selected.
            return true;
        case Qt::Key_Escape: hide(); return true;
        case Qt::Key_Backspace:
            if (std::ranges::find(m_backspaceCancels, watched) != m_backspaceCancels.end()) {
                hide();
                return true;
            }
            break;
        default: break;
        }
    }
    return Popup::eventFilter(watched, event);
}
