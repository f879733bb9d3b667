#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// 과거내역: the customer's earlier orders. Enter loads them, a double click or Esc hides the window, and a right
/// click offers the order's change history.
class CDlgCuOldOrder : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCuOldOrder(QWidget* parent = nullptr);

    void SetCustomer(int customerId) { m_nCustomerID = customerId; }
    void LoadOrders();
    ReportList& List() { return m_list; }

protected:
    bool OnOK() override;

private:
    int m_nCustomerID = 0;
    ReportList m_list;
};
