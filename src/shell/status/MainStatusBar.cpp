#include "shell/status/MainStatusBar.h"

#include "core/Formatters.h"
#include "core/model/Kinds.h"

#include <numeric>

CMainStatusBar::CMainStatusBar(const QString& companyName, const QString& userId)
{
    AddPane("회사명", companyName, "콜센타 이름", 12);
    AddPane("접수자", userId, "접수자 ID", 10);
    AddPane("콜비", "콜비:0", "회사 콜비 잔액");
    AddPane("회원사", "회원사:0", "회원사");
    AddPane("SMS건수", "SMS:0건", "SMS건수");
    AddGap();
    AddPane("접수콜", {}, "현재 접수중인콜수");
    AddPane("진행콜", {}, "현재 진행중인콜수");
    AddPane("대기콜", {}, "현재 대기중인콜수");
    AddPane("완료콜", {}, "현재 완료된 콜수");
    AddPane("취소콜", {}, "현재 취소된 콜수");
    AddPane("예약콜", {}, "현재 예약된 콜수");
    AddPane("배차콜", {}, "현재 배차된 콜수");
    AddPane("문의콜", {}, "현재 문의 콜수");
    AddPane("합계", {}, "합계 콜수");
    ShowOrderCounts({});
}

void CMainStatusBar::ShowOrderCounts(const std::array<int, 10>& counts)
{
    const auto count = [&](OrderState state) { return FormatMoney(counts[static_cast<size_t>(state)]); };
    SetPaneText(Received, "접수: " + count(OrderState::Received));
    SetPaneText(Driving, "진행: " + count(OrderState::Driving));
    SetPaneText(Waiting, "대기: " + count(OrderState::Waiting));
    SetPaneText(Finished, "종료: " + count(OrderState::Finished));
    SetPaneText(Cancelled, "취소: " + count(OrderState::Cancelled));
    SetPaneText(Reserved, "예약: " + count(OrderState::Reserved));
    SetPaneText(Dispatched, "배차: " + count(OrderState::Dispatched));
    SetPaneText(Inquiries, "문의: " + count(OrderState::Inquiry));
    SetPaneText(Total, "합계: " + FormatMoney(std::accumulate(counts.begin(), counts.end(), qint64{0})));
}

void CMainStatusBar::ShowCompanyMoney(int callMoney, int memberCount)
{
    SetPaneText(CallMoney, "콜비: " + FormatMoney(callMoney));
    SetPaneText(Members, "회원사: " + FormatMoney(memberCount));
}

void CMainStatusBar::ShowSmsCount(int count)
{
    SetPaneText(Sms, "SMS: " + FormatMoney(count) + "건");
}
