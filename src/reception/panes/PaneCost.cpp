#include "reception/panes/PaneCost.h"

#include "companies/fares/DlgCostAdd.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "kit/forms/Layout.h"
#include "reception/panes/PaneQueries.h"

namespace {

class CRecordPlaceFare : public RecordOf<PlaceFare>
{
public:
    explicit CRecordPlaceFare(const PlaceFare& fare) : RecordOf(fare, {fare.place, FormatMoney(fare.fare)}) {}
};

} // namespace

CPaneCost::CPaneCost(QWidget* parent) : QWidget(parent)
{
    for (const char* tab :
         {"@", "ㄱ", "ㄴ", "ㄷ", "ㄹ", "ㅁ", "ㅂ", "ㅅ", "ㅇ", "ㅈ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ", "A"})
        m_tabs.addTab(tab);
    m_tabs.setExpanding(false);
    // Sixteen narrow tabs, so that a consonant is one click away in a narrow pane.
    m_tabs.setStyleSheet(QString("QTabBar::tab { width: %1px; padding: 2px 0px; }").arg(fontMetrics().height() + 2));
    m_tabs.setUsesScrollButtons(true);
    m_list.SetColumns({{"지 역", 120}, {"요 금", 60, Qt::AlignRight}});
    m_list.SetSortable(false);
    m_add.setToolTip("요금 추가");
    m_excel.setToolTip("엑셀실행");
    Tight(Column{Row{m_add, m_excel, Stretch}, m_tabs, m_list}).FillToEdges(*this);

    connect(&m_tabs, &QTabBar::currentChanged, this, &CPaneCost::LoadCosts);
    // A saved fare shows at the next choice of a tab.
    connect(&m_add, &QPushButton::clicked, this, [this] { CDlgCostAdd(this).Run(); });
    connect(&m_excel, &QPushButton::clicked, this, &CPaneCost::ExcelRequested);
    connect(&m_list, &ReportList::DoubleClicked, this, [this](const ReportHit& hit) {
        const auto row = hit.As<CRecordPlaceFare>();
        if (!row)
            return;
        // The row's destination goes along, so that saving the fare keeps it.
        const PlaceFare& fare = row->Value();
        CDlgCostAdd(
            Fare{.fareId = fare.id, .departure = fare.place, .destination = fare.destination, .fare = fare.fare}, this)
            .Run();
    });
}

void CPaneCost::LoadCosts(int tab)
{
    m_list.Fill<CRecordPlaceFare>(LoadPlaceFares(theApp.m_nInGroupID, tab));
}
