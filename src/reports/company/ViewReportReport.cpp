/*
 * Builds the company settlement view: its ribbon, a mode choice and four lists, of which the
 * chosen mode's is visible. A search passes the gate, empties the lists, loads the chosen
 * company's rows for the period and fills the mode's list with rows and a total. Ribbon ticks and
 * choices change no rows by themselves; the next search reads them. m_listed ties the rows to
 * their mode: it is emptied before a load and on a mode change, set once a list is filled, and
 * Excel export depends on it.
 */
#include "reports/company/ViewReportReport.h"

#include "controls/lists/ReportItems.h"
#include "controls/search/ReportPeriod.h"
#include "controls/workspace/CommonCommands.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/forms/Layout.h"
#include "platform/Clock.h"
#include "reports/ReportRibbon.h"
#include "reports/ReportSearch.h"
#include "reports/company/CompanySettlementRows.h"
#include "reports/company/CompanySettlementTab.h"

#include <numeric>

namespace {

using Control = RibbonControl;
namespace Tab = CompanySettlementTab;

/// The ribbon's checks by position: the states and 카바 pick orders, the kinds pick call-money movements.
enum Kind { Reorder = 6, Other = 8, CentreReorder = 9, VirtualAccount = 12, CallFee = 15, CentreFee = 16 };
// FirstState to LastState double as bit numbers in OrderFilter, so they must stay 0 to 5. The
// other two are plain positions that OrderFilter handles one by one.
enum StateCheck { FirstState = 0, LastState = 5, InquiryCheck = 10, CoverCheck = 11 };
// These must be the positions that TickedKinds reads: one missing here would leave its check
// disabled, and one missing there would have its tick ignored.
constexpr int kDepositChecks[] = {Reorder, Other, CentreReorder, VirtualAccount, CallFee, CentreFee};

/// The payment kinds of the ribbon's 지불 방법, after 전체.
constexpr PayKind kPayChoices[] = {PayKind::Cash, PayKind::Deferred, PayKind::CashAndDeferred, PayKind::Pay,
                                   PayKind::Card};

bool IsStateCheck(int position)
{
    return (position >= FirstState && position <= LastState) || position == InquiryCheck || position == CoverCheck;
}

// Together with IsStateCheck this leaves positions 7, 13, 14 and 17 (카바비, 입출금, 사용료, SMS) to no
// mode.
bool IsDepositCheck(int position)
{
    return std::ranges::find(kDepositChecks, position) != std::end(kDepositChecks);
}

QString CompanyNameOf(int companyId)
{
    // The lookup may find no company; the row then shows an empty name instead of following a null
    // pointer.
    const auto company = theApp.Doc().FindCompany(companyId);
    return company ? company->m_strName : QString();
}

/// A total row: drawn blue and bold, as every total of this view is.
class CallTotal : public ReportRecord
{
public:
    explicit CallTotal(std::vector<ReportCell> cells) : ReportRecord(std::move(cells)) {}

    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override
    {
        // The standard metrics come first, so that the blue and the bold are laid over them and
        // not overwritten.
        RowMetricsStandard(drawn, metrics);
        metrics.text = Bgr(0xFF0000);
        metrics.bold = true;
    }
};

// A row of the deposits mode. Its five cells stand in the order of the columns that SetColumnsOf
// gives that mode; the total in ListDeposits and the indexes in TextColumnsOf count on the same
// order.
class CReportGetCallMoneyList : public RecordOf<CallMoneyMove>
{
public:
    explicit CReportGetCallMoneyList(const CallMoneyMove& move)
        : RecordOf(move, {move.movedAt.toString("yyyy-MM-dd HH:mm"), CompanyNameOf(move.companyId),
                          CMessageRecordItemCNumber(move.amount), CMessageRecordItemCNumber(move.balance), move.memo})
    {
    }
};

/// The columns that a workbook keeps as text: the ones that are neither amounts nor counts.
TextColumns TextColumnsOf(CViewReportReport::Mode mode)
{
    using Mode = CViewReportReport::Mode;
    // The order list names its numeric columns and takes the rest as text; the other modes name
    // their text columns by index. A column inserted in SetColumnsOf shifts these indexes.
    switch (mode) {
    case Mode::Orders:
        return TextColumns::AllBut({OrderSearchColumn::Number, OrderSearchColumn::Fare, OrderSearchColumn::Deposit,
                                    OrderSearchColumn::CallCount, OrderSearchColumn::Points,
                                    OrderSearchColumn::CardFee});
    case Mode::Deposits: return {0, 1, 4};
    case Mode::DailyCallMoney: return {0, 1};
    // The company's and the rider's names. Column 1, 사번, is left out and so is not kept as text.
    case Mode::RiderCounts: return {0, 2};
    }
    return {};
}

} // namespace

std::vector<RibbonGroup> CViewReportReport::RibbonGroups()
{
    using namespace CompanySettlementTab;
    // OrderFilter reads these combos by index, so the captions must keep their order: 현금 is entry
    // 1 and stands for kPayChoices[0], 카드 is entry 5 and stands for kPayChoices[4].
    RibbonGroup query{
        QueryGroup,
        "조회",
        {Control::Combo(Company, "회사", 150), Control::Combo(OtherCompany, "회사", 150),
         Control::Combo(PayChoice, "지불 방법", 150, {"전체", "현금", "법인후불", "현금+법인후불", "Z페이", "카드"})},
        false,
        true};
    AddReportPeriod(query.controls, Tab::Start, Tab::End);
    // A caption's index is its position in Kinds and in the enums above: 재접비 is at 6, which is
    // Reorder. Moving a caption alone would put it on another check's command.
    const QStringList kinds{"예약",   "접수", "배차", "진행",     "종료",   "취소",   "재접비", "카바비", "기타",
                            "재접수", "문의", "카바", "가상계좌", "입출금", "사용료", "수수료", "센터비", "SMS"};
    for (qsizetype i = 0; i < kinds.size(); ++i)
        query.controls.push_back(Control::Check(Kinds[i], kinds[i]));
    // The elements of an initializer list are const, so the loop takes each control by value to be
    // able to move it into the group.
    for (Control control :
         {Control::Combo(SearchKind, "타입", 150,
                         {"연락처", "기사", "접수자", "출발정보", "접수회사", "고객명", "적요"}),
          Control::Combo(SearchCompany, "회사", 150), Control::Edit(SearchWord, "입력", 150),
          Control::Combo(CustomerChoice, "고객 타입", 120, {"전체", "개인", "업소"}).Separated(),
          Control::Combo(PayScheme, "코인/주급", 120, {"전체", "코인", "주급"}),
          Control::Radio(ShowAll, "모든내역보기").Separated(), Control::Radio(ShowDeposits, "입금내역보기"),
          Control::Radio(ShowWithdrawals, "출금내역보기"), ReportSearchButton(Query, 3)})
        query.controls.push_back(std::move(control));
    return {query, {348, "기타", {ReportExcelButton()}}};
}

CViewReportReport::CViewReportReport(RibbonTab& tab, QWidget* parent) : m_tab(tab), m_shown(Tab::ShowAll)
{
    setParent(parent);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    // Each entry carries its mode's number as data, and the code goes by that and not by the
    // index. Without either right the first entry is 일자별 콜비 내역, with value 100.
    if (theApp.MayViewReportTab(static_cast<int>(Mode::Orders)))
        m_mode.Add("접수 내역 조회", static_cast<int>(Mode::Orders));
    if (theApp.MayViewReportTab(static_cast<int>(Mode::Deposits)))
        m_mode.Add("입금내역조회", static_cast<int>(Mode::Deposits));
    // No report-tab right names these two: whoever may open the view may see them.
    m_mode.Add("일자별 콜비 내역", static_cast<int>(Mode::DailyCallMoney));
    m_mode.Add("기사건수 조회", static_cast<int>(Mode::RiderCounts));
    // The last two entries are added without a condition, so index 0 exists. It is chosen before
    // the signal is connected, which is why the constructor calls ShowMode itself.
    m_mode.setCurrentIndex(0);
    // The old mode's rows go at once and nothing counts as listed, so export stays disabled until
    // a search fills the new mode's list.
    connect(&m_mode, &QComboBox::currentIndexChanged, this, [this] {
        m_listed.reset();
        ShowMode(ChosenMode());
    });
    Tight(Column{Row{"조회 항목", m_mode, Stretch}, m_orders, m_list, m_days, m_riders}).FillToEdges(*this);

    // The columns must be there before the stored layout is loaded onto them; set afterwards, they
    // would put the first arrangement back.
    for (const Mode mode : kModes) {
        SetColumnsOf(mode);
        ListOf(mode).LoadLayout(LayoutSection(mode));
    }
    m_orders.SetMultipleSelection(true);

    ShowMode(ChosenMode());
    ShowRunningBusinessDay(m_tab.Date(Tab::Start), m_tab.Date(Tab::End));
    FillCompanyChoice();
    DeclareCommands();
    SearchOnEnter(m_tab, Tab::Start, Tab::End, Tab::Query);
}

void CViewReportReport::SetColumnsOf(Mode mode)
{
    switch (mode) {
    case Mode::Orders: {
        std::vector<ReportColumn> orders;
        // The order must be that of OrderSearchColumn: its constants index this vector just below,
        // without a bounds check, and ListOrders places its totals by them.
        for (const auto& [caption, width] : std::initializer_list<std::pair<const char*, int>>{
                 {"번호", 80},      {"상태", 90},    {"공유", 40},      {"전화", 40},      {"접수회사", 90},
                 {"대표번호", 100}, {"기사", 110},   {"지불", 80},      {"금액", 70},      {"입금", 60},
                 {"콜수", 45},      {"연락처", 100}, {"고객명", 80},    {"출발정보", 150}, {"도착정보", 150},
                 {"적요", 150},     {"접수자", 70},  {"콜구분", 50},    {"코인/주급", 60}, {"날짜", 50},
                 {"예약", 45},      {"접수", 45},    {"배차", 45},      {"진행", 45},      {"종료", 45},
                 {"콜센타", 90},    {"콜지사", 80},  {"취소사유", 120}, {"고객메모", 150}, {"적립금", 70},
                 {"카드수수료", 70}})
            orders.push_back({caption, width});
        for (const int money : {OrderSearchColumn::Fare, OrderSearchColumn::Deposit, OrderSearchColumn::CallCount,
                                OrderSearchColumn::Points, OrderSearchColumn::CardFee})
            orders[static_cast<size_t>(money)].alignment = Qt::AlignRight;
        m_orders.SetColumns(orders);
        break;
    }
    case Mode::Deposits:
        m_list.SetColumns({{"일 시", 130},
                           {"회 사", 130},
                           {"입금액", 90, Qt::AlignRight},
                           {"잔 액", 100, Qt::AlignRight},
                           {"메 모", 400}});
        break;
    case Mode::DailyCallMoney: {
        std::vector<ReportColumn> days{{"회사명", 150}, {"날짜", 90}};
        for (const char* caption : {"전일잔액", "가상계좌", "입출금", "사용료", "수수료", "센타비", "SMS", "재접비",
                                    "카바비", "기타", "완료콜", "합계"})
            days.push_back({caption, 80, Qt::AlignRight});
        m_days.SetColumns(days);
        // The company name carries the tree, since ListCallMoneyDays hangs a company's later days
        // under its first.
        m_days.SetTreeColumn(0);
        break;
    }
    case Mode::RiderCounts: {
        // Seventeen columns in all: these three, seven counts and seven amounts. CReportRecordCaba
        // has to give its cells in this order.
        std::vector<ReportColumn> riders{{"회사명", 120}, {"사번", 60, Qt::AlignRight}, {"기사명", 80}};
        for (const char* caption : {"완료건", "취소건", "총건수", "카바완료", "카바취소", "카바총건수", "합계건수"})
            riders.push_back({caption, 60, Qt::AlignRight});
        for (const char* caption :
             {"콜수수료", "카바수수료", "프로그램사용료", "관리비", "전일충전금", "입금한충전금", "현잔액"})
            riders.push_back({caption, 85, Qt::AlignRight});
        m_riders.SetColumns(riders);
        break;
    }
    }
}

QString CViewReportReport::LayoutSection(Mode mode)
{
    // The mode's number is part of the key, as in CViewReportReport100 for the daily call money.
    // Renumbering a mode would cut it off from its stored layout.
    return QString("CViewReportReport%1").arg(static_cast<int>(mode));
}

ReportList& CViewReportReport::List()
{
    return ListOf(ChosenMode());
}

ReportList& CViewReportReport::ListOf(Mode mode)
{
    switch (mode) {
    case Mode::Orders: return m_orders;
    case Mode::DailyCallMoney: return m_days;
    case Mode::RiderCounts: return m_riders;
    // Deposits comes here, and so would a value that is no mode, so the caller gets a list in
    // every case.
    default: return m_list;
    }
}

bool CViewReportReport::ChooseMode(Mode mode)
{
    const int index = m_mode.findData(static_cast<int>(mode));
    // A mode whose right the user lacks was never added to the choice; the current mode and its
    // rows then stay as they are.
    if (index < 0)
        return false;
    // A real change of index runs the connected handler, which empties the lists. Choosing the
    // mode that is already chosen signals nothing and keeps the rows.
    m_mode.setCurrentIndex(index);
    return true;
}

void CViewReportReport::DeclareCommands()
{
    using namespace CompanySettlementTab;
    // Makes a rule that compares the mode anew each time it is asked. The mode is captured by
    // value because the rule outlives this call.
    const auto in = [this](Mode mode) { return [this, mode] { return ChosenMode() == mode; }; };
    // The list and its section are passed as functions, because both change with the chosen mode
    // after this declaration.
    DeclareLayoutCommands([this]() -> ReportList& { return List(); }, [this] { return LayoutSection(ChosenMode()); },
                          [this] {
                              // Putting the columns back also ends the listed state, so export
                              // waits for the next search.
                              m_listed.reset();
                              SetColumnsOf(ChosenMode());
                          });
    m_commands.On(Query, [this] { OnSearch(); }).EnabledWhen([this] {
        return m_mode.Value() >= 0 && !m_gate.IsResting();
    });
    for (int position = 0; position < std::ssize(Kinds); ++position) {
        const CommandId kind = Kinds[position];
        if (!IsStateCheck(position) && !IsDepositCheck(position))
            continue; // no mode reads it, so it shows disabled
        m_commands
            .On(kind,
                [this, kind] {
                    // A toggle: erase returns 0 when the kind was not ticked, and then it is
                    // inserted. Ticks survive a change of mode, but each mode's filter reads its
                    // own kinds.
                    if (!m_ticked.erase(kind))
                        m_ticked.insert(kind);
                })
            .CheckedWhen([this, kind] { return m_ticked.contains(kind); })
            .EnabledWhen(in(IsStateCheck(position) ? Mode::Orders : Mode::Deposits));
    }
    // One id holds the choice, so exactly one of the three is checked. A new choice does not
    // filter the rows already shown; ListDeposits applies it at the next search.
    for (const CommandId shown : {ShowAll, ShowDeposits, ShowWithdrawals})
        m_commands.On(shown, [this, shown] { m_shown = shown; })
            .CheckedWhen([this, shown] { return m_shown == shown; })
            .EnabledWhen(in(Mode::Deposits));
    // The order list's narrowing choices are read when the search runs; Enter in the word searches.
    for (const CommandId choice : {PayChoice, SearchKind, CustomerChoice, PayScheme})
        m_commands.On(choice, [] {}).EnabledWhen(in(Mode::Orders));
    m_commands.On(SearchWord, [this] { OnSearch(); }).EnabledWhen(in(Mode::Orders));
    // No mode reads the other-company choices; a combo without a rule would show enabled.
    for (const CommandId unread : {OtherCompany, SearchCompany})
        m_commands.Rules(unread).EnabledWhen([] { return false; });
    m_commands.On(ViewCommand::ExportExcel, [this] { OnExcel(); }).EnabledWhen([this] {
        return m_listed.has_value() && m_listed == ChosenMode();
    });
}

void CViewReportReport::ShowMode(Mode mode)
{
    // The hidden lists are emptied too, so no rows of an earlier search come back when their mode
    // is chosen again.
    for (ReportList* list : {&m_orders, &m_list, &m_days, &m_riders}) {
        list->Clear();
        list->setVisible(list == &ListOf(mode));
    }
}

void CViewReportReport::FillCompanyChoice()
{
    ChoiceField& choice = m_tab.Combo(Tab::Company);
    choice.clear();
    choice.Add(theApp.m_strCompanyName, theApp.m_nCompanyID);
    // The desk's own company was added first and is skipped here, so it stands at index 0 and
    // appears once. Each entry's value is the company id that OnSearch reads.
    for (const CompanyInfo& company : theApp.Doc().OwnCompanies())
        if (company.m_nCompanyID != theApp.m_nCompanyID)
            choice.Add(company.m_strName, company.m_nCompanyID);
    choice.setCurrentIndex(0);
}

CallMoneyFilter CViewReportReport::TickedKinds() const
{
    const auto ticked = [this](Kind kind) { return m_ticked.contains(Tab::Kinds[kind]); };
    // Designated initializers must follow the order in which CallMoneyFilter declares its members;
    // a reordering there has to be repeated here.
    return {.centreReorder = ticked(CentreReorder),
            .reorder = ticked(Reorder),
            .callFee = ticked(CallFee),
            .centreFee = ticked(CentreFee),
            .virtualAccount = ticked(VirtualAccount),
            .other = ticked(Other)};
}

SettlementOrderFilter CViewReportReport::OrderFilter(int companyId, QDate from, QDate to) const
{
    using namespace CompanySettlementTab;
    SettlementOrderFilter filter{.companyId = companyId, .first = from, .last = to};
    // Each ticked state sets the bit of its position: 접수 (1) and 종료 (4) give 2 + 16 = 18. With
    // none ticked the loop adds no bit.
    for (int position = FirstState; position <= LastState; ++position)
        if (m_ticked.contains(Kinds[position]))
            filter.states |= 1 << position;
    // The check stands at position 10, but its bit is the number of the Inquiry state, so it
    // cannot go through the loop above.
    if (m_ticked.contains(Kinds[InquiryCheck]))
        filter.states |= 1 << static_cast<int>(OrderState::Inquiry);
    filter.coverOnly = m_ticked.contains(Kinds[CoverCheck]);
    // Entry 0 is 전체 and leaves the filter's default, as does an empty choice at -1. Z페이 is entry 4
    // and reads kPayChoices[3]. The upper bound keeps an additional caption from reading past the
    // table.
    if (const int pay = m_tab.Combo(PayChoice).currentIndex(); pay > 0 && pay <= std::ssize(kPayChoices))
        filter.payKind = static_cast<int>(kPayChoices[pay - 1]);
    // The entries shift down by one: 전체 becomes -1, 개인 0 and 업소 1. The pay scheme below goes the
    // same way, with 코인 0 and 주급 1.
    filter.customerKind = m_tab.Combo(CustomerChoice).currentIndex() - 1;
    filter.riderPaidWeekly = m_tab.Combo(PayScheme).currentIndex() - 1;
    // Without a choice the index is -1; it is raised to 0, which is 연락처.
    filter.searchKind = std::max(m_tab.Combo(SearchKind).currentIndex(), 0);
    filter.word = m_tab.Edit(SearchWord).Value().trimmed();
    return filter;
}

void CViewReportReport::OnSearch()
{
    const int mode = m_mode.Value();
    if (mode < 0)
        return;
    const auto search =
        PassSearch(m_gate, m_tab.Date(Tab::Start), m_tab.Date(Tab::End), "회사정산 - " + m_mode.currentText());
    // A search that the gate turns down leaves the listed rows and m_listed untouched, since
    // nothing has been emptied yet.
    if (!search)
        return;
    const QDate from = search->from;
    const QDate to = search->to;
    // Emptied before the load: when the call fails, the list stays empty and export disabled,
    // rather than showing an earlier period under the new dates.
    ShowMode(ChosenMode());
    m_listed.reset();
    const int companyId = m_tab.Combo(Tab::Company).Value();
    switch (ChosenMode()) {
    case Mode::Orders:
        if (auto orders = LoadSettlementOrders(OrderFilter(companyId, from, to)))
            ListOrders(std::move(*orders), companyId);
        break;
    case Mode::Deposits:
        // The ticked kinds go into the query, while the choice between deposits and withdrawals is
        // applied to its answer in ListDeposits.
        if (const auto moves = LoadCallMoneyMoves(companyId, from, to, TickedKinds()))
            ListDeposits(*moves);
        break;
    case Mode::DailyCallMoney:
        if (const auto days = LoadCompanyCallMoneyDays(companyId, from, to))
            ListCallMoneyDays(*days);
        break;
    case Mode::RiderCounts:
        if (const auto riders = LoadRiderCallCounts(companyId, from, to))
            ListRiderCounts(*riders);
        break;
    }
}

void CViewReportReport::ListOrders(std::vector<SettlementOrder> orders, int companyId)
{
    namespace C = OrderSearchColumn;
    // Taken once, so that every row is built against the same moment.
    const QDateTime now = Clock::Now();
    std::vector<RecordPtr> rows;
    rows.reserve(orders.size());
    qint64 fares = 0, fees = 0, points = 0, cardFees = 0;
    for (SettlementOrder& order : orders) {
        // The sums are taken before the order is moved into its row, and in 64 bits so that a long
        // period does not overflow them.
        fares += order.fare;
        fees += order.fee;
        points += order.points;
        cardFees += order.cardFee;
        rows.push_back(std::make_shared<CRecordOrderSearchList>(std::move(order), companyId, now));
    }
    m_orders.SetRecords(std::move(rows));
    // One cell for each column; those not set below stay empty. The number of orders goes under
    // 공유, and the fees under 입금.
    std::vector<ReportCell> total(C::kCount);
    total[C::State] = "합계";
    total[C::Share] = QString::number(orders.size()) + "건";
    total[C::Fare] = CMessageRecordItemCNumber(fares);
    total[C::Deposit] = CMessageRecordItemCNumber(fees);
    total[C::Points] = CMessageRecordItemCNumber(points);
    total[C::CardFee] = CMessageRecordItemCNumber(cardFees);
    m_orders.SetTotals({std::make_shared<CallTotal>(std::move(total))});
    // Set last, once rows and total are in place; this is what lets OnExcel run while the orders
    // mode is chosen.
    m_listed = Mode::Orders;
}

void CViewReportReport::ListDeposits(const std::vector<CallMoneyMove>& moves)
{
    std::vector<CallMoneyMove> shown;
    // A movement of 0 passes under 모든내역보기 alone. Of 5000, -2000 and 0, that choice lists three
    // rows with a sum of 3000, 입금내역보기 one with 5000 and 출금내역보기 one with -2000.
    for (const CallMoneyMove& move : moves)
        if (m_shown == Tab::ShowAll || (m_shown == Tab::ShowDeposits ? move.amount > 0 : move.amount < 0))
            shown.push_back(move);
    // The start value sets the type of the running sum; a plain 0 would make accumulate carry it
    // in an int.
    const qint64 sum = std::accumulate(shown.begin(), shown.end(), qint64(0),
                                       [](qint64 total, const CallMoneyMove& move) { return total + move.amount; });
    m_list.Fill<CReportGetCallMoneyList>(shown);
    m_list.SetTotals({std::make_shared<CallTotal>(std::vector<ReportCell>{"합계", QString::number(shown.size()) + "건",
                                                                          CMessageRecordItemCNumber(sum), "", ""})});
    m_listed = Mode::Deposits;
}

void CViewReportReport::ListCallMoneyDays(const std::vector<CompanyCallMoneyDay>& days)
{
    // Each company's later days go under its own first day, wherever in the result they come.
    std::map<int, RecordPtr> branches;
    // For days of companies 7, 9 and 7 the first two rows become branches and the third goes under
    // the first. The map keeps each company's first row, so the result need not be grouped by
    // company.
    for (const CompanyCallMoneyDay& day : days) {
        auto row = std::make_shared<CallMoneyDailyReport>(day);
        if (const auto branch = branches.find(day.companyId); branch != branches.end())
            m_days.Add(row, branch->second);
        else
            m_days.Add(branches[day.companyId] = row);
    }
    // The total is reckoned from the days themselves and kept apart from the tree, so it belongs
    // to no company's branch.
    m_days.SetTotals({std::make_shared<CallMoneyDailyReport>(CallMoneyDailyReport::TotalOf(days), true)});
    // Comes after the rows, so that the days under each branch are open from the start.
    m_days.ExpandAll();
    m_listed = Mode::DailyCallMoney;
}

void CViewReportReport::ListRiderCounts(const std::vector<RiderCallCount>& riders)
{
    m_riders.Fill<CReportRecordCaba>(riders);
    m_riders.SetTotals({std::make_shared<CReportRecordCaba>(CReportRecordCaba::TotalOf(riders), true)});
    m_listed = Mode::RiderCounts;
}

void CViewReportReport::OnExcel()
{
    // The method is public and can be called past the command's rule, so it checks again. The
    // check also guards the dereference of m_listed, which is empty before the first search.
    if (m_listed && m_listed == ChosenMode())
        ExportReport(List(), "회사정산-" + m_mode.currentText(), TextColumnsOf(*m_listed));
}
