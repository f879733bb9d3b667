#pragma once

#include "board/BoardQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"
#include "reception/customer/NoanswerMemo.h"

/// The image of a line: as on the board, except that 문의 shows 39 and a reception in the future shows none.
int CustomerOrderIconIndex(const CustomerOrder& order, const QDateTime& now);
/// The rider as the customer's company knows him: a number of its own, or of a named company, or of no known one.
QString CustomerOrderRiderText(const CustomerOrder& order);

/// One order of the customer's list.
class CRecordOrderList : public ReportRecord
{
public:
    CRecordOrderList(const CustomerOrder& order, const QDateTime& now);

    qint64 Key() const override { return m_nOrderID; }

private:
    int m_nOrderID;
};

/// "접수내역 조회": one customer's orders over a range of days, from which the operator takes a new call for him.
class CDlgOrderList2 : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgOrderList2(QWidget* parent = nullptr);

    // Set before the dialog is run.
    int m_nCustomerID = 0;
    int m_nCompanyID = 0;
    QString m_strPhone;

    /// Lists the orders of the chosen days afresh; the dialog does it itself when it first shows.
    void Search();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnEdit();
    void OnExcel();

    DateField m_startDate;
    DateField m_endDate;
    ReportList m_wndReport;
    bool m_bSearched = false;
};
