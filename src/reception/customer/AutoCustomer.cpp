/*
 * Wraps each customer that a lookup found in a row record that keeps the whole object beside its
 * shortened column texts, so that a pick of the row can hand the full customer on.
 */
#include "reception/customer/AutoCustomer.h"

namespace {

class CRecordAutoCustomer : public RecordOf<CObjCustomer>
{
public:
    explicit CRecordAutoCustomer(const CObjCustomer& customer)
        : RecordOf(customer,
                   {customer.m_strName.left(40), customer.m_strHp.left(20), customer.m_strAddrDetail.left(128),
                    CustomerKindLabel(int(customer.m_nKind)), customer.m_strCarName.left(40)})
    {
    }
};

} // namespace

// Every kind but 0 and 1 reads as 법인, so 2 does and so would 7.
QString CustomerKindLabel(int kind)
{
    return kind == 0 ? "개인" : kind == 1 ? "업소" : "법인";
}

CAutoCustomer::CAutoCustomer(QWidget* owner) : LookupPopup(owner)
{
    List().SetColumns({{"고객명", 120}, {"전화번호", 80}, {"주소", 120}, {"구분", 40}, {"차량정보", 100}});
    connect(this, &LookupPopup::Picked, this, [this](const RecordPtr& row) {
        if (const auto customer = std::dynamic_pointer_cast<CRecordAutoCustomer>(row))
            emit CustomerPicked(customer->Value());
    });
}

int CAutoCustomer::Fill(const std::vector<CObjCustomer>& customers)
{
    std::vector<RecordPtr> rows;
    for (const auto& customer : customers)
        rows.push_back(std::make_shared<CRecordAutoCustomer>(customer));
    SetRows(std::move(rows));
    return RowCount();
}

const CObjCustomer* CAutoCustomer::SelectedCustomer() const
{
    // The pointer aims into the row's record, so it must not be used after a later Fill has
    // replaced the rows.
    const auto row = std::dynamic_pointer_cast<CRecordAutoCustomer>(SelectedRow());
    return row ? &row->Value() : nullptr;
}
