#pragma once

#include "controls/lists/LookupPopup.h"
#include "core/model/CodeTables.h"

/// The base points whose names hold what is typed in a start field.
class CDlgPointList : public LookupPopup
{
    Q_OBJECT
public:
    explicit CDlgPointList(QWidget* owner);

    void Fill(const std::vector<CPointItem>& points);
    void HideList() { hide(); }

signals:
    void PointPicked(const CPointItem& point);
};
