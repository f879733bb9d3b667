#pragma once

#include "kit/commands/Commands.h"

#include <QPointer>

#include <functional>
#include <vector>

class CDlgKBINS;
class CDlgRiderBohum;
class QWidget;

/// The insurance entries of the rider screen: its ribbon's 보험가입 조회 and KB손해보험 청약관리, and its row menu's
/// inquiry, relay requests and insurance request. It keeps the inquiry and the insurer's results for their next use.
/// The screen's own handlers open the inquiry, the insurer's results and the insurance request through it.
class RiderInsuranceEntries
{
public:
    static constexpr CommandId Inquiry = 939;
    static constexpr CommandId InsurerResults = 566;
    static constexpr CommandId MenuInquiry = 33009;
    static constexpr CommandId RelayRegister = 33010;
    static constexpr CommandId RelayInquire = 33011;
    static constexpr CommandId RelayDelete = 33014;
    static constexpr CommandId InsuranceRequest = 32887;

    /// A selected row of the rider list.
    struct Row
    {
        int riderId = 0;
        bool insured = false;
    };

    /// `selected` gives the selected rows in their order; `searchAgain` refreshes the list after a relay's answer.
    RiderInsuranceEntries(QWidget& owner, std::function<std::vector<Row>()> selected,
                          std::function<void()> searchAgain);

    /// 보험개발원등록, 보험개발원 보험조회 and 보험개발원 기사삭제.
    void DeclareRelayRequests(CommandTarget& commands);

    void OpenInquiry();
    void OpenInsurerResults();
    void SendToRelay(int (*request)(int));
    void RequestInsurance();

private:
    QWidget& m_owner;
    std::function<std::vector<Row>()> m_selected;
    std::function<void()> m_searchAgain;
    QPointer<CDlgRiderBohum> m_inquiry;
    QPointer<CDlgKBINS> m_results;
};
