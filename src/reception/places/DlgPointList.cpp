/*
 * Lists points by name and location and hands a picked row back as the whole CPointItem, so the
 * receiver has its ids and coordinates without another lookup.
 */
#include "reception/places/DlgPointList.h"

namespace {

class CRecordPoint : public RecordOf<CPointItem>
{
public:
    explicit CRecordPoint(const CPointItem& point) : RecordOf(point, {point.name, point.location}) {}
};

} // namespace

CDlgPointList::CDlgPointList(QWidget* owner) : LookupPopup(owner)
{
    List().SetColumns({{"항목", 200}, {"위치1", 200}});
    List().SetHeaderVisible(false);
    connect(this, &LookupPopup::Picked, this, [this](const RecordPtr& row) {
        if (const auto point = std::dynamic_pointer_cast<CRecordPoint>(row))
            emit PointPicked(point->Value());
    });
}

// Callers fill first and then place and show the popup under their own field.
void CDlgPointList::Fill(const std::vector<CPointItem>& points)
{
    std::vector<RecordPtr> rows;
    for (const auto& point : points)
        rows.push_back(std::make_shared<CRecordPoint>(point));
    SetRows(std::move(rows));
}
