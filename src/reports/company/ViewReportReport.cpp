#include "reports/company/ViewReportReport.h"

#include "controls/excel/ExportGate.h"
#include "controls/lists/ReportItems.h"
#include "controls/search/ReportPeriod.h"
#include "controls/workspace/CommonCommands.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "kit/forms/Layout.h"
#include "reports/company/CompanySettlementTab.h"

#include <numeric>

namespace {

using Control = RibbonControl;
namespace Tab = CompanySettlementTab;

Control Big(CommandId id, const QString& caption, const QString& icon, int width = 50)
{
    Control control = Control::Large(id, caption, icon);
    control.width = width;
    return control;
}

/// The ribbon's kind checks, by position, that pick the kinds of call-money movement.
enum Kind { Reorder = 6, Other = 8, CentreReorder = 9, VirtualAccount = 12, CallFee = 15, CentreFee = 16 };

QString CompanyNameOf(int companyId)
{
    const auto company = theApp.Doc().FindCompany(companyId);
    return company ? company->m_strName : QString();
}

class CReportGetCallMoneyList : public RecordOf<CallMoneyMove>
{
public:
    explicit CReportGetCallMoneyList(const CallMoneyMove& move)
        : RecordOf(move, {move.movedAt.toString("yyyy-MM-dd HH:mm"), CompanyNameOf(move.companyId),
                          CMessageRecordItemCNumber(move.amount), CMessageRecordItemCNumber(move.balance), move.memo})
    {
    }
};

/// A company's day; the first day of each company is its branch, under which its later days stand.
class CallMoneyDailyReport : public RecordOf<CompanyCallMoneyDay>
{
public:
    explicit CallMoneyDailyReport(const CompanyCallMoneyDay& day) : RecordOf(day, {}) { SetCells(day); }

private:
    void SetCells(const CompanyCallMoneyDay& day)
    {
        SetCell(0, day.company);
        const QString digits = day.day > 0 ? QString::number(day.day) : QString();
        SetCell(1, digits.isEmpty() ? QString()
                                    : QString("%1-%2-%3").arg(digits.left(4), digits.mid(4, 2), digits.mid(6, 2)));
        for (size_t i = 0; i < day.values.size(); ++i)
            SetCell(2 + static_cast<int>(i), Money(day.values[i]));
        SetCell(13, Money(day.Total()));
    }
    static ReportCell Money(qint64 amount) { return {FormatMoney(amount), static_cast<double>(amount)}; }
};

} // namespace

std::vector<RibbonGroup> CViewReportReport::RibbonGroups()
{
    using namespace CompanySettlementTab;
    RibbonGroup query{
        QueryGroup,
        "조회",
        {Control::Combo(Company, "회사", 150), Control::Combo(OtherCompany, "회사", 150),
         Control::Combo(PayChoice, "지불 방법", 150, {"전체", "현금", "법인후불", "현금+법인후불", "Z페이", "카드"})},
        false,
        true};
    query.controls.push_back(Control::Text("시작일").Separated());
    query.controls.push_back(Control::Date(Tab::Start, "시작일"));
    query.controls.push_back(Control::Text());
    query.controls.push_back(Control::Text("종료일").Separated());
    query.controls.push_back(Control::Date(Tab::End, "종료일"));
    query.controls.push_back(Control::Text());
    const QStringList kinds{"예약",   "접수", "배차", "진행",     "종료",   "취소",   "재접비", "카바비", "기타",
                            "재접수", "문의", "카바", "가상계좌", "입출금", "사용료", "수수료", "센터비", "SMS"};
    for (qsizetype i = 0; i < kinds.size(); ++i)
        query.controls.push_back(Control::Check(Kinds[i], kinds[i]));
    for (Control control :
         {Control::Combo(SearchKind, "타입", 150,
                         {"연락처", "기사", "접수자", "출발정보", "접수회사", "고객명", "적요"}),
          Control::Combo(SearchCompany, "회사", 150), Control::Edit(SearchWord, "입력", 150),
          Control::Combo(CustomerChoice, "고객 타입", 120, {"전체", "개인", "업소"}).Separated(),
          Control::Combo(PayScheme, "코인/주급", 120, {"전체", "코인", "주급"}),
          Control::Radio(ShowAll, "모든내역보기").Separated(), Control::Radio(ShowDeposits, "입금내역보기"),
          Control::Radio(ShowWithdrawals, "출금내역보기"),
          Big(Query, "조회", "edit-find").Separated().Described("서버에 과부하를 막기 위해 검색후 3초간 제한합니다")})
        query.controls.push_back(std::move(control));
    return {query, {348, "기타", {Big(ViewCommand::ExportExcel, "엑셀 출력", "application-vnd.ms-excel")}}};
}

CViewReportReport::CViewReportReport(RibbonTab& tab, QWidget* parent) : m_tab(tab), m_shown(Tab::ShowAll)
{
    setParent(parent);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    if (theApp.MayViewReportTab(static_cast<int>(Mode::Deposits)))
        m_mode.Add("입금내역조회", static_cast<int>(Mode::Deposits));
    m_mode.Add("일자별 콜비 내역", static_cast<int>(Mode::DailyCallMoney));
    m_mode.setCurrentIndex(0);
    connect(&m_mode, &QComboBox::currentIndexChanged, this, [this] {
        m_listed.reset();
        ShowMode(static_cast<Mode>(m_mode.Value()));
    });
    Tight(Column{Row{"조회 항목", m_mode, Stretch}, m_list, m_days}).FillToEdges(*this);
    m_list.SetColumns({{"일 시", 130},
                       {"회 사", 130},
                       {"입금액", 90, Qt::AlignRight},
                       {"잔 액", 100, Qt::AlignRight},
                       {"메 모", 400}});
    std::vector<ReportColumn> days{{"회사명", 150}, {"날짜", 90}};
    for (const char* caption : {"전일잔액", "가상계좌", "입출금", "사용료", "수수료", "센타비", "SMS", "재접비",
                                "카바비", "기타", "완료콜", "합계"})
        days.push_back({caption, 80, Qt::AlignRight});
    m_days.SetColumns(days);
    m_days.SetTreeColumn(0);
    ShowMode(static_cast<Mode>(m_mode.Value()));
    ShowRunningBusinessDay(m_tab.Date(Tab::Start), m_tab.Date(Tab::End));
    FillCompanyChoice();
    DeclareCommands();
}

void CViewReportReport::DeclareCommands()
{
    using namespace CompanySettlementTab;
    m_commands.On(Query, [this] { OnSearch(); }).EnabledWhen([this] {
        return m_mode.Value() >= 0 && !m_gate.IsResting();
    });
    for (const CommandId kind : Kinds)
        m_commands
            .On(kind,
                [this, kind] {
                    if (!m_ticked.erase(kind))
                        m_ticked.insert(kind);
                })
            .CheckedWhen([this, kind] { return m_ticked.contains(kind); });
    for (const CommandId shown : {ShowAll, ShowDeposits, ShowWithdrawals})
        m_commands.On(shown, [this, shown] { m_shown = shown; }).CheckedWhen([this, shown] {
            return m_shown == shown;
        });
    m_commands.On(ViewCommand::ExportExcel, [this] { OnExcel(); }).EnabledWhen([this] { return m_listed.has_value(); });
}

void CViewReportReport::ShowMode(Mode mode)
{
    m_list.Clear();
    m_days.Clear();
    m_list.setVisible(mode != Mode::DailyCallMoney);
    m_days.setVisible(mode == Mode::DailyCallMoney);
}

void CViewReportReport::FillCompanyChoice()
{
    ChoiceField& choice = m_tab.Combo(Tab::Company);
    choice.clear();
    choice.Add(theApp.m_strCompanyName, theApp.m_nCompanyID);
    for (const CompanyInfo& company : theApp.Doc().OwnCompanies())
        if (company.m_nCompanyID != theApp.m_nCompanyID)
            choice.Add(company.m_strName, company.m_nCompanyID);
    choice.setCurrentIndex(0);
}

CallMoneyFilter CViewReportReport::TickedKinds() const
{
    const auto ticked = [this](Kind kind) { return m_ticked.contains(Tab::Kinds[kind]); };
    return {.centreReorder = ticked(CentreReorder),
            .reorder = ticked(Reorder),
            .callFee = ticked(CallFee),
            .centreFee = ticked(CentreFee),
            .virtualAccount = ticked(VirtualAccount),
            .other = ticked(Other)};
}

void CViewReportReport::OnSearch()
{
    const int mode = m_mode.Value();
    if (mode < 0)
        return;
    const QDate from = m_tab.Date(Tab::Start).Value();
    const QDate to = m_tab.Date(Tab::End).Value();
    if (!m_gate.Pass(from, to, "회사정산 - " + m_mode.currentText()))
        return;
    const WaitCursor wait;
    ShowMode(static_cast<Mode>(mode));
    m_listed.reset();
    if (static_cast<Mode>(mode) == Mode::Deposits) {
        if (const auto moves = LoadCallMoneyMoves(m_tab.Combo(Tab::Company).Value(), from, to, TickedKinds()))
            ListDeposits(*moves);
    } else if (const auto days = LoadCompanyCallMoneyDays(m_tab.Combo(Tab::Company).Value(), from, to)) {
        ListCallMoneyDays(*days);
    }
}

void CViewReportReport::ListDeposits(const std::vector<CallMoneyMove>& moves)
{
    std::vector<CallMoneyMove> shown;
    for (const CallMoneyMove& move : moves)
        if (m_shown == Tab::ShowAll || (m_shown == Tab::ShowDeposits ? move.amount > 0 : move.amount < 0))
            shown.push_back(move);
    const qint64 sum = std::accumulate(shown.begin(), shown.end(), qint64(0),
                                       [](qint64 total, const CallMoneyMove& move) { return total + move.amount; });
    m_list.Fill<CReportGetCallMoneyList>(shown);
    auto total = std::make_shared<ReportRecord>(
        std::vector<ReportCell>{"합계", QString::number(shown.size()) + "건", CMessageRecordItemCNumber(sum), "", ""});
    m_list.SetTotals({total});
    m_listed = Mode::Deposits;
}

void CViewReportReport::ListCallMoneyDays(const std::vector<CompanyCallMoneyDay>& days)
{
    // Each company's later days go under its own first day, wherever in the result they come.
    std::map<int, RecordPtr> branches;
    CompanyCallMoneyDay total{.company = "합계"};
    for (const CompanyCallMoneyDay& day : days) {
        auto row = std::make_shared<CallMoneyDailyReport>(day);
        if (const auto branch = branches.find(day.companyId); branch != branches.end())
            m_days.Add(row, branch->second);
        else
            m_days.Add(branches[day.companyId] = row);
        for (size_t i = 1; i < day.values.size(); ++i)
            total.values[i] += day.values[i];
    }
    m_days.SetTotals({std::make_shared<CallMoneyDailyReport>(total)});
    m_days.ExpandAll();
    m_listed = Mode::DailyCallMoney;
}

void CViewReportReport::OnExcel()
{
    if (!m_listed)
        return;
    const WaitCursor wait;
    if (PassExportGate(List().RowCount(), "회사정산-" + m_mode.currentText()))
        ExportReportToExcel(List(), *m_listed == Mode::Deposits ? TextColumns{0, 1, 4} : TextColumns{0, 1});
}
