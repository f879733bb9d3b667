/*
 * Keeps the base-point map, the address search and the distance field in step with the start and
 * destination that PlacesSection holds. Signals wired in the constructor drive most of it: a
 * change is written to the places first, then read back from there for the map and the price. A
 * chosen address also moves the keyboard on through ReceptionKeys and may fill the fare in
 * OrderFields.
 */
#include "reception/order/MapSection.h"

#include "core/App.h"
#include "kit/Boxes.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "reception/maps/MapService.h"
#include "reception/maps/RouteFare.h"
#include "reception/order/OrderFields.h"
#include "reception/order/ReceptionKeys.h"
#include "reception/order/ReceptionOrder.h"
#include "reception/places/DlgAddUserPoint.h"
#include "reception/places/PlacesSection.h"

MapSection::MapSection(QWidget& window, PlacesSection& places, OrderFields& fields, const ReceptionOrder& order,
                       const ReceptionKeys& keys)
    : m_window(window),
      m_places(places),
      m_fields(fields),
      m_order(order),
      m_keys(keys),
      m_map(window, [this] { return static_cast<int>(StateForDispatch()); }),
      m_findAddress(&window)
{
    m_distance.setObjectName("distance");
    connect(&m_places, &PlacesSection::StartTaken, this, [this] { ShowStartOnMap(); });
    connect(&m_places, &PlacesSection::AddressSearchRequested, this,
            [this](int target, const QString& text) { OnAddressSearch(target, text); });
    connect(&m_findAddress, &CDlgFindAddress::AddressChosen, this, [this](int target) { OnAddressChosen(target); });
    connect(&m_map, &BasePointMap::StartTaken, this, [this](int latitude, int longitude) {
        // The map knows only a position, so the start's text is carried over unchanged.
        m_places.SetStart({m_places.Start().text, latitude, longitude});
        ShowStartOnMap();
    });
    connect(&m_map.m_dlgExplorer, &CDlgExplorer::RiderPicked, this, &MapSection::RiderPicked);
    m_registerBasePoint.OnClick([this] { OnRegisterBasePoint(); });
}

void MapSection::ShowStartOnMap()
{
    const Place start = m_places.Start();
    m_map.SetStart(start.latitude, start.longitude);
    m_map.SetBasePoint(start.latitude, start.longitude);
    m_map.RefreshBasePoint();
}

void MapSection::ShowRouteDistance()
{
    const Place start = m_places.Start();
    const Place destination = m_places.Destination();
    // A latitude of 0 or below stands for a place without a position; no route is asked for then.
    if (start.latitude <= 0 || destination.latitude <= 0)
        return;
    // Positions are kept in millionths of a degree: 37566500 becomes 37.5665. The longitude goes
    // first in the call below.
    const auto degrees = [](int millionths) { return static_cast<float>(millionths / 1'000'000.0); };
    const auto metres = GetRouteDistance(degrees(start.longitude), degrees(start.latitude),
                                         degrees(destination.longitude), degrees(destination.latitude));
    // A service that knows no route, or none set up, leaves the field as it was.
    if (metres && *metres > 0)
        m_distance.SetValue(Format("%.1f", *metres / 1000.0) + " km");
}

void MapSection::Reset()
{
    m_map.Reset();
    m_findAddress.hide();
    m_distance.SetValue({});
}

void MapSection::EnableRegistering()
{
    m_registerBasePoint.setEnabled(theApp.MayRegisterBasePoints());
}

void MapSection::OnAddressSearch(int target, const QString& text)
{
    // Tested before the service, so Enter in a blank field brings up no message.
    if (text.trimmed().isEmpty())
        return;
    // Enter here does nothing else, so the operator is told why it finds nothing.
    if (!MapSearchIsSet()) {
        Say("지도 서비스가 설정되지 않아 주소를 검색할 수 없습니다.\n주소는 직접 입력하십시오.");
        return;
    }
    // Target 0 is the start, any other value the destination; `OnAddressChosen` reads it the same
    // way.
    m_findAddress.m_nTarget = target;
    TextField& edit = target == 0 ? m_places.StartDetailEdit() : m_places.DestinationDetailEdit();
    if (m_findAddress.Search(text.trimmed()))
        m_findAddress.ShowBelow(edit, QSize(std::max(edit.width(), 420), 220));
}

void MapSection::OnAddressChosen(int target)
{
    const Place chosen{m_findAddress.PlaceText(), m_findAddress.m_nLat, m_findAddress.m_nLng};
    m_findAddress.hide();
    if (target == 0) {
        m_places.SetStart(chosen);
        ShowStartOnMap();
        m_keys.AfterStart();
    } else {
        m_places.SetDestination(chosen);
        m_keys.AfterDestination();
    }
    // Read back only after the chosen place was set, so the price counts the new end together with
    // the other one. Distance and fare come separately, and one that is missing leaves its field
    // alone.
    const Place start = m_places.Start();
    const Place destination = m_places.Destination();
    if (const auto route = PriceRoute(m_order.companyId, start.latitude, start.longitude, destination.latitude,
                                      destination.longitude, Clock::Now().time())) {
        if (route->distance)
            m_distance.SetValue(*route->distance + " km");
        if (route->fare)
            m_fields.FareEdit().SetValue(*route->fare);
    }
}

OrderState MapSection::StateForDispatch() const
{
    // A loaded order's own state wins over the box; a box text that names no state counts as
    // received.
    return m_order.loaded ? m_order.loaded->state : m_fields.ChosenState().value_or(OrderState::Received);
}

void MapSection::OnRegisterBasePoint()
{
    // The right is asked again at the click, since the button shows only what held when
    // `EnableRegistering` last ran.
    if (theApp.MayRegisterBasePoints())
        CDlgAddUserPoint(&m_window).Run();
}
