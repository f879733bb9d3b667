#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// Names the rider of a dispatch by hand, or of a move to 진행 or 종료: the operator searches the call group's riders
/// by number or name and picks one, seeing how far each is from the order's start.
class CPopState : public Dialog
{
    Q_OBJECT
public:
    /// Only the caption tells them apart.
    enum class Mode { Dispatch = 1, ForceDispatch = 2, Progress = 3, Finish = 4 };

    /// The order's start, in millionths of a degree.
    CPopState(int orderId, Mode mode, int latitude, int longitude, QWidget* parent = nullptr);

    /// After OK.
    int RiderId() const { return m_riderId; }
    /// The signed-in company, for the opener.
    int CompanyId() const { return m_companyId; }
    /// The dialog offers no SMS choices, so these stay false.
    bool SendsRiderSms() const { return false; }
    bool SendsCustomerSms() const { return false; }

protected:
    bool OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Search();
    bool Take(const RecordPtr& row);

    TextField m_orderId{{.readOnly = true, .digitsOnly = true}};
    TextField m_search;
    QPushButton* m_searchButton = nullptr;
    ReportList m_list;
    int m_latitude;
    int m_longitude;
    int m_companyId;
    int m_riderId = 0;
};
