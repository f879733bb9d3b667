/*
 * Runs the customer part of the reception form: it looks callers up, shows the one found or
 * prepares a new one, and saves, with the extra phones and the pay balance alongside. Searches end
 * in one of three ways: a single match goes to Take, several are offered in a popup whose pick
 * also goes to Take, and none starts a new customer. m_customer holds the record behind the form,
 * including values no field shows, and Customer() lays the fields over it for a save. The rest of
 * the reception learns of changes through signals, so the order in which they are emitted matters.
 */
#include "reception/customer/CustomerSection.h"

#include "companies/money/DlgCash.h"
#include "companies/money/DlgCashList.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "kit/Theme.h"
#include "platform/InputMethod.h"
#include "reception/customer/AutoCustomer.h"
#include "reception/customer/AutoPost.h"
#include "reception/customer/CustomerQueries.h"

#include <QApplication>

namespace {

// Callers compare this with 9 to tell whether the caller field already holds a full number; dashes
// and blanks do not count.
int DigitCount(const QString& text)
{
    return int(std::ranges::count_if(text, [](QChar c) { return c.isDigit(); }));
}

QString Digits(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

} // namespace

// The fields are laid out first and wired afterwards. UpdateButtons comes last, so that the
// buttons match a form without a customer from the start.
CustomerSection::CustomerSection(QWidget* parent)
    : QWidget(parent),
      m_kind({"개인", "업소", "법인"}),
      m_smsRefused("SMS 거부"),
      m_memo(3, 1000),
      m_popup(std::make_unique<CAutoCustomer>(this)),
      m_postPopup(std::make_unique<CAutoPost>(this))
{
    m_usualPlaceLabel.setText(UsualPlaceLabel(UsualPlaceSide::Destination));
    m_phones.setSortingEnabled(true);
    m_phones.setMaximumHeight(60);
    for (QLabel* count : std::initializer_list<QLabel*>{&m_useCount, &m_cancelCount, &m_cash})
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The labels of what the caller tells about himself share one colour; his usual place has the destination's.
    const auto told = [](const QString& text) { return new Label(text, Bgr(0xF3E8FF)); };
    m_usualPlaceLabel.SetColours(Bgr(0xB8D3FE));
    m_cash.SetColours(Bgr(0x42ECFF));
    Column{Form{{"고객명", m_name, told("전화"), m_phone},
                {"구분", m_kind, "", m_smsRefused},
                {told("동명"), m_dong, "그룹명", m_groupName},
                {m_usualPlaceLabel, m_usualPlace},
                {told("약도"), m_sketch},
                {told("주소"), m_address},
                {told("메모"), m_memo},
                {told("완료건수"), m_useCount, told("취소건수"), m_cancelCount},
                {told("적립금액"), m_cash, "", m_save},
                {told("등록전화"), m_phones, "", Column{m_addPhone, m_deletePhone}},
                {"", Row{m_usePay, m_cashHistory}}}}
        .FillToEdges(*this);

    // Names for the tests and for assistive tools.
    const std::pair<QWidget*, const char*> names[] = {
        {&m_dong, "dong"}, {&m_usualPlace, "usualPlace"}, {&m_sketch, "sketch"}, {&m_address, "address"},
        {&m_memo, "memo"}, {&m_groupName, "groupName"},   {&m_phones, "phones"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(name);

    m_popup->ServeKeysOf(m_phone, true);
    m_popup->ServeKeysOf(m_name, true);
    connect(m_popup.get(), &CAutoCustomer::CustomerPicked, this, &CustomerSection::Take);
    m_postPopup->ServeKeysOf(m_dong);
    connect(m_postPopup.get(), &CAutoPost::PostCodePicked, this, [this](const PostCodeRow& row) {
        // No field shows the postal code, so it is kept in m_customer, from where Customer()
        // carries it into the next save.
        m_customer.m_strPost = row.postCode;
        m_address.SetValue(row.address);
        m_address.setFocus();
        m_address.end(false);
    });

    m_name.OnEnter([this] { Search(CustomerSearchMode::NamePrefix); });
    m_caller.OnEnter([this] { OnCallerEnter(); });
    m_phone.OnEnter([this] { OnPhoneEnter(); });
    // A number typed and left is looked up once, as Enter would; leaving it for another window is not leaving it.
    connect(&m_phone, &TextField::Edited, this, [this] { m_bPhoneChanged = true; });
    m_phone.OnFocusOut([this] {
        const QWidget* now = QApplication::focusWidget();
        // A null focus widget means that the application itself lost the focus. The flag then
        // stays set, so the lookup still happens when the operator returns and really leaves the
        // field.
        if (!m_bPhoneChanged || !now || now->window() != window())
            return;
        // Cleared before the search, since a message or popup that takes the focus could otherwise
        // start the same lookup again.
        m_bPhoneChanged = false;
        if (!m_phone.Value().trimmed().isEmpty())
            SearchTypedPhone();
    });
    m_dong.OnEnter([this] { ShowPostCodes(); });
    m_kind.OnChange([this] { OnKindChanged(); });
    connect(&m_save, &QPushButton::clicked, this, [this] { SaveCustomer(); });
    connect(&m_addPhone, &QPushButton::clicked, this, &CustomerSection::AddPhone);
    connect(&m_deletePhone, &QPushButton::clicked, this, &CustomerSection::DeletePhone);
    connect(&m_usePay, &QPushButton::clicked, this, &CustomerSection::UsePay);
    connect(&m_cashHistory, &QPushButton::clicked, this, &CustomerSection::ShowCashHistory);
    UpdateButtons();
}

// Defined here, where CAutoCustomer and CAutoPost are complete types, which the owning pointers
// need to delete them.
CustomerSection::~CustomerSection() = default;

void CustomerSection::Load(const QString& phone, int companyId, bool lineCall)
{
    // The company goes in first because the search below is made in CompanyId().
    m_customer.m_nCompanyID = companyId;
    m_phone.SetValue(phone.trimmed());
    const QString key = m_phone.Value().trimmed();
    if (key.isEmpty()) {
        m_phone.setFocus();
        return;
    }
    const int rows = m_popup->Fill(SearchCustomers(int(CustomerSearchMode::WholeNumber), CompanyId(), key));
    // Take reads the selected row, so this path counts on Fill leaving a single row selected. With
    // no rows OfferPicks gives false and a new customer is started.
    if (rows == 1)
        Take(*m_popup->SelectedCustomer());
    else if (!OfferPicks(rows, m_phone))
        StartNewCustomer(CustomerSearchMode::WholeNumber, key, lineCall);
}

// Differs from Load when nobody is found: StartNewCustomer is not run, so the form is not reset
// and no other company is tried. Only the phone and the kind are set before NewCustomer goes out.
void CustomerSection::LoadByCaller(const QString& phone, int companyId)
{
    m_customer.m_nCompanyID = companyId;
    const QString number = phone.trimmed();
    if (number.isEmpty()) {
        m_phone.setFocus();
        return;
    }
    const int rows = m_popup->Fill(SearchCustomersByPhone(companyId, number));
    if (rows == 1) {
        Take(*m_popup->SelectedCustomer());
    } else if (!OfferPicks(rows, m_phone)) {
        m_phone.SetValue(number);
        m_kind.SetValue(IsMobileNumber(number) ? 0 : 1);
        OnKindChanged();
        m_popup->hide();
        emit NewCustomer(CompanyId());
    }
}

void CustomerSection::Search(CustomerSearchMode mode)
{
    // Text still being composed in the input method has to reach the field before the field is
    // read.
    InputMethod::Commit();
    QString key;
    TextField* under = &m_phone;
    if (mode == CustomerSearchMode::NamePrefix) {
        m_name.SetValue(m_name.Value().trimmed());
        if (const QString complaint = NameSearchComplaint(m_name.Value()); !complaint.isEmpty()) {
            Inform(complaint, "알림");
            return;
        }
        key = m_name.Value() + "%";
        under = &m_name;
    } else {
        key = m_phone.Value().trimmed();
        // A prefix search sends "01012" as "01012%", while a search by last four digits sends the
        // bare "1234".
        if (mode == CustomerSearchMode::NumberPrefix)
            key += "%";
    }
    key = key.trimmed();
    // An empty phone in prefix mode has become "%" by now, which as a pattern would match every
    // number, so it ends here too.
    if (key.isEmpty() || key == "%") {
        if (mode == CustomerSearchMode::WholeNumber)
            m_phone.setFocus();
        return;
    }
    const int rows = m_popup->Fill(SearchCustomers(int(mode), CompanyId(), key));
    if (rows == 1)
        Take(*m_popup->SelectedCustomer());
    else if (!OfferPicks(rows, *under))
        StartNewCustomer(mode, key, false);
}

// False covers both no rows and one row. Callers that use the answer have already handled one row,
// so for them false means that nobody was found.
bool CustomerSection::OfferPicks(int rows, QWidget& under)
{
    if (rows <= 1)
        return false;
    m_popup->ShowBelow(under, {484, 214});
    return true;
}

void CustomerSection::StartNewCustomer(CustomerSearchMode mode, const QString& key, bool lineCall)
{
    // What the operator typed and the company are read out before Reset, which empties the fields
    // and replaces m_customer as a whole.
    const QString phone = m_phone.Value().trimmed();
    const QString name = m_name.Value();
    const int companyId = CompanyId();
    const QString caller = m_caller.Value();
    Reset();
    m_phone.SetValue(phone);
    // A name search keeps what was typed: it is the new customer's name.
    if (mode == CustomerSearchMode::NamePrefix)
        m_name.SetValue(name);
    m_caller.SetValue(caller);
    m_kind.SetValue(IsMobileNumber(phone) ? 0 : 1);
    OnKindChanged();
    // Has to follow Reset, which would wipe it.
    m_customer.m_nPay = theApp.DefaultPointsPerUse();
    if (DigitCount(m_caller.Value()) < 9 && !phone.isEmpty())
        m_caller.SetValue(FormatPhone(phone));

    m_customer.m_nCompanyID = companyId;
    int found = 0;
    // A call that came in on a line with a known company stays with that company. Otherwise the
    // number may be another company's main number, and the same key is then searched once more
    // among that owner's customers.
    if (companyId == 0 || !lineCall) {
        const int owner = theApp.m_pDoc ? theApp.Doc().CompanyOfMainNumber(Digits(phone)) : 0;
        if (owner > 0 && owner != companyId) {
            m_customer.m_nCompanyID = owner;
            // Several matches are offered at once and one is taken at the end of this method; with
            // none, the form stays on a new customer of the owner.
            found = m_popup->Fill(SearchCustomers(int(mode), owner, key));
            OfferPicks(found, mode == CustomerSearchMode::NamePrefix ? static_cast<QWidget&>(m_name) : m_phone);
        }
    }
    // With neither a given company nor an owner, the customer goes to the head company, so a
    // search that began with company 0 does not leave it at 0.
    if (CompanyId() == 0)
        m_customer.m_nCompanyID = theApp.m_nHeadCompanyID;
    // Sent before NewCustomer, so that listeners have switched company by the time they prepare
    // for the customer.
    if (CompanyId() != companyId)
        emit CompanyChanged(CompanyId());
    emit NewCustomer(CompanyId());
    // Comes last because Take emits CustomerFound, which must follow NewCustomer for the found
    // customer to be the final word.
    if (found == 1)
        Take(*m_popup->SelectedCustomer());
}

void CustomerSection::Take(const CObjCustomer& picked)
{
    // Copied because the reference may point into the popup's rows, and because the kind is
    // changed below before the record is sent on.
    CObjCustomer customer = picked;
    // Read before ShowOnForm, which replaces m_customer and its company with it.
    const int previousCompany = CompanyId();
    ShowOnForm(customer);
    if (DigitCount(m_caller.Value()) < 9)
        m_caller.SetValue(FormatPhone(customer.m_strHp));
    // A landline is a business's, whatever the record says.
    if (!IsMobileNumber(customer.m_strHp))
        m_kind.SetValue(1);
    OnKindChanged();
    m_popup->hide();
    // Needs the customer's id and company, so it can only run once ShowOnForm has stored them.
    LoadPhones();
    if (CompanyId() != previousCompany)
        emit CompanyChanged(CompanyId());
    // The signal carries the kind the form shows. For a landline recorded as 개인 that is 1, while
    // m_customer keeps 0 until a save.
    customer.m_nKind = CustomerKind(m_kind.Value());
    emit CustomerFound(customer, PlaceSide(), true);
    emit BlinkChanged(Blinking());
}

// Shows a customer whose id is already known. Unlike Take, it keeps the recorded kind even for a
// landline and replaces the caller's number however many digits it has.
void CustomerSection::LoadById(int customerId)
{
    const auto record = LoadCustomerRecord(customerId);
    if (record) {
        const int previousCompany = CompanyId();
        ShowOnForm(*record);
        OnKindChanged();
        if (CompanyId() != previousCompany)
            emit CompanyChanged(CompanyId());
    }
    // Runs without a record as well, and then formats whatever the phone field already held.
    m_caller.SetValue(FormatPhone(m_phone.Value()));
    if (record) {
        LoadPhones();
        emit CustomerFound(*record, PlaceSide(), false);
        emit BlinkChanged(Blinking());
    }
}

// Member names and fields do not match by word: m_strAddrDetail is the usual place, m_strMemo the
// sketch and m_strPrivateMemo the memo. Customer() reads them back by the same pairs, so change
// both together. The caller's number and the list of phones are left to the calling method.
void CustomerSection::ShowOnForm(const CObjCustomer& customer)
{
    m_customer = customer;
    m_name.SetValue(customer.m_strName);
    m_phone.SetValue(customer.m_strHp);
    m_kind.SetValue(int(customer.m_nKind));
    m_smsRefused.setChecked(customer.m_bSmsRefused);
    m_dong.SetValue(customer.m_strDong);
    m_usualPlace.SetValue(customer.m_strAddrDetail);
    m_sketch.SetValue(customer.m_strMemo);
    m_address.SetValue(customer.m_strAddress);
    m_memo.SetValue(customer.m_strPrivateMemo);
    m_groupName.SetValue(customer.m_strGroupName);
    ShowCounts();
    UpdateButtons();
}

void CustomerSection::ShowCounts()
{
    m_useCount.setText(FormatMoney(m_customer.m_nUseCount));
    m_cancelCount.setText(FormatMoney(m_customer.m_nCancelCount));
    m_cash.setText(FormatMoney(m_customer.m_nCash));
}

// Empties the record and its fields without emitting a signal; a caller that must tell others does
// so itself. The company in m_customer goes too, so whoever needs it afterwards has to keep it
// aside, as StartNewCustomer does.
void CustomerSection::Reset()
{
    m_customer = {};
    // Drops a pending lookup, so that leaving the emptied phone field does not start one.
    m_bPhoneChanged = false;
    for (TextField* field : std::initializer_list<TextField*>{&m_caller, &m_name, &m_phone, &m_dong, &m_usualPlace,
                                                              &m_sketch, &m_address, &m_groupName})
        field->SetValue({});
    m_memo.SetValue({});
    m_kind.SetValue(0);
    m_smsRefused.setChecked(false);
    m_phones.clear();
    m_popup->hide();
    m_postPopup->hide();
    OnKindChanged();
    ShowCounts();
    UpdateButtons();
}

CObjCustomer CustomerSection::Customer() const
{
    // Starting from m_customer carries along what the form cannot edit, such as the id, company,
    // postal code, car name, counts and coordinates. A record built from the fields alone would
    // save those as blanks.
    CObjCustomer customer = m_customer;
    customer.m_strName = m_name.Value();
    customer.m_strHp = m_phone.Value();
    customer.m_nKind = CustomerKind(m_kind.Value());
    customer.m_bSmsRefused = m_smsRefused.isChecked();
    customer.m_strDong = m_dong.Value();
    customer.m_strAddrDetail = m_usualPlace.Value();
    customer.m_strMemo = m_sketch.Value();
    customer.m_strAddress = m_address.Value();
    customer.m_strPrivateMemo = m_memo.Value();
    customer.m_strGroupName = m_groupName.Value();
    return customer;
}

QString CustomerSection::CallerPhone() const
{
    return m_caller.Value();
}

void CustomerSection::SetCallerPhone(const QString& phone)
{
    m_caller.SetValue(phone);
}

UsualPlaceSide CustomerSection::PlaceSide() const
{
    return UsualPlaceSideFor(m_kind.Value());
}

// The buttons depend on the id, so it is changed here together with them.
void CustomerSection::SetCustomerId(int customerId)
{
    m_customer.m_nCustomerID = customerId;
    UpdateButtons();
}

void CustomerSection::OnKindChanged()
{
    // 법인 keeps whatever label the place had.
    if (m_kind.Value() != 2)
        m_usualPlaceLabel.setText(UsualPlaceLabel(PlaceSide()));
}

bool CustomerSection::SaveCustomer()
{
    InputMethod::Commit();
    return Save(SaveCustomerRecord);
}

bool CustomerSection::SaveForOrder(const QString& start, const QString& destination, const QString& remarks)
{
    InputMethod::Commit();
    // Only an empty usual place or sketch is filled, so what the customer already has is kept.
    const PlacesFromOrder filled =
        FillFromOrder(m_kind.Value(), {m_usualPlace.Value(), m_sketch.Value()}, start, destination, remarks);
    // Written into the fields because Save builds its record from them. The texts therefore stay
    // on the form even when the save fails.
    m_usualPlace.SetValue(filled.usualPlace);
    m_sketch.SetValue(filled.directions);
    m_name.SetValue(m_name.Value().trimmed());
    return Save(SaveOrderCustomerRecord);
}

void CustomerSection::SearchTypedPhone()
{
    // The search now under way covers the edit, so leaving the field later must not repeat it.
    m_bPhoneChanged = false;
    Search(SearchModeForTyped(m_phone.Value()));
}

void CustomerSection::OnCallerEnter()
{
    // A number looks its caller up; "/" and a name looks the name up.
    m_bPhoneChanged = false;
    const QString typed = m_caller.Value().trimmed();
    if (typed.isEmpty()) {
        focusNextChild();
        return;
    }
    // While an order is being edited, Enter must not swap its customer for another.
    if (m_bEditingOrder)
        return;
    // Done before the search, so that the previous customer's id and places do not stay attached
    // to the new number or name.
    ForgetCustomer();
    if (typed.contains('/')) {
        // Every slash is removed wherever it stands: "/ABC" searches for "ABC", and "A/B" for
        // "AB".
        m_name.SetValue(QString(typed).remove('/').trimmed());
        m_phone.SetValue({});
        m_caller.SetValue({});
        Search(CustomerSearchMode::NamePrefix);
        return;
    }
    m_phone.SetValue(typed);
    m_caller.SetValue(FormatPhone(typed));
    SearchTypedPhone();
}

void CustomerSection::OnPhoneEnter()
{
    // Cleared ahead of the early returns, because focusNextChild makes the phone field lose the
    // focus and would otherwise set off the lookup.
    m_bPhoneChanged = false;
    const QString typed = m_phone.Value().trimmed();
    if (typed.isEmpty()) {
        focusNextChild();
        return;
    }
    if (m_bEditingOrder)
        return;
    // A caller number with nine digits or more is kept, so someone may call from one number about
    // a customer found by another.
    if (DigitCount(m_caller.Value()) < 9)
        m_caller.SetValue(FormatPhone(typed));
    SearchTypedPhone();
}

// Lets go of the customer but not of the whole form: the company stays, since the next search is
// made in it, and so do the name, address and memo. With id 0, UsePay and ShowCashHistory find no
// customer and the delete button is off.
void CustomerSection::ForgetCustomer()
{
    for (TextField* text : {&m_dong, &m_usualPlace, &m_sketch})
        text->SetValue({});
    m_customer.m_strPost.clear();
    m_customer.m_strCarName.clear();
    m_customer.m_nCustomerID = 0;
    m_customer.m_nCash = m_customer.m_nUseCount = m_customer.m_nCancelCount = 0;
    ShowCounts();
    UpdateButtons();
    emit CustomerCleared();
}

// Shared by both saves, which pass the function that stores the record. Gives false when a field
// check or the store fails, and m_customer is then unchanged.
bool CustomerSection::Save(std::optional<int> (*store)(const CObjCustomer&))
{
    if (!CheckFields(*this))
        return false;
    // Must come before Customer(), which reads the phone field: with area code "02", "5551234" is
    // stored as "025551234".
    m_phone.SetValue(PhoneWithAreaCode(m_phone.Value(), theApp.m_strAreaCode));
    CObjCustomer customer = Customer();
    // The hook works on the copy, so what it adds reaches m_customer only once the record is
    // stored.
    if (m_completeForSave)
        m_completeForSave(customer);
    const auto id = store(customer);
    if (!id)
        return false;
    m_customer = customer;
    // The store's answer is the id to go on with; a new customer has none until now.
    SetCustomerId(*id);
    return true;
}

void CustomerSection::LoadPhones()
{
    // Cleared before the id is tested, so that a customer without an id does not show the previous
    // one's phones.
    m_phones.clear();
    m_phones.setSortingEnabled(true);
    if (CustomerId() <= 0)
        return;
    for (const auto& phone : LoadCustomerPhones(CompanyId(), CustomerId())) {
        auto* item = new QListWidgetItem(FormatPhone(phone.number), &m_phones);
        // The row carries the phone's id, which DeletePhone needs; the text is only for display.
        item->setData(Qt::UserRole, phone.id);
    }
}

void CustomerSection::AddPhone()
{
    if (!CheckFields(m_caller))
        return;
    // The number comes from the caller field, not from the phone field.
    const QString number = m_caller.Value().trimmed();
    if (!IsRegistrableNumber(number)) {
        Warn("전화번호는 8자이상입니다.");
        return;
    }
    // Without a stored customer nothing is registered and the row keeps id 0, which DeletePhone
    // treats as no selection.
    int id = 0;
    if (CustomerId() > 0) {
        const PhoneRegistration registration = AddCustomerPhone(CompanyId(), CustomerId(), StripPhone(number));
        if (registration.outcome == PhoneRegistration::AlreadyRegistered) {
            Warn("이미 등록된 전화번호입니다.");
            return;
        }
        // A failure has shown its own message; the list shows only what is stored.
        if (registration.outcome == PhoneRegistration::Failed)
            return;
        id = registration.id;
    }
    // Appended, not sorted in, so that the operator sees it arrive; the next load sorts it.
    m_phones.setSortingEnabled(false);
    auto* item = new QListWidgetItem(FormatPhone(StripPhone(number)), &m_phones);
    item->setData(Qt::UserRole, id);
    m_phones.setCurrentItem(item);
}

void CustomerSection::DeletePhone()
{
    QListWidgetItem* item = m_phones.currentItem();
    // The current item can be unselected, so both are checked before a phone is deleted.
    const int id = item && item->isSelected() ? item->data(Qt::UserRole).toInt() : 0;
    if (id == 0) {
        Warn("전화번호를 선택해주세요");
        return;
    }
    if (!DeleteCustomerPhone(CompanyId(), CustomerId(), id)) {
        Warn("전화번호를 확인하세요");
        return;
    }
    // Deleting a QListWidgetItem also takes it out of its list. It is done only after the database
    // has removed the number, so the list never runs ahead of it.
    delete item;
}

void CustomerSection::UsePay()
{
    if (CustomerId() == 0) {
        Say("고객이 선택되지 않았습니다.");
        return;
    }
    CDlgCash dialog(this);
    if (!dialog.Run())
        return;
    const bool booked = ApplyPayChange(dialog, CustomerId(), CompanyId()).has_value();
    // Taken before the balance is replaced, so that the comparison at the end sees the change and
    // the signal goes out only when the state flips.
    const bool wasBlinking = Blinking();
    // What is shown is always the balance read back, whether or not the change was booked.
    if (const auto balance = LoadCustomerPay(CustomerId())) {
        m_customer.m_nCash = *balance;
        ShowCounts();
    }
    // The message needs a positive balance as well: a change that brings it to 0 passes without
    // one.
    if (booked && m_customer.m_nCash > 0)
        Say("적립금 변경 완료");
    if (Blinking() != wasBlinking)
        emit BlinkChanged(Blinking());
}

void CustomerSection::ShowCashHistory()
{
    if (CustomerId() == 0) {
        Say("고객이 선택되지 않았습니다.");
        return;
    }
    CDlgCashList history(CustomerId(), this);
    history.Run();
}

void CustomerSection::ShowPostCodes()
{
    InputMethod::Commit();
    m_dong.SetValue(m_dong.Value().trimmed());
    if (m_dong.Value().isEmpty())
        return;
    // A search without results also hides the popup, or rows from an earlier district could stay
    // on screen.
    if (m_postPopup->SearchPostCode(m_dong.Value()) > 0)
        m_postPopup->ShowBelow(m_dong, {410, 200});
    else
        m_postPopup->hide();
}

void CustomerSection::UpdateButtons()
{
    const bool stored = CustomerId() > 0;
    // Depends on the operator's right alone, not on a customer; UsePay itself checks that one is
    // chosen.
    m_usePay.setEnabled(theApp.MayEditPoints());
    m_deletePhone.setEnabled(stored);
}
