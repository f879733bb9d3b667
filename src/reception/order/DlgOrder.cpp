#include "reception/order/DlgOrder.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/Theme.h"
#include "platform/Clock.h"
#include "platform/InputMethod.h"
#include "reception/order/ReceptionWindows.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace {

QString TimeCaption(const QString& prefix, const QDateTime& time)
{
    return prefix + " - " + time.toString("HH:mm");
}

const QString kDiscardQuestion =
    "저장하지 않은 접수 내용이 있습니다.\n닫으면 입력한 내용이 모두 지워집니다. 닫으시겠습니까?";

} // namespace

CDlgOrder::CDlgOrder(ReceptionWindows& windows, int slot, QWidget* owner)
    : Dialog("신규 접수", owner),
      m_slots(windows),
      m_nSlot(slot),
      m_card(m_order, {.saveFirst = [this] { return SaveBeforeCardPayment(); },
                       .amount = [this] { return m_payment.CardAmount(); },
                       .close = [this] { accept(); }}),
      m_payment([this] { return m_fields.FareEdit().Value(); }, m_fields.NoteEdit(), m_card.Buttons()),
      m_side(
          *this, m_history, m_order, [this] { return m_customer.NameEdit().Value(); },
          [this] { return m_fields.RiderEdit().Value(); })
{
    setWindowFlag(Qt::Window);
    SetBackground(Bgr(0xFEF7ED));
    SetEnterMovesFocus();

    m_customer.CallerEdit().setFont(Theme::Font("굴림체", 32, true));
    m_customer.PhoneEdit().SetColours(Bgr(0xF8E6FE));
    for (TextField* place : {&m_places.StartEdit(), &m_places.DestinationEdit()})
        place->SetColours(Bgr(0xCFFCEA));
    ReceptionKeys::PassOver({&m_strip.IntroductionEdit(), &m_strip.PhoneEdit(), &m_maps.DistanceEdit(),
                             &m_contacts.DialButton(), &m_contacts.RefuseButton()});
    // Names for the tests and for assistive tools; the sections name their own fields.
    const std::pair<QWidget*, const char*> names[] = {{&m_customer.CallerEdit(), "caller"},
                                                      {&m_customer.PhoneEdit(), "phone"},
                                                      {&m_customer.NameEdit(), "customerName"},
                                                      {&m_places.StartEdit(), "start"},
                                                      {&m_places.StartDetailEdit(), "startDetail"},
                                                      {&m_places.DestinationEdit(), "destination"},
                                                      {&m_places.DestinationDetailEdit(), "destinationDetail"},
                                                      {&m_payment.KindBox(), "payKind"},
                                                      {&m_payment.SecondAmountEdit(), "secondAmount"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(name);

    m_ok = new Button("접수(F5)", [this] { OnBnClickedOk(); });
    m_ok->setParent(this);

    const auto label = [](const QString& text, unsigned colour) {
        auto* shown = new Label(text);
        shown->SetColours(Bgr(colour));
        return shown;
    };
    OrderFields& fields = m_fields;
    SetBody(Column{
        Row{Grow(m_strip.CompanyEdit(), 3), Grow(m_customer.CallerEdit(), 2),
            Column{m_contacts.DialButton(), m_contacts.RefuseButton()}},
        Row{Grow(Column{Tight(Form{
                            {label("회사소개", 0xFEF7ED), m_strip.IntroductionEdit(), "전화", m_strip.PhoneEdit()}}),
                        m_places,
                        Tight(Form{{label("거점", 0xD1F5FF),
                                    Row{Grow(m_maps.BasePointLabel()), m_maps.EditBaseButton(), m_maps.ShowMapButton(),
                                        m_maps.RegisterButton()},
                                    "거리", m_maps.DistanceEdit()}}),
                        Tight(Form{{label("적 요", 0xB8D3FE), fields.NoteEdit()},
                                   {label("요금", 0xF3E8FF), fields.FareEdit(), "수수료",
                                    Row{Grow(fields.FeeEdit()), fields.PresetsButton()}}}),
                        m_payment,
                        Tight(Form{{label("전화", 0xE2E2E2), fields.CallOptionBox(), label("성별", 0xE2E2E2),
                                    fields.GenderBox()},
                                   {label("건수", 0xE2E2E2), fields.CountBox(), label("상태", 0xE7D788),
                                    Row{Grow(fields.StateBox()), fields.ReserveEdit()}},
                                   {label("기사", 0xE2E2E2), fields.RiderEdit(),
                                    Row{fields.CoverCheck(), fields.StickCheck(), fields.ConsignCheck()}}})},
                 3),
            Grow(Group("고객", m_customer), 2)},
        Row{m_ok, m_wait, m_reReceive, m_inquiry, m_copy, m_card.Buttons(), Stretch, m_contacts.CustomerSmsButton(),
            m_contacts.RiderSmsButton(), m_close},
        Grow(m_history)});

    connect(&m_strip, &CompanyStrip::Accepted, this, [this](int companyId) { OnCompanyAccepted(companyId); });
    m_wait.OnClick([this] { OnWait(); });
    m_inquiry.OnClick([this] { OnInquiry(); });
    m_copy.OnClick([this] { OnCopy(); });
    m_close.OnClick([this] { reject(); });
    connect(&m_customer, &CustomerSection::CustomerFound, this,
            [this](const CObjCustomer& customer, UsualPlaceSide side, bool fromLookup) {
                OnCustomerFound(customer, side, fromLookup);
            });
    connect(&m_customer, &CustomerSection::NewCustomer, this, [this](int companyId) { OnNewCustomer(companyId); });
    // A stored order keeps its company, whoever's customer the caller is.
    connect(&m_customer, &CustomerSection::CompanyChanged, this, [this](int companyId) {
        if (m_order.orderId == 0)
            ApplyCompany(companyId, false);
    });
    connect(&m_customer, &CustomerSection::BlinkChanged, this, [this](bool on) { SetBlinking(on); });
    connect(&m_customer, &CustomerSection::CustomerCleared, this, [this] {
        m_order.customerId = m_order.useCount = m_order.cancelCount = 0;
        SetBlinking(false);
    });
    m_customer.SetSaveContext([this](CObjCustomer& customer) {
        customer.m_nRegionCode = m_fields.RegionToSend();
        customer.m_nCallOption = std::max(m_fields.CallOptionBox().Value(), 0);
        const Place start = m_places.Start();
        customer.m_nLatitude = start.latitude;
        customer.m_nLongitude = start.longitude;
    });
    connect(&m_history, &PastOrdersList::OrdersLoaded, this,
            [this](const std::vector<OrderPtr>& orders) { m_places.SetPastOrders(orders); });
    connect(&m_places, &PlacesSection::DestinationTaken, this, [this] { m_keys.AfterDestination(); });
    m_maps.SetSpareArea(m_history.ListArea());
    connect(&m_maps, &MapSection::RiderPicked, this,
            [this](int riderId, const QString& riderText) { OnRiderPicked(riderId, riderText); });
    connect(&m_history, &PastOrdersList::PastOrderPicked, this,
            [this](const CObjOrder& order, PastOrderPick what) { OnPastOrderPicked(order, what); });
    connect(&m_history, &PastOrdersList::PastOrderMenu, this,
            [this](const CObjOrder& order, const QPoint& point) { m_pastOrderCommands.OpenMenu(order, point); });
    ReceptionKeys::Declare(
        [this](const QKeySequence& key, std::function<void()> handler) { OnKey(key, std::move(handler)); }, m_wait,
        {.save = [this] { OnBnClickedOk(); },
         .saveAsWaiting = [this] { OnWait(); },
         .pasteUsualPlace = [this] { PasteUsualPlace(); }});
    m_reReceive.OnClick([this] { OnReReceive(); });

    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    resize(std::min(1180, room.width() - 20), std::min(720, room.height() - 40)); // room for the frame
    MoveWithinScreen(*this, room.center() - rect().center() + QPoint(20, 20) * m_nSlot);
    m_strip.FillCompanyList();
    ResetForm();
}

CDlgOrder::~CDlgOrder() = default;

// Opening and closing

void CDlgOrder::OpenFor(const IncomingCall& call)
{
    const QStringList parts = call.caller.split('#');
    m_customer.CallerEdit().SetValue(FormatPhone(parts.value(0).remove(' ')));
    m_order.customerId = std::max(parts.value(1).toInt(), 0);
    m_order.callListId = call.callListId;
    if (call.line >= 0) {
        m_order.lineKey = QString::number(call.line);
        // A line that names no company still brings a call of this desk's company, which can then be saved.
        m_order.companyId = theApp.m_nCompanyID;
    } else {
        m_order.lineKey.clear();
        m_order.companyId = call.companyId < 0 ? theApp.m_nCompanyID : call.companyId;
    }
    m_maps.NewCall();
    OpenReception();
}

void CDlgOrder::OpenEdit(int orderId, int customerId, int companyId)
{
    m_order.orderId = orderId;
    m_order.customerId = customerId;
    m_order.companyId = companyId;
    OpenReception();
}

void CDlgOrder::LoadOrder(int customerId, int orderId)
{
    m_order.copied = true;
    m_order.customerId = customerId;
    LoadOrderInfo(orderId, true);
    ApplyCompanyDefaults();
    m_order.sourceOrderId = orderId;
    m_fields.ReserveEdit().SetValue(Clock::Now().time());
    LoadHistory();
    BeginTaking();
}

void CDlgOrder::OpenReception()
{
    SetCompanyFromLine(m_order.lineKey);
    const bool editing = m_order.orderId != 0;
    m_customer.SetEditingOrder(editing);
    m_strip.SetEditable(!editing);
    if (!editing) {
        m_fields.ReserveEdit().SetValue(Clock::Now().time());
        ApplyCompany(m_order.companyId, true);
        setWindowTitle(TimeCaption("신규 접수", Clock::Now()));
        m_customer.SetCompanyId(m_order.companyId);
        if (m_order.customerId > 0)
            m_customer.LoadById(m_order.customerId);
        else
            m_customer.Load(m_customer.CallerEdit().Value(), m_order.companyId, !m_order.lineKey.isEmpty());
    } else {
        LoadOrderInfo(m_order.orderId, false);
    }
    m_fields.EnableForNewOrder(!editing);
    for (QWidget* newOnly : std::initializer_list<QWidget*>{&m_wait, &m_inquiry})
        newOnly->setEnabled(!editing);
    const std::optional<OrderToEdit>& loaded = m_order.loaded;
    m_copy.setEnabled(editing && !(loaded && loaded->state == OrderState::Inquiry));
    m_maps.EnableRegistering();
    // A company that may not take orders sees why F5 does nothing.
    m_ok->setEnabled(theApp.CompanyMayTakeOrders());
    m_contacts.EnableForLine();
    m_reReceive.setEnabled(editing && loaded && loaded->state != OrderState::Inquiry);
    ShowEditLook(editing);
    LoadHistory();
    BeginTaking();
}

void CDlgOrder::BeginTaking()
{
    Present();
    m_keys.Begin();
    m_openedWith = FieldValues();
}

void CDlgOrder::ResetForm()
{
    m_save.Forget();
    setWindowTitle("신규 접수");
    m_order = {};
    m_maps.Reset();
    m_strip.Reset();
    m_places.Reset(0);
    m_fields.Reset();
    m_payment.Reset();
    m_customer.Reset();
    m_customer.SetEditingOrder(false);
    for (QWidget* enabled : std::initializer_list<QWidget*>{m_ok, &m_wait, &m_inquiry})
        enabled->setEnabled(true);
    m_copy.setEnabled(false);
    m_reReceive.setEnabled(false);
    m_history.Clear();
    m_side.Reset();
    ShowEditLook(false);
    m_card.ShowCardCaption();
}

bool CDlgOrder::OnOK()
{
    ResetForm();
    emit SlotFreed(m_nSlot);
    return true;
}

bool CDlgOrder::HoldsUnsavedTyping() const
{
    return isVisible() && FieldValues() != m_openedWith;
}

bool CDlgOrder::OnCancel()
{
    // Esc is pressed in a hurry, and the caller may still be on the line: a slip must not cost what was taken down.
    if (HoldsUnsavedTyping() && !ShowBox({.text = kDiscardQuestion,
                                          .icon = Box::Icon::Question,
                                          .buttons = Box::Buttons::YesNo,
                                          .defaultsToNo = true}))
        return false;
    return OnOK();
}

void CDlgOrder::ApplyCompany(int companyId, bool withDefaults)
{
    m_order.companyId = companyId;
    if (const auto company = m_strip.Show(companyId))
        m_payment.SetDefaultCardFeePercent(company->CardFeePercent());
    if (withDefaults && m_order.orderId == 0)
        ApplyCompanyDefaults();
}

void CDlgOrder::ApplyCompanyDefaults()
{
    const auto joined = theApp.Doc().FindJoinCompany(m_order.companyId);
    if (!joined)
        return;
    m_fields.ApplyCompanyDefaults(*joined);
    m_order.share = static_cast<int>(joined->DefaultShare());
    m_strip.ShowName(joined->Name());
}

void CDlgOrder::OnCompanyAccepted(int companyId)
{
    // Tab and Enter accept the field too: passing over the company already chosen changes nothing, since its
    // defaults and a second lookup of the caller would overwrite what the order already holds.
    if (companyId <= 0 || m_order.orderId != 0 || companyId == m_order.companyId)
        return;
    ApplyCompany(companyId, true);
    m_strip.HideList();
    // The caller is looked up again among the chosen company's customers.
    m_customer.SetCompanyId(companyId);
    if (!m_customer.PhoneEdit().Value().trimmed().isEmpty())
        m_customer.SearchTypedPhone();
}

bool CDlgOrder::SetCompanyFromLine(const QString& lineKey)
{
    const int companyId = lineKey.isEmpty() ? 0 : theApp.Doc().CompanyOfLine(lineKey);
    if (companyId == 0)
        return false;
    ApplyCompany(companyId, false);
    return true;
}

void CDlgOrder::ShowEditLook(bool editing)
{
    m_ok->setText(editing ? "수정(F5)" : "접수(F5)");
}

void CDlgOrder::mousePressEvent(QMouseEvent* event)
{
    // The strip of the company and the caller is the window's handle.
    if (event->button() == Qt::LeftButton && event->position().y() < 50 && windowHandle())
        windowHandle()->startSystemMove();
    Dialog::mousePressEvent(event);
}

// Saving

bool CDlgOrder::OnBnClickedOk()
{
    InputMethod::Commit();
    if (!theApp.CompanyMayTakeOrders() || !m_save.CheckBeforeSave())
        return false;
    if (!SaveNewCustomer())
        return false;
    const int count = m_fields.OrdersToStore();
    if (m_save.SaveOrder() == 0)
        return false;
    if (count - 1 <= 0) {
        accept();
    } else {
        // The next OK stores the same order again, as a new one.
        m_fields.ShowOrdersLeft(count - 1);
        m_order.orderId = 0;
        m_order.loaded.reset();
        ShowEditLook(false);
    }
    return true;
}

void CDlgOrder::OnWait()
{
    m_fields.ShowState(OrderState::Waiting);
    OnBnClickedOk();
}

void CDlgOrder::OnInquiry()
{
    InputMethod::Commit();
    // An inquiry needs no start and no phone, but it is an order of the company all the same.
    if (!theApp.CompanyMayTakeOrders() || !CheckFields(*this))
        return;
    // The caller is stored, known or not; an inquiry is taken down even when that fails.
    if (m_customer.PhoneEdit().Value().trimmed().isEmpty())
        m_order.customerId = 0;
    else
        SaveCustomer();
    if (m_save.SaveOrder(OrderState::Inquiry) != 0)
        accept();
}

bool CDlgOrder::SaveBeforeCardPayment()
{
    if (!theApp.CompanyMayTakeOrders() || !m_save.CheckBeforeSave() || !SaveNewCustomer())
        return false;
    const int saved = m_save.SaveOrder();
    if (saved == 0)
        return false;
    if (m_order.orderId == 0) {
        // Later saves update this order.
        m_order.orderId = saved;
        ShowEditLook(true);
    }
    return true;
}

bool CDlgOrder::SaveNewCustomer()
{
    // A known customer is stored by his own button; the order only names him.
    if (m_customer.PhoneEdit().Value().trimmed().isEmpty() || m_order.customerId > 0)
        return true;
    return SaveCustomer();
}

bool CDlgOrder::SaveCustomer()
{
    if (!m_customer.SaveForOrder(m_places.Start().text.trimmed(), m_places.Destination().text.trimmed(),
                                 m_fields.NoteEdit().Value().trimmed()))
        return false;
    m_order.customerId = m_customer.CustomerId();
    m_side.UpdateSideWindows();
    return true;
}

void CDlgOrder::OnReReceive()
{
    if (m_order.orderId == 0 || !m_order.loaded)
        return;
    CObjOrder order;
    order.m_nOrderID = m_order.orderId;
    order.m_nState = m_order.loaded->state;
    order.m_nCompanyID = m_order.companyId;
    order.m_nRiderID = m_order.riderId;
    // The order is taken again as a copy of itself; this window has done its part, and closes even when the order
    // had moved on meanwhile, as told.
    m_stateCommands.ReReceive(order);
    accept();
}

void CDlgOrder::OnCopy()
{
    if (m_order.orderId == 0)
        return;
    if (CDlgOrder* copy = m_slots.Take(this))
        copy->LoadOrder(m_order.customerId, m_order.orderId);
}

// Loading

void CDlgOrder::LoadOrderInfo(int orderId, bool asCopy)
{
    std::optional<OrderToEdit> order = LoadOrderToEdit(orderId);
    if (!order)
        return;
    if (m_order.copied) {
        // A copy starts unpaid: cancelling its card payment would refund the original order.
        order->cardTransactionId.clear();
        order->cardResult.clear();
    }
    ApplyCompany(order->companyId, false);
    m_order.share = order->share;
    m_fields.ShowStored(*order);
    m_places.SetStart({order->start, order->startLatitude, order->startLongitude});
    m_places.SetDestination({order->destination, order->destLatitude, order->destLongitude});
    m_places.SetDestinationDetail(order->destinationDetail);
    m_maps.ShowStartOnMap();
    m_maps.ShowRouteDistance();
    m_payment.ShowStored(order->payKind, order->secondAmount, order->cardFeePercent, order->cardFee);
    m_order.cardTransactionId = order->cardTransactionId;
    m_order.cardResult = order->cardResult;
    m_order.cancelCount = order->cancelCount;
    if (m_order.customerId == 0)
        m_order.customerId = order->customerId;
    if (m_order.customerId > 0) {
        m_customer.LoadById(m_order.customerId);
    } else {
        m_customer.PhoneEdit().SetValue(FormatPhone(order->callerPhone));
    }
    m_customer.SetCallerPhone(FormatPhone(order->callerPhone));
    if (!m_order.copied) {
        m_order.riderId = order->riderId;
        m_fields.ShowStoredDispatch(*order, theApp.m_nReserveMinutes);
        m_order.sourceOrderId = order->sourceOrderId;
        m_order.loaded = std::move(order);
    }
    m_card.ShowCardCaption();
    const std::optional<OrderToEdit>& loaded = m_order.loaded;
    setWindowTitle(TimeCaption(asCopy ? "신규 접수" : "데이타 수정", loaded ? loaded->orderedAt : Clock::Now()));
}

// The customer and his history

void CDlgOrder::LoadHistory()
{
    m_side.UpdateSideWindows();
    if (m_order.customerId > 0)
        m_history.Load(m_order.customerId, m_order.companyId);
    else
        m_history.Clear();
}

void CDlgOrder::OnPastOrderPicked(const CObjOrder& order, PastOrderPick what)
{
    const bool whole = what == PastOrderPick::Whole;
    if (whole || what == PastOrderPick::Start) {
        m_places.SetStart({order.Start(), order.m_nColumn39, order.m_nColumn40});
        m_fields.SetRegion(order.RegionCode());
        m_maps.ShowStartOnMap();
    }
    if (whole || what == PastOrderPick::Destination)
        m_places.SetDestination({order.Destination(), 0, 0});
    if (whole || what == PastOrderPick::Remarks)
        m_fields.NoteEdit().SetValue(order.Remarks());
    if (whole || what == PastOrderPick::Fare) {
        m_fields.FareEdit().SetValue(order.Fare());
        m_fields.FeeEdit().SetValue(order.Fee());
    }
}

void CDlgOrder::OnCustomerFound(const CObjCustomer& customer, UsualPlaceSide side, bool fromLookup)
{
    m_order.customerId = customer.m_nCustomerID;
    m_order.useCount = customer.m_nUseCount;
    m_order.cancelCount = customer.m_nCancelCount;
    if (fromLookup && m_order.orderId == 0) {
        // The picked customer brings his usual place and his directions; a destination typed for someone else goes.
        m_places.SetDestination({});
        m_places.SetDestinationDetail({});
        m_fields.NoteEdit().SetValue(customer.m_strMemo);
        const QString& usual = customer.m_strAddrDetail;
        if (!usual.isEmpty() && side == UsualPlaceSide::Start) {
            m_places.SetStart({usual, customer.m_nLatitude, customer.m_nLongitude});
            m_fields.SetRegion(customer.m_nRegionCode);
            m_maps.ShowStartOnMap();
        } else if (!usual.isEmpty()) {
            m_places.SetDestination({usual, 0, 0});
        }
    }
    if (m_order.orderId == 0 && customer.m_nCompanyID > 0 && customer.m_nCompanyID != m_order.companyId)
        ApplyCompany(customer.m_nCompanyID, false);
    LoadHistory();
}

void CDlgOrder::OnNewCustomer(int companyId)
{
    m_order.customerId = 0;
    if (m_order.orderId == 0) {
        ApplyCompany(companyId, true);
        m_places.SetDestination({});
        m_places.SetDestinationDetail({});
    }
    LoadHistory();
}

void CDlgOrder::PasteUsualPlace()
{
    // F8 in the start or the destination: the customer's usual place, with his district in front.
    m_places.PasteIntoFocused(m_customer.DistrictAndUsualPlace());
}

void CDlgOrder::OnRiderPicked(int riderId, const QString& riderText)
{
    m_order.riderId = riderId;
    m_order.riderPicked = true;
    m_fields.RiderEdit().SetValue(riderText);
    m_side.UpdateSideWindows();
    OnBnClickedOk();
}
