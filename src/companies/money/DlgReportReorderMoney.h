#pragma once

#include "companies/money/StatementQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

#include <QTimer>

/// One business day of the in-group's re-receptions: who gave each order back, what he paid and who took its copy.
/// The day is read once; the rider filter works on what was read.
class CDlgReportReorderMoney : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgReportReorderMoney(QWidget* parent = nullptr);

    void LoadDay();
    void FillList();
    void OnExcel();

private:
    std::vector<ReorderEntry> m_entries;
    DateField m_day;
    TextField m_riderNumber{{.maxLength = 5, .digitsOnly = true}};
    Button m_search{"조회(&S)"};
    Label m_status{"조회할 일자를 선택하고 조회 버튼을 클릭하십시오."};
    ReportList m_list;
    QTimer m_searchRest;
};
