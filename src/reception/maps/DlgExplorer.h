#pragma once

#include "controls/map/HtmlMapView.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

#include <functional>

/// The reception's map window "거점": the point page around the reception's base point, the riders near it, and the
/// button that dispatches the picked one.
class CDlgExplorer : public Dialog
{
    Q_OBJECT
public:
    /// `orderState` tells the state of the reception's order when the operator dispatches.
    explicit CDlgExplorer(std::function<int()> orderState, QWidget* parent = nullptr);

    /// Millionths of a degree.
    void SetCentre(int latitude, int longitude);
    int CentreLatitude() const { return m_nCentreLat; }
    int CentreLongitude() const { return m_nCentreLng; }

    /// Lists the riders near the centre and marks them on the page.
    void SearchRiders();
    /// The same around another point, into the same list and page.
    void SearchRidersNear(int latitude, int longitude);

    CHtmlMapView& Map() { return m_map; }
    ReportList& Riders() { return m_riders; }

    int m_nPickedRiderID = 0;
    /// "번호-이름"
    QString m_strPickedRider;

signals:
    /// The operator dispatched the rider: the reception saves its order with him.
    void RiderPicked(int riderId, const QString& riderText);

private:
    void OnRiderClick(const ReportHit& hit);
    void OnDispatch();

    std::function<int()> m_orderState;
    CHtmlMapView m_map;
    ReportList m_riders;
    int m_nCentreLat = 0;
    int m_nCentreLng = 0;
};
