/*
 * Formats the frame's figures and writes them to the status bar by pane position. Every text
 * passes through SetText, which stores it and forwards it if a bar is set; SetBar replays what was
 * stored before. Order counts come from the document, while money, member and SMS figures come
 * from fields of theApp, which RefreshCompanyMoney fills from the database.
 */
#include "shell/frame/StatusPanes.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/frame/StatusBar.h"
#include "platform/Format.h"
#include "shell/frame/FrameQueries.h"

namespace {

/// The panes that these texts go to, by position.
enum FramePane {
    // These are positions on the bar, so a pane added or moved there shifts them. The last one,
    // 14, must stay below kCount.
    kCallMoneyPane = 2,
    kMemberPane = 3,
    kSmsPane = 4,
    kReceivedPane = 6,
    kDrivingPane = 7,
    kWaitingPane = 8,
    kFinishedPane = 9,
    kCancelledPane = 10,
    kReservedPane = 11,
    kDispatchedPane = 12,
    kInquiryPane = 13,
    kTotalPane = 14,
};

} // namespace

void StatusPanes::SetBar(StatusBar* bar)
{
    m_bar = bar;
    // The bar must exist by now: the stored texts are written through it without a null check.
    for (auto text = m_texts.cbegin(); text != m_texts.cend(); ++text)
        bar->SetPaneText(text.key(), text.value());
}

void StatusPanes::SetText(int pane, const QString& text)
{
    m_texts[pane] = text;
    if (m_bar)
        m_bar->SetPaneText(pane, text);
}

void StatusPanes::UpdateOrderCounts()
{
    // Without a document there is nothing to count, and the panes keep their texts.
    if (!theApp.m_pDoc)
        return;
    const StateCounts& counts = theApp.Doc().OrderCounts();
    const auto count = [&](OrderState state) { return counts[static_cast<size_t>(state)]; };
    const auto write = [this](int pane, const char* text, int value) {
        SetText(pane, Format(text, FormatMoney(value)));
    };
    write(kReceivedPane, "접수: %s", count(OrderState::Received));
    write(kDrivingPane, "진행: %s", count(OrderState::Driving));
    write(kWaitingPane, "대기: %s", count(OrderState::Waiting));
    write(kFinishedPane, "종료: %s", count(OrderState::Finished));
    write(kCancelledPane, "취소: %s", count(OrderState::Cancelled));
    write(kReservedPane, "예약: %s", count(OrderState::Reserved));
    write(kDispatchedPane, "배차: %s", count(OrderState::Dispatched));
    write(kInquiryPane, "문의: %s", count(OrderState::Inquiry));
    // Not the sum of the panes: 3 dispatched, 2 driving and 10 finished make 15, however many are
    // received, waiting, reserved, cancelled or inquiries.
    write(kTotalPane, "합계: %s",
          count(OrderState::Dispatched) + count(OrderState::Driving) + count(OrderState::Finished));
}

void StatusPanes::UpdateMoneyPanes()
{
    SetText(kCallMoneyPane, Format("콜비: %s", FormatMoney(theApp.m_nCallMoney)));
    SetText(kMemberPane, Format("회원사: %s", FormatMoney(theApp.m_nMemberCount)));
}

void StatusPanes::UpdateSmsPane()
{
    SetText(kSmsPane, Format("SMS: %s건", FormatMoney(theApp.m_nSmsCount)));
}

void StatusPanes::RefreshCompanyMoney()
{
    // After a failed read the previous figures stay in theApp, and the panes are written from
    // those.
    if (const auto money = LoadCompanyMoney(theApp.m_nCompanyID)) {
        theApp.m_nSmsCount = money->smsCount;
        theApp.m_nCallMoney = money->callMoney;
        theApp.m_nMemberCount = money->memberCount;
    }
    UpdateMoneyPanes();
    UpdateSmsPane();
}

void StatusPanes::InquireCompanyMoney()
{
    RefreshCompanyMoney();
    if (m_bar)
        for (const int pane : {kCallMoneyPane, kMemberPane, kSmsPane})
            m_bar->Flash(pane);
}
