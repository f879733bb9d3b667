#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// KB손해보험기명결과현황: what the insurer answered about the call group's riders, for driver or delivery insurance:
/// the underwriting consents on the left, the registrations and their cancellations on the right, those that did not
/// end registered in red. Kept by its owner, and loaded only when made, on 갱신 and when the insurance is changed.
class CDlgKBINS : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgKBINS(QWidget* parent = nullptr);

    void OnRefresh();
    const ReportList& Underwriting() const { return m_underwriting; }
    const ReportList& Registrations() const { return m_registrations; }

private:
    RadioField m_cover{{"대리보험", "탁송보험"}};
    ReportList m_underwriting;
    ReportList m_registrations;
};
