#pragma once

#include "companies/find/FindCompanyQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// The kind that the search is fixed to for a company of that level: the fifth entry of "전체" and the kinds from the
/// company's own level down, so a top company searches 본사, a situation room 지부, a centre 지사; -1 (none) below.
int FixedSearchKind(int orgLevel);

/// Finds a company by a part of its name and hands it to the opener: a double click on a row, or Enter in the list.
class CDlgFindCompany : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgFindCompany(QWidget* parent = nullptr);

    void Search();
    int PickedCompany() const { return m_nCompanyID; }
    int PickedKind() const { return m_nKind; }

    ReportList& List() { return m_list; }
    TextField& NameField() { return m_name; }

protected:
    bool OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Pick(const FoundCompany& company);

    ChoiceField m_kind;
    TextField m_name{{.maxLength = 80}};
    ReportList m_list;
    int m_nCompanyID = 0;
    int m_nKind = 0;
    bool m_picked = false;
};
