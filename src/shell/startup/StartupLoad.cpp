// The frame's start-up load: every cache of the document, once, under a progress box.
#include "shell/startup/StartupLoad.h"

#include "controls/dialogs/DlgProgress.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "shell/MainFrm.h"
#include "shell/ribbon/ViewRights.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPollerStartDelay = 100ms;
constexpr auto kBoardRefreshPeriod = 600000ms;

} // namespace

int FirstViewId(bool showsHomeFirst, bool mayViewBoard, bool mayOpenRiders)
{
    return !showsHomeFirst && !mayViewBoard && mayOpenRiders ? ViewId::Riders : ViewId::Home;
}

bool CMainFrame::RunStartupLoad()
{
    CDriverDoc& doc = theApp.Doc();
    m_calls.SetNewOrderRight(theApp.MayOpenNewOrder());

    const auto loader = [&doc](bool (CDriverDoc::*load)()) { return [&doc, load] { return (doc.*load)(); }; };
    const auto reference = [&doc](bool (ReferenceData::*load)()) { return [&doc, load] { return (doc.*load)(); }; };
    const auto always = [](std::function<void()> work) {
        return [work = std::move(work)] {
            work();
            return true;
        };
    };
    using R = ReferenceData;
    using D = CDriverDoc;
    const std::vector<StartupStep> steps{
        {0, "지역코드 설정", {}, false},
        {StartupStep::kSamePosition, "그룹명 설정", reference(&R::LoadInGroupNames), true},
        {3, "그룹내부회사명 설정", reference(&R::LoadGroupCompanyNames), true},
        {6, "내부그룹회사명 설정", reference(&R::LoadInCompanyNames), true},
        {StartupStep::kSamePosition, "센타회사명 설정", reference(&R::LoadCenterNames), true},
        {9, "키폰서버 설정", reference(&R::LoadTelGroups), true},
        {12, {}, reference(&R::LoadInsuranceKinds), false},
        {StartupStep::kSamePosition, "기본기사 설정", loader(&D::LoadRiders), true},
        {16, "콜지사 설정", loader(&D::LoadChildren), true},
        {21, "기사코드 설정", reference(&R::LoadRiderPhones), true},
        {26, "회사기본 설정", always([&doc] {
             doc.LoadCompanies();
             doc.LoadOvgCompanyNames();
             doc.LoadRiderCompanies();
         }),
         false},
        {31, "내부그룹 기본 설정", loader(&D::LoadJoinCompanies), false},
        {36, "회사코드 설정", reference(&R::LoadAllCompanyNames), false},
        {41, "취소사유 설정", always([] { theApp.LoadCancelReasons(); }), false},
        {46, "지역코드 설정", reference(&R::LoadLocates), true},
        {55, "기사창 초기화", always([this] { emit RidersPaneRebuildDue(); }), false},
        {60, "요금표 초기화", always([this] { emit FareListChanged(); }), false},
        {65, "주소록 초기화", always([this] { emit PhoneBookChanged(); }), false},
        {70, "기사건수 집계", always([this] { CountWorkingRiders(); }), false},
        {75, {}, reference(&R::LoadAccount), false},
        {StartupStep::kSamePosition, "거점 정보 읽기", always([&doc] {
             doc.LoadPoints();
             doc.LoadUserPoints();
         }),
         false},
        {StartupStep::kSamePosition, "접수내역 초기화", always([this] { ReloadOrders(); }), false},
        {StartupStep::kSamePosition, "은행코드 초기화", reference(&R::LoadBankCodes), false},
        {StartupStep::kSamePosition, "송금코드 초기화", reference(&R::LoadPeriodCodes), false},
        {StartupStep::kSamePosition, "거리제요금 초기화", loader(&D::LoadDistanceCosts), false},
        {80, {}, always([this] { m_status.UpdateOrderCounts(); }), false},
    };

    CDlgProgress progress(this);
    progress.SetRange(0, 100);
    // Centred on the frame's client area.
    progress.setGeometry(QRect(mapToGlobal(QPoint(width() / 2 - 200, height() / 2 - 25)), QSize(400, 50)));
    for (const StartupStep& step : steps) {
        if (step.position != StartupStep::kSamePosition)
            progress.SetPosition(step.position);
        if (!step.caption.isEmpty())
            progress.SetCaption(step.caption);
        if (step.load && !step.load() && step.required)
            return false;
    }
    // Hidden, not closed: the box refuses to close, so that the operator cannot take it away mid-load, and the
    // refresh below may wait on a box of its own.
    progress.hide();
    RefreshCompanyMoney();
    return true;
}

void CMainFrame::OnStartupLoad()
{
    m_loadingStartup = true;
    const bool loaded = RunStartupLoad();
    m_loadingStartup = false;
    if (!loaded) {
        Warn("기본데이타 설정 오류!\n프로그램을 종료합니다.");
        QCoreApplication::exit(0);
        return;
    }
    // Closing began while it loaded: the desk starts nothing more.
    if (m_closing)
        return;
    // The home page is the first screen unless the company and the user say otherwise, and the user may open theirs.
    const bool mayOpenRiders = MayShowView(ViewId::Riders, theApp, theApp) && m_screens.contains(ViewSlot::Riders);
    ShowView(m_viewChosenEarly.value_or(FirstViewId(theApp.m_bShowHomeFirst, theApp.MayViewBoard(), mayOpenRiders)));
    m_telephone.Start();
    m_poller.StartSoon(kPollerStartDelay);
    m_boardRefresh.start(kBoardRefreshPeriod);
    emit StartupLoaded();
}
