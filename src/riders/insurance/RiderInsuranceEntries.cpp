/*
 * Carries out the rider screen's insurance commands on the rows that the screen reports as
 * selected. The selection is asked for through a callback at each action, so no rows are held
 * between calls. The inquiry and the relay requests take the first selected row, while the
 * insurance request goes through the whole selection. A relay request that got a reply refreshes
 * the list through the second callback.
 */
#include "riders/insurance/RiderInsuranceEntries.h"

#include "kit/Boxes.h"
#include "platform/Format.h"
#include "riders/insurance/DlgKBINS.h"
#include "riders/insurance/DlgRiderBohum.h"
#include "riders/insurance/InsuranceQueries.h"
#include "riders/insurance/InsuranceRelay.h"

#include <QGuiApplication>
#include <QScreen>

RiderInsuranceEntries::RiderInsuranceEntries(QWidget& owner, std::function<std::vector<Row>()> selected,
                                             std::function<void()> searchAgain)
    : m_owner(owner), m_selected(std::move(selected)), m_searchAgain(std::move(searchAgain))
{
}

// The handlers capture this object, so it must live as long as the command target can still call
// them.
void RiderInsuranceEntries::DeclareRelayRequests(CommandTarget& commands)
{
    commands.On(RelayRegister, [this] { SendToRelay(InsuranceRelayRegister); });
    commands.On(RelayInquire, [this] { SendToRelay(InsuranceRelayInquire); });
    commands.On(RelayDelete, [this] { SendToRelay(InsuranceRelayDelete); });
}

void RiderInsuranceEntries::OpenInquiry()
{
    const std::vector<Row> rows = m_selected();
    if (rows.empty()) {
        Warn("기사를 선택하세요...");
        return;
    }
    // The pointer turns null when the dialog is destroyed, and the next inquiry then makes a new
    // one.
    if (!m_inquiry)
        m_inquiry = new CDlgRiderBohum(&m_owner);
    // The rider is set before the load, which takes no argument; a kept dialog still has the rider
    // of its last inquiry.
    m_inquiry->SetRiderId(rows.front().riderId);
    m_inquiry->LoadRiderInsurance();
    m_inquiry->Present();
}

void RiderInsuranceEntries::OpenInsurerResults()
{
    if (!m_results) {
        m_results = new CDlgKBINS(&m_owner);
        // In the middle of the work area the first time, at its own size; where it was left later on.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // The area's own left and top are added because it need not start at 0. An area 1920
            // wide from 0 and a dialog 800 wide give a left edge of 560.
            m_results->move(area.left() + (area.width() - m_results->width()) / 2,
                            area.top() + (area.height() - m_results->height()) / 2);
        }
    }
    m_results->show();
    m_results->raise();
}

void RiderInsuranceEntries::SendToRelay(int (*request)(int))
{
    const std::vector<Row> rows = m_selected();
    if (rows.empty())
        return;
    // A 1 means that a reply was shown, whatever it said, so the list is read again even if the
    // relay declined.
    if (request(rows.front().riderId) == 1)
        m_searchAgain();
}

void RiderInsuranceEntries::RequestInsurance()
{
    if (!Confirm("선택한 기사에 대해서 보험처리 요청을 하시겠습니까?", "확인"))
        return;
    // The selection is read after the question is answered, so the requests go out for the rows
    // selected at that moment.
    const std::vector<Row> rows = m_selected();
    if (rows.empty()) {
        Inform("보험 처리 요청할 기사를 선택하십시오.", "알림");
        return;
    }
    int requested = 0;
    int insured = 0;
    for (const Row& row : rows) {
        if (row.insured) {
            ++insured;
            continue;
        }
        // A failed call has shown why; no summary then tells of requests that were not made.
        if (!::RequestInsurance(row.riderId))
            return;
        ++requested;
    }
    // An empty selection and a failed call have returned above, so zero here means that every
    // selected row was already insured. Three rows with one insured give 2 and 1, and the message
    // with both counts.
    if (requested == 0)
        Inform("이미 보험 적용을 받는 기사입니다.", "알림");
    else if (insured > 0)
        Inform(Format("%d 명의 기사에 대해서 보험 처리 요청을 완료했습니다. %d 명은 이미 보험을 적용 받는 기사입니다.",
                      requested, insured),
               "알림");
    else
        Inform(Format("%d 명의 기사에 대해서 보험 처리 요청을 완료했습니다.", requested), "알림");
}
