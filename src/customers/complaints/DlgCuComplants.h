#pragma once

#include "riders/ComplaintsDialog.h"

/// A complaint about the customer.
class CRecordCustomerComplants : public ComplaintRow
{
public:
    using ComplaintRow::ComplaintRow;
};

/// 고객민원: the complaints that the company recorded about the caller of the reception.
class CDlgCuComplants : public ComplaintsDialog
{
    Q_OBJECT
public:
    explicit CDlgCuComplants(QWidget* parent = nullptr);

protected:
    RecordPtr MakeRow(const Complaint& complaint) const override;
    std::optional<std::vector<Complaint>> Load(int customerId) override;
    std::optional<int> Save(int complaintId, int customerId, const QString& text) override;
    std::optional<int> Delete(int complaintId) override;
};
