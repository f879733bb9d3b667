/*
 * Loads, saves and deletes complaints through stored procedures. The rider functions only supply
 * their call text to the general company functions, except for the delete, which needs nothing but
 * the complaint's id. The company and user are taken from the application object at the time of
 * the call.
 */
#include "riders/ComplaintQueries.h"

#include "core/App.h"

std::optional<std::vector<Complaint>> LoadCompanyComplaints(const QString& call, int subjectId)
{
    odbc::Result result = theApp.ExecProc(call, theApp.m_nCompanyID, subjectId);
    auto complaints = result.Rows(&Complaint::complaintId, &Complaint::registeredAt, &Complaint::companyId,
                                  &Complaint::subjectId, &Complaint::userNo, &Complaint::registrant, &Complaint::text);
    // A failed call gives nullopt, so the caller can tell it from a subject without complaints,
    // which gives an empty vector.
    return result ? std::optional(std::move(complaints)) : std::nullopt;
}

std::optional<std::vector<Complaint>> LoadRiderComplaints(int riderId)
{
    return LoadCompanyComplaints("bp_SelectRiderComplants(?,?)", riderId);
}

std::optional<int> SaveCompanyComplaint(const QString& call, int complaintId, int subjectId, const QString& text)
{
    return theApp.ExecReturn(call, complaintId, theApp.m_nCompanyID, subjectId, theApp.m_nUserNo, text);
}

std::optional<int> SaveRiderComplaint(int complaintId, int riderId, const QString& text)
{
    return SaveCompanyComplaint("{? = call bp_SaveRiderComplants (?,?,?,?,?)}", complaintId, riderId, text);
}

std::optional<int> DeleteRiderComplaint(int complaintId)
{
    return theApp.ExecReturn("{? = call bp_DelRiderComplants(?) }", complaintId);
}
