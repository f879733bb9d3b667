#pragma once

#include "riders/ComplaintsDialog.h"

/// 고객민원: the complaints that the company recorded about the caller of the reception.
class CDlgCuComplants : public ComplaintsDialog
{
    Q_OBJECT
public:
    explicit CDlgCuComplants(QWidget* parent = nullptr);

protected:
    std::optional<std::vector<Complaint>> Load(int customerId) override;
    std::optional<int> Save(int complaintId, int customerId, const QString& text) override;
    std::optional<int> Delete(int complaintId) override;
};
