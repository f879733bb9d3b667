/*
 * Shows one customer's money moves for a day range, with one tab per kind of balance. The button
 * and a change of tab both run `Search`, which reads the range and tab afresh.
 */
#include "companies/money/DlgCashList.h"

#include "companies/money/MoneyQueries.h"
#include "core/Formatters.h"

namespace {

// The cells stand in the order of the columns that the constructor sets.
struct CRecordCashMove : ReportRecord
{
    explicit CRecordCashMove(const CustomerMoneyMove& move)
        : ReportRecord{move.movedAt,   FormatDouble4(move.amount), FormatDouble4(move.balance), move.memo,
                       move.handledBy, FormatInt(move.orderId)}
    {
    }
};

} // namespace

CDlgCashList::CDlgCashList(int customerId, QWidget* parent) : Dialog("주노페이 내역", parent), m_customerId(customerId)
{
    // The tab order must follow `CustomerBalance`, since `Search` casts the tab's index to it: the
    // second tab, index 1, is `Coin`.
    for (const char* tab : {"Z페이 내역", "Z코인 내역", "기부금 내역"})
        m_tabs.addTab(tab);
    m_list.SetColumns({{"일시", 160, Qt::AlignCenter},
                       {"입금금액", 70, Qt::AlignRight},
                       {"현잔액", 90, Qt::AlignRight},
                       {"메모", 200},
                       {"처리자", 70},
                       {"오더번호", 100}});
    auto* search = new Button("확인", [this] { Search(); });
    search->setDefault(true);
    SetBody(Column{Row{m_first, "~", m_last, search, Stretch}, m_tabs, m_list});
    // Connected after the tabs are added, because adding the first tab already emits
    // `currentChanged`.
    connect(&m_tabs, &QTabBar::currentChanged, this, &CDlgCashList::Search);
}

void CDlgCashList::Search()
{
    m_list.Clear();
    const auto moves = LoadCustomerMoneyMoves(m_customerId, m_first.Value(), m_last.Value(),
                                              static_cast<CustomerBalance>(m_tabs.currentIndex()));
    if (moves)
        m_list.Fill<CRecordCashMove>(*moves);
}
