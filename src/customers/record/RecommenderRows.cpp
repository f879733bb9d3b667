/*
 * Turns recommended customers and recommender candidates into list rows that still give back the
 * customer's id.
 */
#include "customers/record/RecommenderRows.h"

#include "core/App.h"
#include "customers/list/RecordAddToList.h"

namespace {

ReportCell RowNumber()
{
    ReportCell cell;
    cell.showsRowNumber = true;
    return cell;
}

} // namespace

// Cells go by position, so their order must match the columns set in CDlgCustomerInfo's
// constructor.
CRecordCuRecomenderList::CRecordCuRecomenderList(const RecommendedCustomer& c)
    : ReportRecord{RowNumber(), CompanyName(c.companyId), c.name,        c.phone,         CustomerGradeLabel(c.grade),
                   c.useCount,  c.recommenderCode,        c.recommender, c.recommendedOn, c.lastUse},
      m_nCustomerID(c.customerId)
{
}

CRecordReportCRecommenderList::CRecordReportCRecommenderList(const RecommenderCandidate& candidate)
    : RecordOf(candidate, {candidate.name, candidate.nickname, candidate.phone})
{
}
