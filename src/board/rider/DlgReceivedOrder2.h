#pragma once

#include "board/rider/ReceivedOrdersQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// The late times of a received order: 개별 only when it came before 진행, and each only from the state that sets it.
struct ReceivedOrderTimes
{
    QString single;
    QString progress;
    QString end;
};
ReceivedOrderTimes LateTimesOf(const ReceivedOrder& order);

/// One received order. It keeps the order, for the rider's card over his name.
class CRecordGetTodayReceivedOrderList : public ReportRecord
{
public:
    explicit CRecordGetTodayReceivedOrderList(const ReceivedOrder& order);
};

/// "받은 접수 내역": today's orders that other companies received for our riders, with the company that took each.
/// Filled once, when it opens.
class CDlgReceivedOrder2 : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgReceivedOrder2(QWidget* parent = nullptr);

private:
    void LoadList();

    ReportList m_list;
};
