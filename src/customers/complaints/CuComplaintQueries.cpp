/*
 * Passes the customer's complaint procedures to the loading and saving shared with the riders'
 * complaints; those calls have more markers than the arguments given here, and only deletion goes
 * straight to theApp.
 */
#include "customers/complaints/CuComplaintQueries.h"

#include "core/App.h"
#include "riders/ComplaintQueries.h"

std::optional<std::vector<Complaint>> LoadCustomerComplaints(int customerId)
{
    return LoadCompanyComplaints("bp_SelectCuComplants(?,?)", customerId);
}

std::optional<int> SaveCustomerComplaint(int complaintId, int customerId, const QString& text)
{
    return SaveCompanyComplaint("{? = call bp_SaveComplants (?,?,?,?,?)}", complaintId, customerId, text);
}

std::optional<int> DeleteCustomerComplaint(int complaintId)
{
    return theApp.ExecReturn("{? = call bp_DelComplants(?) }", complaintId);
}
