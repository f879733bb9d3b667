#include "shell/staff/ViewUser.h"

#include "controls/excel/ExportGate.h"
#include "controls/grid/PanePropertyGrid.h"
#include "controls/workspace/CommonCommands.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "kit/Boxes.h"
#include "kit/forms/Layout.h"
#include "kit/frame/DockingPanes.h"
#include "platform/Format.h"
#include "shell/reports/DlgLogUser.h"
#include "shell/staff/StaffUserForm.h"
#include "shell/staff/UserQueries.h"

namespace {

const QString kLayoutSection = "CViewUser";

QString YesNo(bool value)
{
    return value ? PropertyItem::kYes : PropertyItem::kNo;
}

/// One staff user of the list. It is known by his serial number, so that a refill keeps him selected.
class CRecordUserAddToList : public ReportRecord
{
public:
    explicit CRecordUserAddToList(const StaffUser& u)
        : ReportRecord(Cells(u)), m_nSerialNo(u.m_nSerialNo), m_strLoginID(u.m_strLoginID), m_strName(u.m_strName)
    {
    }

    qint64 Key() const override { return m_nSerialNo; }

    int m_nSerialNo;
    QString m_strLoginID;
    QString m_strName;

private:
    static std::vector<ReportCell> Cells(const StaffUser& u)
    {
        std::vector<ReportCell> cells{
            u.m_nSerialNo,
            BranchLabel(u.m_nBranchID),
            u.m_strName,
            u.m_strLoginID,
            u.m_strPhone,
            u.m_strMobile,
            u.m_strResidentNo,
            (u.m_bSolar ? "(양)" : "(음)") + u.m_strBirthday,
            u.m_strAddress + ' ' + u.m_strLocation,
            u.m_strJoinDate,
            u.m_strBank,
            u.m_strAccount,
            u.m_strMemo,
            u.m_strLeaveDate,
            StaffKindLabel(u.m_bSalesStaff),
        };
        for (bool right :
             {u.m_bRightReception, u.m_bRightRider, u.m_bRightCustomer, u.m_bRightCompanySettle, u.m_bRightRiderSettle,
              u.m_bRightStats, u.m_bRightCallTake, u.m_bRightCallEdit, u.m_bRightSms, u.m_bRightStatusBar,
              u.m_bRightRiderInfo, u.m_bRightRiderCharge, u.m_bRightExcel, u.m_bRightCallList, u.m_bRightBasePoint})
            cells.emplace_back(YesNo(right));
        cells.emplace_back(OrderScopeLabel(u.m_nOrderScope));
        for (bool right : {u.m_bRightRiderGrade, u.m_bRightFinishedView, u.m_bRightDirectDispatch, u.m_bRightPointEdit,
                           u.m_bRightFareDelete})
            cells.emplace_back(YesNo(right));
        for (int bit = 0; bit < kPhoneRightCount; ++bit)
            cells.emplace_back(YesNo(HasBit(u.m_nPhoneRights, bit)));
        for (int bit = 0; bit < kReportTabCount; ++bit)
            cells.emplace_back(YesNo(HasBit(u.m_nReportTabs, bit)));
        return cells;
    }
};

const std::vector<ReportColumn> kColumns = {
    {"No", 55, Qt::AlignCenter},
    {"소속", 100},
    {"이름", 80},
    {"아이디", 80},
    {"전화번호", 110},
    {"휴대폰", 110},
    {"주민번호", 110},
    {"생일", 100},
    {"주소", 120},
    {"입사일", 80},
    {"거래은행", 80},
    {"계좌번호", 110},
    {"메모", 150},
    {"퇴사일", 80},
    {"구분", 60},
    {"접수화면", 80},
    {"기사관리", 80},
    {"고객관리", 80},
    {"회사정산", 80},
    {"기사정산", 80},
    {"통계", 80},
    {"콜 접수", 80},
    {"콜 수정", 80},
    {"문자발송", 80},
    {"상태표시", 80},
    {"기사정보", 80},
    {"기사충전", 80},
    {"엑셀실행", 80},
    {"수신목록", 80},
    {"거점등록", 80},
    {"오더보기", 80},
    {"기사등급", 80},
    {"완료건보기", 80},
    {"개별배차", 80},
    {"고객적립금수정", 100},
    {"요금표 삭제", 100},
    {"일반전화", 80},
    {"업소전화", 80},
    {"법인전화", 80},
    {"접수내역조회", 100},
    {"매출금액조회(기사)", 120},
    {"매출금액조회(일별)", 120},
    {"입금내역조회", 100},
    {"영업수익조회", 100},
    {"지역별콜수조회", 100},
    {"재접수내역조회", 100},
    {"SMS 건수 조회", 100},
};

CPanePropertyGrid& GridPane()
{
    return Workspace::Current().PropertyGridPane();
}

} // namespace

std::vector<RibbonGroup> CViewUser::RibbonGroups()
{
    using Control = RibbonControl;
    return {
        {171, "접수자삭제", {Control::Large(StaffTab::DeleteUser, "접수자 삭제", "list-remove-user").Separated()}},
        {175,
         "접수자관리 버튼",
         {Control::Check(StaffTab::ShowRetired, "퇴사자").Separated(),
          Control::Large(StaffTab::Refresh, "새로 고침", "view-refresh"),
          Control::Large(StaffTab::UserOrderLog, "접수자 오더내역", "view-history")},
         false,
         true},
    };
}

CViewUser::CViewUser(RibbonTab& /*tab*/, QWidget* parent)
{
    setParent(parent);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    Tight(Column{m_wndReport}).FillToEdges(*this);

    m_commands.On(StaffTab::DeleteUser, [this] { OnDeleteUser(); });
    m_commands
        .On(StaffTab::ShowRetired,
            [this] {
                m_bShowRetired = !m_bShowRetired;
                LoadUserList();
            })
        .CheckedWhen([this] { return m_bShowRetired; });
    m_commands.On(StaffTab::Refresh, [this] { LoadUserList(); });
    // The details are of the selected user: with none, the command has nothing to show.
    m_commands.On(StaffTab::ShowDetail, [this] { OnShowDetail(); }).EnabledWhen([this] {
        return SelectedSerialNo() != 0;
    });
    m_commands.On(StaffTab::UserOrderLog, [this] { OnUserOrderLog(); });
    m_commands.On(ViewCommand::RunExcel, [this] { OnExportExcel(); });
    m_commands.On(ViewCommand::ExportExcel, [this] { OnExportExcel(); });
    DeclareLayoutCommands(m_wndReport, kLayoutSection, [this] {
        SetDefaultColumns();
        LoadUserList();
    });

    m_wndReport.SetMultipleSelection(false);
    m_wndReport.EnableHeaderMenu();
    connect(&m_wndReport, &ReportList::Clicked, this, &CViewUser::OnListClick);
    connect(&m_wndReport, &ReportList::DoubleClicked, this, &CViewUser::OnListDblClick);

    SetDefaultColumns();
    m_wndReport.LoadLayout(kLayoutSection);
    LoadUserList();
}

void CViewUser::SetDefaultColumns()
{
    m_wndReport.SetColumns(kColumns);
}

void CViewUser::OnShowView()
{
    if (const int serialNo = SelectedSerialNo()) {
        LoadUser(serialNo);
    } else {
        ResetEditFields();
        ShowEditFields();
    }
    Workspace::Current().ShowRowCount(m_wndReport.RowCount());
}

void CViewUser::LoadUserList()
{
    const auto users = LoadStaffUsers(theApp.m_nCompanyID, m_bShowRetired);
    m_wndReport.Fill<CRecordUserAddToList>(users.value_or(std::vector<StaffUser>()));
    ResetEditFields();
    ShowEditFields();
    Workspace::Current().ShowRowCount(m_wndReport.RowCount());
}

void CViewUser::LoadUser(int serialNo)
{
    std::optional<StaffUser> user = LoadStaffUser(serialNo);
    if (!user) {
        // The grid still shows whom it showed, while the operator meant another: nothing of it may be saved now.
        GridPane().m_bSaveEnabled = false;
        return;
    }
    m_user = std::move(*user);
    ShowEditFields();
}

void CViewUser::ResetEditFields()
{
    m_user = StaffUser{};
}

void CViewUser::ShowEditFields()
{
    CPanePropertyGrid& pane = GridPane();
    pane.m_wndGrid.SetCategories(StaffUserCategories(m_user));
    pane.m_bSaveEnabled = true;
}

void CViewUser::FillPropertyGrid()
{
    ResetEditFields();
    ShowEditFields();
}

void CViewUser::SavePropertyGrid()
{
    StaffUser user = ReadStaffUser(GridPane().m_wndGrid, m_user);
    if (user.m_nReportTabs == 0 && user.m_bRightCompanySettle) {
        Inform("회사정산 하위 탭을 모두 사용할 수 없도록 설정했습니다. 회사정산 메뉴를 사용할 수 없도록 변경합니다.",
               "알림");
        user.m_bRightCompanySettle = false;
    }
    m_user = user;
    if (const auto complaint = StaffUserComplaint(user)) {
        ShowError(*complaint, "직원 등록 오류");
        return;
    }

    const std::optional<int> answer = SaveStaffUser(theApp.m_nCompanyID, user);
    if (!answer)
        return;
    if (*answer > 0) {
        // The operator only has to choose another id: what he typed stays in the grid.
        ShowError("사용중인 아이디 입니다. 다른 아이디를 사용해 주세요.", "직원 등록 오류");
        return;
    }
    Inform("저장 되었습니다.", "직원 등록");
    LoadUserList();
    if (const int serialNo = SelectedSerialNo())
        LoadUser(serialNo);
}

void CViewUser::OnDeleteUser()
{
    const auto row = m_wndReport.Selected<CRecordUserAddToList>();
    if (!row) {
        Say("접수자를 선택하세요!!");
        return;
    }
    if (!ShowBox({Format("%s 접수자를 삭제하시겠습니까?", row->m_strName), "접수자 삭제", Box::Icon::None,
                  Box::Buttons::YesNo}))
        return;
    if (DeleteStaffUser(row->m_nSerialNo).value_or(0) > 0) {
        Say("삭제 되었습니다.", "접수자 삭제");
        LoadUserList();
    }
}

void CViewUser::OnListClick(const ReportHit& hit)
{
    if (const auto row = hit.As<CRecordUserAddToList>()) {
        LoadUser(row->m_nSerialNo);
    } else if (!hit.record) {
        ResetEditFields();
        ShowEditFields();
    }
}

void CViewUser::OnListDblClick(const ReportHit& hit)
{
    const auto row = hit.As<CRecordUserAddToList>();
    DockingPanes& panes = Workspace::Current().Panes();
    if (!row || hit.column < 0 || panes.IsOpen(Pane::Details))
        return;
    panes.Open(Pane::Details);
    LoadUser(row->m_nSerialNo);
}

void CViewUser::OnShowDetail()
{
    const int serialNo = SelectedSerialNo();
    if (serialNo == 0)
        return;
    DockingPanes& panes = Workspace::Current().Panes();
    if (panes.IsOpen(Pane::Details)) {
        panes.Close(Pane::Details);
        return;
    }
    panes.Open(Pane::Details);
    LoadUser(serialNo);
}

void CViewUser::OnExportExcel()
{
    if (PassExportGate(m_wndReport.RowCount(), "직원관리"))
        ExportReportToExcel(m_wndReport, TextColumns::AllBut({0}));
}

void CViewUser::OnUserOrderLog()
{
    const auto row = m_wndReport.Selected<CRecordUserAddToList>();
    if (!row) {
        Say("접수자를 선택하세요.");
        return;
    }
    CDlgLogUser(row->m_strLoginID, this).Run();
}

int CViewUser::SelectedSerialNo() const
{
    const auto row = m_wndReport.Selected<CRecordUserAddToList>();
    return row ? row->m_nSerialNo : 0;
}
