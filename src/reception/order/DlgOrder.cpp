#include "reception/order/DlgOrder.h"

#include "controls/workspace/Telephone.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/Theme.h"
#include "messaging/DlgSms.h"
#include "orders/OrderRules.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/InputMethod.h"
#include "reception/customer/CallActions.h"
#include "reception/customer/NoanswerMemo.h"
#include "reception/maps/MapService.h"
#include "reception/maps/RouteFare.h"
#include "reception/order/CardGateway.h"
#include "reception/order/OrderRules.h"
#include "reception/order/ReceptionWindows.h"
#include "reception/places/DlgAddUserPoint.h"
#include "reception/telephony/CallListQueries.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace {

CDlgOrder::CardPaymentDialog& CardPayment()
{
    static CDlgOrder::CardPaymentDialog dialog;
    return dialog;
}

/// The number in front of "12-홍길동".
int LeadingNumber(const QString& text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end].isDigit())
        ++end;
    return text.left(end).toInt();
}

QString TimeCaption(const QString& prefix, const QDateTime& time)
{
    return prefix + " - " + time.toString("HH:mm");
}

const QString kDiscardQuestion =
    "저장하지 않은 접수 내용이 있습니다.\n닫으면 입력한 내용이 모두 지워집니다. 닫으시겠습니까?";

constexpr int kCoverRegion = 7;
constexpr int kStateItemsBeforeWaiting = 3; ///< 예약, 접수, 배차: what a company's default state may pick

} // namespace

void CDlgOrder::SetBlinking(bool on)
{
    if (on && !m_blinkTimer.isActive())
        m_blinkTimer.start();
    if (!on) {
        m_blinkTimer.stop();
        m_bBlinkLit = false;
        ShowBlinkPhase();
    }
}

void CDlgOrder::ShowBlinkPhase()
{
    const QColor background = Bgr(m_bBlinkLit ? 0x880088 : 0xFE9966);
    m_company.SetColours(background, Bgr(0x66FFFF));
    m_customer.CallerEdit().SetColours(background, Bgr(0x66FFFF));
}

void CDlgOrder::SetCardPaymentDialog(CardPaymentDialog dialog)
{
    CardPayment() = std::move(dialog);
}

CDlgOrder::CDlgOrder(ReceptionWindows& windows, int slot, QWidget* owner)
    : Dialog("신규 접수", owner),
      m_slots(windows),
      m_nSlot(slot),
      m_payment([this] { return m_fare.Value(); }, m_note, m_cardButtons)
{
    setWindowFlag(Qt::Window);
    SetBackground(Bgr(0xFEF7ED));
    SetEnterMovesFocus();

    m_company.Init(25, Bgr(0xFE9966));
    m_company.SetColours(Bgr(0xFE9966), Bgr(0x66FFFF));
    m_customer.CallerEdit().setFont(Theme::Font("굴림체", 32, true));
    m_customer.CallerEdit().SetColours(Bgr(0xFE9966), Bgr(0x66FFFF));
    m_customer.PhoneEdit().SetColours(Bgr(0xF8E6FE));
    for (TextField* place : {&m_places.StartEdit(), &m_places.DestinationEdit()})
        place->SetColours(Bgr(0xCFFCEA));
    m_note.setStyleSheet(QString("background: %1").arg(Bgr(0xCFFCEA).name()));
    for (TextField* shown : {&m_introduction, &m_companyPhone})
        shown->setFocusPolicy(Qt::NoFocus);
    m_reserve.setDisplayFormat("HH:mm");
    m_reserve.setWrapping(true); // a reservation after midnight is picked past 23:59
    // Names for the tests and for assistive tools.
    const std::pair<QWidget*, const char*> names[] = {{&m_company, "company"},
                                                      {&m_introduction, "introduction"},
                                                      {&m_customer.CallerEdit(), "caller"},
                                                      {&m_customer.PhoneEdit(), "phone"},
                                                      {&m_customer.NameEdit(), "customerName"},
                                                      {&m_places.StartEdit(), "start"},
                                                      {&m_places.StartDetailEdit(), "startDetail"},
                                                      {&m_places.DestinationEdit(), "destination"},
                                                      {&m_places.DestinationDetailEdit(), "destinationDetail"},
                                                      {&m_distance, "distance"},
                                                      {&m_note, "note"},
                                                      {&m_fare, "fare"},
                                                      {&m_fee, "fee"},
                                                      {&m_rider, "rider"},
                                                      {&m_state, "state"},
                                                      {&m_reserve, "reserve"},
                                                      {&m_count, "count"},
                                                      {&m_payment.KindBox(), "payKind"},
                                                      {&m_payment.SecondAmountEdit(), "secondAmount"},
                                                      {&m_presets, "presets"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(name);

    m_presets.setParent(this, Qt::Popup);
    m_presets.addItems(kFeePresets);
    m_presets.hide();

    m_ok = new Button("접수(F5)", [this] { OnBnClickedOk(); });
    m_ok->setParent(this);
    Row{m_cardPay, m_paymentRenew}.FillToEdges(m_cardButtons);

    const auto label = [](const QString& text, unsigned colour) {
        auto* shown = new Label(text);
        shown->SetColours(Bgr(colour));
        return shown;
    };
    SetBody(Column{
        Row{Grow(m_company, 3), Grow(m_customer.CallerEdit(), 2), Column{m_dial, m_refuse}},
        Row{Grow(Column{Tight(Form{{label("회사소개", 0xFEF7ED), m_introduction, "전화", m_companyPhone}}), m_places,
                        Tight(Form{
                            {label("거점", 0xD1F5FF),
                             Row{Grow(m_map.m_stBase), m_map.m_btnEditBase, m_map.m_btnShowMap, m_registerBasePoint},
                             "거리", m_distance}}),
                        Tight(Form{{label("적 요", 0xB8D3FE), m_note},
                                   {label("요금", 0xF3E8FF), m_fare, "수수료", Row{Grow(m_fee), m_presetsButton}}}),
                        m_payment,
                        Tight(Form{
                            {label("전화", 0xE2E2E2), m_callOption, label("성별", 0xE2E2E2), m_gender},
                            {label("건수", 0xE2E2E2), m_count, label("상태", 0xE7D788), Row{Grow(m_state), m_reserve}},
                            {label("기사", 0xE2E2E2), m_rider, Row{m_cover, m_stick, m_consign}}})},
                 3),
            Grow(Group("고객", m_customer), 2)},
        Row{m_ok, m_wait, m_reReceive, m_inquiry, m_copy, m_cardButtons, Stretch, m_customerSms, m_riderSms, m_close},
        Grow(m_history)});

    connect(&m_company, &CACEdit::Accepted, this, [this](int companyId) { OnCompanyAccepted(companyId); });
    m_fare.OnChange([this] { OnFareEdited(); });
    m_blinkTimer.setInterval(700);
    connect(&m_blinkTimer, &QTimer::timeout, this, [this] {
        m_bBlinkLit = !m_bBlinkLit;
        ShowBlinkPhase();
    });
    m_presetsButton.OnClick([this] { OnFeePresets(); });
    connect(&m_presets, &QListWidget::itemActivated, this, [this] { OnFeePresetPick(); });
    m_cover.OnChange([this] { OnCover(); });
    m_consign.OnChange([this] { OnConsign(); });
    m_state.OnChange([this] { OnStateChanged(); });
    m_wait.OnClick([this] { OnWait(); });
    m_inquiry.OnClick([this] { OnInquiry(); });
    m_copy.OnClick([this] { OnCopy(); });
    m_close.OnClick([this] { reject(); });
    m_cardPay.OnClick([this] { OnCardPay(); });
    m_paymentRenew.OnClick([this] { OnPaymentRenew(); });
    connect(&m_customer, &CustomerSection::CustomerFound, this,
            [this](const CObjCustomer& customer, UsualPlaceSide side, bool fromLookup) {
                OnCustomerFound(customer, side, fromLookup);
            });
    connect(&m_customer, &CustomerSection::NewCustomer, this, [this](int companyId) { OnNewCustomer(companyId); });
    // A stored order keeps its company, whoever's customer the caller is.
    connect(&m_customer, &CustomerSection::CompanyChanged, this, [this](int companyId) {
        if (m_nOrderID == 0)
            ApplyCompany(companyId, false);
    });
    connect(&m_customer, &CustomerSection::BlinkChanged, this, [this](bool on) { SetBlinking(on); });
    connect(&m_customer, &CustomerSection::CustomerCleared, this, [this] {
        m_nCustomerID = m_nUseCount = m_nCancelCount = 0;
        SetBlinking(false);
    });
    m_customer.SetSaveContext([this](CObjCustomer& customer) {
        customer.m_nRegionCode = RegionToSend();
        customer.m_nCallOption = std::max(m_callOption.Value(), 0);
        const Place start = m_places.Start();
        customer.m_nLatitude = start.latitude;
        customer.m_nLongitude = start.longitude;
    });
    connect(&m_history, &PastOrdersList::OrdersLoaded, this,
            [this](const std::vector<OrderPtr>& orders) { m_places.SetPastOrders(orders); });
    connect(&m_places, &PlacesSection::DestinationTaken, this, [this] { m_note.setFocus(); });
    connect(&m_places, &PlacesSection::StartTaken, this, [this] { ShowStartOnMap(); });
    connect(&m_places, &PlacesSection::AddressSearchRequested, this,
            [this](int target, const QString& text) { OnAddressSearch(target, text); });
    connect(&m_findAddress, &CDlgFindAddress::AddressChosen, this, [this](int target) { OnAddressChosen(target); });
    m_map.SetSpareArea(m_history.ListArea());
    connect(&m_map, &BasePointMap::StartTaken, this, [this](int latitude, int longitude) {
        m_places.SetStart({m_places.Start().text, latitude, longitude});
        ShowStartOnMap();
    });
    connect(&m_map.m_dlgExplorer, &CDlgExplorer::RiderPicked, this,
            [this](int riderId, const QString& riderText) { OnRiderPicked(riderId, riderText); });
    m_distance.setFocusPolicy(Qt::NoFocus);
    m_dial.setToolTip("전화걸기");
    m_refuse.setToolTip("수신거부 등록");
    for (QPushButton* small : {&m_dial, &m_refuse})
        small->setFocusPolicy(Qt::NoFocus);
    m_dial.OnClick([this] { OnDial(); });
    m_refuse.OnClick([this] { OnCallRefusal(); });
    m_customerSms.OnClick([this] { OnCustomerSms(); });
    m_riderSms.OnClick([this] { OnRiderSms(); });
    m_registerBasePoint.OnClick([this] { OnRegisterBasePoint(); });
    connect(&m_history, &PastOrdersList::PastOrderPicked, this,
            [this](const CObjOrder& order, PastOrderPick what) { OnPastOrderPicked(order, what); });
    connect(&m_history, &PastOrdersList::PastOrderMenu, this,
            [this](const CObjOrder& order, const QPoint& point) { m_pastOrderCommands.OpenMenu(order, point); });
    m_cuComplaints.SetSubject([this] {
        return ComplaintsDialog::Subject{m_nCustomerID, m_customer.NameEdit().Value()};
    });
    m_riderComplaints.SetSubject([this] { return ComplaintsDialog::Subject{m_nRiderID, m_rider.Value()}; });
    connect(&m_history.RiderCardButton(), &QPushButton::toggled, this, [this](bool on) {
        ToggleSideWindow(m_history.RiderCardButton(), m_card, on, [this] { m_card.LoadRider(m_nRiderID); });
    });
    connect(&m_history.CustomerComplaintsButton(), &QPushButton::toggled, this, [this](bool on) {
        ToggleSideWindow(m_history.CustomerComplaintsButton(), m_cuComplaints, on,
                         [this] { m_cuComplaints.LoadComplaints(); });
    });
    connect(&m_history.RiderComplaintsButton(), &QPushButton::toggled, this, [this](bool on) {
        ToggleSideWindow(m_history.RiderComplaintsButton(), m_riderComplaints, on,
                         [this] { m_riderComplaints.LoadComplaints(); });
    });
    connect(&m_card, &CDlgRiderInfo2::Closed, this, [this] { m_history.RiderCardButton().setChecked(false); });
    connect(&m_cuComplaints, &ComplaintsDialog::Closed, this,
            [this] { m_history.CustomerComplaintsButton().setChecked(false); });
    connect(&m_riderComplaints, &ComplaintsDialog::Closed, this,
            [this] { m_history.RiderComplaintsButton().setChecked(false); });
    OnKey(Qt::Key_F5, [this] { OnBnClickedOk(); });
    OnKey(Qt::Key_F8, [this] { PasteUsualPlace(); });
    // Alt+R wherever the focus is, Hangul input or not; the button's own mnemonic would only compete with it.
    m_wait.setShortcut({});
    OnKey(QKeySequence(Qt::ALT | Qt::Key_R), [this] { OnWait(); });
    m_reReceive.OnClick([this] { OnReReceive(); });

    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    resize(std::min(1180, room.width() - 20), std::min(720, room.height() - 40)); // room for the frame
    MoveWithinScreen(*this, room.center() - rect().center() + QPoint(20, 20) * m_nSlot);
    FillCompanyList();
    ResetForm();
}

CDlgOrder::~CDlgOrder() = default;

// Opening and closing

void CDlgOrder::OpenFor(const IncomingCall& call)
{
    const QStringList parts = call.caller.split('#');
    m_customer.CallerEdit().SetValue(FormatPhone(parts.value(0).remove(' ')));
    m_nCustomerID = std::max(parts.value(1).toInt(), 0);
    m_nCallListID = call.callListId;
    m_bCtiCall = call.line > 0;
    if (call.line >= 0) {
        m_strLineKey = QString::number(call.line);
        // A line that names no company still brings a call of this desk's company, which can then be saved.
        m_nCompanyID = theApp.m_nCompanyID;
    } else {
        m_strLineKey.clear();
        m_nCompanyID = call.companyId < 0 ? theApp.m_nCompanyID : call.companyId;
    }
    m_map.NewCall();
    OpenReception();
}

void CDlgOrder::OpenEdit(int orderId, int customerId, int companyId)
{
    m_nOrderID = orderId;
    m_nCustomerID = customerId;
    m_nCompanyID = companyId;
    OpenReception();
}

void CDlgOrder::LoadOrder(int customerId, int orderId)
{
    m_bCopied = true;
    m_nCustomerID = customerId;
    LoadOrderInfo(orderId, true);
    ApplyCompanyDefaults();
    m_nSourceOrderID = orderId;
    m_reserve.SetValue(Clock::Now().time());
    LoadHistory();
    Present();
    m_places.StartDetailEdit().setFocus();
    InputMethod::SwitchToHangul();
    m_openedWith = FieldValues();
}

void CDlgOrder::OpenReception()
{
    SetCompanyFromLine(m_strLineKey);
    const bool editing = m_nOrderID != 0;
    m_customer.SetEditingOrder(editing);
    m_company.setReadOnly(editing);
    m_company.HideList();
    if (!editing) {
        m_reserve.SetValue(Clock::Now().time());
        ApplyCompany(m_nCompanyID, true);
        setWindowTitle(TimeCaption("신규 접수", Clock::Now()));
        m_customer.SetCompanyId(m_nCompanyID);
        if (m_nCustomerID > 0)
            m_customer.LoadById(m_nCustomerID);
        else
            m_customer.Load(m_customer.CallerEdit().Value(), m_nCompanyID, !m_strLineKey.isEmpty());
    } else {
        LoadOrderInfo(m_nOrderID, false);
    }
    for (QWidget* newOnly : std::initializer_list<QWidget*>{&m_state, &m_count, &m_wait, &m_cover, &m_inquiry})
        newOnly->setEnabled(!editing);
    m_copy.setEnabled(editing && !(m_loaded && m_loaded->state == OrderState::Inquiry));
    m_registerBasePoint.setEnabled(theApp.MayRegisterBasePoints());
    // A company that may not take orders sees why F5 does nothing.
    m_ok->setEnabled(theApp.CompanyMayTakeOrders());
    // The caller can be dialled where the desk has a line to dial on, and turned away only by the CTI server.
    const Telephone& line = Workspace::Current().Phone();
    m_dial.setEnabled(line.UsesCtiServer() || line.HasSerialPort());
    m_refuse.setEnabled(line.UsesCtiServer());
    m_reReceive.setEnabled(editing && m_loaded && m_loaded->state != OrderState::Inquiry);
    ShowEditLook(editing);
    LoadHistory();
    Present();
    m_places.StartDetailEdit().setFocus();
    InputMethod::SwitchToHangul();
    m_openedWith = FieldValues();
}

void CDlgOrder::ResetForm()
{
    m_saveRequest = {};
    setWindowTitle("신규 접수");
    m_nOrderID = m_nCustomerID = m_nCompanyID = m_nRiderID = m_nSourceOrderID = m_nCallListID = 0;
    m_nUseCount = m_nCancelCount = m_nRegionCode = m_nShownRegion = m_nShare = 0;
    m_nCoverFee = m_nCoverRegion = m_nPointsPerUse = 0;
    m_bCtiCall = m_bCopied = m_bRiderPicked = false;
    m_map.Reset();
    m_findAddress.hide();
    m_distance.SetValue({});
    SetBlinking(false);
    m_strLineKey.clear();
    m_strCardTID.clear();
    m_strCardResult.clear();
    m_loaded.reset();

    m_company.SetText({});
    for (TextField* text : {&m_introduction, &m_companyPhone, &m_rider})
        text->SetValue({});
    m_places.Reset(0);
    m_note.SetValue({});
    m_fare.SetValue(0);
    m_fee.SetValue(0);
    m_payment.Reset();
    m_customer.Reset();
    m_customer.SetEditingOrder(false);
    m_callOption.SetValue(0);
    m_gender.SetValue(0);
    m_count.SetValue(0);
    m_state.SetValue(static_cast<int>(OrderState::Received));
    OnStateChanged();
    for (CheckField* check : {&m_cover, &m_stick, &m_consign})
        check->SetValue(false);
    for (QWidget* enabled : std::initializer_list<QWidget*>{m_ok, &m_wait, &m_inquiry, &m_state, &m_count, &m_cover})
        enabled->setEnabled(true);
    m_copy.setEnabled(false);
    m_reReceive.setEnabled(false);
    m_history.Clear();
    UpdateSideWindows();
    for (QPushButton* button :
         {&m_history.RiderCardButton(), &m_history.CustomerComplaintsButton(), &m_history.RiderComplaintsButton()})
        button->setChecked(false);
    ShowEditLook(false);
    ShowCardCaption();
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
    m_nCompanyID = companyId;
    if (const auto company = theApp.Doc().FindCompany(companyId)) {
        m_company.SetText(company->m_strName);
        m_companyPhone.SetValue(FormatPhone(company->Phone()));
        m_introduction.SetValue(company->Introduction());
        m_payment.SetDefaultCardFeePercent(company->CardFeePercent());
    }
    if (withDefaults && m_nOrderID == 0)
        ApplyCompanyDefaults();
}

void CDlgOrder::ApplyCompanyDefaults()
{
    const auto joined = theApp.Doc().FindJoinCompany(m_nCompanyID);
    if (!joined)
        return;
    m_fare.SetValue(joined->DefaultFare());
    m_fee.SetValue(joined->DefaultFee());
    m_state.SetValue(std::clamp(static_cast<int>(joined->DefaultState()), 0, kStateItemsBeforeWaiting - 1));
    OnStateChanged();
    m_nShare = static_cast<int>(joined->DefaultShare());
    m_callOption.SetValue(joined->DefaultCallOption());
    m_company.SetText(joined->Name());
    SetRegion(joined->HomeRegionCode());
    m_count.SetValue(0);
    m_nPointsPerUse = theApp.DefaultPointsPerUse();
}

void CDlgOrder::FillCompanyList()
{
    const std::vector<CompanyInfo>& companies = theApp.Doc().OwnCompanies();
    const auto own = std::ranges::find(companies, theApp.m_nCompanyID, &CompanyInfo::m_nCompanyID);
    if (own == companies.end())
        return;
    std::vector<CAData> suggestions;
    for (const CObjCompany* company : ListableCompanies(companies, *own, theApp.ReceivesOwnCompanyOnly()))
        suggestions.push_back({company->m_strName, company->m_nCompanyID});
    m_company.SetSuggestions(std::move(suggestions));
}

void CDlgOrder::OnCompanyAccepted(int companyId)
{
    // Tab and Enter accept the field too: passing over the company already chosen changes nothing, since its
    // defaults and a second lookup of the caller would overwrite what the order already holds.
    if (companyId <= 0 || m_nOrderID != 0 || companyId == m_nCompanyID)
        return;
    ApplyCompany(companyId, true);
    m_company.HideList();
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

bool CDlgOrder::CheckBeforeSave()
{
    if (!CheckFields(*this))
        return false;
    const Place start = m_places.Start();
    if (start.text.trimmed().size() < 2)
        return Refuse(m_places.StartEdit(), "출발지 정보를 입력해 주세요.", {}, Box::Icon::Warning);
    if (m_customer.PhoneEdit().Value().trimmed().isEmpty())
        return Refuse(m_customer.PhoneEdit(), "전화번호를 입력해 주세요.", {}, Box::Icon::Warning);
    if ((start.latitude == 0 || start.longitude == 0) &&
        !ShowBox({"오더의 위치값이 없으면 단말기에서 거리계산 및 자동배차가 되지 않습니다.\n\n오더를 등록하시겠습니까?",
                  {},
                  Box::Icon::Warning,
                  Box::Buttons::YesNo}))
        return false;

    const int riderNumber = LeadingNumber(m_rider.Value().trimmed());
    if (m_nOrderID == 0 && (m_bRiderPicked || riderNumber > 0)) {
        // The map's dispatch already checked its rider; his number may be shared with a rider of another company.
        if (!m_bRiderPicked)
            m_nRiderID = theApp.GetRiderId(riderNumber, m_nCompanyID);
        if (m_nRiderID == 0)
            return Refuse(m_rider, "등록 되지 않은 기사이거나 퇴사한 기사입니다.", {}, Box::Icon::Warning);
        // The rider hears of the order before it is stored; whatever comes of that, the order is saved.
        SendOrderSms();
    } else if (m_bRiderPicked) {
        // An edited order dispatched from the map: its rider is the one picked there.
    } else if (StateFromText(m_state.currentText()) == OrderState::Dispatched && m_rider.Value().trimmed().isEmpty()) {
        return Refuse(m_rider, "강제배차 상태의 기사가 올바르지 않습니다.", {}, Box::Icon::Warning);
    }
    return true;
}

bool CDlgOrder::OnBnClickedOk()
{
    InputMethod::Commit();
    if (!theApp.CompanyMayTakeOrders() || !CheckBeforeSave())
        return false;
    if (!SaveNewCustomer())
        return false;
    const int count = std::max(m_count.currentText().toInt(), 1);
    if (SaveOrder() == 0)
        return false;
    if (count - 1 <= 0) {
        accept();
    } else {
        // The next OK stores the same order again, as a new one.
        m_count.SetValue(count - 2); // shows count - 1
        m_nOrderID = 0;
        m_loaded.reset();
        ShowEditLook(false);
    }
    return true;
}

void CDlgOrder::OnWait()
{
    m_state.setCurrentText(StateName(OrderState::Waiting));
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
        m_nCustomerID = 0;
    else
        SaveCustomer();
    if (SaveOrder(OrderState::Inquiry) != 0)
        accept();
}

bool CDlgOrder::SaveNewCustomer()
{
    // A known customer is stored by his own button; the order only names him.
    if (m_customer.PhoneEdit().Value().trimmed().isEmpty() || m_nCustomerID > 0)
        return true;
    return SaveCustomer();
}

bool CDlgOrder::SaveCustomer()
{
    if (!m_customer.SaveForOrder(m_places.Start().text.trimmed(), m_places.Destination().text.trimmed(),
                                 m_note.Value().trimmed()))
        return false;
    m_nCustomerID = m_customer.CustomerId();
    UpdateSideWindows();
    return true;
}

void CDlgOrder::SendOrderSms()
{
    if (!theApp.SendsRiderSms())
        return;
    const QString riderPhone = theApp.GetRiderPhone(m_nRiderID);
    if (!IsRiderMobileNumber(riderPhone)) {
        ShowBox({Format("기사 전화번호: %s\n기사 전화번호가 올바르지 않습니다.", riderPhone), "문자전송 실패"});
        return;
    }
    const qint64 count = theApp.GetSmsBalance(m_nCompanyID, 1);
    if (count < 1) {
        ShowBox(
            {Format("현재 남은건수가 %d입니다.\n 충전해 주세요. 문자를 발송하지 않습니다.", count), "SMS건수 부족"});
        return;
    }
    const QString text =
        OrderSmsText(Clock::Now().time(), m_fare.Value(), m_customer.NameEdit().Value().trimmed(),
                     m_places.Start().text.trimmed(), m_places.Destination().text.trimmed(), m_note.Value().trimmed());
    QueueOrderSms(text, m_customer.PhoneEdit().Value().trimmed(), riderPhone, theApp.m_strUserID, m_nCompanyID);
}

int CDlgOrder::SaveOrder(std::optional<OrderState> state)
{
    const PayKind kind = m_payment.Kind();
    if (const QString field = MissingSecondAmount(kind, m_payment.SecondAmount()); !field.isEmpty())
        return Refuse(m_payment.SecondAmountEdit(), QString("%1란에 금액을 입력하세요!").arg(field));
    for (TextField* text : {&m_customer.PhoneEdit(), &m_customer.NameEdit(), &m_places.DestinationEdit(), &m_rider})
        text->SetValue(text->Value().trimmed());
    m_note.SetValue(m_note.Value().trimmed());

    OrderToSave order = OrderFromForm();
    if (state)
        order.state = *state;
    const SaveAnswer answer = SaveOrderRow(order, m_saveRequest);
    switch (answer.outcome) {
    case SaveAnswer::Outcome::Saved:
        if (m_nCallListID > 0) {
            SetCallListName(m_nCallListID, m_nCustomerID, order.customerName);
            Workspace::Current().OnCallNamed(m_nCallListID, order.customerName);
        }
        return answer.orderId;
    case SaveAnswer::Outcome::MoneyShort:
        ShowBox({"회사 충전금이 부족합니다.", "충전금 부족", Box::Icon::Error});
        break;
    case SaveAnswer::Outcome::Refused: Warn("오더를 저장하지 못했습니다."); break;
    case SaveAnswer::Outcome::Failed: break;
    }
    return 0;
}

OrderToSave CDlgOrder::OrderFromForm() const
{
    const auto joined = theApp.Doc().FindJoinCompany(m_nCompanyID);
    OrderToSave o;
    o.companyId = m_nCompanyID;
    o.orderId = m_nOrderID;
    o.state = m_loaded ? m_loaded->state : StateFromText(m_state.currentText()).value_or(OrderState::Received);
    o.share = m_nShare;
    o.callOption = std::max(m_callOption.Value(), 0);
    o.customerId = m_nCustomerID;
    o.riderId = m_nRiderID;
    o.fare = m_fare.Value();
    o.fee = m_fee.Value();
    o.useCount = m_nUseCount;
    o.reservedAt = ReservationToSend();
    o.callerPhone = m_customer.CallerPhone().trimmed();
    const CObjCustomer customer = m_customer.Customer();
    o.customerName = customer.m_strName.trimmed();
    const Place start = m_places.Start();
    const Place destination = m_places.Destination();
    o.start = StartToSend(start.text.trimmed(), joined.get(), m_nOrderID == 0, m_cover.Value());
    o.destination = destination.text.trimmed();
    o.remarks = m_note.Value().trimmed();
    o.userId = theApp.m_strUserID;
    o.callGroupId = theApp.m_nGroupID;
    o.inGroupId = joined ? joined->InGroupId() : 0;
    o.customerKind = customer.m_nKind;
    // The form does not show the car name; it comes with the customer's record, so an edit keeps it too.
    o.carName = customer.m_strCarName.trimmed();
    o.orderOption = theApp.OrderOptionValue();
    o.regionCode = RegionToSend();
    o.cover = m_cover.Value();
    o.startLatitude = start.latitude;
    o.startLongitude = start.longitude;
    o.payKind = m_payment.Kind();
    o.gender = std::max(m_gender.Value(), 0);
    o.cancelCount = m_nCancelCount;
    o.sourceOrderId = m_nSourceOrderID;
    o.destinationDetail = m_places.DestinationDetail();
    o.secondAmount = m_payment.SecondAmount();
    o.stickShift = m_stick.Value();
    // A card fee counts only for a card payment, whatever the box showed on the way to another kind.
    const bool card = o.payKind == PayKind::Card;
    o.cardFeePercent = card ? m_payment.CardFeePercent() : 0;
    o.cardFee = card ? m_payment.CardFee() : 0;
    o.destLatitude = destination.latitude;
    o.destLongitude = destination.longitude;
    o.consign = m_consign.Value();
    return o;
}

QDateTime CDlgOrder::ReservationToSend() const
{
    const int lead = theApp.m_nReserveMinutes;
    // An edit sends the stored time back unless the operator picked another.
    if (m_loaded && m_reserve.Value() == m_loaded->reservedAt.addSecs(60 * lead).time())
        return m_loaded->reservedAt;
    return StoredReservationTime(m_reserve.Value(), lead, Clock::Now());
}

void CDlgOrder::OnReReceive()
{
    if (m_nOrderID == 0 || !m_loaded)
        return;
    CObjOrder order;
    order.m_nOrderID = m_nOrderID;
    order.m_nState = m_loaded->state;
    order.m_nCompanyID = m_nCompanyID;
    order.m_nRiderID = m_nRiderID;
    // The order is taken again as a copy of itself; this window has done its part, and closes even when the order
    // had moved on meanwhile, as told.
    m_stateCommands.ReReceive(order);
    accept();
}

void CDlgOrder::OnCopy()
{
    if (m_nOrderID == 0)
        return;
    if (CDlgOrder* copy = m_slots.Take(this))
        copy->LoadOrder(m_nCustomerID, m_nOrderID);
}

// Loading

void CDlgOrder::LoadOrderInfo(int orderId, bool asCopy)
{
    std::optional<OrderToEdit> order = LoadOrderToEdit(orderId);
    if (!order)
        return;
    if (m_bCopied) {
        // A copy starts unpaid: cancelling its card payment would refund the original order.
        order->cardTransactionId.clear();
        order->cardResult.clear();
    }
    ApplyCompany(order->companyId, false);
    m_nShare = order->share;
    m_callOption.SetValue(order->callOption);
    SetRegion(order->regionCode);
    m_fare.SetValue(order->fare);
    m_fee.SetValue(order->fee);
    m_places.SetStart({order->start, order->startLatitude, order->startLongitude});
    m_places.SetDestination({order->destination, order->destLatitude, order->destLongitude});
    m_places.SetDestinationDetail(order->destinationDetail);
    ShowStartOnMap();
    ShowRouteDistance();
    m_note.SetValue(order->remarks);
    m_cover.SetValue(order->cover);
    m_stick.SetValue(order->stickShift);
    m_consign.SetValue(order->consign);
    m_payment.ShowStored(order->payKind, order->secondAmount, order->cardFeePercent, order->cardFee);
    m_strCardTID = order->cardTransactionId;
    m_strCardResult = order->cardResult;
    m_gender.SetValue(order->gender);
    m_nCancelCount = order->cancelCount;
    if (m_nCustomerID == 0)
        m_nCustomerID = order->customerId;
    if (m_nCustomerID > 0) {
        m_customer.LoadById(m_nCustomerID);
    } else {
        m_customer.PhoneEdit().SetValue(FormatPhone(order->callerPhone));
    }
    m_customer.SetCallerPhone(FormatPhone(order->callerPhone));
    if (!m_bCopied) {
        m_nRiderID = order->riderId;
        m_rider.SetValue(order->riderId > 0 ? QString("%1-%2").arg(order->riderNumber).arg(order->riderName) : "");
        m_nSourceOrderID = order->sourceOrderId;
        m_state.setCurrentText(StateName(order->state));
        m_reserve.SetValue(order->reservedAt.addSecs(60 * theApp.m_nReserveMinutes).time());
        m_loaded = std::move(order);
    }
    ShowCardCaption();
    setWindowTitle(TimeCaption(asCopy ? "신규 접수" : "데이타 수정", m_loaded ? m_loaded->orderedAt : Clock::Now()));
}

// The customer's history

void CDlgOrder::ToggleSideWindow(QPushButton& button, Dialog& window, bool show, const std::function<void()>& load)
{
    if (!show) {
        window.hide();
        return;
    }
    load();
    if (!window.isVisible())
        window.adjustSize();
    // Beside the reception, to the left of its edge, where it hides nothing the operator is typing into; a screen
    // without room there keeps it on the screen.
    window.PresentBeside(QPoint(-window.width(), 0));
    button.setChecked(window.isVisible());
}

void CDlgOrder::UpdateSideWindows()
{
    const bool rider = m_nRiderID > 0;
    m_history.RiderCardButton().setEnabled(rider);
    m_history.RiderComplaintsButton().setEnabled(rider);
    // Complaints belong to a stored customer; a new caller has none yet.
    m_history.CustomerComplaintsButton().setEnabled(m_nCustomerID > 0);
    for (QPushButton* button :
         {&m_history.RiderCardButton(), &m_history.CustomerComplaintsButton(), &m_history.RiderComplaintsButton()})
        if (!button->isEnabled())
            button->setChecked(false);
}

void CDlgOrder::OnCustomerFound(const CObjCustomer& customer, UsualPlaceSide side, bool fromLookup)
{
    m_nCustomerID = customer.m_nCustomerID;
    m_nUseCount = customer.m_nUseCount;
    m_nCancelCount = customer.m_nCancelCount;
    if (fromLookup && m_nOrderID == 0) {
        // The picked customer brings his usual place and his directions; a destination typed for someone else goes.
        m_places.SetDestination({});
        m_places.SetDestinationDetail({});
        m_note.SetValue(customer.m_strMemo);
        const QString& usual = customer.m_strAddrDetail;
        if (!usual.isEmpty() && side == UsualPlaceSide::Start) {
            m_places.SetStart({usual, customer.m_nLatitude, customer.m_nLongitude});
            SetRegion(customer.m_nRegionCode);
            ShowStartOnMap();
        } else if (!usual.isEmpty()) {
            m_places.SetDestination({usual, 0, 0});
        }
    }
    if (m_nOrderID == 0 && customer.m_nCompanyID > 0 && customer.m_nCompanyID != m_nCompanyID)
        ApplyCompany(customer.m_nCompanyID, false);
    LoadHistory();
}

void CDlgOrder::OnNewCustomer(int companyId)
{
    m_nCustomerID = 0;
    if (m_nOrderID == 0) {
        ApplyCompany(companyId, true);
        m_places.SetDestination({});
        m_places.SetDestinationDetail({});
    }
    LoadHistory();
}

void CDlgOrder::SetRegion(int code)
{
    m_nRegionCode = code;
    m_places.SetRegionCode(code);
    m_nShownRegion = m_places.RegionCode();
}

int CDlgOrder::RegionToSend() const
{
    // The places' box lists only the office's regions: a code it cannot show (카바's, or one no longer listed) is
    // kept as set, unless the operator chose another region or the typed start suggested one since.
    const int shown = m_places.RegionCode();
    return shown != m_nShownRegion ? shown : m_nRegionCode;
}

void CDlgOrder::PasteUsualPlace()
{
    // F8 in the start or the destination: the customer's usual place, with his district in front.
    m_places.PasteIntoFocused(m_customer.DistrictAndUsualPlace());
}

void CDlgOrder::ShowStartOnMap()
{
    const Place start = m_places.Start();
    m_map.SetStart(start.latitude, start.longitude);
    m_map.SetBasePoint(start.latitude, start.longitude);
    m_map.RefreshBasePoint();
}

void CDlgOrder::OnAddressSearch(int target, const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    // Enter here does nothing else, so the operator is told why it finds nothing.
    if (!MapSearchIsSet()) {
        Say("지도 서비스가 설정되지 않아 주소를 검색할 수 없습니다.\n주소는 직접 입력하십시오.");
        return;
    }
    m_findAddress.m_nTarget = target;
    TextField& edit = target == 0 ? m_places.StartDetailEdit() : m_places.DestinationDetailEdit();
    if (m_findAddress.Search(text.trimmed()))
        m_findAddress.ShowBelow(edit, QSize(std::max(edit.width(), 420), 220));
}

void CDlgOrder::OnAddressChosen(int target)
{
    const Place chosen{m_findAddress.PlaceText(), m_findAddress.m_nLat, m_findAddress.m_nLng};
    m_findAddress.hide();
    if (target == 0) {
        m_places.SetStart(chosen);
        ShowStartOnMap();
        m_places.DestinationEdit().setFocus();
    } else {
        m_places.SetDestination(chosen);
        m_note.setFocus();
    }
    const Place start = m_places.Start();
    const Place destination = m_places.Destination();
    if (const auto route = PriceRoute(m_nCompanyID, start.latitude, start.longitude, destination.latitude,
                                      destination.longitude, Clock::Now().time())) {
        if (route->distance)
            m_distance.SetValue(*route->distance + " km");
        if (route->fare)
            m_fare.SetValue(*route->fare);
    }
}

void CDlgOrder::ShowRouteDistance()
{
    const Place start = m_places.Start();
    const Place destination = m_places.Destination();
    if (start.latitude <= 0 || destination.latitude <= 0)
        return;
    const auto degrees = [](int millionths) { return static_cast<float>(millionths / 1'000'000.0); };
    const auto metres = GetRouteDistance(degrees(start.longitude), degrees(start.latitude),
                                         degrees(destination.longitude), degrees(destination.latitude));
    // A service that knows no route, or none set up, leaves the field as it was.
    if (metres && *metres > 0)
        m_distance.SetValue(Format("%.1f", *metres / 1000.0) + " km");
}

OrderState CDlgOrder::StateForDispatch() const
{
    return m_loaded ? m_loaded->state : StateFromText(m_state.currentText()).value_or(OrderState::Received);
}

void CDlgOrder::OnRiderPicked(int riderId, const QString& riderText)
{
    m_nRiderID = riderId;
    m_bRiderPicked = true;
    m_rider.SetValue(riderText);
    UpdateSideWindows();
    OnBnClickedOk();
}

void CDlgOrder::OnDial()
{
    TextField& caller = m_customer.CallerEdit();
    caller.SetValue(caller.Value().remove('-'));
    const QString number = caller.Value().trimmed();
    const auto company = theApp.Doc().FindCompany(m_nCompanyID);
    if (number.isEmpty() || !company)
        return;
    Telephone& phone = Workspace::Current().Phone();
    // The line refuses a number that would forge a record; nothing is shown, as for a line that is down.
    if (phone.UsesCtiServer())
        phone.DialOnCti(company->DialPrefix(), number);
    else if (phone.HasSerialPort())
        phone.DialOnSerialPort(number);
}

void CDlgOrder::OnCallRefusal()
{
    TextField& caller = m_customer.CallerEdit();
    caller.SetValue(caller.Value().remove('-'));
    const QString number = caller.Value().trimmed();
    if (number.isEmpty())
        return;
    if (!RefusalRecord(number))
        return Say("전화번호가 올바르지 않습니다.");
    CDlgNoanswerMemo memo(this);
    if (!memo.Run() || !theApp.Doc().FindCompany(m_nCompanyID))
        return;
    const RefusalOutcome outcome = RefuseCalls(m_nCompanyID, number, theApp.m_strUserID,
                                               m_customer.NameEdit().Value().trimmed(), m_nCustomerID, memo.Memo());
    Say(RefusalMessage(outcome));
    if (outcome == RefusalOutcome::Registered)
        Workspace::Current().Phone().SetRefused(number, true);
}

void CDlgOrder::OpenSms(const QString& receiver)
{
    const auto company = theApp.Doc().FindCompany(m_nCompanyID);
    CDlgSms sms(this);
    sms.m_strReceiver = receiver;
    sms.m_strReply = company ? company->Phone() : QString();
    sms.Run();
}

void CDlgOrder::OnCustomerSms()
{
    const QString number = m_customer.PhoneEdit().Value().trimmed();
    if (!IsSmsNumber(number)) {
        ShowBox({"고객의 전화번호가 올바르지 않습니다.", "오류", Box::Icon::Error});
        return;
    }
    OpenSms(number);
}

void CDlgOrder::OnRiderSms()
{
    const QString number = m_nRiderID > 0 ? theApp.GetRiderPhone(m_nRiderID) : QString();
    if (!IsSmsNumber(number)) {
        ShowBox({"기사 전화번호가 올바르지 않습니다.", "오류", Box::Icon::Error});
        return;
    }
    OpenSms(number);
}

void CDlgOrder::SmsToCustomer()
{
    OpenSms(m_customer.PhoneEdit().Value().trimmed());
}

void CDlgOrder::SmsToRider(const CObjOrder& order)
{
    const qint64 balance = theApp.GetCallMoney(theApp.m_nCompanyID);
    if (!CoinsCover(1, theApp.m_fSmsUnitPrice, balance))
        return Say(QString("금액이 부족합니다.\n현재잔액 : %1 코인").arg(balance));
    if (order.m_nRiderID < 1)
        return Say("기사정보가 없습니다.");
    OpenSms(RiderSmsNumber(order));
}

void CDlgOrder::OnRegisterBasePoint()
{
    if (theApp.MayRegisterBasePoints())
        CDlgAddUserPoint(this).Run();
}

void CDlgOrder::LoadHistory()
{
    UpdateSideWindows();
    if (m_nCustomerID > 0)
        m_history.Load(m_nCustomerID, m_nCompanyID);
    else
        m_history.Clear();
}

void CDlgOrder::OnPastOrderPicked(const CObjOrder& order, PastOrderPick what)
{
    const bool whole = what == PastOrderPick::Whole;
    if (whole || what == PastOrderPick::Start) {
        m_places.SetStart({order.Start(), order.m_nColumn39, order.m_nColumn40});
        SetRegion(order.RegionCode());
        ShowStartOnMap();
    }
    if (whole || what == PastOrderPick::Destination)
        m_places.SetDestination({order.Destination(), 0, 0});
    if (whole || what == PastOrderPick::Remarks)
        m_note.SetValue(order.Remarks());
    if (whole || what == PastOrderPick::Fare) {
        m_fare.SetValue(order.Fare());
        m_fee.SetValue(order.Fee());
    }
}

// Money

void CDlgOrder::OnFareEdited()
{
    m_fee.SetValue(FeeFromFareTable(theApp.m_arrCost, m_nCompanyID, theApp.m_nCompanyID, m_fare.Value()));
}

void CDlgOrder::OnFeePresets()
{
    m_presets.move(m_fee.mapToGlobal(QPoint(0, m_fee.height())));
    m_presets.resize(m_fee.width() + m_presetsButton.width(), m_presets.sizeHintForRow(0) * kFeePresets.size() + 4);
    m_presets.show();
    m_presets.setFocus();
}

void CDlgOrder::OnFeePresetPick()
{
    if (const QListWidgetItem* item = m_presets.currentItem())
        m_fee.SetValue(FeeFromPreset(item->text(), m_fare.Value()));
    m_presets.hide();
    m_fee.setFocus();
}

void CDlgOrder::OnCover()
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

void CDlgOrder::OnConsign()
{
    // 카바 and 탁송 are never both set.
    if (m_consign.Value() && m_cover.Value()) {
        m_cover.SetValue(false);
        OnCover();
    }
}

void CDlgOrder::OnStateChanged()
{
    m_reserve.setEnabled(m_state.currentText() == "예약");
}

void CDlgOrder::ShowCardCaption()
{
    const bool paid = m_strCardResult == kCardPaid;
    m_cardPay.setText(paid ? "카드결제취소" : "카드결제");
    m_cardPay.setEnabled(paid || CardPayment());
}

void CDlgOrder::OnCardPay()
{
    InputMethod::Commit();
    if (!theApp.CompanyMayTakeOrders() || !CheckBeforeSave() || !SaveNewCustomer())
        return;
    const int saved = SaveOrder();
    if (saved == 0)
        return;
    if (m_nOrderID == 0) {
        // Later saves update this order.
        m_nOrderID = saved;
        ShowEditLook(true);
    }
    const int amount = m_payment.CardAmount();
    if (m_strCardResult != kCardPaid) {
        if (CardPayment() && CardPayment()(m_nCompanyID, m_nCustomerID, m_nOrderID, amount))
            accept();
        return;
    }
    if (Confirm(QString("금액: %1 카드결제를 취소하시겠습니까?").arg(FormatMoney(amount)), "주의"))
        CancelCardPayment();
}

void CDlgOrder::CancelCardPayment()
{
    // Keys of no other company, and none left from an earlier call of this window.
    const MerchantKeys keys = LoadMerchantKeys(m_nCompanyID).value_or(MerchantKeys{});
    const PaymentDetails details = LoadPaymentDetails(m_strCardTID);
    const QByteArray form = CancelForm({keys.merchantId, keys.encodeKey, m_strCardTID, m_nOrderID, details.cardNumber,
                                        details.approvalDate, m_payment.CardAmount(), kCardCancelPassword.Get(),
                                        m_nCompanyID, m_nCustomerID, theApp.m_strUserID});
    const std::optional<QByteArray> reply = SendCardCancel(form);
    // The cancel may or may not have reached the card company: the operator must know before trying again.
    if (!reply) {
        ShowError("카드사와 통신하지 못했습니다. 취소 여부를 확인한 후 다시 시도하세요.");
        return;
    }
    const std::optional<GatewayAnswer> answer = ParseGatewayAnswer(*reply);
    if (!answer) {
        Say("결과값이 없습니다. 다시 시도하세요!");
        return;
    }
    const bool cancelled = answer->code == kCardCancelled;
    if (cancelled)
        RecordPaymentResult(m_nOrderID, m_nCompanyID, {}, answer->code);
    Say(answer->message);
    if (cancelled)
        accept();
}

void CDlgOrder::OnPaymentRenew()
{
    if (const std::optional<PaymentState> state = LoadPaymentState(m_nOrderID)) {
        m_strCardTID = state->transactionId;
        m_strCardResult = state->resultCode;
        ShowCardCaption();
    }
}
