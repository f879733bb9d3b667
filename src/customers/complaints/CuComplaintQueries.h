#pragma once

#include "riders/ComplaintsDialog.h"

// The signed-in company's complaints about a customer, recorded by the signed-in user. A save answers the
// complaint's id, or 0.

std::optional<std::vector<Complaint>> LoadCustomerComplaints(int customerId);
std::optional<int> SaveCustomerComplaint(int complaintId, int customerId, const QString& text);
std::optional<int> DeleteCustomerComplaint(int complaintId);
