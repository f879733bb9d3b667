#pragma once

#include "controls/map/HtmlMapView.h"
#include "kit/forms/Dialog.h"
#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"

/// "위치보기": the riders around an order's start, for choosing the one to dispatch. Ends with OK and the picked rider.
/// It is worked from the keyboard: Down in the search text goes to the list, Enter there dispatches the marked rider.
class CDlgOrderMap : public Dialog
{
    Q_OBJECT
public:
    /// The order's start, in millionths of a degree.
    CDlgOrderMap(int startLatitude, int startLongitude, QWidget* parent = nullptr);

    void SearchRiders();

    int m_nPickedRiderID = 0;

    CHtmlMapView& Map() { return m_map; }
    ReportList& Riders() { return m_riders; }
    TextField& SearchText() { return m_search; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnDispatch();
    void OnRoute();
    /// The keyboard comes to the list on a rider, so that Enter has one to dispatch.
    void EnterRiders();

    int m_nStartLat;
    int m_nStartLng;
    CHtmlMapView m_map;
    ReportList m_riders;
    TextField m_search;
    CheckField m_riderSms{"기사 문자전송", true};
    CheckField m_customerSms{"고객 문자전송", true};
};

/// The page that an order map opens: around the start, or, without one, the company's group's own place.
QString OrderMapPath(int startLatitude, int startLongitude, int groupId);
