/*
 * Fits the shared ComplaintsDialog to customers: the base class runs the dialog, and these
 * overrides give it the row type and forward loading, saving and deleting to the customer queries,
 * passing their empty answers on unchanged.
 */
#include "customers/complaints/DlgCuComplants.h"

#include "customers/complaints/CuComplaintQueries.h"

CDlgCuComplants::CDlgCuComplants(QWidget* parent) : ComplaintsDialog("고객민원", "(%1) 고객민원", true, parent) {}

RecordPtr CDlgCuComplants::MakeRow(const Complaint& complaint) const
{
    return std::make_shared<CRecordCustomerComplants>(complaint);
}

std::optional<std::vector<Complaint>> CDlgCuComplants::Load(int customerId)
{
    return LoadCustomerComplaints(customerId);
}

std::optional<int> CDlgCuComplants::Save(int complaintId, int customerId, const QString& text)
{
    return SaveCustomerComplaint(complaintId, customerId, text);
}

std::optional<int> CDlgCuComplants::Delete(int complaintId)
{
    return DeleteCustomerComplaint(complaintId);
}
