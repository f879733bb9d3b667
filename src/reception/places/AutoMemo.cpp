/*
 * Turns pairs of place and order index into popup rows and reports a pick as the index alone, so
 * the receiver must still hold the list of orders that the rows were built from.
 */
#include "reception/places/AutoMemo.h"

namespace {

class CRecordMemo : public RecordOf<int>
{
public:
    CRecordMemo(const QString& place, int index) : RecordOf(index, {place}) {}
};

} // namespace

CAutoMemo::CAutoMemo(QWidget* owner) : LookupPopup(owner)
{
    List().SetColumns({{"출발 정보", 210}});
    List().SetHeaderVisible(false);
    SetEnterNeedsArrow(true);
    connect(this, &LookupPopup::Picked, this, [this](const RecordPtr& row) {
        // A null row or one of another type fails the cast and emits nothing.
        if (const auto memo = std::dynamic_pointer_cast<CRecordMemo>(row))
            emit MemoPicked(memo->Value());
    });
}

void CAutoMemo::Fill(const std::vector<std::pair<QString, int>>& rows)
{
    std::vector<RecordPtr> records;
    for (const auto& [place, index] : rows)
        records.push_back(std::make_shared<CRecordMemo>(place, index));
    SetRows(std::move(records));
}
