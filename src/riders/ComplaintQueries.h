#pragma once

#include "riders/ComplaintsDialog.h"

// Complaints of the signed-in company, recorded by the signed-in user. A save answers the complaint's id, or 0.

std::optional<std::vector<Complaint>> LoadRiderComplaints(int riderId);
std::optional<int> SaveRiderComplaint(int complaintId, int riderId, const QString& text);
std::optional<int> DeleteRiderComplaint(int complaintId);

/// The company's complaints of one subject, through a list call of the form "bp_…(?,?)".
std::optional<std::vector<Complaint>> LoadCompanyComplaints(const QString& call, int subjectId);
/// Records or changes one of the company's complaints of one subject, through a call of the form
/// "{? = call bp_…(?,?,?,?,?)}" taking the complaint, company, subject, user and text.
std::optional<int> SaveCompanyComplaint(const QString& call, int complaintId, int subjectId, const QString& text);
