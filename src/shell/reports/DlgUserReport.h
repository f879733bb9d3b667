#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// Per receptionist of the company: the orders taken, finished and cancelled over a span of days.
class CDlgUserReport : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgUserReport(QWidget* parent = nullptr);

    void OnSearch();
    void OnExport();

private:
    DateField m_from;
    DateField m_to;
    Button m_search{"검색(&S)"};
    Button m_export{"엑셀출력(&E)"};
    ReportList m_list;
};
