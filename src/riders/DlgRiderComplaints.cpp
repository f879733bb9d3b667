#include "riders/DlgRiderComplaints.h"

#include "riders/ComplaintQueries.h"

CDlgRiderComplaints::CDlgRiderComplaints(QWidget* parent) : ComplaintsDialog("기사민원", "(%1) 기사민원", false, parent)
{
}

RecordPtr CDlgRiderComplaints::MakeRow(const Complaint& complaint) const
{
    return std::make_shared<CRecordRiderComplants>(complaint);
}

std::optional<std::vector<Complaint>> CDlgRiderComplaints::Load(int riderId)
{
    return LoadRiderComplaints(riderId);
}

std::optional<int> CDlgRiderComplaints::Save(int complaintId, int riderId, const QString& text)
{
    return SaveRiderComplaint(complaintId, riderId, text);
}

std::optional<int> CDlgRiderComplaints::Delete(int complaintId)
{
    return DeleteRiderComplaint(complaintId);
}
