/*
 * Lets an operator search for a rider and closes with the one he picks. Search() fills the list
 * from the typed text, and the OK button, a double click and Enter on the list all pass their row
 * through Take(), the one place that sets the rider. Take() refuses a missing row, so the rider's
 * number stays 0 until a pick succeeds. The order's start is used only to work out the distances.
 */
#include "orders/PopState.h"

#include "controls/map/MapDistance.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "orders/OrderRules.h"
#include "orders/OrderStateQueries.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

QString Caption(CPopState::Mode mode)
{
    switch (mode) {
    case CPopState::Mode::ForceDispatch: return "강제 배차";
    case CPopState::Mode::Progress: return "진행 처리";
    case CPopState::Mode::Finish: return "완료 처리";
    default: return "배 차";
    }
}

} // namespace

CPopState::CPopState(int orderId, Mode mode, int latitude, int longitude, QWidget* parent)
    : Dialog(Caption(mode), parent), m_latitude(latitude), m_longitude(longitude), m_companyId(theApp.m_nCompanyID)
{
    m_orderId.SetValue(QString::number(orderId));
    m_list.SetColumns({{"ID", 60}, {"소속사", 100}, {"기사명", 80}, {"거리(Km)", 80}});
    m_list.SetMultipleSelection(false);
    // Enter in the search field searches; on the list it takes the rider with the keyboard's mark, as a double click
    // takes the rider clicked.
    m_searchButton = new Button("검색", [this] { Search(); });
    m_search.OnEnter([this] { Search(); });
    m_list.View().installEventFilter(this);
    // Take() has already checked and stored the clicked row, so the dialog closes through
    // QDialog::accept() and not by way of the OK button, which takes the selected row.
    connect(&m_list, &ReportList::DoubleClicked, this, [this](const ReportHit& hit) {
        if (Take(hit.record))
            QDialog::accept();
    });
    SetBackground(QColor(0xD0, 0xD4, 0xDD));
    SetBody(Column{Form{{"접수 번호", m_orderId}, {"기사명/사번", Row{m_search, m_searchButton}}}, m_list,
                   Row{Stretch, new Button("확인", [this] { accept(); }), RejectButton()}});
}

void CPopState::Search()
{
    // Cleared before anything is checked, so that a text too short or a failed search leaves no
    // rider of an earlier search to pick.
    m_list.Clear();
    const QString text = m_search.Value();
    const int number = ParseMoney(text);
    // A name needs two letters; "0" or one letter would list half the call group.
    if (number == 0 && text.size() < 2)
        return;
    const auto riders = SearchRidersForOrder(number, number != 0 ? QString() : text);
    if (!riders)
        return;
    std::vector<RecordPtr> rows;
    for (const RiderForOrder& rider : *riders) {
        // A rider without a position shows 99999 instead of a distance measured from latitude 0.
        const QString distance =
            rider.latitude > 0
                ? QString::asprintf("%.2f", DistanceKm(m_latitude, m_longitude, rider.latitude, rider.longitude))
                : "99999";
        rows.push_back(std::make_shared<ReportRecord>(ReportRecord{ReportCell(FormatInt(rider.riderId), rider.riderId),
                                                                   rider.companyName, rider.name, distance}));
    }
    m_list.SetRecords(std::move(rows));
}

bool CPopState::Take(const RecordPtr& row)
{
    if (!row)
        return Refuse(m_list, "기사를 선택해 주세요.");
    // The number is read back from the text of the first cell, so the ID must stay in column 0.
    const int riderId = ParseMoney(row->Cell(0).text);
    if (riderId == 0)
        return Refuse(m_list, "없는 기사 번호 입니다.");
    m_riderId = riderId;
    return true;
}

bool CPopState::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_list.View() || event->type() != QEvent::KeyPress)
        return Dialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // The keypad's Enter carries KeypadModifier, so that bit is masked out; Enter with Shift, Ctrl
    // or Alt is left to the list.
    if (!IsEnterKey(key) || key.modifiers() & ~Qt::KeypadModifier)
        return false;
    const int marked = m_list.CurrentRow();
    if (Take(marked >= 0 ? m_list.At(marked) : m_list.Selected()))
        QDialog::accept();
    return true;
}

bool CPopState::OnOK()
{
    return Take(m_list.Selected());
}
