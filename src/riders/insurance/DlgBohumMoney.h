#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// 보험료 입금내역: the premiums that the call group's riders paid over some days, under a total line.
class CDlgBohumMoney : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgBohumMoney(QWidget* parent = nullptr);

    void OnSearch();
    const ReportList& List() const { return m_list; }

private:
    void OnExportExcel();

    DateField m_from;
    DateField m_to;
    ReportList m_list;
};
