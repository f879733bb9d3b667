#pragma once

#include "customers/record/CustomerRecordQueries.h"
#include "kit/lists/ReportRecord.h"

/// A customer whom the record's customer recommended: No, 소속사, 고객명, 연락처, 등급, 이용횟수, 추천인코드, 추천인,
/// 등록일, 최근이용일.
class CRecordCuRecomenderList : public ReportRecord
{
public:
    explicit CRecordCuRecomenderList(const RecommendedCustomer& customer);
    qint64 Key() const override { return m_nCustomerID; }
    int CustomerId() const { return m_nCustomerID; }

private:
    int m_nCustomerID;
};

/// A candidate of the recommender search: 이름, 닉네임, 전화번호.
class CRecordReportCRecommenderList : public RecordOf<RecommenderCandidate>
{
public:
    explicit CRecordReportCRecommenderList(const RecommenderCandidate& candidate);
    qint64 Key() const override { return Value().customerId; }
};
