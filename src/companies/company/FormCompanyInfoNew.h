#pragma once

#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"

#include <QWidget>

/// The companies of the signed-in company's organisation as a tree, searched by name. A double click opens a
/// company's record; a registration opens an empty one; either, once stored, searches again.
class CFormCompanyInfoNew : public QWidget
{
    Q_OBJECT
public:
    explicit CFormCompanyInfoNew(QWidget* parent = nullptr);

    /// The list searched again with the name box's text, Hangul input ready in the box.
    void OnInitialUpdate();
    /// Gives the name box the keyboard afterwards unless the search comes from elsewhere than the operator.
    void SearchCompanies(const QString& name, bool focusName = true);
    void OnRegisterCompany();
    void OnExcel();

    ReportList& List() { return m_list; }
    TextField& NameBox() { return m_name; }

private:
    void OnRowDblClick(const ReportHit& hit);
    /// After a save: the document's companies first, then the list.
    void ShowSavedCompanies();

    TextField m_name{{.maxLength = 80}};
    Button m_search{"검색"};
    ReportList m_list{ReportList::Shape::Tree};
};
