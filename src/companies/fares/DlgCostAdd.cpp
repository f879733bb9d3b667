#include "companies/fares/DlgCostAdd.h"

#include "core/Formatters.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

} // namespace

CDlgCostAdd::CDlgCostAdd(QWidget* parent) : CDlgCostAdd(Fare{}, parent) {}

CDlgCostAdd::CDlgCostAdd(const Fare& fare, QWidget* parent) : Dialog("요금 추가", parent), m_nCostID(fare.fareId)
{
    SetBackground(kBackground);
    SetEnterMovesFocus();
    m_from.SetValue(fare.departure);
    m_to.SetValue(fare.destination);
    m_cost.SetValue(fare.fare);
    m_cost.setAlignment(Qt::AlignCenter);
    if (IsChange())
        setWindowTitle("요금 수정");
    SetBody(Column{Form{{"출발지", m_from}, {"도착지", m_to}, {"요 금", m_cost}},
                   Row{Stretch, AcceptButton(IsChange() ? "수정(&S)" : "추가(&A)"), RejectButton("닫기(&C)")}});
}

bool CDlgCostAdd::OnOK()
{
    if (m_from.Value().isEmpty()) {
        m_from.setFocus();
        return false;
    }
    if (m_cost.Value() == 0) {
        m_cost.setFocus();
        return false;
    }
    const int saved = SaveFare(m_nCostID, m_cost.Value(), m_from.Value(), m_to.Value());
    bool close = true;
    if (saved > 0) {
        Say(IsChange() ? "요금 수정이 완료 되었습니다." : "요금 등록이 성공하였습니다.", "알림");
    } else if (saved == 0) {
        Say(IsChange() ? "요금 수정이 실패 하였습니다.." : "요금 등록이 실패 하였습니다.", "알림");
        reject();
        close = false;
    } else if (IsChange()) {
        Say("요금 수정이 실패 하였습니다.\n확인 후 다시 시도하세요", "알림");
        close = false;
    } else {
        Say("중복된 요금 데이터가 있습니다.", "알림");
        reject();
        close = false;
    }
    m_from.SetValue({});
    m_cost.SetValue(0);
    m_from.setFocus();
    return close;
}

CReportRecordCostList::CReportRecordCostList(const Fare& fare)
    : ReportRecord{fare.departure, fare.destination, FormatMoney(fare.fare), fare.handler}, m_fare(fare)
{
}
