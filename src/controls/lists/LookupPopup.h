#pragma once

#include "kit/forms/Popup.h"
#include "kit/lists/ReportList.h"

/// A pick list under an edit. It never takes the keyboard: the edits it serves hand it the arrows, Enter and Esc, so
/// that typing, and a syllable being composed, stay where they are.
class LookupPopup : public Popup
{
    Q_OBJECT
public:
    explicit LookupPopup(QWidget* owner);

    ReportList& List() { return m_list; }
    /// The rows; the first is selected.
    void SetRows(std::vector<RecordPtr> rows);
    int RowCount() const { return m_list.RowCount(); }
    RecordPtr SelectedRow() const { return m_list.Selected(); }

    /// While the pop-up shows, the arrows move its selection, Enter picks, and Esc (and Backspace when
    /// `backspaceCancels`) hides it.
    void ServeKeysOf(QWidget& edit, bool backspaceCancels = false);
    /// Enter stays the edit's until the operator has moved the selection with an arrow: for a list that opens by
    /// itself whenever a field is entered.
    void SetEnterNeedsArrow(bool needs) { m_enterNeedsArrow = needs; }

signals:
    void Picked(const RecordPtr& row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReportList m_list;
    std::vector<QWidget*> m_served;
    std::vector<QWidget*> m_backspaceCancels;
    bool m_enterNeedsArrow = false;
    bool m_arrowed = false;
};
