#pragma once

#include "controls/edits/CEdit.h"
#include "core/model/ObjOrder.h"
#include "kit/forms/Fields.h"

#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class CAutoMemo;
class CDlgPointList;
class ReferenceData;
struct CPointItem;

/// Which place field a list serves.
enum class PlaceField { Start, Destination };

/// The rows that the memo list offers for a field: the trimmed place of each past order, with the order's index,
/// leaving out empty places and repeats (a start repeats only with the same text and the same latitude).
std::vector<std::pair<QString, int>> MemoRows(const std::vector<OrderPtr>& orders, PlaceField field);

/// The symbols that lead a typed start ("# ", "(") and the place word after them, which is what is searched.
std::pair<QString, QString> SplitPlacePrefix(const QString& text);

/// The region position that a typed start suggests, from its longest beginning that is a region name; 0 when none
/// is. A region shared by several codes becomes the home region where one of its names holds the beginning.
int GuessRegionIndex(const QString& text, int homeRegionCode, const ReferenceData& places);

/// A place with its position in millionths of a degree; 0 and 0 when unknown.
struct Place
{
    QString text;
    int latitude = 0;
    int longitude = 0;
};

/// The start and the destination of an order, their details for the address search and the start's region.
///
/// Entering either place offers the places of the customer's earlier orders (`SetPastOrders`); typing a start
/// guesses its region from the region names. The address search and the map are other windows: this only asks for
/// them with `AddressSearchRequested` and takes their answer with `SetStart`/`SetDestination`.
class PlacesSection : public QWidget
{
    Q_OBJECT
public:
    explicit PlacesSection(QWidget* parent = nullptr);
    ~PlacesSection() override;

    Place Start() const;
    Place Destination() const;
    QString StartDetail() const;
    QString DestinationDetail() const;
    /// Call-branch position x 100 + region position.
    int RegionCode() const;

    void SetStart(const Place& start);
    void SetDestination(const Place& destination);
    void SetStartDetail(const QString& detail);
    void SetDestinationDetail(const QString& detail);
    void SetRegionCode(int code);

    /// The orders whose places the memo list offers, newest first, as the past-orders list loaded them.
    void SetPastOrders(std::vector<OrderPtr> orders);
    /// F8: the customer's usual place into the place field that has the focus, as if typed there, and the focus on:
    /// from the start to the destination unless the registered places are offered, from the destination to the owner
    /// (`DestinationTaken`). False when neither field has the focus.
    bool PasteIntoFocused(const QString& place);
    /// Empties everything, the past orders too; the region goes back to the company's home region.
    void Reset(int homeRegionCode);

    TextField& StartEdit() { return m_start; }
    TextField& DestinationEdit() { return m_destination; }
    TextField& StartDetailEdit() { return m_startDetail; }
    TextField& DestinationDetailEdit() { return m_destinationDetail; }

signals:
    /// The operator asked for the address search: 0 for the start detail, 1 for the destination detail.
    void AddressSearchRequested(int target, const QString& text);
    /// A destination was taken from the memo list; the owner moves the focus on (to the note).
    void DestinationTaken();
    /// The start came from a past order or a base point: the owner's base point and map follow it.
    void StartTaken(int latitude, int longitude);

private:
    void ShowMemo(PlaceField field);
    void TakeMemo(PlaceField field, int index);
    void OnStartChanged();
    void SearchPoints();
    void TakePoint(const CPointItem& point);
    void FillRegions(int branch);

    CCEdit m_start;
    CCEdit m_destination;
    TextField m_startDetail{{.maxLength = 150}};
    TextField m_destinationDetail{{.maxLength = 150}};
    ChoiceField m_branch;
    ChoiceField m_region;
    int m_startLatitude = 0, m_startLongitude = 0;
    int m_destLatitude = 0, m_destLongitude = 0;
    std::vector<OrderPtr> m_pastOrders;
    std::unique_ptr<CAutoMemo> m_memo;
    std::unique_ptr<CDlgPointList> m_pointList;
    QString m_prefix;     ///< the symbols split off the typed start
    QString m_lastSearch; ///< the start text of the previous point search
    int m_homeRegion = 0;
    bool m_settingStart = false;
};
