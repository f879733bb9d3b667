#include "customers/bulk/CustomerBulkCommands.h"

#include "companies/money/DlgCash.h"
#include "controls/dialogs/DlgProgress.h"
#include "controls/excel/ExportGate.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "customers/bulk/CustomerBulkQueries.h"
#include "customers/bulk/DlgRestrictedAmount.h"
#include "customers/envelopes/DlgEnvelop.h"
#include "customers/envelopes/EnvelopePrinting.h"
#include "customers/list/RecordAddToList.h"
#include "customers/view/CustomerTab.h"
#include "kit/Boxes.h"
#include "messaging/BulkSms.h"
#include "messaging/office/DlgAgree.h"
#include "messaging/office/DlgGroupName.h"
#include "messaging/results/DlgCustomerSms2.h"
#include "platform/Format.h"

#include <QRegularExpression>

namespace {

/// The first id of each run of a volume-level sub-menu, with the levels it covers.
struct LevelRun
{
    CommandId first;
    int lowest, highest;
};
struct LevelMenu
{
    QChar letter;
    LevelRun runs[4];
};
constexpr LevelMenu kLevelMenus[] = {
    {'A', {{33133, 0, 0}, {33086, 1, 9}, {33095, 10, 12}, {33099, 13, 15}}},
    {'B', {{33135, 0, 0}, {33102, 1, 9}, {33111, 10, 12}, {33114, 13, 15}}},
    {'C', {{33137, 0, 0}, {33123, 1, 9}, {33117, 10, 12}, {33120, 13, 15}}},
};

constexpr int kMostMergedOrDeleted = 30;
const QString kTooMany = "최대 30개만 처리 가능합니다.";
const QString kNoneTicked = "체크된 고객이 없습니다. 먼저 고객을 체크하세요!";
const QString kTickFirst = "먼저 변경할 고객을 체크하십시오.";
const QString kExportTitle = "고객자료";

std::vector<int> IdsOf(const std::vector<std::shared_ptr<CRecordAddToList>>& rows)
{
    std::vector<int> ids;
    ids.reserve(rows.size());
    for (const auto& row : rows)
        ids.push_back(row->CustomerId());
    return ids;
}

} // namespace

std::optional<VolumeLevelItem> VolumeLevelOfCommand(CommandId id)
{
    for (const LevelMenu& menu : kLevelMenus)
        for (const LevelRun& run : menu.runs)
            if (id >= run.first && id <= run.first + (run.highest - run.lowest))
                return VolumeLevelItem{menu.letter, run.lowest + int(id - run.first)};
    return std::nullopt;
}

CommandId VolumeLevelCommand(QChar letter, int level)
{
    for (const LevelMenu& menu : kLevelMenus)
        if (menu.letter == letter)
            for (const LevelRun& run : menu.runs)
                if (level >= run.lowest && level <= run.highest)
                    return run.first + (level - run.lowest);
    return 0;
}

bool CountsForBulkSms(const CustomerListRow& customer)
{
    return !customer.smsRefused && customer.phone.startsWith("01") && customer.phone.size() > 9;
}

bool SendsBulkSms(const QString& phone)
{
    static const QRegularExpression kMarks("[()\\-,]");
    const QString stripped = QString(phone).remove(kMarks);
    return stripped.size() >= 10 && stripped.size() <= 13 && stripped.startsWith("01");
}

void CustomerBulkCommands::Declare(CommandTarget& commands, CommandTarget& rowCommands)
{
    using namespace CustomerTab;
    const auto inList = [this] { return m_view.Mode() == CustomerMode::Customers; };
    commands.On(Message, [this] { OnBulkSms(); }).EnabledWhen(inList);
    commands.On(SmsResults, [this] { OnSmsResultSearch(); }).EnabledWhen(inList);
    commands.On(ChangeGroup, [this] { OnChangeGroup(); }).EnabledWhen(inList);
    commands.On(Rename, [this] { OnChangeCustomerName(); }).EnabledWhen(inList);
    // Changing pay needs its own right, which the server asks too.
    commands.On(ChangePay, [this] { OnEditPay(); }).EnabledWhen([inList] {
        return inList() && theApp.MayEditPoints();
    });
    commands.On(WithdrawalLimit, [this] { OnSetWithdrawalLimit(); }).EnabledWhen(inList);
    commands.On(Delete, [this] { OnDeleteCustomers(); }).EnabledWhen(inList);
    commands.On(PrintEnvelope, [this] { OnPrintEnvelopes(); }).EnabledWhen(inList);
    commands.On(PrintAccount, [this] { OnExportAccounts(); }).EnabledWhen(inList);
    commands.On(ExportExcel, [this] { OnExportExcel(); }).EnabledWhen(inList);
    commands.On(RunExcel, [this] { OnExportExcel(); }).EnabledWhen(inList);

    using namespace CustomerRowMenu;
    // A merge takes the other selected rows into the clicked one.
    rowCommands.On(Merge, [this] { OnMergeCustomers(); }).EnabledWhen([this] {
        return m_view.List().Selection<CRecordAddToList>().size() > 1;
    });
    rowCommands.On(DeleteSelected, [this] { OnDeleteCustomers(); });
    for (const LevelMenu& menu : kLevelMenus)
        for (int level = 0; level <= 15; ++level) {
            const CommandId id = VolumeLevelCommand(menu.letter, level);
            rowCommands.On(id, [this, letter = menu.letter, id] { ChangeVolumeLevel(letter, id); });
        }
}

std::vector<std::shared_ptr<CRecordAddToList>> CustomerBulkCommands::TickedRows() const
{
    return m_view.List().Ticked<CRecordAddToList>();
}

std::vector<int> CustomerBulkCommands::TickedIds() const
{
    return IdsOf(TickedRows());
}

// SMS

void CustomerBulkCommands::OnBulkSms()
{
    std::vector<QString> numbers;
    int counted = 0;
    for (const auto& row : TickedRows()) {
        if (!CountsForBulkSms(row->Customer()))
            continue;
        ++counted;
        if (SendsBulkSms(row->Customer().phone))
            numbers.push_back(row->Customer().phone);
    }
    // "선택건수" tells how many the sending is for: the ticked rows less refusers and those without a mobile.
    m_view.ShowCheckedCount(counted);
    if (counted == 0) {
        Inform("발송할 자료가 없습니다. 먼저 발송할 자료를 선택하십시오.\n업소 및 수신거부 고객은 제외됩니다.", "알림");
        return;
    }
    if (!CDlgAgree(&m_view.Owner()).Run())
        return;
    const int company = m_view.CurrentCompanyId();
    if (!theApp.Doc().FindCompany(company))
        return;
    // The queue leaves out the company's refusers again, whoever changed since the search.
    SendBulkSms(numbers, {.companyId = company,
                          .count = counted,
                          .removeRefusers = true,
                          .writesCustomerHistory = true,
                          .wording = BulkSmsWording::Coins});
}

void CustomerBulkCommands::OnSmsResultSearch()
{
    // The sendings of the company on display, whose customers the search looks for.
    CDlgCustomerSms2 dialog(&m_view.Owner(), m_view.CurrentCompanyId());
    if (!dialog.Run())
        return;
    const SmsResultFilter filter{.companyId = m_view.CurrentCompanyId(),
                                 .messageId = dialog.m_nMsgID,
                                 .month = dialog.m_strMonth,
                                 .success = dialog.m_bSuccess,
                                 .timeout = dialog.m_bTimeout,
                                 .otherFailure = dialog.m_bOtherFail};
    m_view.RunSearch([this, filter] { m_view.FillBySmsResult(filter); });
}

// Groups and names

void CustomerBulkCommands::OnChangeGroup()
{
    const std::vector<int> ids = TickedIds();
    if (ids.empty()) {
        Inform(kTickFirst, "알림");
        return;
    }
    CDlgGroupName dialog(m_view.CurrentCompanyId(), CDlgGroupName::Mode::Group, &m_view.Owner());
    if (!dialog.Run())
        return;
    if (!SetCustomersGroup(m_view.CurrentCompanyId(), ids, dialog.m_strName))
        return;
    Say("그룹명 변경 완료");
    m_view.RepeatSearch();
    m_view.FillGroupCombo();
}

void CustomerBulkCommands::OnChangeCustomerName()
{
    const std::vector<int> ids = TickedIds();
    if (ids.empty()) {
        Inform(kTickFirst, "알림");
        return;
    }
    CDlgGroupName dialog(m_view.CurrentCompanyId(), CDlgGroupName::Mode::CustomerName, &m_view.Owner());
    if (!dialog.Run())
        return;
    if (!SetCustomersName(m_view.CurrentCompanyId(), ids, dialog.m_strName))
        return;
    Say("고객명 변경 완료");
    m_view.RepeatSearch();
}

// Pay, withdrawal limits and volume levels

void CustomerBulkCommands::OnEditPay()
{
    if (!theApp.MayEditPoints()) {
        AppBase::ShowNoPermission();
        return;
    }
    const auto rows = TickedRows();
    if (rows.empty()) {
        Say(kNoneTicked);
        return;
    }
    CDlgCash dialog(&m_view.Owner());
    if (!dialog.Run())
        return;
    int failed = 0;
    for (const auto& row : rows) {
        // A refused change has shown why and leaves that customer's pay as it was.
        if (!ApplyPayChange(dialog, row->CustomerId(), m_view.CurrentCompanyId()))
            ++failed;
    }
    if (failed == 0)
        Say("페이 변경 완료");
    else
        Warn(Format("%d명 중 %d명의 페이는 변경되지 않았습니다.", int(rows.size()), failed));
    m_view.RepeatSearch();
}

void CustomerBulkCommands::OnSetWithdrawalLimit()
{
    const std::vector<int> ids = TickedIds();
    if (ids.empty()) {
        Inform(kTickFirst, "알림");
        return;
    }
    CDlgRestrictedAmount dialog(&m_view.Owner());
    if (!dialog.Run())
        return;
    // One call changes them all; the box shows that it runs, over the list's rows, until it has answered.
    const int lastRow = m_view.List().RowCount() - 1;
    std::optional<int> changed;
    {
        QWidget& owner = m_view.Owner();
        CDlgProgress progress(&owner);
        progress.setGeometry(
            QRect(owner.mapToGlobal(QPoint(owner.width() / 2 - 200, owner.height() / 2 - 25)), QSize(400, 50)));
        progress.SetRange(0, lastRow);
        progress.SetCaption("출금 제한금액 설정중...");
        progress.SetPosition(0);
        changed = SetWithdrawalLimit(m_view.CurrentCompanyId(), ids, dialog.Amount());
        if (changed)
            progress.SetPosition(lastRow);
        progress.hide();
    }
    if (!changed)
        return;
    Say("출금제한금액 설정 변경 완료");
    m_view.RepeatSearch();
}

void CustomerBulkCommands::ChangeVolumeLevel(QChar letter, CommandId id)
{
    const std::optional<VolumeLevelItem> item = VolumeLevelOfCommand(id);
    if (!item || item->letter != letter)
        return;
    // The selection becomes the ticked rows, so that what is asked about is what the list shows marked.
    const auto rows = TickedRows();
    m_view.SelectRows(rows);
    if (rows.empty()) {
        Say(kNoneTicked);
        return;
    }
    if (!ShowBox({.text = Format("선택된 고객님의 %d명을 볼륨레벨 %s-%dVL로 조정합니다.", int(rows.size()),
                                 QString(letter), item->level),
                  .title = "보륨레벨 조정",
                  .icon = Box::Icon::Question,
                  .buttons = Box::Buttons::YesNo}))
        return;
    SetVolumeLevel(m_view.CurrentCompanyId(), letter, item->level, IdsOf(rows));
    m_view.RepeatSearch();
}

// Merging and deleting

void CustomerBulkCommands::OnMergeCustomers()
{
    const std::shared_ptr<CRecordAddToList> target = m_mergeTarget;
    if (!target || m_view.List().PositionOf(target) < 0)
        return;
    std::vector<int> ids;
    for (const auto& row : m_view.List().Selection<CRecordAddToList>()) {
        // By id, not by place: after a sort the target's place belongs to another row.
        if (row->CustomerId() == target->CustomerId())
            continue;
        // Each record with another number is asked about: one "no" and nothing is merged.
        if (row->Customer().phone != target->Customer().phone && !Confirm("전화번호가 다릅니다. 계속 하시겠습니까?"))
            return;
        ids.push_back(row->CustomerId());
    }
    if (ids.size() > kMostMergedOrDeleted) {
        Say(kTooMany);
        return;
    }
    if (ids.empty())
        return;
    if (!MergeCustomers(target->CustomerId(), ids))
        return;
    // The list empties until the next search, so that no row of a merged customer is left to act on.
    m_mergeTarget.reset();
    m_view.ShowCustomers({});
}

void CustomerBulkCommands::OnDeleteCustomers()
{
    if (!ShowBox({.text = "선택된 고객정보가 삭제되며 복구 되지 않습니다.\n삭제 하시겠습니까?",
                  .title = "고객 삭제",
                  .icon = Box::Icon::Question,
                  .buttons = Box::Buttons::YesNo}))
        return;
    const std::vector<int> ids = IdsOf(m_view.List().Selection<CRecordAddToList>());
    if (ids.size() > kMostMergedOrDeleted) {
        Say(kTooMany);
        return;
    }
    if (ids.empty())
        return;
    int holdingMoney = 0, holdingCard = 0;
    for (const int id : ids) {
        switch (DeleteCustomer(id)) {
        case DeleteOutcome::HoldsMoney: ++holdingMoney; break;
        case DeleteOutcome::HoldsCard: ++holdingCard; break;
        default: break;
        }
    }
    if (holdingMoney > 0 || holdingCard > 0)
        Inform(Format("페이, 코인 또는 기부금이 남은 고객 %d명과 카드가 등록된 고객 %d명은 삭제하지 않았습니다.",
                      holdingMoney, holdingCard),
               "알림");
    m_view.RepeatSearch();
}

// Envelopes and exports

void CustomerBulkCommands::OnPrintEnvelopes()
{
    CDlgEnvelop options(theApp.m_nCompanyID, &m_view.Owner());
    if (!options.Run())
        return;
    // The screen keeps them for its own 인쇄 and 인쇄 미리 보기 too, until the next 봉투 인쇄.
    m_view.Envelopes().SetSettings(options.Settings());
    m_view.Print();
}

void CustomerBulkCommands::OnExportAccounts()
{
    const auto rows = TickedRows();
    if (rows.empty()) {
        Say("계좌출력을 원하는 고객을 먼저 체크하세요");
        return;
    }
    // The account numbers are the customers' own: they pass the same gate as any export, counted as ticked.
    if (!PassExportGate(int(rows.size()), kExportTitle, m_view.CurrentCompanyId()))
        return;
    std::vector<PayListEntry> entries;
    for (const auto& row : rows)
        entries.push_back({row->Customer().account, row->Customer().carName, row->Customer().paidAmount});
    ExportPayListToExcel(entries, {0});
}

void CustomerBulkCommands::OnExportExcel()
{
    WaitCursor busy;
    // The log names the company whose customers leave, which may be another than the signed-in one.
    if (!PassExportGate(m_view.List().RowCount(), kExportTitle, m_view.CurrentCompanyId()))
        return;
    // Numbers, phones, the grade and the levels to the group stay text; the name and the kind are left to the sheet.
    ExportReportToExcel(m_view.List(), TextColumns({1,  2,  3,  5,  6,  8,  9,  10, 11, 12, 13, 14, 15,
                                                    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}));
}
