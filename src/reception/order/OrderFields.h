#pragma once

#include "controls/edits/CEdit.h"
#include "core/model/Kinds.h"
#include "kit/forms/Fields.h"

#include <QListWidget>

#include <optional>

class PlacesSection;
struct CObjJoinCompany;
struct OrderToEdit;
struct ReceptionOrder;

/// The order's own fields on a reception: the remarks, the fare and the commission with its presets, the call option,
/// the gender, how many orders a save stores, the state and the reservation time, the rider, and 카바, 스틱차량 and
/// 탁송; and the region the order is sent with, which the places' box shows. The fee follows the fare by the fare
/// table, a preset sets it, and 카바 puts it aside.
class OrderFields
{
public:
    /// `window` holds the presets' pop-up; `order` gives the company whose fare table counts.
    OrderFields(QWidget& window, PlacesSection& places, const ReceptionOrder& order);

    void SetRegion(int code);
    int RegionToSend() const;

    /// A joined company's defaults for a new order: fare, commission, state, call option and home region.
    void ApplyCompanyDefaults(const CObjJoinCompany& joined);
    /// A stored order's values, save its rider, state and reservation time (`ShowStoredDispatch`).
    void ShowStored(const OrderToEdit& order);
    void ShowStoredDispatch(const OrderToEdit& order, int reserveMinutes);
    /// A new order's fields: the state, the count and 카바 can be chosen only for one.
    void EnableForNewOrder(bool newOrder);
    /// Back to a new call's empty fields.
    void Reset();

    /// The state the box shows; nothing for a text it does not know.
    std::optional<OrderState> ChosenState() const;
    void ShowState(OrderState state);
    /// How many orders the save stores, at least one.
    int OrdersToStore() const;
    /// After one of several was stored: the box shows how many are left.
    void ShowOrdersLeft(int count);

    CCMemo& NoteEdit() { return m_note; }
    IntField& FareEdit() { return m_fare; }
    IntField& FeeEdit() { return m_fee; }
    QPushButton& PresetsButton() { return m_presetsButton; }
    ChoiceField& CallOptionBox() { return m_callOption; }
    ChoiceField& GenderBox() { return m_gender; }
    ChoiceField& CountBox() { return m_count; }
    ChoiceField& StateBox() { return m_state; }
    TimeField& ReserveEdit() { return m_reserve; }
    TextField& RiderEdit() { return m_rider; }
    CheckField& CoverCheck() { return m_cover; }
    CheckField& StickCheck() { return m_stick; }
    CheckField& ConsignCheck() { return m_consign; }

private:
    void OnFareEdited();
    void OnFeePresets();
    void OnFeePresetPick();
    void OnCover();
    void OnConsign();
    void OnStateChanged();

    PlacesSection& m_places;
    const ReceptionOrder& m_order;
    int m_nRegionCode = 0;
    int m_nShownRegion = 0;                  ///< the region the places' box showed when the window set it
    int m_nCoverFee = 0, m_nCoverRegion = 0; ///< what 카바 put aside
    CCMemo m_note{3, 1000};
    IntField m_fare;
    IntField m_fee;
    Button m_presetsButton{"▼"};
    QListWidget m_presets;
    ChoiceField m_callOption{{"안함", "먼저전화", "근처에서"}};
    ChoiceField m_gender{{"전체", "남성", "여성"}};
    ChoiceField m_count{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}};
    ChoiceField m_state{{"예약", "접수", "배차", "대기"}};
    TimeField m_reserve;
    TextField m_rider;
    CheckField m_cover{"카바"};
    CheckField m_stick{"스틱차량"};
    CheckField m_consign{"탁송"};
};
