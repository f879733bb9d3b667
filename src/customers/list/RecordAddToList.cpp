/*
 * Supplies the customer list's cells straight from the stored search row. `Cell` maps each column
 * number to a field, a label or a formatted text whenever it is asked, and keeps none of the
 * results. `SelectedCustomer` goes the other way, from the selected row back to the customer it
 * holds.
 */
#include "customers/list/RecordAddToList.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/Labels.h"
#include "kit/lists/ReportList.h"

QString CustomerGradeLabel(int grade)
{
    // The grade is the index: 0 gives "우수", 1 "VIP" and 5 "콜센타", so the order of the labels must
    // not change.
    static const LabelTable kGrades{"우수", "VIP", "지사", "지부", "본부", "콜센타"};
    return kGrades[grade];
}

// The number is fixed when the row is made, position 0 giving 1, and stays with the customer
// however the list is ordered later.
CRecordAddToList::CRecordAddToList(CustomerListRow customer, int position)
    : m_customer(std::move(customer)), m_nListNumber(position + 1)
{
}

// Runs on every request for a cell, so it should stay cheap: it only reads the row and looks up
// labels. A new column needs its case here as well as its place in `CustomerColumn`, else it stays
// blank.
ReportCell CRecordAddToList::Cell(int column) const
{
    namespace Col = CustomerColumn;
    const CustomerListRow& c = m_customer;
    // Three decimals as text, with the unrounded number kept beside it: 1.23456 shows as "1.235".
    const auto decimal = [](double value) { return ReportCell(QString::number(value, 'f', 3), value); };
    switch (column) {
    case Col::Tick: {
        ReportCell tick;
        tick.tick = false;
        return tick;
    }
    case Col::Number: return m_nListNumber;
    case Col::Id: return c.customerId;
    case Col::Company: return CompanyName(c.companyId);
    case Col::Name: return c.name;
    case Col::Phone: return c.phone;
    case Col::Grade: return CustomerGradeLabel(c.grade);
    case Col::Kind: return g_strCustomerKind[c.kind];
    case Col::VolumeA: return c.volumeA;
    case Col::VolumeB: return c.volumeB;
    case Col::VolumeC: return c.volumeC;
    case Col::WithdrawalLimit: return c.withdrawalLimit;
    case Col::UniqueNumber: return c.uniqueNumber;
    case Col::Finished: return c.finishedCount;
    case Col::Cancelled: return c.cancelledCount;
    case Col::Paid: return c.paidAmount;
    // The balance has 64 bits and the cell takes a double, which holds whole numbers exactly up to
    // 2^53.
    case Col::Pay: return ReportCell(FormatMoney(c.payBalance), static_cast<double>(c.payBalance));
    case Col::Coin: return decimal(c.coin);
    case Col::Donations: return decimal(c.donations);
    case Col::FirstUse: return c.firstUse;
    case Col::LastUse: return c.lastUse;
    case Col::SmsRefused: return c.smsRefused ? "거부" : "";
    case Col::UsualPlace: return c.usualPlace;
    case Col::Sketch: return c.sketch;
    case Col::Memo: return c.memo;
    case Col::Car: return c.carName;
    case Col::Account: return c.account;
    case Col::Group: return c.groupName;
    case Col::SmsCount: return c.smsCount;
    case Col::LastSms: return c.lastSms;
    case Col::BusinessPhone: return c.businessPhone;
    case Col::Dong: return c.dong;
    case Col::PostCode: return c.postCode;
    case Col::Address: return c.address;
    case Col::AppCustomer: return c.appCustomer;
    case Col::Recommender: return c.recommender;
    case Col::RecommenderCode: return c.recommenderCode;
    // The date of a link that is gone means nothing.
    case Col::RecommendedOn: return c.recommenderId > 0 ? c.recommendedOn : QString();
    default: return {};
    }
}

const CustomerListRow* SelectedCustomer(const ReportList& list)
{
    // The pointer leads into the row's own record and is no copy, so it must not be kept once the
    // list is cleared or filled again.
    const auto row = list.Selected<CRecordAddToList>();
    return row ? &row->Customer() : nullptr;
}
