/*
 * Keeps an order's start, destination and region together while the operator types, pastes or
 * picks them. Typing a start searches the base points and guesses a region; entering a field
 * offers places from past orders. Picks from either popup write the text and, for a start, its
 * coordinates, then signal the owner. Setting a start from code goes through SetStart, whose flag
 * keeps the change handler from treating it as typing.
 */
#include "reception/places/PlacesSection.h"

#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/Theme.h"
#include "kit/forms/Layout.h"
#include "reception/places/AutoMemo.h"
#include "reception/places/DlgPointList.h"

namespace {

// The most points that one start search lists; those after it are dropped.
constexpr int kPointRows = 100;

} // namespace

std::vector<std::pair<QString, int>> MemoRows(const std::vector<OrderPtr>& orders, PlaceField field)
{
    std::vector<std::pair<QString, int>> rows;
    for (int i = 0; i < int(orders.size()); ++i) {
        const CObjOrder& order = *orders[i];
        const QString& place = field == PlaceField::Start ? order.Start() : order.Destination();
        if (place.trimmed().isEmpty())
            continue;
        // Only earlier orders are compared, so the first of several equal places is the one that
        // stays. With "서울역" at 0 and 2, both at the same latitude, only index 0 is offered.
        const bool repeats = std::any_of(orders.begin(), orders.begin() + i, [&](const OrderPtr& earlier) {
            return field == PlaceField::Start
                       ? earlier->Start() == place && earlier->StartLatitude() == order.StartLatitude()
                       : earlier->Destination() == place;
        });
        // The index counts all orders, skipped ones included, because TakeMemo uses it directly on
        // the past orders.
        if (!repeats)
            rows.emplace_back(place.trimmed(), i);
    }
    return rows;
}

std::pair<QString, QString> SplitPlacePrefix(const QString& text)
{
    qsizetype split = 0;
    while (split < text.size()) {
        // The word begins at the first character from code 256 up or between 48 and 122, which
        // takes in digits and Latin letters. "# (서울역" splits into "# (" and "서울역", while "3번출구"
        // stays whole.
        const char16_t code = text[split].unicode();
        if (code >= 256 || (code >= 48 && code <= 122))
            break;
        ++split;
    }
    return {text.left(split), text.mid(split)};
}

int GuessRegionIndex(const QString& text, int homeRegionCode, const ReferenceData& places)
{
    // Shortens from the end, so the longest match wins: "강남역" is tried first, then "강남". A single
    // character is never looked up.
    for (qsizetype length = text.size(); length >= 2; --length) {
        const QString candidate = text.left(length);
        const auto found = places.GetLocateCode(candidate);
        if (!found)
            continue;
        int code = *found;
        if (homeRegionCode > 0 && std::ranges::any_of(places.Locates(), [&](const Locate& locate) {
                return locate.code == homeRegionCode && locate.name.contains(candidate);
            }))
            code = homeRegionCode;
        // Drops the branch part of the code: 1205 gives position 5.
        return code % 100;
    }
    return 0;
}

PlacesSection::PlacesSection(QWidget* parent)
    : QWidget(parent),
      m_start(false, {.maxLength = 150}),
      m_destination(false, {.maxLength = 150}),
      m_memo(std::make_unique<CAutoMemo>(this)),
      m_pointList(std::make_unique<CDlgPointList>(this))
{
    // The hidden branch box still needs an entry, since RegionCode and SetRegionCode work through
    // its value.
    m_branch.Add("전체", 0);
    m_branch.hide();
    FillRegions(0);
    // The typed start guesses the region, so Enter goes from the start on to its detail; the box is for the mouse.
    m_region.setFocusPolicy(Qt::ClickFocus);
    Tight(Form{{new Label("출발지", Bgr(0xD1F5FF)), m_start, new Label("지역", Bgr(0xE2E2E2)), m_region},
               {"출발상세", m_startDetail},
               {new Label("도착지", Bgr(0xB8D3FE)), m_destination},
               {"도착상세", m_destinationDetail}})
        .FillToEdges(*this);

    m_memo->ServeKeysOf(m_start);
    m_memo->ServeKeysOf(m_destination);
    m_pointList->ServeKeysOf(m_start, true);
    m_start.OnFocusIn([this] { ShowMemo(PlaceField::Start); });
    m_destination.OnFocusIn([this] { ShowMemo(PlaceField::Destination); });
    // Focus that moves into the list itself must not close it, or a row could not be clicked.
    m_start.OnFocusOut([this] {
        if (!m_pointList->isAncestorOf(QApplication::focusWidget()))
            m_pointList->HideList();
    });
    m_start.OnChange([this] { OnStartChanged(); });
    m_destination.OnChange([this] { m_memo->hide(); });
    m_startDetail.OnEnter([this] { emit AddressSearchRequested(0, m_startDetail.Value()); });
    m_destinationDetail.OnEnter([this] { emit AddressSearchRequested(1, m_destinationDetail.Value()); });
    // The signal carries no field, so the focus decides; anything but a focused destination counts
    // as the start.
    connect(m_memo.get(), &CAutoMemo::MemoPicked, this, [this](int index) {
        TakeMemo(m_destination.hasFocus() ? PlaceField::Destination : PlaceField::Start, index);
    });
    connect(m_pointList.get(), &CDlgPointList::PointPicked, this, &PlacesSection::TakePoint);
}

// Defined here because the header only declares the two popup classes, and the unique_ptr members
// need the complete types to destroy them.
PlacesSection::~PlacesSection() = default;

Place PlacesSection::Start() const
{
    return {m_start.Value(), m_startLatitude, m_startLongitude};
}

Place PlacesSection::Destination() const
{
    return {m_destination.Value(), m_destLatitude, m_destLongitude};
}

QString PlacesSection::StartDetail() const
{
    return m_startDetail.Value();
}

QString PlacesSection::DestinationDetail() const
{
    return m_destinationDetail.Value();
}

int PlacesSection::RegionCode() const
{
    // Branch 2 with region 5 gives 205. A negative region value counts as 0, so it cannot lower
    // the branch part.
    return m_branch.Value() * 100 + std::max(m_region.Value(), 0);
}

void PlacesSection::SetStart(const Place& start)
{
    // Lets OnStartChanged tell this change from typing; otherwise setting a start would open the
    // point list and guess a region.
    m_settingStart = true;
    m_start.SetValue(start.text);
    m_settingStart = false;
    m_startLatitude = start.latitude;
    m_startLongitude = start.longitude;
}

void PlacesSection::SetDestination(const Place& destination)
{
    m_destination.SetValue(destination.text);
    m_destLatitude = destination.latitude;
    m_destLongitude = destination.longitude;
}

void PlacesSection::SetStartDetail(const QString& detail)
{
    m_startDetail.SetValue(detail);
}

void PlacesSection::SetDestinationDetail(const QString& detail)
{
    m_destinationDetail.SetValue(detail);
}

void PlacesSection::SetRegionCode(int code)
{
    const int branch = code / 100;
    // A branch that the box does not hold falls back to 0. The regions are filled before one is
    // chosen, because filling clears the box and selects 0.
    if (!m_branch.SetValue(branch))
        m_branch.SetValue(0);
    FillRegions(m_branch.Value());
    m_region.SetValue(code % 100);
}

void PlacesSection::SetPastOrders(std::vector<OrderPtr> orders)
{
    m_pastOrders = std::move(orders);
}

void PlacesSection::Reset(int homeRegionCode)
{
    m_homeRegion = homeRegionCode;
    m_memo->hide();
    m_pointList->HideList();
    m_pastOrders.clear();
    m_prefix.clear();
    m_lastSearch.clear();
    SetStart({});
    SetDestination({});
    m_startDetail.SetValue({});
    m_destinationDetail.SetValue({});
    SetRegionCode(homeRegionCode);
}

void PlacesSection::FillRegions(int branch)
{
    m_region.clear();
    if (theApp.m_pDoc)
        for (const Locate& locate : theApp.Doc().Locates())
            if (locate.code / 100 == branch)
                m_region.Add(locate.name, locate.code % 100);
    // With no document or no region for the branch, one entry with value 0 keeps the box from
    // being empty.
    if (m_region.count() == 0)
        m_region.Add("미  정", 0);
    m_region.SetValue(0);
}

bool PlacesSection::PasteIntoFocused(const QString& place)
{
    if (m_start.hasFocus()) {
        m_start.SetValue(place);
        // The search must have run before the list's visibility is tested below, as that decides
        // where the focus goes.
        OnStartChanged();
        // The registered places found for it are picked from the start field itself.
        if (!m_pointList->isVisible())
            m_destination.setFocus();
        return true;
    }
    if (m_destination.hasFocus()) {
        m_destination.SetValue(place);
        m_memo->hide();
        emit DestinationTaken();
        return true;
    }
    return false;
}

void PlacesSection::ShowMemo(PlaceField field)
{
    const auto rows = MemoRows(m_pastOrders, field);
    if (rows.empty()) {
        m_memo->hide();
        return;
    }
    const TextField& edit = field == PlaceField::Start ? m_start : m_destination;
    m_memo->setWindowTitle(field == PlaceField::Start ? "츨발지 정보" : "도착지 정보");
    m_memo->Fill(rows);
    // Places the list just outside the right edge of the whole window, level with the field, so
    // that it covers neither.
    const QRect window = this->window()->frameGeometry();
    m_memo->ShowAt({QPoint(window.right() + 1, edit.mapToGlobal(QPoint(0, 0)).y()), QSize(240, 120)});
}

void PlacesSection::TakeMemo(PlaceField field, int index)
{
    // The index belongs to the orders that the rows were made from; one outside the present list
    // is ignored.
    if (index < 0 || index >= int(m_pastOrders.size()))
        return;
    const CObjOrder& order = *m_pastOrders[index];
    m_memo->hide();
    if (field == PlaceField::Start) {
        SetStart({order.Start(), order.StartLatitude(), order.StartLongitude()});
        // The order's own region replaces whatever was guessed or chosen before.
        SetRegionCode(order.RegionCode());
        emit StartTaken(order.StartLatitude(), order.StartLongitude());
        m_destination.setFocus();
    } else {
        m_destination.SetValue(order.Destination());
        emit DestinationTaken();
    }
}

void PlacesSection::OnStartChanged()
{
    m_memo->hide();
    if (m_settingStart)
        return;
    // Runs before the length test, because a text that has become too short must also hide the
    // point list.
    SearchPoints();
    const QString text = m_start.Value();
    // Going below two characters clears the region, which lets the next typed start be guessed
    // again; a region other than 0 would block that.
    if (text.size() < 2) {
        m_region.SetValue(0);
        return;
    }
    // A region the operator or an earlier guess chose stays.
    if (m_region.Value() != 0 || !theApp.m_pDoc)
        return;
    m_region.SetValue(GuessRegionIndex(text, m_homeRegion, theApp.Doc()));
}

void PlacesSection::SearchPoints()
{
    // Only the word is searched; the symbols are kept so that TakePoint can put them back in front
    // of the picked name.
    auto [prefix, text] = SplitPlacePrefix(m_start.Value().trimmed());
    m_prefix = prefix;
    const bool shrinking = m_lastSearch.size() > text.size();
    m_lastSearch = text;
    if (text.size() < 2 || !theApp.m_pDoc) {
        m_pointList->HideList();
        return;
    }
    std::vector<CPointItem> found;
    theApp.Doc().SearchPoints(found, text);
    if (found.empty()) {
        // The last matches stay on screen while the operator types on past them.
        if (m_pointList->RowCount() == 0 && shrinking)
            m_pointList->HideList();
        return;
    }
    if (found.size() > kPointRows)
        found.resize(kPointRows);
    m_pointList->Fill(found);
    m_pointList->ShowAt({m_start.mapToGlobal(QPoint(0, m_start.height() + 2)), QSize(400, 200)});
}

void PlacesSection::TakePoint(const CPointItem& point)
{
    m_pointList->HideList();
    // A registered place goes into the order under its location, not under the name it was found
    // by.
    const QString name = point.IsRegistered() ? point.location : point.name;
    // With "(" typed before the word, picking "강남역" gives "(강남역".
    SetStart({m_prefix + name, point.latitude, point.longitude});
    m_start.end(false);
    // A negative position means that the point suggests no region, and the present one stays.
    if (point.regionIndex >= 0)
        m_region.SetValue(point.regionIndex);
    emit StartTaken(point.latitude, point.longitude);
    m_destination.setFocus();
}
