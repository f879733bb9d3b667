#include "support/Rights.h"
#include "companies/fares/DlgCostList.h"
#include "controls/workspace/CommonCommands.h"
#include "customers/view/CustomerTab.h"
#include "kit/commands/Ribbon.h"
#include "reports/company/ViewReportReport.h"
#include "riders/view/RiderTab.h"
#include "shell/AdminDesk.h"
#include "shell/CommandIds.h"

#include <QComboBox>

// Each right that keeps a management screen or command shut: a user of company 1 who lacks exactly that right finds
// its commands disabled, and one who holds it (the manager, who holds every other right as well) finds them enabled.
// The server's side of each is tests/db/RightsGateTest.cpp.

namespace {

namespace C = FrameCommand;

struct GatedCommands
{
    const char* right; ///< the column of tbUser, as StaffLacking names it
    int view;          ///< the screen that answers the commands, or 0 for the main window's
    std::vector<CommandId> commands;
};

/// The administrator's own: staff, company management and its dialogs, fees and lines, money between companies, SMS
/// credit and the list sending, the centre settlement.
const std::vector<CommandId> kAdministrators = {C::Staff,
                                                C::CompanyManagement,
                                                C::CentreSettlement,
                                                C::CompanyInfo,
                                                C::CancelReasons,
                                                C::CallBranches,
                                                C::RiderLog,
                                                C::StateColours,
                                                C::SignInLog,
                                                C::ExcelLog,
                                                C::PcAuthorisation,
                                                C::CentreFees,
                                                C::InGroupFees,
                                                C::CtiSetup,
                                                C::CentreChart,
                                                C::InGroupWithdrawal,
                                                C::CallMoneyTransfer,
                                                C::BulkSms,
                                                AppCommand::SmsCoin,
                                                AppCommand::CustomerAppNotice,
                                                AppCommand::ReorderFeeLog};

const GatedCommands kGated[] = {
    {"MayManageRiders", 0, {C::Riders, C::Deposits}},
    {"MayManageCustomers", 0, {C::Customers}},
    {"MayCompanySettle", 0, {C::CompanySettlement}},
    {"MayRiderSettle", 0, {C::RiderSettlement}},
    {"MaySharedSettle", 0, {C::SharedSettlement}},
    {"MaySendSms", 0, {C::SmsResults, C::SendSms}},
    {"MayOpenRidersPane", 0, {C::RidersPane}},
    {"MayChargeRiders", ViewId::Riders, {RiderTab::ChargeAll}},
    {"MayEditPoints", ViewId::Customers, {CustomerTab::ChangePay}},
    {"UserClass", 0, kAdministrators},
};

void PrintTo(const GatedCommands& gated, std::ostream* out)
{
    *out << gated.right;
}

/// Desks of company 1's users, one after another.
class RightsAtTheDesk : public DatabaseTest
{
protected:
    /// Opens that user's desk, brings up the screen (0 for none) and hands its main window to `look`, then ends the
    /// desk.
    void AtDesk(const QString& userId, int view, const std::function<void(CMainFrame&)>& look)
    {
        SCOPED_TRACE(userId.toStdString());
        m_app.emplace();
        ASSERT_TRUE(OpenDeskAs(*this, *m_app, userId));
        CMainFrame& frame = *m_app->MainFrame();
        if (view != 0) {
            dynamic_cast<Ribbon&>(*frame.menuWidget()).ChooseTab(view);
            ASSERT_TRUE(frame.ActiveView() && frame.ActiveView() == frame.FindView(view)) << "screen " << view;
        }
        look(frame);
        m_app.reset();
    }

    std::optional<CDriverApp> m_app;
};

class EachRightOnTheDesk : public RightsAtTheDesk, public testing::WithParamInterface<GatedCommands>
{
};

std::vector<CommandId> EnabledOf(CMainFrame& frame, const std::vector<CommandId>& commands)
{
    std::vector<CommandId> enabled;
    for (const CommandId id : commands) {
        if (frame.Router().IsEnabled(id))
            enabled.push_back(id);
    }
    return enabled;
}

} // namespace

TEST_P(EachRightOnTheDesk, ShutsItsCommandsToWhoLacksIt)
{
    const auto& [right, view, commands] = GetParam();
    AtDesk(StaffLacking(*this, right), view,
           [&](CMainFrame& frame) { EXPECT_THAT(EnabledOf(frame, commands), IsEmpty()); });
    AtDesk(HolderOf(right), view, [&](CMainFrame& frame) { EXPECT_EQ(EnabledOf(frame, commands), commands); });
}

INSTANTIATE_TEST_SUITE_P(Rights, EachRightOnTheDesk, testing::ValuesIn(kGated),
                         [](const testing::TestParamInfo<GatedCommands>& info) {
                             return std::string(info.param.right);
                         });

// Two rights shut a part of a window rather than a command: the fare list's delete button, and the company
// settlement's order list (the first report tab), which the screen does not offer among its modes.
TEST_F(RightsAtTheDesk, TheFareDeleteAndTheOrderReportShowOnlyToWhoHoldsTheirRight)
{
    const auto deleteEnabled = [](CMainFrame& frame) {
        EXPECT_TRUE(frame.Router().Run(C::FareList));
        CDlgCostList& fares = frame.FareList();
        EXPECT_TRUE(fares.isVisible());
        const bool enabled = ButtonIn(fares, "요금 삭제").isEnabled();
        fares.hide();
        return enabled;
    };
    AtDesk(StaffLacking(*this, "MayDeleteFares"), 0, [&](CMainFrame& frame) { EXPECT_FALSE(deleteEnabled(frame)); });
    AtDesk(Sample::kManager, 0, [&](CMainFrame& frame) { EXPECT_TRUE(deleteEnabled(frame)); });

    const auto modes = [](CMainFrame& frame) {
        std::vector<QString> texts;
        for (const auto* combo : frame.ActiveView()->findChildren<QComboBox*>()) {
            if (combo->findText("일자별 콜비 내역") >= 0)
                for (int i = 0; i < combo->count(); ++i)
                    texts.push_back(combo->itemText(i));
        }
        return texts;
    };
    AtDesk(StaffLacking(*this, "ReportTabs"), ViewId::CompanySettlement, [&](CMainFrame& frame) {
        EXPECT_THAT(modes(frame), ElementsAre("입금내역조회", "일자별 콜비 내역", "기사건수 조회"));
    });
    AtDesk(Sample::kManager, ViewId::CompanySettlement, [&](CMainFrame& frame) {
        EXPECT_THAT(modes(frame), ElementsAre("접수 내역 조회", "입금내역조회", "일자별 콜비 내역", "기사건수 조회"));
    });
}

// The exports stay enabled everywhere and answer a user without 엑셀실행 with a box, asking no password and logging
// nothing.
TEST_F(RightsAtTheDesk, AnExportWithoutTheExcelRightSaysSoAndWritesNothing)
{
    const int logged = Number("SELECT count(*)::integer FROM tbLogExcell");
    AtDesk(StaffLacking(*this, "MayExportExcel"), ViewId::Riders, [](CMainFrame& frame) {
        EXPECT_TRUE(frame.Router().IsEnabled(ViewCommand::ExportExcel));
        EXPECT_TRUE(frame.Router().Run(ViewCommand::ExportExcel));
        EXPECT_THAT(TakeBoxes(), ElementsAre("사용할 권한이 없습니다. 관리자에게 문의하십시오."));
    });
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbLogExcell"), logged);
    EXPECT_THAT(TakeDesktopRequests(), IsEmpty()) << "no workbook was opened";
}
