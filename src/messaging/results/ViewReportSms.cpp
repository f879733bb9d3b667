/*
 * Shows sendings in an upper list and the results for each number of one sending in a lower list,
 * driven by the inputs and commands of a ribbon tab. A search fills the upper list from the tab's
 * dates, the company and the minimum count; clicking or keying to a row loads its results and
 * remembers the sending in m_shown. Moving dead numbers, changing a group and opening a reception
 * work on m_shown, while cancelling a reservation works on the row selected in the upper list. A
 * new search clears m_shown together with its results.
 */
#include "messaging/results/ViewReportSms.h"

#include "controls/excel/ExportGate.h"
#include "controls/lists/ReportItems.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "messaging/office/DlgAgree.h"
#include "messaging/office/DlgGroupName.h"
#include "messaging/office/DlgSmsInput2.h"
#include "messaging/office/OfficeQueries.h"
#include "messaging/results/DlgComfirmSMSCancellation.h"
#include "messaging/results/SmsTab.h"
#include "platform/Clock.h"
#include "platform/Format.h"

#include <QVBoxLayout>

namespace {

constexpr int kBatchListHeight = 200;
// Compared with the whole result text, so it must match what the server writes there exactly.
const QString kDeadNumber = "결번";

// The cell shows the message with its line breaks removed, while Value() keeps the text as it was
// loaded.
class CRecordReportSms : public RecordOf<SmsBatch>
{
public:
    explicit CRecordReportSms(const SmsBatch& batch)
        : RecordOf(batch,
                   {batch.id, CompanyName(batch.companyId), batch.IsText() ? "문자" : "음성",
                    batch.sent.toString("yyyy-MM-dd HH:mm"), batch.total, batch.delivered, batch.failed, batch.cost,
                    batch.reply, QString(batch.IsText() ? batch.text : batch.voiceText).remove('\r').remove('\n'),
                    batch.sender})
    {
    }
    qint64 Key() const override { return Value().id; }
};

// The first cell is the check box whose ticks OnChangeGroup reads back; the number counts the rows
// from 1.
class CRecordSmsResultDate : public RecordOf<SmsResult>
{
public:
    CRecordSmsResultDate(const SmsResult& result, int number)
        : RecordOf(result, {CMessageRecordItemCheck(), number, result.phone, result.text, result.time, result.result})
    {
    }
};

} // namespace

CViewReportSms::CViewReportSms(RibbonTab& tab, QWidget* parent) : m_tab(tab)
{
    setParent(parent);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    m_batches.SetColumns({{"No", 120},
                          {"회사", 150},
                          {"종류", 60, Qt::AlignCenter},
                          {"발송일시", 180},
                          {"전체", 60, Qt::AlignRight, true, Qt::AlignCenter},
                          {"성공", 60, Qt::AlignRight, true, Qt::AlignCenter},
                          {"실패", 60, Qt::AlignRight, true, Qt::AlignCenter},
                          {"금액", 60, Qt::AlignRight, true, Qt::AlignCenter},
                          {"회신번호", 150},
                          {"내용", 500},
                          {"발송자", 120}});
    m_results.SetColumns({{"", 30},
                          {"No", 80, Qt::AlignCenter},
                          {"전화번호", 150, Qt::AlignCenter},
                          {"내  용", 500},
                          {"처리시간", 180, Qt::AlignCenter},
                          {"결  과", 100, Qt::AlignCenter}});
    m_results.SetMultipleSelection(true);
    m_batches.setFixedHeight(kBatchListHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(&m_batches);
    layout->addWidget(&m_results, 1);

    // Both signals lead to the same handler, so moving through the sendings by keyboard loads
    // their results as a click does.
    connect(&m_batches, &ReportList::Clicked, this, &CViewReportSms::OnBatchClick);
    connect(&m_batches, &ReportList::KeyedTo, this, &CViewReportSms::OnBatchClick);
    m_results.SetEnterOpensRow(true);
    connect(&m_results, &ReportList::DoubleClicked, this, &CViewReportSms::OnResultDblClick);

    // The business day changes at 7:00: at 06:30 on the 10th this still gives the 9th.
    const QDate businessDay = Clock::Now().addSecs(-7 * 3600).date();
    m_tab.Date(SmsTab::Start).SetValue(businessDay);
    m_tab.Date(SmsTab::End).SetValue(businessDay);
    m_tab.Edit(SmsTab::Account).SetValue("신한은행 " + LoadDepositAccount(theApp.m_nCompanyID));
    OnShowBalance();
    // With no district, or when the signed-in company is itself the district, the user may choose
    // among companies. Otherwise the choice holds the signed-in company alone.
    const int linked = theApp.DistrictId();
    if (linked == 0 || linked == theApp.m_nCompanyID) {
        FillCompanyChoice();
    } else {
        ChoiceField& choice = m_tab.Combo(SmsTab::Company);
        choice.clear();
        choice.Add(theApp.m_strCompanyName, theApp.m_nCompanyID);
        choice.setCurrentIndex(0);
        m_nCompanyID = theApp.m_nCompanyID;
    }
    DeclareCommands();
    // Comes last, as the search reads the dates and the company set above.
    SearchBatches();
}

void CViewReportSms::DeclareCommands()
{
    using namespace SmsTab;
    m_commands.On(Query, [this] { OnSearch(); });
    // Flips the flag without searching; the lists change at the next search.
    m_commands.On(TwoOrMore, [this] { m_bTwoOrMore = !m_bTwoOrMore; }).CheckedWhen([this] { return m_bTwoOrMore; });
    m_commands.On(ThreeOrMore, [this] { m_bThreeOrMore = !m_bThreeOrMore; }).CheckedWhen([this] {
        return m_bThreeOrMore;
    });
    m_commands.On(Company, [this] { OnCompanyChanged(); });
    m_commands.On(LookUpBalance, [this] { OnShowBalance(); });
    m_commands.On(Deposits, [this] { OnDepositHistory(); });
    m_commands.On(ResultCodes, [this] { OnResultCodes(); });
    // The server asks the same of these: the administrator for the dead numbers and reservations, the customer right
    // for a group.
    m_commands.On(DeadNumbers, [this] { OnDeadNumbers(); }).EnabledWhen([] { return theApp.IsCompanyAdmin(); });
    m_commands.On(CancelReserved, [this] { OnCancelReserved(); }).EnabledWhen([] { return theApp.IsCompanyAdmin(); });
    // The group goes to numbers of the sending on display.
    m_commands.On(ChangeGroup, [this] { OnChangeGroup(); }).EnabledWhen([this] {
        return m_shown && (theApp.IsCompanyAdmin() || theApp.MayManageCustomers());
    });
    m_commands.On(Excel, [this] { OnExcel(); });
    m_commands.On(RunExcel, [this] { OnExcel(); });
}

// The balance may have changed while another view was in front, so it is written again on each
// showing.
void CViewReportSms::OnShowView()
{
    OnShowBalance();
}

// The choice 전체회사 has the value 0, which is no company's id to query by, so the signed-in
// company's id goes to the server in its place.
int CViewReportSms::ListedCompanyId() const
{
    return m_nCompanyID != 0 ? m_nCompanyID : theApp.m_nCompanyID;
}

void CViewReportSms::FillCompanyChoice()
{
    ChoiceField& choice = m_tab.Combo(SmsTab::Company);
    choice.clear();
    choice.Add("전체회사", 0);
    choice.Add(theApp.m_strCompanyName, theApp.m_nCompanyID);
    // The signed-in company already stands second in the choice, so it is skipped here to keep it
    // from appearing twice.
    for (const CompanyInfo& company : theApp.Doc().OwnCompanies())
        if (company.m_nCompanyID != theApp.m_nCompanyID)
            choice.Add(company.m_strName, company.m_nCompanyID);
    // The field is set along with the index, so the two agree without relying on the Company
    // command being run.
    choice.setCurrentIndex(0);
    m_nCompanyID = 0;
}

// Takes the new company over without searching; the sendings listed stay those of the earlier
// choice until the next search.
void CViewReportSms::OnCompanyChanged()
{
    m_nCompanyID = m_tab.Combo(SmsTab::Company).Value();
}

// Shows the count already held in theApp; nothing is asked of the server here.
void CViewReportSms::OnShowBalance()
{
    m_tab.Edit(SmsTab::Balance).SetValue(QString::number(theApp.m_nSmsCount));
}

void CViewReportSms::OnDepositHistory()
{
    CDlgSmsInput2(this).Run();
}

void CViewReportSms::OnResultCodes()
{
    CDlgSmsResultCode(this).Run();
}

// The results and m_shown go together: if m_shown stayed, the commands for groups and dead numbers
// would still act on a sending that the new list may not hold.
void CViewReportSms::OnSearch()
{
    m_results.Clear();
    m_shown.reset();
    SearchBatches();
}

// Leaves the results and m_shown alone, which is why OnSearch clears them first; the constructor
// can call this directly, as nothing is shown yet. A failed query leaves the list empty.
void CViewReportSms::SearchBatches()
{
    WaitCursor busy;
    m_batches.Clear();
    const auto batches = LoadSmsBatches(ListedCompanyId(), theApp.DistrictId(), m_tab.Date(SmsTab::Start).Value(),
                                        m_tab.Date(SmsTab::End).Value(), m_bTwoOrMore ? 2 : 1);
    if (batches)
        m_batches.Fill<CRecordReportSms>(*batches);
}

void CViewReportSms::OnBatchClick(const ReportHit& hit)
{
    // A hit on anything but a sending's row is ignored, and the results on display stay.
    if (const auto row = hit.As<CRecordReportSms>())
        SearchResults(row->Value());
}

// m_shown is set before the results are loaded, so after a failed load the sending is remembered
// with an empty list, which OnDeadNumbers then turns away. The month is that of the sending
// itself: one sent on 2024-03-05 asks for "202403".
void CViewReportSms::SearchResults(const SmsBatch& batch)
{
    WaitCursor busy;
    m_results.Clear();
    m_shown = batch;
    const auto results = LoadSmsResults(batch.id, batch.sent.toString("yyyyMM"));
    if (!results)
        return;
    std::vector<RecordPtr> rows;
    for (const SmsResult& result : *results)
        rows.push_back(std::make_shared<CRecordSmsResultDate>(result, int(rows.size()) + 1));
    m_results.SetRecords(std::move(rows));
}

// Three conditions come before the call: a sending with results on display, at least one dead
// number among them, and the user's consent. The box defaults to No because the change cannot be
// undone. The server receives just the sending's id and picks the customers itself; ticks in the
// list play no part.
void CViewReportSms::OnDeadNumbers()
{
    if (!m_shown || m_results.RowCount() == 0) {
        Inform("전송 결과 상세 내용이 없습니다. 하단 상세 내역을 먼저 조회하십시오.", "알림");
        return;
    }
    const auto rows = m_results.Records<CRecordSmsResultDate>();
    if (std::ranges::none_of(rows, [](const auto& row) { return row->Value().result == kDeadNumber; })) {
        Inform("상세 내역중 전송 결과가 '결번'인 데이타가 없습니다.", "알림");
        return;
    }
    if (!ShowBox({.text = "결번 처리 작업은 전송 결과가 결번인 고객의 그룹을 '[결번그룹]'으로 변경합니다.\n"
                          "작업 후 작업 취소는 불가능하며 고객관리 화면에서 고객의 그룹을 수정해야 합니다.\n\n"
                          "결번 처리 작업을 진행하시겠습니까?\n",
                  .title = "확인",
                  .icon = Box::Icon::Question,
                  .buttons = Box::Buttons::YesNo,
                  .defaultsToNo = true}))
        return;
    // The sending is the one shown, whatever is selected above; the count is what the server moved.
    if (const std::optional<int> moved = MoveDeadNumbers(m_shown->id))
        Inform(Format("총 %d 건에 대한 고객 그룹을 '[결번그룹]'으로 변경하였습니다.", *moved), "알림");
}

// Works on the selected row, which need not be the sending whose results are shown below.
void CViewReportSms::OnCancelReserved()
{
    const auto row = m_batches.Selected<CRecordReportSms>();
    if (!row) {
        Inform("취소할 SMS 예약 건을 먼저 선택하십시오.", "알림");
        return;
    }
    const SmsBatch& batch = row->Value();
    CDlgComfirmSMSCancellation confirm(this);
    confirm.m_strReserveNo = FormatMoney(batch.id);
    // A total of 1 leaves the accept button disabled, a total of 2 enables it.
    confirm.m_bCanCancel = batch.total >= 2;
    if (!confirm.Run())
        return;
    const std::optional<int> removed =
        CancelReservedSms(batch.id, Format("%s:%s", theApp.m_strCompanyName, theApp.m_strUserID));
    // Nothing means the call failed and ends here without a message of this view's own; 0 means
    // the server ran but cancelled nothing, which the user is told below.
    if (!removed)
        return;
    if (*removed == 0) {
        Inform("현재는 SMS 예약을 취소 할 수 없는 상태 또는 이미 취소된 상태입니다.\n자세한 내용은 관리자에게 문의하여 "
               "주십시오.",
               "알림");
        return;
    }
    Workspace::Current().RefreshCompanyMoney();
    Inform(Format("예약번호 %s 건의 예약이 취소되었습니다.", confirm.m_strReserveNo), "알림");
}

void CViewReportSms::OnChangeGroup()
{
    // The command is disabled without a sending on display, but m_shown is dereferenced right
    // below, so it is checked here too.
    if (!m_shown)
        return;
    CDlgGroupName dialog(m_shown->companyId, CDlgGroupName::Mode::Group, this);
    if (!dialog.Run())
        return;
    std::vector<QString> phones;
    for (const auto& row : m_results.Ticked<CRecordSmsResultDate>())
        phones.push_back(row->Value().phone);
    // Stays 0 when no row is ticked: the server is not called, and the closing message reports 0
    // changes.
    int changed = 0;
    if (!phones.empty()) {
        const std::optional<int> done = ChangeCustomerGroup(m_shown->companyId, phones, dialog.m_strName);
        if (!done)
            return;
        changed = *done;
    }
    Say(Format("%d건 변경 완료", changed));
}

void CViewReportSms::OnExcel()
{
    WaitCursor busy;
    // Exports the results in the lower list, not the sendings above; the gate is given their row
    // count and can refuse the export.
    if (PassExportGate(m_results.RowCount(), "SMS결과조회"))
        ExportReportToExcel(m_results, {0, 1, 2, 3, 4});
}

std::optional<int> CViewReportSms::ChangeCustomerGroup(int companyId, const std::vector<QString>& phones,
                                                       const QString& group)
{
    return ChangeGroupOfNumbers(companyId, phones, group);
}

// Treats the number as an incoming call that came in on no line. Without a remembered sending
// there would be no company to give it, so nothing happens then.
void CViewReportSms::OnResultDblClick(const ReportHit& hit)
{
    const auto row = hit.As<CRecordSmsResultDate>();
    // The reception is for the sending's company, the customer's.
    if (row && m_shown)
        Workspace::Current().OnIncomingCall({.caller = row->Value().phone,
                                             .line = IncomingCall::kNoLine,
                                             .companyId = m_shown->companyId,
                                             .noRiderCheck = true});
}
