/*
 * Shows one customer, edits and stores him, and manages his extra phone numbers and his
 * recommender. m_nCustomerID carries the state: 0 means a new customer, whose extra numbers wait
 * in m_pendingPhones until SaveCustomer obtains an id. LoadCustomer reads the record, ShowRecord
 * spreads it over the fields and keeps a copy in m_loaded, and ReadRecord lays the edited fields
 * over that copy for storing. Switching to another customer from within the form goes through
 * ResetForm first, so nothing of the previous one remains.
 */
#include "customers/record/DlgCustomerInfo.h"

#include "companies/money/DlgCashList.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "customers/record/DlgCFindRecommender.h"
#include "customers/record/RecommenderRows.h"
#include "platform/Clock.h"

namespace {

constexpr int kPhoneIdRole = Qt::UserRole;
// Counted in characters of the trimmed entry, as typed.
constexpr int kShortestPhone = 8;
const QString kUniqueNumberTaken = "고유번호가 이미 배정되엇습니다.";

QStringList VolumeLevels()
{
    QStringList levels;
    // Sixteen entries, 0 to 15, so that an entry's index equals its level. ShowRecord and
    // ReadRecord use the index as the level without converting it.
    for (int level = 0; level <= 15; ++level)
        levels << QString::number(level);
    return levels;
}

void SetUpStamp(QDateTimeEdit& edit)
{
    edit.setCalendarPopup(true);
    edit.setDisplayFormat("yyyy-MM-dd HH:mm");
    // Room for the whole time beside the drop-down button, which the style's hint leaves out.
    edit.setMinimumWidth(edit.fontMetrics().horizontalAdvance("0000-00-00 00:00") + 48);
}

} // namespace

// One shared instance, built at the first call. The orders button looks at the link only in
// UpdateButtons, so a link set later shows at the next call of that method.
CustomerRecordLinks& RecordLinks()
{
    static CustomerRecordLinks links;
    return links;
}

CDlgCustomerInfo::CDlgCustomerInfo(QWidget* parent) : Dialog("고객정보", parent)
{
    m_id.setReadOnly(true);
    m_points.setReadOnly(true);
    for (IntField* number : {&m_id, &m_useCount, &m_cancelCount, &m_pointsPerUse, &m_points})
        number->setAlignment(Qt::AlignRight);
    for (ChoiceField* volume : m_volumes)
        volume->SetItems(VolumeLevels());
    SetUpStamp(m_firstUse);
    SetUpStamp(m_lastUse);
    m_phones.setMinimumHeight(60);
    m_phoneEntry.OnEnter([this] { OnAddPhone(); });
    connect(&m_phones, &QListWidget::currentItemChanged, this, &CDlgCustomerInfo::OnPhoneSelected);

    m_recommended.SetColumns({{"No", 40},
                              {"소속사", 110},
                              {"고객명", 100},
                              {"연락처", 150, Qt::AlignCenter},
                              {"등급", 80, Qt::AlignCenter},
                              {"이용횟수", 80, Qt::AlignCenter},
                              {"추천인코드", 140},
                              {"추천인", 100},
                              {"등록일", 150, Qt::AlignCenter},
                              {"최근이용일", 150, Qt::AlignCenter}});
    m_recommended.SetMultipleSelection(false);
    m_recommended.SetEnterOpensRow(true);
    connect(&m_recommended, &ReportList::DoubleClicked, this, &CDlgCustomerInfo::OnRecommendedDblClk);

    m_findRecommender = new Button("검색", [this] { OnFindRecommender(); });
    m_recommenderDetail = new Button("추천인 상세정보", [this] { OnRecommenderDetail(); });
    m_orders = new Button("대리이용 내역", [this] { OnOrderHistory(); });
    auto* cash = new Button("고객 입출금 내역", [this] { OnCashHistory(); });
    m_save = AcceptButton("등록");

    SetBody(Column{
        Form{{"일련번호", m_id, "구분", m_kind},
             {"고객명", m_name, "대표전화", m_phone},
             {"이용건수", m_useCount, "취소건수", m_cancelCount},
             {"건당적립", m_pointsPerUse, "적립금액", m_points},
             {"최초이용", m_firstUse, "최근이용", m_lastUse},
             {"SMS거부", m_smsRefused, "동명", m_dong},
             {"계좌번호", m_account, "고유번호", m_uniqueNumber},
             {"등급", m_grade, "VL-A", m_volumeA},
             {"VL-B", m_volumeB, "VL-C", m_volumeC},
             {"주소", m_address},
             {"메모", m_memo},
             {"추천인코드", m_recommenderCode, "추천인", m_recommender},
             {"", Row{Stretch, m_findRecommender, m_recommenderDetail}}},
        // Side by side, so that the record fits a 1366 x 768 desk and one at 150%.
        Row{Group("전화번호", Column{Grow(m_phoneEntry),
                                     Row{new Button("전화번호 추가", [this] { OnAddPhone(); }),
                                         new Button("전화번호 수정", [this] { OnEditPhone(); }),
                                         new Button("전화번호 삭제", [this] { OnDeletePhone(); })},
                                     Height(m_phones, 70)}),
            Grow(Group("추천한 고객", Height(m_recommended, 110)))},
        Row{new Button("신규", [this] { OnNewCustomer(); }), cash, m_orders, Stretch, m_save, RejectButton("닫기")}});

    // A desk above the call centres may look at the grade, the levels and the recommender, not change them.
    const bool mayGrade = theApp.m_nOrgLevel < OrgLevel::HeadOffice;
    for (QWidget* field : std::initializer_list<QWidget*>{&m_grade, &m_volumeA, &m_volumeB, &m_volumeC})
        field->setEnabled(mayGrade);
    // Comes last because it touches the save button and, through UpdateButtons, the other three,
    // all of which are null until created above. The volume choices also need their items before
    // an index can be set.
    ResetForm();
}

void CDlgCustomerInfo::SetNewCustomerCompany(int companyId)
{
    // A loaded customer keeps his own company. If one of company 5 is shown and 7 is set here,
    // m_nCompanyID stays 5 until ResetForm takes over the 7.
    m_nNewCompanyID = companyId;
    if (IsNewCustomer())
        m_nCompanyID = companyId;
}

void CDlgCustomerInfo::ResetForm()
{
    m_nCustomerID = 0;
    m_nCompanyID = m_nNewCompanyID;
    m_nRecommenderID = 0;
    // Also drops the fields that the form cannot edit, such as the car name; otherwise ReadRecord
    // would carry them into the next new customer.
    m_loaded = {};
    m_pendingPhones.clear();
    for (TextField* text : {&m_name, &m_phone, &m_phoneEntry, &m_dong, &m_account, &m_address, &m_recommenderCode,
                            &m_recommender, &m_uniqueNumber})
        text->SetValue({});
    m_memo.SetValue({});
    for (IntField* number : {&m_id, &m_useCount, &m_cancelCount, &m_pointsPerUse, &m_points})
        number->SetValue(0);
    const QDateTime now = Clock::Now();
    m_firstUse.setDateTime(now);
    m_lastUse.setDateTime(now);
    m_smsRefused.SetValue(0);
    m_kind.setCurrentIndex(0);
    m_grade.setCurrentIndex(0);
    for (ChoiceField* volume : m_volumes)
        volume->setCurrentIndex(0);
    m_phones.clear();
    m_recommended.Clear();
    m_save->setText("등록");
    UpdateButtons();
}

void CDlgCustomerInfo::LoadCustomer(int customerId)
{
    if (customerId == 0)
        return;
    bool failed = false;
    const std::optional<CustomerRecord> record = ReadCustomerRecord(customerId, failed);
    if (!record) {
        // Left as it was, the form would store its changes over the customer shown before.
        ResetForm();
        Inform(failed ? "고객 정보를 불러오지 못했습니다." : "고객 정보를 찾을 수 없습니다.", "알림");
        return;
    }
    // The order matters: ShowRecord writes this id into the number field and sets the company, and
    // LoadPhones needs both. UpdateButtons follows because it reads the recommender and the phone
    // field.
    m_nCustomerID = customerId;
    m_pendingPhones.clear();
    ShowRecord(*record);
    LoadPhones();
    LoadRecommended();
    m_save->setText("수정");
    UpdateButtons();
}

void CDlgCustomerInfo::ShowRecord(const CustomerRecord& r)
{
    m_loaded = r;
    m_nCompanyID = r.companyId;
    m_nRecommenderID = r.recommenderId;
    m_id.SetValue(m_nCustomerID);
    m_name.SetValue(r.name);
    m_phone.SetValue(r.phone);
    m_dong.SetValue(r.dong);
    m_address.SetValue(r.address);
    // A stored value outside the choices is pulled to the nearest one, so 7 selects index 2 and -1
    // selects index 0. The levels and the grade are treated alike.
    m_kind.setCurrentIndex(std::clamp(r.kind, 0, 2));
    m_useCount.SetValue(r.useCount);
    m_cancelCount.SetValue(r.cancelCount);
    m_pointsPerUse.SetValue(r.pointsPerUse);
    // The balance is 64 bits wide and the field takes an int: 3,000,000,000 shows as
    // 2,147,483,647. The field is read-only, and the full balance stays in m_loaded.
    m_points.SetValue(static_cast<int>(std::clamp<qint64>(r.points, INT_MIN, INT_MAX)));
    m_smsRefused.SetValue(r.smsRefused ? 1 : 0);
    m_firstUse.setDateTime(r.firstUse);
    m_lastUse.setDateTime(r.lastUse);
    m_memo.SetValue(r.memo);
    m_account.SetValue(r.account);
    m_recommenderCode.SetValue(r.recommenderCode);
    m_recommender.SetValue(r.recommender);
    m_volumeA.setCurrentIndex(std::clamp(r.volumeA, 0, 15));
    m_volumeB.setCurrentIndex(std::clamp(r.volumeB, 0, 15));
    m_volumeC.setCurrentIndex(std::clamp(r.volumeC, 0, 15));
    // Nine zeros are shown as an empty field, as for a customer without a number.
    m_uniqueNumber.SetValue(r.uniqueNumber == QString(9, '0') ? QString() : r.uniqueNumber);
    m_grade.setCurrentIndex(std::clamp(r.grade, 0, 5));
}

CustomerRecord CDlgCustomerInfo::ReadRecord() const
{
    // Starting from the loaded copy keeps what is not read back below, such as the points, the
    // account, the car name and the recommender. Starting from an empty record would send blanks
    // for them.
    CustomerRecord r = m_loaded;
    r.name = m_name.Value().trimmed();
    r.phone = m_phone.Value().trimmed();
    r.dong = m_dong.Value().trimmed();
    r.address = m_address.Value().trimmed();
    // currentIndex is -1 when nothing is selected, which becomes 0 here.
    r.kind = std::max(m_kind.currentIndex(), 0);
    r.useCount = m_useCount.Value();
    r.cancelCount = m_cancelCount.Value();
    r.pointsPerUse = m_pointsPerUse.Value();
    r.smsRefused = m_smsRefused.Value() == 1;
    r.firstUse = m_firstUse.dateTime();
    r.lastUse = m_lastUse.dateTime();
    r.memo = m_memo.Value();
    r.volumeA = m_volumeA.currentIndex();
    r.volumeB = m_volumeB.currentIndex();
    r.volumeC = m_volumeC.currentIndex();
    r.uniqueNumber = m_uniqueNumber.Value().trimmed();
    r.grade = std::max(m_grade.currentIndex(), 0);
    r.companyId = m_nCompanyID;
    return r;
}

void CDlgCustomerInfo::UpdateButtons()
{
    const bool mayGrade = theApp.m_nOrgLevel < OrgLevel::HeadOffice;
    m_findRecommender->setEnabled(mayGrade && m_nCustomerID > 0);
    // The phone compared is that of the customer shown, not his recommender's. Since it is read
    // from the field, the field has to be filled before this method runs.
    m_recommenderDetail->setEnabled(m_nRecommenderID != 0 && m_phone.Value() != theApp.RootRecommenderPhone());
    m_orders->setEnabled(m_nCustomerID > 0 && RecordLinks().openOrders != nullptr);
}

bool CDlgCustomerInfo::OnOK()
{
    SaveCustomer();
    // False keeps the record open after a save, whether or not it succeeded; SaveCustomer reports
    // the result itself.
    return false;
}

void CDlgCustomerInfo::OnPhoneSelected(QListWidgetItem* item)
{
    // The item is null when the list loses its current row, and the entry then keeps its text.
    // Otherwise the selected number is copied there, ready for OnEditPhone.
    if (item)
        m_phoneEntry.SetValue(item->text());
}

void CDlgCustomerInfo::OnRecommendedDblClk(const ReportHit& hit)
{
    if (const auto row = hit.As<CRecordCuRecomenderList>()) {
        // Taken before ResetForm, which empties the list that the row came from.
        const int customerId = row->CustomerId();
        ResetForm();
        LoadCustomer(customerId);
    }
}

void CDlgCustomerInfo::OnOrderHistory()
{
    if (RecordLinks().openOrders && m_nCustomerID > 0)
        RecordLinks().openOrders(m_nCustomerID, m_nCompanyID, m_phone.Value());
}

void CDlgCustomerInfo::OnCashHistory()
{
    if (m_nCustomerID > 0)
        CDlgCashList(m_nCustomerID, this).Run();
}

bool CDlgCustomerInfo::OnCancel()
{
    // Leaves an empty new form behind, so that unsaved changes are gone when the dialog is shown
    // again.
    ResetForm();
    return true;
}

void CDlgCustomerInfo::SaveCustomer()
{
    if (!CheckFields(*this))
        return;
    if (m_nCompanyID == 0) {
        Inform("고객을 등록할 회사를 선택해 주십시오.", "알림");
        return;
    }
    // Remembered now, because m_nCustomerID is no longer 0 once the new id is taken over, and both
    // the later steps and the message depend on it.
    const bool isNew = IsNewCustomer();
    const CustomerSaveAnswer answer = StoreCustomerRecord(m_nCustomerID, ReadRecord());
    switch (answer.outcome) {
    case CustomerSaveAnswer::Outcome::Failed: return; // the runner has shown why
    case CustomerSaveAnswer::Outcome::UniqueNumberTaken: Inform(kUniqueNumberTaken, "알림"); return;
    case CustomerSaveAnswer::Outcome::Saved: break;
    }
    if (isNew) {
        // The id must be set before StorePendingPhones, which stores the waiting numbers under it,
        // and before UpdateButtons, which enables the orders and recommender search only for an id
        // above 0.
        m_nCustomerID = answer.customerId;
        m_id.SetValue(m_nCustomerID);
        StorePendingPhones();
        UpdateButtons();
    }
    Inform(isNew ? "등록 되었습니다." : "수정 되었습니다.", "알림");
    emit Saved();
}

void CDlgCustomerInfo::StorePendingPhones()
{
    // Moves the numbers out and empties the member in one step, so each is sent once and a later
    // save does not send it again.
    const std::vector<QString> pending = std::exchange(m_pendingPhones, {});
    for (const QString& number : pending) {
        const std::optional<int> answer = AddRecordPhone(m_nCompanyID, m_nCustomerID, number);
        // An empty optional never equals -2, so a failed call gives no "already registered"
        // warning.
        if (answer == -2)
            Warn(QString("이미 등록된 전화번호입니다. (%1)").arg(FormatPhone(number)));
    }
    LoadPhones();
}

void CDlgCustomerInfo::LoadPhones()
{
    m_phones.clear();
    if (m_nCustomerID == 0)
        return;
    // value_or returns the vector by value, so it lives as long as the loop. A failed call gives
    // an empty list, just like a customer without further numbers.
    for (const RecordPhone& phone : LoadRecordPhones(m_nCompanyID, m_nCustomerID).value_or(std::vector<RecordPhone>()))
        ListPhone(phone.id, phone.number);
}

void CDlgCustomerInfo::ListPhone(int id, const QString& number)
{
    auto* item = new QListWidgetItem(FormatPhone(number), &m_phones);
    item->setData(kPhoneIdRole, id);
}

void CDlgCustomerInfo::OnAddPhone()
{
    const QString number = m_phoneEntry.Value().trimmed();
    if (number.size() < kShortestPhone) {
        Warn("전화번호는 8자이상입니다.");
        return;
    }
    if (IsNewCustomer()) {
        // The list shows stored numbers only: this one waits for the customer's first save, which stores it.
        const QString digits = StripPhone(number);
        // Compared in stripped form, so two spellings that strip to the same text wait only once.
        if (std::ranges::count(m_pendingPhones, digits) == 0)
            m_pendingPhones.push_back(digits);
        m_phoneEntry.SetValue({});
        return;
    }
    const std::optional<int> answer = AddRecordPhone(m_nCompanyID, m_nCustomerID, number);
    if (!answer)
        return;
    if (*answer == -2) {
        Warn("이미 등록된 전화번호입니다.");
        return;
    }
    ListPhone(*answer, StripPhone(number));
    m_phoneEntry.SetValue({});
}

void CDlgCustomerInfo::OnEditPhone()
{
    const QString number = m_phoneEntry.Value().trimmed();
    if (number.size() < kShortestPhone) {
        Warn("전화번호는 8자이상입니다.");
        return;
    }
    QListWidgetItem* item = m_phones.currentItem();
    if (!item) {
        Warn("전화번호를 선택해주세요");
        return;
    }
    // The id was put on the item by ListPhone; the visible text is only the formatted number.
    const int id = item->data(kPhoneIdRole).toInt();
    if (id > 0 && EditRecordPhone(m_nCompanyID, m_nCustomerID, id, number) == -2)
        Warn("이미 등록된 전화번호입니다.");
    // Reloaded whatever the answer, so the list shows what is stored, including when the number
    // had meanwhile gone (answer 0).
    LoadPhones();
}

void CDlgCustomerInfo::OnDeletePhone()
{
    QListWidgetItem* item = m_phones.currentItem();
    const int id = item ? item->data(kPhoneIdRole).toInt() : 0;
    if (id <= 0) {
        Warn("전화번호를 선택해주세요");
        return;
    }
    const std::optional<int> answer = DeleteRecordPhone(m_nCompanyID, m_nCustomerID, id);
    // True for an empty optional too. The inner check separates the cases: 0 brings the warning, a
    // failed call returns without one.
    if (answer != 1) {
        if (answer)
            Warn("전화번호를 확인하세요");
        return;
    }
    // Deleting the item takes it out of the list. That can make a neighbour current, and
    // OnPhoneSelected then copies its number into the entry, so the entry is cleared afterwards.
    delete item;
    m_phoneEntry.SetValue({});
}

void CDlgCustomerInfo::OnNewCustomer()
{
    ResetForm();
    m_name.setFocus();
}

void CDlgCustomerInfo::LoadRecommended()
{
    m_recommended.Fill<CRecordCuRecomenderList>(
        LoadRecommendedCustomers(m_nCustomerID).value_or(std::vector<RecommendedCustomer>()));
}

void CDlgCustomerInfo::OnFindRecommender()
{
    if (m_nCustomerID == 0)
        return;
    CDlgCFindRecommender search(m_nCustomerID, m_phone.Value(), this);
    if (!search.Run() || search.Picked().customerId <= 0)
        return;
    // The search dialog has already stored the link, so only the form is brought into line,
    // without SaveCustomer.
    m_nRecommenderID = search.Picked().customerId;
    // Keeps the copy in step; otherwise the next save would send the previous recommender's id
    // again.
    m_loaded.recommenderId = m_nRecommenderID;
    m_recommenderCode.SetValue(search.Picked().phone);
    m_recommender.SetValue(search.Picked().name);
    UpdateButtons();
    emit Saved();
}

void CDlgCustomerInfo::OnRecommenderDetail()
{
    // Resetting the form forgets the recommender, so he is taken first.
    const int recommenderId = m_nRecommenderID;
    if (recommenderId <= 0)
        return;
    ResetForm();
    LoadCustomer(recommenderId);
}
