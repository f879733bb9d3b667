#include "shell/ribbon/MainTabs.h"

#include "board/ViewMain.h"
#include "core/CompanySettings.h"
#include "core/SignedInUser.h"
#include "customers/view/ViewCustomer.h"
#include "messaging/notices/ViewGongji.h"
#include "reports/centre/ViewReportCenter.h"
#include "reports/company/ViewReportReport.h"
#include "reports/rider/ViewReportRider.h"
#include "reports/shared/ViewReportCompany.h"
#include "riders/view/ViewRider.h"
#include "shell/CommandIds.h"
#include "shell/ribbon/CommandIcons.h"
#include "shell/ribbon/ViewRights.h"
#include "shell/staff/ViewUser.h"

namespace {

using Control = RibbonControl;
using Colour = Ribbon::TabColour;

constexpr int kButtonWidth = 50;
const QString kThreeSeconds = "서버에 과부하를 막기 위해 검색후 3초간 제한합니다";

Control Big(CommandId id, const QString& caption, int width = kButtonWidth)
{
    Control control = Control::Large(id, caption, CommandIcon(id));
    control.width = width;
    return control;
}

RibbonGroup NewOrderGroup(int buttonWidth = 60)
{
    return {FrameCommand::NewOrder,
            "신규 주문",
            {Big(FrameCommand::NewOrder, "신규 주문", buttonWidth).Separated().Described("신규 접수")},
            true};
}

/// The group "기타" at the end of a tab, of buttons from this one list.
RibbonGroup OtherGroup(std::initializer_list<CommandId> ids)
{
    static const std::map<CommandId, Control> kOthers{
        {ViewCommand::AllRiders, Big(ViewCommand::AllRiders, "전체 기사")},
        {FrameCommand::FareListToggle, Big(FrameCommand::FareListToggle, "요금표")},
        {FrameCommand::PhoneBookRibbon, Big(FrameCommand::PhoneBookRibbon, "전화 번호부")},
        {FrameCommand::CallListToggle, Big(FrameCommand::CallListToggle, "수신 목록")},
        {FrameCommand::RiderMap, Big(FrameCommand::RiderMap, "기사 관제")},
        {FrameCommand::NoticesRibbon, Big(FrameCommand::NoticesRibbon, "게시판")},
        {FrameCommand::Calculator, Big(FrameCommand::Calculator, "계산기")},
        {FrameCommand::RemoteControl, Big(FrameCommand::RemoteControl, "원격 제어")},
        {ViewCommand::ExportExcel, Big(ViewCommand::ExportExcel, "엑셀 출력")},
        {ViewCommand::SaveLayout, Big(ViewCommand::SaveLayout, "설정 저장").Described("설정한 항목을 저장합니다.")},
        {ViewCommand::ResetLayout,
         Big(ViewCommand::ResetLayout, "설정 초기화").Described("설정된 항목을 초기화합니다.")},
        {RiderTab::EditRider, Big(RiderTab::EditRider, "기사정보 수정")},
        {RiderTab::Charge, Big(RiderTab::Charge, "기사 충전")},
        {RiderTab::Insurance, Big(RiderTab::Insurance, "보험가입 조회", 60)},
        {RiderTab::InsuranceApplications, Big(RiderTab::InsuranceApplications, "KB손해보험 청약관리", 60)},
        {CustomerTab::EditCustomer, Big(CustomerTab::EditCustomer, "고객정보 수정")},
        {StaffTab::ShowDetail, Big(StaffTab::ShowDetail, "상세 정보")},
    };
    RibbonGroup group{348, "기타", {}};
    for (const CommandId id : ids)
        group.controls.push_back(kOthers.at(id));
    return group;
}

/// The usual "기타" of a screen with a list to export.
RibbonGroup ListOtherGroup()
{
    return OtherGroup({167, 861, 195, 1434, 463, 464, 466, 467, 253});
}

void AddDateRange(RibbonGroup& group)
{
    group.controls.push_back(Control::Text("시작일").Separated());
    group.controls.push_back(Control::Date(DateRange::Start, "시작일"));
    group.controls.push_back(Control::Text());
    group.controls.push_back(Control::Text("종료일").Separated());
    group.controls.push_back(Control::Date(DateRange::End, "종료일"));
    group.controls.push_back(Control::Text());
}

std::vector<RibbonGroup> HomeGroups()
{
    return {{HomeTab::RemoteRequest,
             "원격 제어",
             {Big(HomeTab::RemoteRequest, "원격 제어").Described("관리자에게 원격제어 요청을 합니다.")}}};
}

/// A screen's own groups, between the new-order group and the shared "기타" group, which replaces the screen's own.
std::vector<RibbonGroup> AroundViewGroups(std::vector<RibbonGroup> own, std::initializer_list<CommandId> others,
                                          int newOrderWidth = 60)
{
    std::erase_if(own, [](const RibbonGroup& group) { return group.id == 348; });
    own.insert(own.begin(), NewOrderGroup(newOrderWidth));
    own.push_back(OtherGroup(others));
    return own;
}

std::vector<RibbonGroup> BoardGroups()
{
    return AroundViewGroups(CViewMain::RibbonGroups(), {167, 861, 195, 1434, 463, 464, 466, 467, 933, 1475});
}

std::vector<RibbonGroup> StaffGroups()
{
    return AroundViewGroups(CViewUser::RibbonGroups(), {337, 167, 861, 195, 1434, 463, 464, 466, 933, 1475, 467, 253});
}

std::vector<RibbonGroup> RiderGroups()
{
    return AroundViewGroups(CViewRider::RibbonGroups(),
                            {254, 859, 167, 861, 195, 1434, 463, 464, 466, 467, 253, 933, 1475, 939, 566});
}

std::vector<RibbonGroup> RiderSettlementGroups()
{
    return AroundViewGroups(CViewReportRider::RibbonGroups(), {167, 861, 195, 1434, 463, 464, 466, 467, 253});
}

std::vector<RibbonGroup> CustomerGroups()
{
    return AroundViewGroups(CViewCustomer::RibbonGroups(),
                            {255, 167, 861, 195, 1434, 463, 464, 466, 933, 1475, 467, 253}, 55);
}

std::vector<RibbonGroup> CompanyGroups(bool mayRegister)
{
    std::vector<RibbonGroup> groups;
    if (mayRegister) {
        groups.push_back({CompanyTab::RegisterGroup,
                          "회사 등록",
                          {Big(CompanyTab::Register, "회사 등록").Separated().Described("회사 등록")},
                          true});
    }
    groups.push_back(ListOtherGroup());
    return groups;
}

std::vector<RibbonGroup> CompanySettlementGroups()
{
    return AroundViewGroups(CViewReportReport::RibbonGroups(),
                            {167, 861, 195, 1434, 463, 464, 466, 933, 1475, 467, 253});
}

std::vector<RibbonGroup> CentreSettlementGroups()
{
    return AroundViewGroups(CViewReportCenter::RibbonGroups(), {167, 861, 195, 1434, 463, 464, 466, 467, 253});
}

std::vector<RibbonGroup> StatisticsGroups()
{
    return AroundViewGroups(CViewReportCompany::RibbonGroups(), {167, 861, 195, 1434, 463, 464, 466, 467, 253});
}

std::vector<RibbonGroup> SmsGroups(bool isAdministrator)
{
    using namespace SmsTab;
    RibbonGroup query{QueryGroup, "SMS 조회", {}, true, true};
    AddDateRange(query);
    query.controls.push_back(Control::Check(TwoOrMore, "2건이상"));
    query.controls.push_back(Big(Query, "조회").Separated());
    RibbonGroup buttons{ButtonGroup, "SMS관리 버튼", {Big(Deposits, "입금 내역"), Big(ResultCodes, "결과 코드표")}};
    if (isAdministrator) {
        buttons.controls.push_back(Big(DeadNumbers, "결번 처리"));
        buttons.controls.push_back(Big(CancelReserved, "예약 취소"));
    }
    buttons.controls.push_back(Big(ChangeGroup, "그룹 변경"));
    Control balance = Control::Edit(Balance, "잔액", 200).ReadOnly();
    return {NewOrderGroup(),
            {BalanceGroup,
             "잔액조회",
             {balance, Control::Edit(Account, "계좌", 200).ReadOnly(), Big(LookUpBalance, "잔액 조회").Separated()},
             false,
             true},
            {CompanyGroup, "회사선택", {Control::Combo(Company, "회사", 120)}, false, true},
            query,
            buttons,
            ListOtherGroup()};
}

std::vector<RibbonGroup> NoticeGroups()
{
    return AroundViewGroups(CViewGongji::RibbonGroups(), {167, 861, 195, 1434, 463, 464, 466, 467});
}

} // namespace

std::vector<MainTab> MainTabs(const SignedInUser& user, const CompanySettings& company)
{
    const bool belowDistrict = company.m_nOrgLevel >= OrgLevel::Branch;
    std::vector<MainTab> tabs{
        {ViewId::Home, "홈 화면", Colour::Blue, HomeGroups()},
        {ViewId::Board, "접수 화면", Colour::Blue, BoardGroups()},
        {ViewId::Staff, "접수자 관리", Colour::Yellow, StaffGroups()},
        {ViewId::Riders, "기사 관리", Colour::Yellow, RiderGroups()},
        {ViewId::RiderSettlement, "기사정산", Colour::Yellow, RiderSettlementGroups()},
        {ViewId::Customers, "사용자관리", Colour::Yellow, CustomerGroups()},
        {ViewId::Company, "회사 관리", belowDistrict ? Colour::None : Colour::Yellow, CompanyGroups(!belowDistrict)},
        {ViewId::CompanySettlement, "회사정산", Colour::Yellow, CompanySettlementGroups()},
        {ViewId::CentreSettlement, "센터정산", Colour::Yellow, CentreSettlementGroups()},
        {ViewId::SharedSettlement, "통계", Colour::Yellow, StatisticsGroups()},
        {ViewId::SmsReport, "SMS 관리", Colour::Yellow, SmsGroups(user.IsCompanyAdmin())},
        {ViewId::Notices, "공지관리", Colour::Yellow, NoticeGroups()},
    };
    if (!HasCentreSettlement(user))
        std::erase_if(tabs, [](const MainTab& tab) { return tab.id == ViewId::CentreSettlement; });
    return tabs;
}
