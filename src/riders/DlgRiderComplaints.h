#pragma once

#include "riders/ComplaintsDialog.h"

/// 기사민원: the complaints that the company recorded against the rider of the open order.
class CDlgRiderComplaints : public ComplaintsDialog
{
    Q_OBJECT
public:
    explicit CDlgRiderComplaints(QWidget* parent = nullptr);

protected:
    std::optional<std::vector<Complaint>> Load(int riderId) override;
    std::optional<int> Save(int complaintId, int riderId, const QString& text) override;
    std::optional<int> Delete(int complaintId) override;
};
