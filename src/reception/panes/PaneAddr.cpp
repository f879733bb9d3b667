/*
 * Shows the phone book under three tabs and lets the operator add or change entries in a small
 * dialog. Changing the tab reloads the list for the signed-in group and company, the selection
 * drives the edit button, and a right click notes the row's number before asking for the menu. The
 * dialog stores the entry itself, and the pane does not reload after it.
 */
#include "reception/panes/PaneAddr.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "kit/Boxes.h"
#include "kit/forms/Layout.h"
#include "reception/panes/PaneQueries.h"

namespace {

// The position of 기사전화 in the tab bar, so it has to follow the order in which the constructor adds
// the tabs.
constexpr int kRiderTab = 2;

class CRecordAddr : public RecordOf<AddrEntry>
{
public:
    explicit CRecordAddr(const AddrEntry& entry) : RecordOf(entry, {entry.name, FormatPhone(entry.phone), entry.memo})
    {
    }
};

} // namespace

// "02)123-4567" becomes "021234567"; characters other than these three stay.
QString CleanAddrNumber(const QString& typed)
{
    QString number = typed;
    number.remove('-').remove(' ').remove(')');
    return number;
}

// Drops the area code when it equals `areaCode`: "063-123-4567" with "063" gives "1234567", and
// with "02" it stays whole. Only numbers of more than nine digits are cut.
std::optional<QString> PhoneBookDialNumber(const QString& number, const QString& areaCode)
{
    QString digits = number;
    digits.remove('-').remove(' ');
    if (digits.size() > 9) {
        // Handled apart because this code has two digits, while the other branch compares three.
        if (digits.startsWith("02")) {
            if (areaCode == "02")
                digits.remove(0, 2);
        } else if (!areaCode.isEmpty() && digits.left(3) == areaCode) {
            digits.remove(0, 3);
        }
    }
    // Measured after the cut, so what is left must still have seven digits.
    if (digits.size() < 7)
        return std::nullopt;
    return digits;
}

CPaneAddr::CPaneAddr(QWidget* parent) : QWidget(parent)
{
    for (const char* tab : {"공유전화", "업무전화", "기사전화"})
        m_tabs.addTab(tab);
    m_list.SetColumns({{"이름", 110}, {"전화번호", 110, Qt::AlignHCenter}, {"메 모", 140}});
    m_list.SetSortable(false);
    m_list.SetMultipleSelection(false);
    // Phone-book entries are never deleted from a desk.
    m_delete.setEnabled(false);
    const std::pair<QPushButton*, const char*> tips[] = {
        {&m_add, "전화번호 추가"}, {&m_edit, "전화번호 수정"}, {&m_delete, "전화번호 삭제"}, {&m_excel, "엑셀출력"}};
    for (const auto& [button, tip] : tips)
        button->setToolTip(tip);
    Tight(Column{Row{m_add, m_edit, m_delete, m_excel, Stretch}, m_tabs, m_list}).FillToEdges(*this);

    // Connected after the tabs are added, since adding the first one already changes the current
    // tab. The first load is therefore left to a call of LoadPhoneBook.
    connect(&m_tabs, &QTabBar::currentChanged, this, [this] { LoadPhoneBook(); });
    connect(&m_add, &QPushButton::clicked, this, [this] { Edit({}); });
    connect(&m_edit, &QPushButton::clicked, this, [this] {
        if (const AddrEntry* entry = SelectedEntry())
            Edit(*entry);
    });
    connect(&m_excel, &QPushButton::clicked, this, &CPaneAddr::ExcelRequested);
    connect(&m_list, &ReportList::SelectionChanged, this, &CPaneAddr::UpdateButtons);
    connect(&m_list, &ReportList::DoubleClicked, this, [this](const ReportHit& hit) {
        if (const auto row = hit.As<CRecordAddr>())
            Edit(row->Value());
    });
    connect(&m_list, &ReportList::RightClicked, this, [this](const ReportHit& hit) {
        const auto row = hit.As<CRecordAddr>();
        if (!row)
            return;
        // The number as the row shows it, less its dashes and blanks.
        m_menuRowNumber = FormatPhone(row->Value().phone).remove('-').remove(' ');
        emit RowMenuRequested(hit.screenPos);
    });
    UpdateButtons();
}

void CPaneAddr::LoadPhoneBook()
{
    // The leading :: picks the free function; without it the name would mean this method.
    m_list.Fill<CRecordAddr>(::LoadPhoneBook(CurrentTab(), theApp.m_nGroupID, theApp.m_nCompanyID));
    m_menuRowNumber.clear();
    UpdateButtons();
}

// The pointer leads into the list's record, so it should not be kept across a reload.
const AddrEntry* CPaneAddr::SelectedEntry() const
{
    const auto row = m_list.Selected<CRecordAddr>();
    return row ? &row->Value() : nullptr;
}

void CPaneAddr::UpdateButtons()
{
    // A rider's number is his record's: the phone book has no entry to change for it.
    m_edit.setEnabled(SelectedEntry() && CurrentTab() != kRiderTab);
}

void CPaneAddr::Edit(const AddrEntry& entry)
{
    // A double click arrives here whatever the edit button's state, so the rider tab is turned
    // away again. A new entry has id 0 and passes on every tab.
    if (entry.id != 0 && CurrentTab() == kRiderTab)
        return;
    // Copied because `entry` may refer into the list, and the phone is changed for display.
    AddrEntry shown = entry;
    if (entry.id != 0) {
        shown.kind = CurrentTab();
        shown.phone = FormatPhone(entry.phone);
    }
    CDlgAddrAdd dialog(shown, this);
    // The saved entry comes back to every pane through the change log.
    dialog.Run();
}

CDlgAddrAdd::CDlgAddrAdd(const AddrEntry& entry, QWidget* parent)
    : Dialog(entry.id > 0 ? "전화번호 수정" : "전화 번호 등록", parent), m_id(entry.id)
{
    m_kind.SetValue(entry.kind);
    m_phone.SetValue(entry.phone);
    m_name.SetValue(entry.name);
    m_memo.SetValue(entry.memo);
    SetBackground(QColor(208, 212, 221));
    SetBody(Column{Form{{"구분", m_kind}, {"전화번호", m_phone}, {"이름", m_name}, {"메모", m_memo}},
                   Row{Stretch, AcceptButton(), RejectButton()}});
}

bool CDlgAddrAdd::OnOK()
{
    // Cleaned before the test, so a number of nothing but dashes counts as empty too.
    const QString number = CleanAddrNumber(m_phone.Value());
    if (number.isEmpty()) {
        Say("전화번호를 입력해 주세요");
        m_phone.setFocus();
        return false;
    }
    const AddrEntry entry{m_id, m_kind.Value(), m_name.Value(), number, m_memo.Value()};
    // The save's own answer becomes the dialog's, so a failed save is not reported as accepted.
    return SaveAddrEntry(entry, theApp.m_nCompanyID, theApp.m_nGroupID);
}
