#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

#include <QLabel>
#include <QProgressBar>

class QMimeData;

/// One SMS to a list of numbers that the operator reads from a workbook (column A, titles in row 1) or pastes. The
/// ticked numbers go out as one bulk sending; the dialog closes once it went out.
class CDlgSmsExcell : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgSmsExcell(QWidget* parent = nullptr);

    /// Replaces the list with the numbers of the workbook's first sheet; a file that cannot be read says why and
    /// leaves the list as it was.
    void ReadWorkbookFile(const QString& path);
    void Paste(const QString& text);
    /// Pastes what the clipboard holds; none at all (no owner answered) is a failure to say.
    void PasteClipboard(const QMimeData* clipboard);
    ReportList& List() { return m_list; }
    int FoundCount() const { return m_found.Value(); }
    int SelectedCount() const { return m_selected.Value(); }
    /// Rows of the list that can never be sent (no number, not a number, too short), shown with the reason.
    int RefusedCount() const { return m_refused.Value(); }

protected:
    bool OnOK() override;

private:
    void OnPickWorkbook();
    void OnSelectAll();
    void OnRemoveTicked();
    void CountRefused();

    ReportList m_list;
    CheckField m_selectAll{"전체선택"};
    IntField m_found;
    IntField m_selected;
    IntField m_refused;
    QProgressBar m_progress;
    QLabel m_status{"작업상태"};
};
