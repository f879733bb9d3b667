#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QPushButton>

struct ReceivedCall;

/// "수신 목록": the calls that reached the office in a chosen span, and every call logged since.
class CDlgCallList : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCallList(QWidget* parent = nullptr);

    void LoadCalls();
    /// Appends a call just logged, whatever the list shows.
    void AddCall(int callId, int line, const QString& phone, const QDateTime& at, int customerId = 0);
    void SetCustomerName(int callId, const QString& name);

    ReportList& List() { return m_list; }

signals:
    /// A double-clicked call: its number followed by "#<customer id>#", and its line.
    void Picked(const QString& caller, int line);

private:
    void ShowAllCalls(bool all);
    void OnDateChange();

    ReportList m_list;
    QPushButton m_allButton{"전체"};
    QPushButton m_mineButton{"접수자"};
    QDateTimeEdit m_timePick;
    QComboBox m_range;
    bool m_bAllCalls = false;
};
