#include "shell/status/MainStatusBar.h"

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
}
