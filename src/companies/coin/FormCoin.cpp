/*
 * Shows one list in two modes, chosen by the tab: what a company's riders owe, or what their
 * ledger booked in a period. A change of tab only clears the list and swaps its columns; choosing
 * a company or pressing search loads the mode in force. A right click on a balance row stores its
 * rider in m_selectedRider. The menu's commands work from that id and find the row again by its
 * key, so they need the click to come first.
 */
#include "companies/coin/FormCoin.h"

#include "companies/coin/CoinQueries.h"
#include "companies/money/PopMoney.h"
#include "controls/excel/ExportGate.h"
#include "controls/lists/ReportItems.h"
#include "controls/workspace/CommonCommands.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "kit/commands/Menu.h"
#include "messaging/DlgSms.h"

namespace {

// The key is the rider's id, by which Find gets the row back after a deposit or for a message. The
// cells follow the balance columns of SetupColumns, and RefreshRiderBalance relies on the debt
// being cell 3.
class CRecordRiderDebt : public RecordOf<RiderDebt>
{
public:
    explicit CRecordRiderDebt(const RiderDebt& debt)
        : RecordOf(debt, {CompanyName(debt.companyId), debt.number, debt.name, FormatMoney(debt.owed)})
    {
    }
    qint64 Key() const override { return Value().riderId; }

private:
    static QString CompanyName(int companyId)
    {
        // A company that the document does not hold leaves the cell blank.
        const auto company = theApp.Doc().FindCompany(companyId);
        return company ? company->m_strName : QString();
    }
};

// The seven cells follow the ledger columns of SetupColumns. A type without a label shows a blank
// cell instead of failing in at().
struct CRecordLedgerRow : ReportRecord
{
    CRecordLedgerRow(const RiderLedgerRow& row, const std::map<int, QString>& labels)
        : ReportRecord{row.movedAt.toString("yyyy/MM/dd HH:mm"),
                       row.riderNumber,
                       row.riderName,
                       labels.contains(row.type) ? labels.at(row.type) : QString(),
                       FormatMoney(row.price),
                       row.bookedBy,
                       row.remark}
    {
    }
};

} // namespace

CFormCoin::CFormCoin()
{
    m_tabs.addTab("회사별 미수금조회");
    m_tabs.addTab("회사별입금 내역조회");
    m_list.SetMultipleSelection(false);
    auto* search = new Button("검 색", [this] { OnSearch(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(&m_tabs);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel("회사선택"));
    m_company.setMinimumWidth(180);
    bar->addWidget(&m_company);
    for (QWidget* period : std::initializer_list<QWidget*>{&m_periodLabel, &m_start, &m_tilde, &m_end})
        bar->addWidget(period);
    bar->addWidget(search);
    bar->addStretch(2);
    layout->addLayout(bar);
    layout->addWidget(&m_list, 1);

    m_company.OnChange([this] { OnSearch(); });
    connect(&m_tabs, &QTabBar::currentChanged, this, [this] { SetupColumns(); });
    connect(&m_list, &ReportList::RightClicked, this, [this](const ReportHit& hit) {
        if (const std::optional<Menu> menu = OnListRClick(hit))
            menu->Popup(m_rowRouter, hit.screenPos);
    });
    m_rowCommands.On(CashDeposit, [this] { OnCashDeposit(); });
    m_rowCommands.On(RemitDeposit, [this] { OnRemitDeposit(); });
    m_rowCommands.On(SendSms, [this] { SendRiderSms(); });
    m_commands.On(ViewCommand::RunExcel, [this] { OnExcel(); });

    // The labels are read once and serve every later ledger search of this form.
    m_typeLabels = LoadLedgerTypeLabels();
    SetupColumns();
    FillCompanies();
}

// Clears the list first, because rows of one mode do not fit the columns of the other: balances
// have four cells, ledger rows seven. The period fields show only for the ledger, the one search
// that uses them.
void CFormCoin::SetupColumns()
{
    m_list.Clear();
    const bool balances = OnBalanceTab();
    for (QWidget* period : std::initializer_list<QWidget*>{&m_periodLabel, &m_start, &m_tilde, &m_end})
        period->setVisible(!balances);
    if (balances)
        m_list.SetColumns({{"소속사", 100},
                           {"사번", 100, Qt::AlignCenter},
                           {"이름", 100, Qt::AlignCenter},
                           {"잔액", 100, Qt::AlignCenter}});
    else
        m_list.SetColumns({{"입금일", 120, Qt::AlignCenter},
                           {"기사No", 70, Qt::AlignRight},
                           {"기사명", 60},
                           {"입금방법", 80, Qt::AlignCenter},
                           {"입금액", 80, Qt::AlignRight},
                           {"처리자", 80},
                           {"비 고", 80}});
}

// Mode 3 offers the document's companies and mode 2 its join companies. In another mode the list
// stays empty, so there is no company to search.
void CFormCoin::FillCompanies()
{
    m_company.clear();
    if (theApp.RiderMoneyMode() == 3)
        for (const auto& [id, company] : theApp.Doc().Companies())
            m_company.Add(company->m_strName, id);
    else if (theApp.RiderMoneyMode() == 2)
        for (const auto& [id, company] : theApp.Doc().JoinCompanies())
            m_company.Add(company->Name(), id);
    // The form opens without a chosen company, the state that the loaders catch by their test for
    // an id below 0.
    m_company.setCurrentIndex(-1);
}

void CFormCoin::OnSearch()
{
    if (OnBalanceTab())
        LoadBalances();
    else
        LoadDeposits();
}

void CFormCoin::LoadBalances()
{
    if (SelectedCompany() < 0)
        return;
    m_list.Clear();
    m_list.Fill<CRecordRiderDebt>(LoadRiderDebts(SelectedCompany()));
}

void CFormCoin::LoadDeposits()
{
    if (SelectedCompany() < 0)
        return;
    const WaitCursor wait;
    m_list.Clear();
    // The riders' ledger runs from noon to noon.
    const QDateTime from(m_start.Value(), QTime(12, 0));
    // The end date counts in full: 1 to 3 May runs from 1 May 12:00 up to, but not including, 4
    // May 12:00.
    const QDateTime to(m_end.Value().addDays(1), QTime(12, 0));
    const auto rows = LoadRiderLedger(SelectedCompany(), from, to);
    // The list is already cleared here, so a failed query leaves it empty rather than showing the
    // rows of an earlier search.
    if (!rows)
        return;
    // Prices are int, but their sum is kept in 64 bits so that a long period cannot overflow it.
    qint64 total = 0;
    for (const RiderLedgerRow& row : *rows)
        total += row.price;
    m_list.Fill<CRecordLedgerRow>(*rows, m_typeLabels);
    m_list.SetTotals(
        {std::make_shared<ReportRecord>(std::vector<ReportCell>{"합     계", {}, {}, {}, FormatMoney(total)}),
         std::make_shared<ReportRecord>()});
}

std::optional<Menu> CFormCoin::OnListRClick(const ReportHit& hit)
{
    const auto row = hit.As<CRecordRiderDebt>();
    if (!OnBalanceTab() || !row || row->Value().riderId < 1)
        return std::nullopt;
    // Stored only once the row has passed the checks, so a click that opens no menu leaves the
    // earlier rider in place.
    m_selectedRider = row->Value().riderId;
    Menu menu{{CashDeposit, "현금 입금..."}, {RemitDeposit, "송금 입금..."}, {SendSms, "문자 메시지 보내기..."}};
    if (!theApp.MayChargeRiders())
        menu.Remove({CashDeposit, RemitDeposit});
    return menu;
}

// Kind 1 books a remittance and any other number cash. The steps are the right, the entry dialog,
// the booking and a fresh read of the balance; a cancelled dialog ends it before anything is
// booked.
void CFormCoin::Deposit(int kind)
{
    // The menu offers no deposit without the right, and the handler asks again, as its command can come another way.
    if (!theApp.MayChargeRiders()) {
        theApp.ShowNoPermission();
        return;
    }
    // Copied before the dialog opens, so that the question and the booking name the same rider.
    const int rider = m_selectedRider;
    const auto charge = AskRiderCharge(rider, kind == 1 ? DepositKind::Remittance : DepositKind::Cash, this);
    if (!charge)
        return;
    // Refused or not, the row shows what the server holds now.
    theApp.SaveRiderMoney(charge->kind, charge->amount, rider, charge->memo);
    RefreshRiderBalance();
}

// Reads one rider's debt again instead of the whole list. If the row is gone or the query answers
// nothing, the list stays as it is.
void CFormCoin::RefreshRiderBalance()
{
    const auto row = m_list.Find<CRecordRiderDebt>(m_selectedRider);
    const std::optional<qint64> owed = LoadRiderDebt(m_selectedRider);
    if (!row || !owed)
        return;
    row->SetCell(3, FormatMoney(*owed));
    m_list.Refresh(row);
}

void CFormCoin::SendRiderSms()
{
    // The row knows its rider's mobile: the document caches only some of the riders that this view lists.
    const auto row = m_list.Find<CRecordRiderDebt>(m_selectedRider);
    OpenSms(row ? row->Value().phone : QString(), theApp.m_strCompanyTel, this);
}

void CFormCoin::OnExcel()
{
    const WaitCursor wait;
    if (!PassExportGate(m_list.RowCount(), "입금관리"))
        return;
    // These are the columns written as text. The money column is left out in both modes: 3 among
    // the balances, 4 in the ledger.
    ExportListToExcel(m_list, OnBalanceTab() ? TextColumns{0, 1, 2} : TextColumns{0, 1, 2, 3, 5, 6});
}
