#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

#include <QTabBar>

/// One customer's pay, coin and donation moves over a range of days. It only reads.
class CDlgCashList : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCashList(int customerId, QWidget* parent = nullptr);

    void Search();

private:
    int m_customerId;
    DateField m_first;
    DateField m_last;
    QTabBar m_tabs;
    ReportList m_list;
};
