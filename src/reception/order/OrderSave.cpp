/*
 * Takes a reception's form to a stored order in two stages. CheckBeforeSave turns away an
 * incomplete form, settles the rider of a new order and sends him the SMS; SaveOrder then gathers
 * the sections' fields into one OrderToSave and stores it. The two meet in the shared
 * ReceptionOrder: the check writes the rider's id there and the save reads it back, so the check
 * has to run first. The stored order's id is returned and not written into ReceptionOrder here.
 */
#include "reception/order/OrderSave.h"

#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/forms/Dialog.h"
#include "orders/OrderRules.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "reception/customer/CustomerSection.h"
#include "reception/order/OrderFields.h"
#include "reception/order/OrderRules.h"
#include "reception/order/PaymentSection.h"
#include "reception/order/ReceptionOrder.h"
#include "reception/places/PlacesSection.h"
#include "reception/telephony/CallListQueries.h"

namespace {

/// The number in front of "12-홍길동".
int LeadingNumber(const QString& text)
{
    // Stops at the first character that is not a digit, so "12-홍길동" gives 12. Text without a
    // leading digit, or a number too large for an int, gives 0, because toInt answers a failed
    // conversion with 0.
    qsizetype end = 0;
    while (end < text.size() && text[end].isDigit())
        ++end;
    return text.left(end).toInt();
}

} // namespace

// Keeps references only, so the window, the order and the four sections must outlive this object.
OrderSave::OrderSave(QWidget& window, ReceptionOrder& order, CustomerSection& customer, PlacesSection& places,
                     OrderFields& fields, PaymentSection& payment)
    : m_window(window), m_order(order), m_customer(customer), m_places(places), m_fields(fields), m_payment(payment)
{
}

// The first check that fails ends the save. The SMS comes after the last possible refusal in here,
// so a form turned away by these checks sends nothing.
bool OrderSave::CheckBeforeSave()
{
    if (!CheckFields(m_window))
        return false;
    const Place start = m_places.Start();
    // Blanks at the ends do not count: " 역 " is one character and is refused, "전주" passes.
    if (start.text.trimmed().size() < 2)
        return Refuse(m_places.StartEdit(), "출발지 정보를 입력해 주세요.", {}, Box::Icon::Warning);
    if (m_customer.PhoneEdit().Value().trimmed().isEmpty())
        return Refuse(m_customer.PhoneEdit(), "전화번호를 입력해 주세요.", {}, Box::Icon::Warning);
    // One zero coordinate is enough to count as no position. This is a question and not a refusal:
    // the operator may go on without a position.
    if ((start.latitude == 0 || start.longitude == 0) &&
        !ShowBox({"오더의 위치값이 없으면 단말기에서 거리계산 및 자동배차가 되지 않습니다.\n\n오더를 등록하시겠습니까?",
                  {},
                  Box::Icon::Warning,
                  Box::Buttons::YesNo}))
        return false;

    TextField& rider = m_fields.RiderEdit();
    // 0 when the field is empty or starts with something other than a digit; a new order with no
    // rider picked on the map then skips the lookup below.
    const int riderNumber = LeadingNumber(rider.Value().trimmed());
    // Only a new order takes its rider from the typed number. An edited order keeps the id already
    // in m_order, whatever the field shows.
    if (m_order.orderId == 0 && (m_order.riderPicked || riderNumber > 0)) {
        // The map's dispatch already checked its rider; his number may be shared with a rider of another company.
        if (!m_order.riderPicked)
            m_order.riderId = theApp.GetRiderId(riderNumber, m_order.companyId);
        // Holds for a picked rider too: an id of 0 never gets past this line for a new order that
        // names a rider.
        if (m_order.riderId == 0)
            return Refuse(rider, "등록 되지 않은 기사이거나 퇴사한 기사입니다.", {}, Box::Icon::Warning);
        // The rider hears of the order before it is stored; whatever comes of that, the order is saved.
        SendOrderSms();
    } else if (m_order.riderPicked) {
        // An edited order dispatched from the map: its rider is the one picked there.
    } else if (m_fields.ChosenState() == OrderState::Dispatched && rider.Value().trimmed().isEmpty()) {
        // Reached without a rider's number on a new order, or without a map pick on an edited one:
        // the dispatched state cannot go with an empty rider field.
        return Refuse(rider, "강제배차 상태의 기사가 올바르지 않습니다.", {}, Box::Icon::Warning);
    }
    return true;
}

// Needs m_order.riderId, which CheckBeforeSave has settled just before the call. It returns
// nothing, so the check goes on to succeed in every case; a bad number or an empty balance is
// shown to the operator, while a company that sends no SMS is passed over silently.
void OrderSave::SendOrderSms()
{
    if (!theApp.SendsRiderSms())
        return;
    const QString riderPhone = theApp.GetRiderPhone(m_order.riderId);
    if (!IsRiderMobileNumber(riderPhone)) {
        ShowBox({Format("기사 전화번호: %s\n기사 전화번호가 올바르지 않습니다.", riderPhone), "문자전송 실패"});
        return;
    }
    // One message is about to go out, so a balance of 1 is enough; a zero or negative answer stops
    // it.
    const qint64 count = theApp.GetSmsBalance(m_order.companyId, 1);
    if (count < 1) {
        ShowBox(
            {Format("현재 남은건수가 %d입니다.\n 충전해 주세요. 문자를 발송하지 않습니다.", count), "SMS건수 부족"});
        return;
    }
    // Trimmed here because SaveOrder tidies the fields only later, after the message has been
    // queued.
    const QString text = OrderSmsText(Clock::Now().time(), m_fields.FareEdit().Value(),
                                      m_customer.NameEdit().Value().trimmed(), m_places.Start().text.trimmed(),
                                      m_places.Destination().text.trimmed(), m_fields.NoteEdit().Value().trimmed());
    // The customer's number goes before the rider's. Both are plain strings, so swapping them
    // would still compile.
    QueueOrderSms(text, m_customer.PhoneEdit().Value().trimmed(), riderPhone, theApp.m_strUserID, m_order.companyId);
}

// Without `state` the order keeps the state that OrderFromForm settles on. A refusal's false turns
// into 0 here, the same answer as a failed save.
int OrderSave::SaveOrder(std::optional<OrderState> state)
{
    const PayKind kind = m_payment.Kind();
    if (const QString field = MissingSecondAmount(kind, m_payment.SecondAmount()); !field.isEmpty())
        return Refuse(m_payment.SecondAmountEdit(), QString("%1란에 금액을 입력하세요!").arg(field));
    // The trimmed texts are written back before the order is built, so the form shows what is
    // sent. The start is trimmed in OrderFromForm instead.
    for (TextField* text :
         {&m_customer.PhoneEdit(), &m_customer.NameEdit(), &m_places.DestinationEdit(), &m_fields.RiderEdit()})
        text->SetValue(text->Value().trimmed());
    m_fields.NoteEdit().SetValue(m_fields.NoteEdit().Value().trimmed());

    OrderToSave order = OrderFromForm();
    // Set after OrderFromForm, so the caller's state wins even over the one an edited order was
    // loaded with.
    if (state)
        order.state = *state;
    const SaveAnswer answer = SaveOrderRow(order, m_saveRequest);
    switch (answer.outcome) {
    case SaveAnswer::Outcome::Saved:
        // A callListId of 0 means there is no call row to name. The name comes from the saved
        // order, so the call's row and the workspace receive the same trimmed text.
        if (m_order.callListId > 0) {
            SetCallListName(m_order.callListId, m_order.customerId, order.customerName);
            Workspace::Current().OnCallNamed(m_order.callListId, order.customerName);
        }
        return answer.orderId;
    case SaveAnswer::Outcome::MoneyShort:
        ShowBox({"회사 충전금이 부족합니다.", "충전금 부족", Box::Icon::Error});
        break;
    case SaveAnswer::Outcome::Refused: Warn("오더를 저장하지 못했습니다."); break;
    // No message is shown here for this outcome; the caller learns of it from the 0 alone.
    case SaveAnswer::Outcome::Failed: break;
    }
    return 0;
}

// Three sources meet here: the sections for what the operator sees, m_order for the ids and counts
// behind the form, and theApp for the signed-in user and his group. None of them is changed.
OrderToSave OrderSave::OrderFromForm() const
{
    // May be null. StartToSend is then given a null pointer, and inGroupId falls back to 0.
    const auto joined = theApp.Doc().FindJoinCompany(m_order.companyId);
    OrderToSave o;
    o.companyId = m_order.companyId;
    o.orderId = m_order.orderId;
    // An edited order goes back with its stored state, whatever the box shows. A new one takes the
    // box's state, or Received when the box yields none.
    o.state = m_order.loaded ? m_order.loaded->state : m_fields.ChosenState().value_or(OrderState::Received);
    o.share = m_order.share;
    // A negative value from the box is sent as 0; the gender below is treated the same way.
    o.callOption = std::max(m_fields.CallOptionBox().Value(), 0);
    o.customerId = m_order.customerId;
    o.riderId = m_order.riderId;
    o.fare = m_fields.FareEdit().Value();
    o.fee = m_fields.FeeEdit().Value();
    o.useCount = m_order.useCount;
    o.reservedAt = ReservationToSend();
    o.callerPhone = m_customer.CallerPhone().trimmed();
    // Read once, so that the name, the kind and the car name come from the same record.
    const CObjCustomer customer = m_customer.Customer();
    o.customerName = customer.m_strName.trimmed();
    const Place start = m_places.Start();
    const Place destination = m_places.Destination();
    const bool cover = m_fields.CoverCheck().Value();
    // The third argument marks a new order. It is false for an edit, which keeps the joined
    // company's prefix from being added again.
    o.start = StartToSend(start.text.trimmed(), joined.get(), m_order.orderId == 0, cover);
    o.destination = destination.text.trimmed();
    o.remarks = m_fields.NoteEdit().Value().trimmed();
    o.userId = theApp.m_strUserID;
    o.callGroupId = theApp.m_nGroupID;
    o.inGroupId = joined ? joined->InGroupId() : 0;
    o.customerKind = customer.m_nKind;
    // The form does not show the car name; it comes with the customer's record, so an edit keeps it too.
    o.carName = customer.m_strCarName.trimmed();
    o.orderOption = theApp.OrderOptionValue();
    o.regionCode = m_fields.RegionToSend();
    o.cover = cover;
    o.startLatitude = start.latitude;
    o.startLongitude = start.longitude;
    o.payKind = m_payment.Kind();
    o.gender = std::max(m_fields.GenderBox().Value(), 0);
    o.cancelCount = m_order.cancelCount;
    o.sourceOrderId = m_order.sourceOrderId;
    o.destinationDetail = m_places.DestinationDetail();
    o.secondAmount = m_payment.SecondAmount();
    o.stickShift = m_fields.StickCheck().Value();
    // A card fee counts only for a card payment, whatever the box showed on the way to another kind.
    const bool card = o.payKind == PayKind::Card;
    o.cardFeePercent = card ? m_payment.CardFeePercent() : 0;
    o.cardFee = card ? m_payment.CardFee() : 0;
    o.destLatitude = destination.latitude;
    o.destLongitude = destination.longitude;
    o.consign = m_fields.ConsignCheck().Value();
    return o;
}

// The stored time is the picked one less the lead, so the lead is added back before comparing.
// With a lead of 20, an order stored for 14:40 matches a picked 15:00 and goes back as 14:40 on
// its own date, even if that moment has passed.
QDateTime OrderSave::ReservationToSend() const
{
    const int lead = theApp.m_nReserveMinutes;
    const QTime picked = m_fields.ReserveEdit().Value();
    // An edit sends the stored time back unless the operator picked another.
    if (m_order.loaded && picked == m_order.loaded->reservedAt.addSecs(60 * lead).time())
        return m_order.loaded->reservedAt;
    // For a new order or a changed time the date is worked out from now: at 22:00, a picked 15:00
    // with a lead of 20 becomes 14:40 tomorrow.
    return StoredReservationTime(picked, lead, Clock::Now());
}
