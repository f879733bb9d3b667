#pragma once

#include "core/database/Requests.h"
#include "core/model/Kinds.h"
#include "reception/order/OrderQueries.h"

#include <QDateTime>

#include <optional>

class CustomerSection;
class OrderFields;
class PaymentSection;
class PlacesSection;
class QWidget;
struct ReceptionOrder;

/// The save of a reception's order: the checks of the form before it, the order put together from the form, and its
/// storing. A retry after a lost link sends the save again under the same request, so it is stored once.
class OrderSave
{
public:
    /// `window` is the reception, whose fields are checked.
    OrderSave(QWidget& window, ReceptionOrder& order, CustomerSection& customer, PlacesSection& places,
              OrderFields& fields, PaymentSection& payment);

    /// Whether the form may be saved, with the operator told why not and put on the field. Takes the rider typed for a
    /// new order and tells him of it, whatever comes of the save.
    bool CheckBeforeSave();
    /// The order's id when it was stored; 0 after a refusal or a failure, which leaves the form as it was.
    int SaveOrder(std::optional<OrderState> state = std::nullopt);
    /// The next save is another one: a new call, or the form put back.
    void Forget() { m_saveRequest = {}; }

private:
    /// Tells the order's rider by SMS, where the company sends them; nothing that happens here stops the save.
    void SendOrderSms();
    OrderToSave OrderFromForm() const;
    QDateTime ReservationToSend() const;

    QWidget& m_window;
    ReceptionOrder& m_order;
    CustomerSection& m_customer;
    PlacesSection& m_places;
    OrderFields& m_fields;
    PaymentSection& m_payment;
    /// The save under way, which a retry after a lost link sends again under the same id.
    PendingRequest m_saveRequest;
};
