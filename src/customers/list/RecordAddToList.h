#pragma once

#include "customers/list/CustomerListQueries.h"
#include "kit/lists/ReportRecord.h"

class ReportList;

/// The customer list's columns, in the order they are declared.
namespace CustomerColumn {

enum : int {
    Tick,
    Number,
    Id,
    Company,
    Name,
    Phone,
    Grade,
    Kind,
    VolumeA,
    VolumeB,
    VolumeC,
    WithdrawalLimit,
    UniqueNumber,
    Finished,
    Cancelled,
    Paid,
    Pay,
    Coin,
    Donations,
    FirstUse,
    LastUse,
    SmsRefused,
    UsualPlace,
    Sketch,
    Memo,
    Car,
    Account,
    Group,
    SmsCount,
    LastSms,
    BusinessPhone,
    Dong,
    PostCode,
    Address,
    AppCustomer,
    Recommender,
    RecommenderCode,
    RecommendedOn,
};
inline constexpr int kCount = 38;

} // namespace CustomerColumn

/// "우수", "VIP", "지사", "지부", "본부", "콜센타"; empty for any other grade.
QString CustomerGradeLabel(int grade);

/// One customer of the customer list. It keeps the customer as the search gave him, with the place he took in the
/// list, and builds its cells when the list asks for them, so that a list of a whole company costs little.
class CRecordAddToList : public ReportRecord
{
public:
    /// `position` counts from 0, as the rows were added.
    CRecordAddToList(CustomerListRow customer, int position);

    ReportCell Cell(int column) const override;
    qint64 Key() const override { return m_customer.customerId; }

    int CustomerId() const { return m_customer.customerId; }
    /// From 1.
    int ListNumber() const { return m_nListNumber; }
    const CustomerListRow& Customer() const { return m_customer; }

private:
    CustomerListRow m_customer;
    int m_nListNumber;
};

/// The customer of the list's first selected row; none when that row is no customer's.
const CustomerListRow* SelectedCustomer(const ReportList& list);
