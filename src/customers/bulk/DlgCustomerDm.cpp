/*
 * Drives the dialog that searches customers, lists them and messages the ticked ones. OnSearch
 * turns the fields into DmConditions, logs them, has CountCustomers keep the customers found in
 * m_found, and has FillList move them into list rows. OnSend works from the ticked rows of that
 * list, not from the search, so ticking and hiding decide who is messaged. The choice fields are
 * read by item position, which ties the order of their texts to the enums of DmConditions. The
 * last sort order is shared by all dialogs of this class.
 */
#include "customers/bulk/DlgCustomerDm.h"

#include "controls/lists/ReportItems.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "customers/bulk/CustomerBulkCommands.h"
#include "customers/list/CustomerListQueries.h"
#include "customers/list/CustomerSearchRules.h"
#include "customers/list/GroupChoice.h"
#include "kit/Theme.h"
#include "kit/commands/Menu.h"
#include "messaging/BulkSms.h"
#include "platform/Clock.h"
#include "platform/Format.h"

#include <QHeaderView>

#include <utility>

namespace {

// The order must match both the cells built in CRecordDmCustomer and the columns set in the
// dialog's constructor. Tick is also the cell that the ticking methods change.
enum DmColumn { Tick, Number, Phone, Name, Group, UseCount, Pay, LastSms, SmsCount };

// One customer's row. The balance is given both as text and as a number, and a customer never
// messaged shows 없음 in place of an empty date.
class CRecordDmCustomer : public RecordOf<DmCustomer>
{
public:
    explicit CRecordDmCustomer(const DmCustomer& customer)
        : RecordOf(customer,
                   {Ticked(), CMessageRecordItemIndex(), customer.phone, customer.name, customer.groupName,
                    customer.useCount, ReportCell(QString::number(customer.payBalance), double(customer.payBalance)),
                    customer.lastSms.isEmpty() ? "없음" : customer.lastSms, customer.smsCount})
    {
    }
    // The customer's id identifies the row, whatever its position after sorting or hiding.
    qint64 Key() const override { return Value().customerId; }

private:
    static ReportCell Ticked()
    {
        // Rows start unticked, in step with OnSearch, which clears the "전체선택" box before it fills
        // the list.
        ReportCell cell;
        cell.tick = false;
        return cell;
    }
};

namespace Menu271 {
constexpr CommandId CheckSelected = 271, UncheckSelected = 272, HideSelected = 32826;
}

/// The column and direction that the list was last sorted by, kept for as long as the program runs: a dialog opened
/// again shows its customers so, and a click on that column turns them round.
struct DmSort
{
    // -1 until a header is first clicked; FillList then leaves the rows in the order the search
    // gave them.
    int column = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
};
DmSort s_lastSort;

/// The steps of the progress bar while a sending goes on.
int ProgressOf(BulkSmsStage stage)
{
    switch (stage) {
    case BulkSmsStage::Preparing: return 10;
    case BulkSmsStage::Copying: return 30;
    case BulkSmsStage::RemovingRefusers: return 60;
    case BulkSmsStage::Done: return 100;
    }
    // Reached only by a value outside the named stages.
    return 0;
}

} // namespace

CDlgCustomerDm::CDlgCustomerDm(QWidget* parent) : Dialog("고객 문자 발송", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_progress.setRange(0, 100);
    m_progress.setValue(0);
    // Both ends of the period start at the current business day, which need not be the calendar
    // date.
    const QDate today = BusinessDayOf(Clock::Now());
    m_from.SetValue(today);
    m_to.SetValue(today);
    for (IntField* field : {&m_countLow, &m_countHigh, &m_payLow, &m_payHigh, &m_days})
        field->setFixedWidth(70);
    m_list.SetColumns({{"", 24},
                       {"No", 55, Qt::AlignRight},
                       {"전화번호", 100},
                       {"고객명", 100},
                       {"그룹명", 100},
                       {"이용건", 60, Qt::AlignRight},
                       {"적립금", 60, Qt::AlignRight},
                       {"최근발송일", 90, Qt::AlignCenter},
                       {"발송건", 60, Qt::AlignRight}});
    m_list.SetMultipleSelection(true);
    m_list.setMinimumSize(660, 300);

    m_companies.OnChange([this] { OnSelchangeCompany(); });
    connect(&m_dateKind, &QComboBox::currentIndexChanged, this, &CDlgCustomerDm::OnSelchangeDateKind);
    connect(&m_countKind, &QComboBox::currentIndexChanged, this, &CDlgCustomerDm::OnSelchangeUseCount);
    connect(&m_payKind, &QComboBox::currentIndexChanged, this, &CDlgCustomerDm::OnSelchangePoints);
    connect(&m_lastSmsKind, &QComboBox::currentIndexChanged, this, &CDlgCustomerDm::OnSelchangeLastSms);
    m_checkAll.OnChange([this] { OnCheckAll(); });
    connect(&m_list, &ReportList::RightClicked, this, &CDlgCustomerDm::OnListRClick);
    // The list has sorted itself by the time this runs.
    for (QHeaderView* header : m_list.findChildren<QHeaderView*>())
        if (header->orientation() == Qt::Horizontal)
            connect(header, &QHeaderView::sectionClicked, this, &CDlgCustomerDm::OnHeaderClick);

    SetBody(Column{
        Row{"회사선택", Grow(m_companies), Space(10), "고객그룹", Grow(m_groups), Space(10), "고객명", Grow(m_name)},
        Row{"관리일자", m_dateKind, m_from, "~", m_to, Space(10), "이용회수", m_countKind, m_countLow, "~", m_countHigh,
            Stretch},
        Row{"적 립 금", m_payKind, m_payLow, "~", m_payHigh, Space(10), "최근발송", m_lastSmsKind, m_days, "일 이전",
            Stretch, new Button("검색(&S)", [this] { OnSearch(); })},
        Row{m_checkAll,
            "복수 선택을 위해서는 [Shift]키로 범위선택, [Ctrl]키로 개별선택 후 마우스 오른쪽버튼 클릭을 "
            "하십시오.",
            Stretch},
        Grow(m_list),
        Row{"작업상태", Grow(m_status), m_progress, new Button("발송...", [this] { OnSend(); }),
            RejectButton("닫기")}});
    FillCompanies();
    // The choices got their items before the connections above were made, so no signal has set
    // which fields are enabled. These calls do it once by hand.
    OnSelchangeDateKind();
    OnSelchangeUseCount();
    OnSelchangePoints();
    OnSelchangeLastSms();
}

void CDlgCustomerDm::OnSelchangeCompany()
{
    m_nCompanyID = m_companies.Value();
    FillGroups();
}

void CDlgCustomerDm::OnHeaderClick()
{
    s_lastSort = {m_list.SortColumn(), m_list.SortOrder()};
}

void CDlgCustomerDm::FillCompanies()
{
    // The desk's own companies, as every chooser of the program offers them.
    m_companies.clear();
    for (const CompanyInfo& company : theApp.Doc().OwnCompanies())
        m_companies.Add(company.m_strName, company.m_nCompanyID);
    // Without companies nothing is selected. The first item added to an empty combo box becomes
    // current by itself, so this call may signal no change; the id and the groups are therefore
    // set directly below.
    m_companies.setCurrentIndex(m_companies.count() > 0 ? 0 : -1);
    m_nCompanyID = m_companies.Value();
    FillGroups();
}

void CDlgCustomerDm::FillGroups()
{
    FillGroupChoice(m_groups, m_groupNames, m_nCompanyID);
}

void CDlgCustomerDm::OnSelchangeDateKind()
{
    // Item 0 is "전체 고객", which needs no dates.
    const bool period = m_dateKind.currentIndex() > 0;
    m_from.setEnabled(period);
    m_to.setEnabled(period);
}

void CDlgCustomerDm::OnSelchangeUseCount()
{
    // Items 1 to 3 are at least, at most and between. All three use the low field, and only
    // between uses the high one, just as DmConditionText reads them.
    m_countLow.setEnabled(m_countKind.currentIndex() > 0);
    m_countHigh.setEnabled(m_countKind.currentIndex() == 3);
}

void CDlgCustomerDm::OnSelchangePoints()
{
    m_payLow.setEnabled(m_payKind.currentIndex() > 0);
    m_payHigh.setEnabled(m_payKind.currentIndex() == 3);
}

void CDlgCustomerDm::OnSelchangeLastSms()
{
    m_days.setEnabled(m_lastSmsKind.currentIndex() == 1);
}

DmConditions CDlgCustomerDm::Conditions() const
{
    // The value counts from 1 into m_groupNames, so 1 picks element 0. A value outside that range
    // gives an empty name, which the search takes as the customers of no group; OnSearch turns
    // away 0 and below before it comes here.
    const int group = m_groups.Value();
    // Taking 1 from an item's position gives its enum value: item 0 becomes -1, no condition, and
    // item 3 of the date choice becomes 2, FinishedOrder. Reordering the choice texts without the
    // enums would search for something else. The days count only when their own choice is on item
    // 1.
    return {.companyId = m_nCompanyID,
            .group = group > 0 && group <= std::ssize(m_groupNames) ? m_groupNames[group - 1] : QString(),
            .dateKind = static_cast<DmConditions::DateKind>(m_dateKind.currentIndex() - 1),
            .from = m_from.Value(),
            .to = m_to.Value(),
            .countKind = static_cast<DmConditions::Bound>(m_countKind.currentIndex() - 1),
            .countLow = m_countLow.Value(),
            .countHigh = m_countHigh.Value(),
            .payKind = static_cast<DmConditions::Bound>(m_payKind.currentIndex() - 1),
            .payLow = m_payLow.Value(),
            .payHigh = m_payHigh.Value(),
            .daysSinceSms = m_lastSmsKind.currentIndex() == 1 ? m_days.Value() : -1,
            .name = m_name.Value().trimmed()};
}

void CDlgCustomerDm::OnSearch()
{
    // A field that fails its check leaves the earlier results on display.
    if (!CheckFields(*this))
        return;
    // The box and the list are cleared before the group is tested, so a refused search leaves an
    // empty list, not the rows of the one before.
    m_checkAll.SetValue(false);
    m_list.Clear();
    if (m_groups.Value() <= 0) {
        Inform("전체 그룹으로 검색은 할 수 없습니다. 검색 데이터가 너무 많습니다.", "알림");
        return;
    }
    WaitCursor busy;
    m_status.setText("건수를 조회하고 있습니다. 검색 조건에 따라서 시간이 많이 걸릴 수 있습니다.");
    const DmConditions conditions = Conditions();
    // Logged before the search runs, so the conditions are recorded even when it fails or finds
    // nobody.
    theApp.SaveSearchLog(Format("고객문자발송,검색,%s", DmConditionText(conditions)));
    const int count = CountCustomers(conditions);
    // Returning here also keeps a zero count from FillList, which divides by it.
    if (count == 0) {
        m_status.setText("0 건이 검색 되었습니다. 수신 거부 고객 및 전화번호 미등록 고객은 검색 결과에 나타나지 "
                         "않습니다.");
        return;
    }
    m_status.setText(Format("%d 건이 검색 되었습니다. 데이타를 가져오는 중입니다.", count));
    FillList(count);
}

int CDlgCustomerDm::CountCustomers(const DmConditions& conditions)
{
    // A failed search is kept as an empty vector and so counts as 0.
    m_found = FindDmCustomers(conditions).value_or(std::vector<DmCustomer>());
    return int(m_found.size());
}

// The count must be the size of m_found and not zero.
void CDlgCustomerDm::FillList(int count)
{
    m_progress.setValue(0);
    std::vector<RecordPtr> rows;
    rows.reserve(m_found.size());
    // The exchange empties m_found while the loop runs over the customers taken out of it, so they
    // are not held twice once the rows are built.
    for (const DmCustomer& customer : std::exchange(m_found, {})) {
        rows.push_back(std::make_shared<CRecordDmCustomer>(customer));
        // The bar is touched only when the whole percentage changes. With 250 customers the first
        // two rows give 0, the third gives 300 / 250 = 1 and the last gives 100.
        if (const int done = int(rows.size()) * 100 / count; done != m_progress.value())
            m_progress.setValue(done);
    }
    m_list.SetRecords(std::move(rows));
    // The new rows arrive in the order of the search, so the operator's last sorting is applied
    // again.
    if (s_lastSort.column >= 0)
        m_list.SortBy(s_lastSort.column, s_lastSort.order);
    m_status.setText(Format("%d 건이 검색되었습니다. 수신 거부 고객 및 전화번호 미등록 고객은 검색 결과에 나타나지 "
                            "않습니다.",
                            count));
}

// Keeps two tallies: count takes in every ticked customer whose number is long enough, while
// numbers holds only those that SendsBulkSms accepts. The count may therefore be higher than the
// size of the list handed over.
void CDlgCustomerDm::OnSend()
{
    m_progress.setValue(0);
    std::vector<QString> numbers;
    int count = 0;
    for (const auto& row : m_list.Ticked<CRecordDmCustomer>()) {
        const QString& phone = row->Value().phone;
        // Numbers of nine characters or fewer are passed over and not counted; ten is the shortest
        // that counts.
        if (phone.size() <= 9)
            continue;
        ++count;
        if (SendsBulkSms(phone))
            numbers.push_back(phone);
    }
    // Also reached when rows are ticked but all their numbers are too short.
    if (count == 0) {
        Say("발송할 자료가 0건입니다.\n발송할 자료를 선택해 주세요");
        return;
    }
    if (!theApp.Doc().FindCompany(m_nCompanyID))
        return;
    // The sending checks the money first, then the company's telephone, before the text is asked for.
    const auto onStage = [this](BulkSmsStage stage) {
        // The telephone is looked up only at the first stage. False reports that the sending
        // cannot go on, and the bar then stays where it was.
        if (stage == BulkSmsStage::Preparing && theApp.GetCompanyTel(m_nCompanyID).isEmpty()) {
            Inform("회사 전화번호를 읽을 수 없습니다. 설정을 확인 하십시오.", "알림");
            return false;
        }
        m_progress.setValue(ProgressOf(stage));
        return true;
    };
    SendBulkSms(
        numbers,
        {.companyId = m_nCompanyID, .count = count, .removeRefusers = true, .status = &m_status, .onStage = onStage});
}

void CDlgCustomerDm::OnListRClick(const ReportHit& hit)
{
    // A click beside the rows opens no menu.
    if (!hit.record)
        return;
    // The commands, the router and the menu live only in this call, so Popup must be done with
    // them when it returns.
    CommandTarget commands;
    commands.On(Menu271::CheckSelected, [this] { OnCheckSelected(); });
    commands.On(Menu271::UncheckSelected, [this] { OnUncheckSelected(); });
    commands.On(Menu271::HideSelected, [this] { OnHideSelected(); });
    CommandRouter router{{&commands}};
    const Menu menu{{Menu271::CheckSelected, "선택된 고객 체크표시", "checkbox"},
                    {Menu271::UncheckSelected, "선택된 고객 체크 해제"},
                    {Menu271::HideSelected, "선택된 고객 숨기기", "view-hidden"}};
    menu.Popup(router, hit.screenPos);
}

namespace {

void TickSelection(ReportList& list, bool ticked)
{
    for (const RecordPtr& row : list.Selection())
        row->SetTick(Tick, ticked);
    // One redraw after the loop serves all the rows changed.
    list.RefreshAll();
}

} // namespace

void CDlgCustomerDm::OnCheckAll()
{
    // Covers every row of the list, selected or not, and follows the box both ways.
    for (const RecordPtr& row : m_list.Records())
        row->SetTick(Tick, m_checkAll.Value());
    m_list.RefreshAll();
}

void CDlgCustomerDm::OnCheckSelected()
{
    TickSelection(m_list, true);
}

void CDlgCustomerDm::OnUncheckSelected()
{
    TickSelection(m_list, false);
}

// Hiding takes rows out of the list only; the customers stay stored, and a new search can bring
// them back. A hidden row is no longer among those OnSend reads, even if it was ticked.
void CDlgCustomerDm::OnHideSelected()
{
    // A copy of the selection, so that removing rows cannot disturb the loop over it.
    const auto selection = m_list.Selection();
    if (selection.empty()) {
        Say("선택된 아이템이 없슴니다.");
        return;
    }
    // The rows left are numbered from 1 again, as they now stand.
    for (const RecordPtr& row : selection)
        m_list.Remove(row);
}
