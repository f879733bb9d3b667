#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// Picks one of a company's sendings of a period, to more than one number, and the kinds of result to look for; the
/// customer screen then searches that company's customers by them. Changes nothing.
class CDlgCustomerSms2 : public Dialog
{
    Q_OBJECT
public:
    /// The sendings of `companyId`, the signed-in company's for 0.
    explicit CDlgCustomerSms2(QWidget* parent = nullptr, int companyId = 0);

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
    int m_nCompanyID;
    DateField m_start;
    DateField m_end;
    CheckField m_success{"성공건", true};
    CheckField m_timeout{"시간초과건", true};
    CheckField m_otherFail{"기타실패건", true};
    ReportList m_list;
};
