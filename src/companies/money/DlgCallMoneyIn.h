#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// The signed-in company's call-money movements over a period, by kind.
class CDlgCallMoneyIn : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCallMoneyIn(QWidget* parent = nullptr);

    void OnSearch();
    void OnExcel();

private:
    DateField m_start;
    DateField m_end;
    CheckField m_centreReorder{"센터재접수"};
    CheckField m_reorder{"재접"};
    CheckField m_callFee{"콜수수료"};
    CheckField m_centreFee{"센타비"};
    CheckField m_virtual{"가상"};
    CheckField m_other{"기타"};
    ReportList m_list;
};

/// One line a day of the signed-in company's call money, by kind, with the day's closing balance.
class CDlgCallmoneyState : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCallmoneyState(QWidget* parent = nullptr);

    void OnSearch();
    void OnExcel();

private:
    DateField m_start;
    DateField m_end;
    ReportList m_list;
};
