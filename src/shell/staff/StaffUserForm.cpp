#include "shell/staff/StaffUserForm.h"

#include "controls/grid/PanePropertyGrid.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "platform/Format.h"
#include "reception/customer/AutoPost.h"

namespace {

using Item = PropertyItem;

const QString kHeadOffice = "[본사]";

struct Right
{
    int id;
    const char* caption;
    bool StaffUser::*flag;
    const char* description = nullptr;
};

// In the order the grid shows them; 오더보기 comes after 거점등록.
const Right kRightsBeforeScope[] = {
    {StaffItem::Reception, "접수화면", &StaffUser::m_bRightReception, "접수화면을 볼 수 있는 권한"},
    {StaffItem::Rider, "기사관리", &StaffUser::m_bRightRider, "기사관리 기능 사용여부를 설정합니다."},
    {StaffItem::Customer, "고객관리", &StaffUser::m_bRightCustomer, "고객관리 기능 사용여부를 설정합니다."},
    {StaffItem::CompanySettle, "회사정산", &StaffUser::m_bRightCompanySettle, "회사정산 기능 사용여부를 설정합니다."},
    {StaffItem::RiderSettle, "기사정산", &StaffUser::m_bRightRiderSettle, "기사정산 기능 사용여부를 설정합니다."},
    {StaffItem::Stats, "통계", &StaffUser::m_bRightStats, "공유정산 기능 사용여부를 설정합니다."},
    {StaffItem::CallTake, "콜 접수", &StaffUser::m_bRightCallTake,
     "콜 접수 및 일부 접수 컬럼 내용 출력 여부를 설정합니다."},
    {StaffItem::CallEdit, "콜 수정", &StaffUser::m_bRightCallEdit, "콜 접수 권한과 관계없는 수정 권한"},
    {StaffItem::Sms, "문자발송", &StaffUser::m_bRightSms, "문자 메세지 전송 사용여부를 설정합니다."},
    {StaffItem::StatusBar, "상태표시", &StaffUser::m_bRightStatusBar, "상태표시줄 보기여부를 설정합니다."},
    {StaffItem::RiderInfo, "기사정보", &StaffUser::m_bRightRiderInfo, "기사정산 및 입금 기능 사용여부를 설정합니다."},
    {StaffItem::RiderCharge, "기사충전", &StaffUser::m_bRightRiderCharge},
    {StaffItem::Excel, "엑셀실행", &StaffUser::m_bRightExcel, "엑셀 출력 가능 여부를 설정합니다."},
    {StaffItem::CallList, "수신목록", &StaffUser::m_bRightCallList},
    {StaffItem::BasePoint, "거점등록", &StaffUser::m_bRightBasePoint},
};
const Right kRightsAfterScope[] = {
    {StaffItem::RiderGrade, "기사등급관리", &StaffUser::m_bRightRiderGrade},
    {StaffItem::FinishedView, "완료건보기", &StaffUser::m_bRightFinishedView},
    {StaffItem::DirectDispatch, "개별배차", &StaffUser::m_bRightDirectDispatch},
    {StaffItem::PointEdit, "적립금수정", &StaffUser::m_bRightPointEdit, "적립금수정"},
    {StaffItem::FareDelete, "요금표 삭제", &StaffUser::m_bRightFareDelete},
};

struct Bit
{
    const char* caption;
    const char* description;
};
const Bit kPhoneRights[kPhoneRightCount] = {
    {"일반 전화", "일반고객 전화번호 보기 권한을 설정합니다."},
    {"업소 전화", "업소고객 전화번호 보기 권한을 설정합니다."},
    {"법인 전화", "법인고객 전화번호 보기 권한을 설정합니다."},
};
const Bit kReportTabs[kReportTabCount] = {
    {"접수내역", "접수내역조회 탭 조회 권한을 설정합니다."},
    {"매출금액기사", "매출금액조회(기사) 탭 조회 권한을 설정합니다."},
    {"매출금액일별", "매출금액조회(일별) 탭 조회 권한을 설정합니다."},
    {"입금내역", "입금내역조회 탭 조회 권한을 설정합니다."},
    {"회사수익금", "회사수익금조회 탭 조회 권한을 설정합니다."},
    {"지역별콜수", "지역별콜수조회 탭 조회 권한을 설정합니다."},
    {"재접수내역", "재접수내역조회 탭 조회 권한을 설정합니다."},
    {"SMS 건수", "SMS 건수 조회 탭 조회 권한을 설정합니다."},
};

Item RightItem(const Right& right, const StaffUser& user)
{
    Item item = Item::YesNo(right.id, right.caption, user.*right.flag);
    return right.description ? std::move(item).Described(right.description) : item;
}

/// The branches of the signed-in company, in the document's order.
template <class Visit>
void ForEachBranch(Visit visit)
{
    for (const auto& [id, child] : theApp.Doc().Children())
        if (child->m_nParentID == theApp.m_nCompanyID)
            visit(*child);
}

/// The postal-code lookup of the 동명 line. Its pick goes to the main window, which fills 우편번호 and 주소1.
std::unique_ptr<PostLookupPopup> FramePostLookup()
{
    Workspace& frame = Workspace::Current();
    auto lookup = std::make_unique<CAutoPost>(&frame.PropertyGridPane().m_wndGrid);
    QObject::connect(lookup.get(), &CAutoPost::PostCodePicked, lookup.get(),
                     [&frame](const PostCodeRow& row) { frame.OnAutoPost(row.postCode, row.address); });
    return lookup;
}

} // namespace

QStringList BranchChoices()
{
    QStringList choices{kHeadOffice};
    ForEachBranch([&](const CObjChild& child) { choices.push_back(child.m_strName); });
    return choices;
}

QString BranchLabel(int branchId)
{
    if (branchId == 0)
        return kHeadOffice;
    const auto child = theApp.Doc().FindChild(branchId);
    return child ? child->m_strName : Format("[%d]", branchId);
}

int FindBranchIdByName(const QString& name)
{
    int found = 0;
    ForEachBranch([&](const CObjChild& child) {
        if (found == 0 && child.m_strName == name)
            found = child.m_nChildID;
    });
    return found;
}

std::vector<PropertyCategory> StaffUserCategories(const StaffUser& user)
{
    namespace I = StaffItem;
    QStringList branches = BranchChoices();
    const QString branch = BranchLabel(user.m_nBranchID);
    if (!branches.contains(branch))
        branches.push_back(branch);

    std::vector<Item> about{
        Item::Integer(I::SerialNo, "일련번호", user.m_nSerialNo).ReadOnly(),
        Item::Choice(I::Branch, "소속", branches, branch).Described("소속사를 변경합니다."),
        Item::Text(I::Name, "이름", user.m_strName).Limited(50),
        Item::Text(I::LoginId, "아이디", user.m_strLoginID).Limited(20).Described("개인 고유 아이디"),
        Item::Masked(I::Password, "비밀번호", user.m_strPassword),
        Item::Text(I::Phone, "전화번호", user.m_strPhone).Limited(50),
        Item::Text(I::Mobile, "휴대폰", user.m_strMobile).Limited(50),
        Item::Text(I::ResidentNo, "주민번호", user.m_strResidentNo).Limited(50),
        Item::YesNo(I::Solar, "양력", user.m_bSolar),
        Item::Text(I::Birthday, "생일", user.m_strBirthday).Limited(50),
        CCustomItemPost(I::Dong, "동명", user.m_strDong, FramePostLookup).Limited(50),
        Item::Text(I::PostCode, "우편번호", user.m_strPostCode).Limited(50),
        Item::Text(I::Address, "주소1", user.m_strAddress).Limited(100),
        Item::Text(I::Location, "위치", user.m_strLocation).Limited(100),
        Item::Text(I::JoinDate, "입사일", user.m_strJoinDate).Limited(50),
        Item::Text(I::Bank, "거래은행", user.m_strBank).Limited(50),
        Item::Text(I::Account, "계좌번호", user.m_strAccount).Limited(50),
        Item::Text(I::Memo, "메모", user.m_strMemo).Limited(1000),
        Item::YesNo(I::Retired, "퇴사", user.m_bRetired),
        // Editable only for someone who has left, as the grid was filled.
        Item::Text(I::LeaveDate, "퇴사일", user.m_strLeaveDate).Limited(50).ReadOnly(!user.m_bRetired),
        Item::EditableChoice(I::Kind, "구분", {StaffKindLabel(false), StaffKindLabel(true)},
                             StaffKindLabel(user.m_bSalesStaff)),
        Item::Masked(I::AppPassword, "앱 비밀번호", user.m_strAppPassword),
    };

    std::vector<Item> rights;
    for (const Right& right : kRightsBeforeScope)
        rights.push_back(RightItem(right, user));
    rights.push_back(Item::EditableChoice(
        I::OrderScope, "오더보기",
        {OrderScopeLabel(OrderScope::All), OrderScopeLabel(OrderScope::Own), OrderScopeLabel(OrderScope::Business)},
        OrderScopeLabel(user.m_nOrderScope)));
    for (const Right& right : kRightsAfterScope)
        rights.push_back(RightItem(right, user));

    std::vector<Item> settlement;
    for (int bit = 0; bit < kPhoneRightCount; ++bit)
        settlement.push_back(
            Item::YesNo(I::PhoneRights[bit], kPhoneRights[bit].caption, HasBit(user.m_nPhoneRights, bit))
                .Described(kPhoneRights[bit].description));
    for (int bit = 0; bit < kReportTabCount; ++bit)
        settlement.push_back(Item::YesNo(I::ReportTabs[bit], kReportTabs[bit].caption, HasBit(user.m_nReportTabs, bit))
                                 .Described(kReportTabs[bit].description));

    return {{"사용자 정보", std::move(about)},
            {"사용자 권한", std::move(rights)},
            {"회사정산 권한", std::move(settlement), "회사정산 화면에서 탭 보기 권한을 설정합니다."}};
}

StaffUser ReadStaffUser(const PropertyGrid& grid, StaffUser user)
{
    namespace I = StaffItem;
    user.m_nSerialNo = ParseMoney(grid.Text(I::SerialNo));
    const QString branch = grid.Text(I::Branch);
    // A branch that the document does not know keeps its number while the operator leaves it alone.
    if (branch != BranchLabel(user.m_nBranchID))
        user.m_nBranchID = FindBranchIdByName(branch);
    user.m_strName = grid.Text(I::Name);
    user.m_strLoginID = grid.Text(I::LoginId);
    user.m_strPassword = TypedPassword(grid.Text(I::Password));
    user.m_strPhone = grid.Text(I::Phone);
    user.m_strMobile = grid.Text(I::Mobile);
    user.m_strResidentNo = grid.Text(I::ResidentNo);
    user.m_bSolar = grid.YesNo(I::Solar);
    user.m_strBirthday = grid.Text(I::Birthday);
    user.m_strDong = grid.Text(I::Dong);
    user.m_strPostCode = grid.Text(I::PostCode);
    user.m_strAddress = grid.Text(I::Address);
    user.m_strLocation = grid.Text(I::Location);
    user.m_strJoinDate = grid.Text(I::JoinDate);
    user.m_strBank = grid.Text(I::Bank);
    user.m_strAccount = grid.Text(I::Account);
    user.m_strMemo = grid.Text(I::Memo);
    user.m_bRetired = grid.YesNo(I::Retired);
    user.m_strLeaveDate = grid.Text(I::LeaveDate);
    user.m_bSalesStaff = grid.Text(I::Kind) == StaffKindLabel(true);
    user.m_strAppPassword = TypedPassword(grid.Text(I::AppPassword));

    for (const auto& rights : {std::span<const Right>(kRightsBeforeScope), std::span<const Right>(kRightsAfterScope)})
        for (const Right& right : rights)
            user.*right.flag = grid.YesNo(right.id);
    user.m_nOrderScope = OrderScopeOf(grid.Text(I::OrderScope));

    user.m_nPhoneRights = 0;
    for (int bit = 0; bit < kPhoneRightCount; ++bit)
        user.m_nPhoneRights |= int(grid.YesNo(I::PhoneRights[bit])) << bit;
    user.m_nReportTabs = 0;
    for (int bit = 0; bit < kReportTabCount; ++bit)
        user.m_nReportTabs |= int(grid.YesNo(I::ReportTabs[bit])) << bit;
    return user;
}
