#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// What was done to one order, by whom: states and riders before and after. It changes nothing.
class CDlgLogOrder : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgLogOrder(int orderId, QWidget* parent = nullptr);

private:
    void LoadHistory(int orderId);

    ReportList m_list;
};
