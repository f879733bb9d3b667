#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

class Telephone;

/// The refusals that the signed-in company logged in a period, at most 90 days.
class CDlgSpamLogList : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgSpamLogList(QWidget* parent = nullptr);

    /// False, with a box, for a period longer than 90 whole days.
    static bool CheckPeriod(const QDateTime& start, const QDateTime& end);
    void Search();
    ReportList& List() { return m_list; }
    QString ResultText() const { return m_result.text(); }
    DateField& Start() { return m_start; }
    DateField& End() { return m_end; }

private:
    /// Sets the period to `days` before the business day up to it, and searches.
    void SetPeriod(int days);
    void OnToday();
    void OnWeek();
    void OnMonth();
    void OnExcel();

    DateField m_start;
    DateField m_end;
    Label m_result;
    ReportList m_list;
};

/// The refusals in force of the signed-in company; deleting one lets the number's SMS and calls through again, and
/// tells the CTI server so.
class CDlgUnsubscribeDel : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgUnsubscribeDel(Telephone& phone, QWidget* parent = nullptr);

    void LoadList();
    ReportList& List() { return m_list; }

private:
    void OnDelete();

    Telephone& m_phone;
    ReportList m_list;
};
