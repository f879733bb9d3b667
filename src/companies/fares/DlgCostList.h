#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

#include <QButtonGroup>

class CReportRecordCostList;

/// The fare table of the company's in-group: narrowed by the departure's initial consonant in the database and by
/// typed places on the loaded rows; adds, changes and deletes fares. The main window keeps one, shown and hidden.
class CDlgCostList : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCostList(QWidget* parent = nullptr);

    void RefreshList();
    void ApplySearch();
    void OnAddFare();
    void OnDeleteFare();
    void OnReset();

private:
    void OnConsonant(int index);
    void OnRowDblClk(const ReportHit& hit);

    int m_consonant;
    TextField m_from;
    TextField m_to;
    QButtonGroup m_consonants;
    ReportList m_list;
};

/// Whether a fare row shows for the typed places: an empty text passes, and a place passes that contains the text or
/// is contained in it. With both texts, both places must pass the same way.
bool FareMatches(const QString& departure, const QString& destination, const QString& from, const QString& to);
