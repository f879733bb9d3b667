#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// The bookings of the SMS credit in a period: the signed-in company's, or its in-group's when it heads one. The
/// server decides which, from the session.
class CDlgSmsInput2 : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgSmsInput2(QWidget* parent = nullptr);

    void Search();
    ReportList& List() { return m_list; }

private:
    void OnExcel();

    ReportList m_list;
    DateField m_start;
    DateField m_end;
};
