/*
 * Links the fields that depend on one another: the fare recalculates the fee, 카바 swaps fee and
 * region, 탁송 and 카바 exclude each other, and the state opens the reservation time. The handlers are
 * connected in the constructor, and some are also called directly after a value is set by code.
 * The region lives partly here and partly in the places' box, so it is set through `SetRegion` and
 * read through `RegionToSend`.
 */
#include "reception/order/OrderFields.h"

#include "core/App.h"
#include "core/model/ObjCompany.h"
#include "kit/Theme.h"
#include "reception/order/OrderRules.h"
#include "reception/order/ReceptionOrder.h"
#include "reception/places/PlacesSection.h"

namespace {

constexpr int kCoverRegion = 7;
constexpr int kStateItemsBeforeWaiting = 3; ///< 예약, 접수, 배차: what a company's default state may pick

} // namespace

OrderFields::OrderFields(QWidget& window, PlacesSection& places, const ReceptionOrder& order)
    : m_places(places), m_order(order)
{
    m_note.setStyleSheet(QString("background: %1").arg(Bgr(0xCFFCEA).name()));
    m_reserve.setDisplayFormat("HH:mm");
    m_reserve.setWrapping(true); // a reservation after midnight is picked past 23:59
    const std::pair<QWidget*, const char*> names[] = {
        {&m_note, "note"},   {&m_fare, "fare"},       {&m_fee, "fee"},     {&m_rider, "rider"},
        {&m_state, "state"}, {&m_reserve, "reserve"}, {&m_count, "count"}, {&m_presets, "presets"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(name);

    m_presets.setParent(&window, Qt::Popup);
    m_presets.addItems(kFeePresets);
    m_presets.hide();

    m_fare.OnChange([this] { OnFareEdited(); });
    m_presetsButton.OnClick([this] { OnFeePresets(); });
    // OrderFields is no QObject, so the list itself is the context and the connection ends with
    // it.
    QObject::connect(&m_presets, &QListWidget::itemActivated, &m_presets, [this] { OnFeePresetPick(); });
    m_cover.OnChange([this] { OnCover(); });
    m_consign.OnChange([this] { OnConsign(); });
    m_state.OnChange([this] { OnStateChanged(); });
}

void OrderFields::SetRegion(int code)
{
    m_nRegionCode = code;
    m_places.SetRegionCode(code);
    // Read back instead of copied from `code`: for a code that the box cannot show the two differ,
    // and `RegionToSend` needs what the box really shows to notice a later choice.
    m_nShownRegion = m_places.RegionCode();
}

int OrderFields::RegionToSend() const
{
    // The places' box lists only the office's regions: a code it cannot show (카바's, or one no longer listed) is
    // kept as set, unless the operator chose another region or the typed start suggested one since.
    const int shown = m_places.RegionCode();
    return shown != m_nShownRegion ? shown : m_nRegionCode;
}

void OrderFields::ApplyCompanyDefaults(const CObjJoinCompany& joined)
{
    m_fare.SetValue(joined.DefaultFare());
    m_fee.SetValue(joined.DefaultFee());
    // The box index equals the state's number only for the first three items; 대기 is item 3 here
    // but number 6 among the state names. A default of 6 is therefore cut to 2, 배차.
    m_state.SetValue(std::clamp(static_cast<int>(joined.DefaultState()), 0, kStateItemsBeforeWaiting - 1));
    OnStateChanged();
    m_callOption.SetValue(joined.DefaultCallOption());
    SetRegion(joined.HomeRegionCode());
    m_count.SetValue(0);
}

void OrderFields::ShowStored(const OrderToEdit& order)
{
    m_callOption.SetValue(order.callOption);
    SetRegion(order.regionCode);
    m_fare.SetValue(order.fare);
    m_fee.SetValue(order.fee);
    m_note.SetValue(order.remarks);
    m_cover.SetValue(order.cover);
    m_stick.SetValue(order.stickShift);
    m_consign.SetValue(order.consign);
    m_gender.SetValue(order.gender);
}

void OrderFields::ShowStoredDispatch(const OrderToEdit& order, int reserveMinutes)
{
    m_rider.SetValue(order.riderId > 0 ? QString("%1-%2").arg(order.riderNumber).arg(order.riderName) : "");
    m_state.setCurrentText(StateName(order.state));
    // Adds back the lead that `StoredReservationTime` took off: 13:40 stored with a lead of 20
    // minutes shows 14:00.
    m_reserve.SetValue(order.reservedAt.addSecs(60 * reserveMinutes).time());
}

void OrderFields::EnableForNewOrder(bool newOrder)
{
    for (QWidget* newOnly : std::initializer_list<QWidget*>{&m_state, &m_count, &m_cover})
        newOnly->setEnabled(newOrder);
}

void OrderFields::Reset()
{
    m_nRegionCode = m_nShownRegion = 0;
    m_nCoverFee = m_nCoverRegion = 0;
    m_rider.SetValue({});
    m_note.SetValue({});
    m_fare.SetValue(0);
    m_fee.SetValue(0);
    m_callOption.SetValue(0);
    m_gender.SetValue(0);
    m_count.SetValue(0);
    m_state.SetValue(static_cast<int>(OrderState::Received));
    OnStateChanged();
    for (CheckField* check : {&m_cover, &m_stick, &m_consign})
        check->SetValue(false);
    EnableForNewOrder(true);
}

std::optional<OrderState> OrderFields::ChosenState() const
{
    // Goes by the text, because the box leaves out some states and its index is no state number.
    return StateFromText(m_state.currentText());
}

void OrderFields::ShowState(OrderState state)
{
    m_state.setCurrentText(StateName(state));
}

int OrderFields::OrdersToStore() const
{
    // A text that is no number converts to 0, which the lower bound turns into one order.
    return std::max(m_count.currentText().toInt(), 1);
}

void OrderFields::ShowOrdersLeft(int count)
{
    // The items start at "1", so 3 orders left select index 2.
    m_count.SetValue(count - 1);
}

void OrderFields::OnFareEdited()
{
    // Replaces whatever fee was there, a typed one or a preset's included.
    m_fee.SetValue(FeeFromFareTable(theApp.m_arrCost, m_order.companyId, theApp.m_nCompanyID, m_fare.Value()));
}

void OrderFields::OnFeePresets()
{
    // The pop-up is a window of its own and needs screen coordinates. It spans the fee field and
    // its button, and is tall enough for one row per preset.
    m_presets.move(m_fee.mapToGlobal(QPoint(0, m_fee.height())));
    m_presets.resize(m_fee.width() + m_presetsButton.width(), m_presets.sizeHintForRow(0) * kFeePresets.size() + 4);
    m_presets.show();
    m_presets.setFocus();
}

void OrderFields::OnFeePresetPick()
{
    if (const QListWidgetItem* item = m_presets.currentItem())
        m_fee.SetValue(FeeFromPreset(item->text(), m_fare.Value()));
    m_presets.hide();
    m_fee.setFocus();
}

// Region 1203 with a fee of 5000 becomes region 1207 with fee 0 when ticked; 3 and 5000 are put
// aside and come back when unticked. Run the ticked branch only on a real change: a second run
// would put aside the 0 and the 7 instead.
void OrderFields::OnCover()
{
    const int region = RegionToSend();
    const int branch = region / 100 * 100;
    if (m_cover.Value()) {
        m_consign.SetValue(false);
        m_nCoverFee = m_fee.Value();
        m_nCoverRegion = region % 100;
        m_fee.SetValue(0);
        SetRegion(branch + kCoverRegion);
    } else {
        m_fee.SetValue(m_nCoverFee);
        SetRegion(branch + m_nCoverRegion);
    }
}

void OrderFields::OnConsign()
{
    // 카바 and 탁송 are never both set.
    if (m_consign.Value() && m_cover.Value()) {
        m_cover.SetValue(false);
        // Gives back the fee and region put aside. Unticking may run twice without harm, as it
        // writes the same values again.
        OnCover();
    }
}

void OrderFields::OnStateChanged()
{
    m_reserve.setEnabled(m_state.currentText() == "예약");
}
