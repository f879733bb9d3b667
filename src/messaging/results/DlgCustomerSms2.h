#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// Picks one of the signed-in company's sendings of a period and the kinds of result to look for; the customer
/// screen then searches the customers by them. Changes nothing.
class CDlgCustomerSms2 : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCustomerSms2(QWidget* parent = nullptr);

    void Search();
    ReportList& List() { return m_list; }
    DateField& Start() { return m_start; }
    DateField& End() { return m_end; }

    // What the caller reads after `Run`.
    QString m_strMonth; ///< "yyyyMM" of the sending
    int m_nMsgID = 0;
    bool m_bSuccess = true;
    bool m_bTimeout = true;
    bool m_bOtherFail = true;

protected:
    bool OnOK() override;

private:
    DateField m_start;
    DateField m_end;
    CheckField m_success{"성공건", true};
    CheckField m_timeout{"시간초과건", true};
    CheckField m_otherFail{"기타실패건", true};
    ReportList m_list;
};
