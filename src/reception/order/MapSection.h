#pragma once

#include "core/model/Kinds.h"
#include "kit/forms/Fields.h"
#include "reception/maps/BasePointMap.h"
#include "reception/maps/DlgFindAddress.h"

#include <QObject>

class OrderFields;
class PlacesSection;
class ReceptionKeys;
struct ReceptionOrder;

/// The maps of a reception: the base point with its map window beside the reception, the address search of the
/// places' details with the route's distance and fare, the registration of base points, and the rider that the
/// operator dispatches from the map.
class MapSection : public QObject
{
    Q_OBJECT
public:
    /// `window` is the reception, beside which the map and the address search open.
    MapSection(QWidget& window, PlacesSection& places, OrderFields& fields, const ReceptionOrder& order,
               const ReceptionKeys& keys);

    /// The base point and the map follow the start.
    void ShowStartOnMap();
    /// The route's length between a stored order's start and destination, when both have a position.
    void ShowRouteDistance();
    /// The opening of a reception for a new call.
    void NewCall() { m_map.NewCall(); }
    /// OK and Cancel of the reception: no point, no search, no distance.
    void Reset();
    /// The part of the reception that the map may cover when there is no room beside it.
    void SetSpareArea(QWidget& area) { m_map.SetSpareArea(area); }
    /// 거점등록 is for those with the right.
    void EnableRegistering();

    QWidget& BasePointLabel() { return m_map.m_stBase; }
    QPushButton& EditBaseButton() { return m_map.m_btnEditBase; }
    QPushButton& ShowMapButton() { return m_map.m_btnShowMap; }
    QPushButton& RegisterButton() { return m_registerBasePoint; }
    TextField& DistanceEdit() { return m_distance; }

signals:
    /// The operator dispatched the order to this rider on the map.
    void RiderPicked(int riderId, const QString& riderText);

private:
    void OnAddressSearch(int target, const QString& text);
    void OnAddressChosen(int target);
    OrderState StateForDispatch() const;
    void OnRegisterBasePoint();

    QWidget& m_window;
    PlacesSection& m_places;
    OrderFields& m_fields;
    const ReceptionOrder& m_order;
    const ReceptionKeys& m_keys;
    TextField m_distance{{.readOnly = true}};
    BasePointMap m_map;
    CDlgFindAddress m_findAddress;
    Button m_registerBasePoint{"거점등록"};
};
