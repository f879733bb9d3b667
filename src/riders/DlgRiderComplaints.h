#pragma once

#include "riders/ComplaintsDialog.h"

/// A complaint against the rider.
class CRecordRiderComplants : public ComplaintRow
{
public:
    using ComplaintRow::ComplaintRow;
};

/// 기사민원: the complaints that the company recorded against the rider of the open order.
class CDlgRiderComplaints : public ComplaintsDialog
{
    Q_OBJECT
public:
    explicit CDlgRiderComplaints(QWidget* parent = nullptr);

protected:
    RecordPtr MakeRow(const Complaint& complaint) const override;
    std::optional<std::vector<Complaint>> Load(int riderId) override;
    std::optional<int> Save(int complaintId, int riderId, const QString& text) override;
    std::optional<int> Delete(int complaintId) override;
};
