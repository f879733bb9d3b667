// Every screen of the main window opened on the sample office, and every command that it offers enabled run once:
// none may end in a box that the office was not meant to see, and every dialog that one opens is walked with Tab
// and left with Escape.

#include "board/ViewMain.h"
#include "board/rider/DlgROrder2.h"
#include "kit/commands/Ribbon.h"
#include "orders/OrderRowMenu.h"
#include "riders/PaneRider.h"
#include "shell/AdminDesk.h"
#include "shell/CommandIds.h"
#include "shell/Driver.h"
#include "shell/MainFrm.h"
#include "shell/ribbon/AppMenu.h"
#include "shell/ribbon/MainTabs.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Screens.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QMenu>

#include <map>
#include <set>

namespace {

/// Commands that would take the test out of the program or off the machine.
const std::map<CommandId, std::string> kSkipped{
    {FrameCommand::Exit, "closes the main window and ends the program"},
    {AppCommand::Reconnect, "drops the connection and signs in anew"},
    {FrameCommand::Dial, "dials the phone book's number on the office's line"},
    {OrderMenu::Dial, "dials the order's customer or rider on the office's line"},
    {OrderMenu::DialCustomer, "dials the order's customer on the office's line"},
    {OrderMenu::DialRider, "dials the order's rider on the office's line"},
    {FrameCommand::RemoteControl, "starts the remote-help program"},
    {FrameCommand::MakerHomePage, "opens the maker's home page in the browser"},
    {FrameCommand::Calculator, "starts the desktop's calculator"},
    {FrameCommand::RiderMap, "starts the rider map viewer, a program of its own"},
    {AppCommand::CentreAreaTool, "starts the call centre's area tool on its data file"},
};

/// The boxes that a command may rightly show on the sample office: its question, or its word that nothing is chosen.
/// Questions are answered 예.
const std::map<CommandId, std::set<QString>> kExpectedBoxes{
    {ViewCommand::SaveLayout, {"현재 설정한 항목을 저장하시겠습니까?", "저장 되었습니다."}},
    {ViewCommand::ResetLayout, {"현재 설정되어있는 항목을 초기화하시겠습니까?"}},
    // A company's desk names a number or a name before it lists every group's customers.
    {CustomerTab::Search, {"전체 그룹에 대한 조회는 검색할 고객 핸드폰 번호를 반드시 입력 해야만 합니다."}},
    {CustomerTab::SearchWord, {"전체 그룹에 대한 조회는 검색할 고객 핸드폰 번호를 반드시 입력 해야만 합니다."}},
    {CustomerTab::EditCustomer, {"선택된 고객이 없습니다"}},
    // The duplicates search warns that it may take a while, and then runs.
    {CustomerTab::Duplicates,
     {"중복 고객 검색 작업은 고객 건수에 따라 약 1분 이상 소요될 수 있습니다. 프로그램을 강제 종료하지 마십시오."}},
    // What acts on many customers asks for ticked or selected ones first.
    {CustomerTab::Message,
     {"발송할 자료가 없습니다. 먼저 발송할 자료를 선택하십시오.\n업소 및 수신거부 고객은 제외됩니다."}},
    {CustomerTab::ChangeGroup, {"먼저 변경할 고객을 체크하십시오."}},
    {CustomerTab::Rename, {"먼저 변경할 고객을 체크하십시오."}},
    {CustomerTab::WithdrawalLimit, {"먼저 변경할 고객을 체크하십시오."}},
    {CustomerTab::ChangePay, {"체크된 고객이 없습니다. 먼저 고객을 체크하세요!"}},
    {CustomerTab::PrintAccount, {"계좌출력을 원하는 고객을 먼저 체크하세요"}},
    {CustomerTab::Delete, {"선택된 고객정보가 삭제되며 복구 되지 않습니다.\n삭제 하시겠습니까?"}},
    {StaffTab::DeleteUser, {"접수자를 선택하세요!!"}},
    {RiderTab::Restrict, {"현재 선택된 사용자를 제한 하시겠습니까?"}},
    {RiderTab::Unrestrict, {"사용자 제한 설정을 해제 하시겠습니까?"}},
    {RiderTab::SendSms, {"발송할 자료를 선택해 주세요"}},
    {RiderTab::ChargeAll,
     {"회사 콜비 잔액이 부족합니다.",
      "먼저 기사를 선택하십시오. 기사 일괄 충전은 목록 좌측 체크박스에 선택된 기사만 처리합니다."}},
    {StaffTab::UserOrderLog, {"접수자를 선택하세요."}},
    {AppCommand::About, {"Korvel Version 1.19"}},
    {OrderMenu::Receive, {"접수상태로 변경 하시겠습니까?"}},
    {OrderMenu::Inquiry, {"문의상태로 변경 하시겠습니까?"}},
    // A rider's window takes only an order in 접수 back to 대기, and says why it leaves any other as it is.
    {OrderMenu::Wait,
     {"진행중인 오더입니다. 대기상태로 변경하시겠습니까?",
      "상태가 이미 변경 되었습니다.\n 확인하고 다시 시도해 주세요"}},
    {OrderMenu::ForceDispatch, {"[종료] 상태 입니다.계속 하시겠습니까?"}},
    // The rider screen's insurance inquiry is of a selected rider.
    {RiderTab::Insurance, {"기사를 선택하세요..."}},
    // The SMS results act on a sending that the operator chose first.
    {SmsTab::DeadNumbers, {"전송 결과 상세 내용이 없습니다. 하단 상세 내역을 먼저 조회하십시오."}},
    {SmsTab::CancelReserved, {"취소할 SMS 예약 건을 먼저 선택하십시오."}},
};

/// Where a command was run from, for the failure messages.
std::string Place(const QString& where, CommandId id)
{
    return QString("%1: command %2").arg(where).arg(id).toStdString();
}

QAction* ActionOf(const QMenu& menu, CommandId id)
{
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu()) {
            if (QAction* found = ActionOf(*submenu, id))
                return found;
        } else if (!action->isSeparator() && action->data().toInt() == id) {
            return action;
        }
    }
    return nullptr;
}

/// The enabled commands of a menu, submenus unfolded.
void CollectEnabled(const QMenu& menu, std::vector<CommandId>& ids)
{
    for (const QAction* action : menu.actions()) {
        if (const QMenu* submenu = action->menu())
            CollectEnabled(*submenu, ids);
        else if (!action->isSeparator() && action->isEnabled())
            ids.push_back(action->data().toInt());
    }
}

/// Chooses the item by keys, as the operator does, opening the submenus on the way.
bool PickById(QMenu& menu, CommandId id)
{
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu(); submenu && ActionOf(*submenu, id)) {
            menu.setActiveAction(action);
            QTest::keyClick(&menu, Qt::Key_Right);
            return PickById(*submenu, id);
        }
        if (!action->menu() && !action->isSeparator() && action->data().toInt() == id) {
            if (!action->isEnabled())
                return false;
            menu.setActiveAction(action);
            QTest::keyClick(&menu, Qt::Key_Return);
            return true;
        }
    }
    return false;
}

std::set<QWidget*> OpenWindows()
{
    std::set<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows.insert(window);
    }
    return windows;
}

class EveryScreens : public DatabaseTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenAdminDesk(*this, m_app));
        Frame().showMaximized();
        ShowActive(Frame());
    }

    CMainFrame& Frame() { return *m_app.MainFrame(); }
    Ribbon& TheRibbon() { return *Frame().findChild<Ribbon*>(); }
    CommandRouter& Router() { return Frame().Router(); }

    static void Settle()
    {
        for (int round = 0; round < 5; ++round) {
            emit QAbstractEventDispatcher::instance()->aboutToBlock();
            QApplication::processEvents();
        }
    }

    /// Runs one command through `trigger`, works every window that it opens and closes them again.
    void Drive(const QString& where, CommandId id, const std::function<void()>& trigger)
    {
        SCOPED_TRACE(Place(where, id));
        if (kSkipped.contains(id)) {
            m_skipped.insert(id);
            return;
        }
        const auto before = OpenWindows();
        const QString name = QString("command-%1").arg(id);
        OnAnyOtherWindow([&name](QWidget& window) {
            if (auto* menu = qobject_cast<QMenu*>(&window)) {
                menu->close();
                return;
            }
            Inspect(window, name);
            QTest::keyClick(&window, Qt::Key_Escape);
            EXPECT_FALSE(window.isVisible()) << "Escape leaves the dialog open";
        });
        trigger();
        Settle();
        OnAnyOtherWindow({});

        // Windows that stay open beside the main window.
        for (QWidget* window : OpenWindows()) {
            if (before.contains(window) || window->windowType() == Qt::ToolTip || qobject_cast<QMenu*>(window))
                continue;
            Inspect(*window, name);
            window->close();
        }
        Settle();

        const auto expected = kExpectedBoxes.find(id);
        for (const QString& box : TakeBoxes()) {
            EXPECT_TRUE(expected != kExpectedBoxes.end() && expected->second.contains(box))
                << "a box: " << box.toStdString();
        }
        for (const Desktop::Request& request : TakeDesktopRequests()) {
            EXPECT_EQ(request.kind, Desktop::Request::PlaySound)
                << "it reaches outside the program, to " << request.target.toStdString() << ": list it as skipped";
        }
        ASSERT_TRUE(Frame().isVisible()) << "the main window closed";
    }

    /// Runs the command through the main window's router, when it is enabled there.
    void DriveRouted(const QString& where, CommandId id)
    {
        if (m_ran.contains({where, id}))
            return;
        m_ran.insert({where, id});
        Settle();
        if (kSkipped.contains(id)) {
            m_skipped.insert(id);
            return;
        }
        if (Router().IsEnabled(id))
            Drive(where, id, [this, id] { Router().Run(id); });
    }

    /// The enabled items of the menu that `open` pops up, if it does.
    static std::vector<CommandId> MenuCommands(const std::function<void()>& open)
    {
        std::vector<CommandId> ids;
        OnAnyOtherWindow([&](QWidget& window) {
            if (auto* menu = qobject_cast<QMenu*>(&window))
                CollectEnabled(*menu, ids);
            else
                ADD_FAILURE() << "Another window opened: " << window.windowTitle().toStdString();
        });
        open();
        OnAnyOtherWindow({});
        return ids;
    }

    /// Runs every item that the menu of a row offers, opening it afresh for each. `position` finds the row, or gives
    /// -1 once it has left the list. An earlier item may have moved the order on, and a later one be offered no more.
    void DriveRowMenu(const QString& where, ReportList& list, const std::function<int()>& position)
    {
        SCOPED_TRACE(where.toStdString());
        if (position() < 0)
            return;
        for (const CommandId id : MenuCommands([&] { RightClickRow(list, position()); })) {
            if (position() < 0)
                return;
            Drive(where, id, [&] {
                OnNextDialog<QMenu>([id](QMenu& menu) { PickById(menu, id); });
                RightClickRow(list, position());
            });
            EXPECT_TRUE(WaitUntil([this] { return SampleOrdersCaughtUp(); })) << "the desk never caught up";
        }
    }

    /// Whether the desk shows the sample orders in the states that the database holds.
    bool SampleOrdersCaughtUp()
    {
        for (int order = Sample::kReservedOrder; order <= Sample::kInquiryOrder; ++order) {
            const auto shown = theApp.Doc().FindOrder(order);
            if (shown &&
                static_cast<int>(shown->m_nState) != Number("SELECT State FROM tbOrder WHERE OrderID = ?", order))
                return false;
        }
        return true;
    }

    CDriverApp m_app;
    std::set<std::pair<QString, CommandId>> m_ran;
    std::set<CommandId> m_skipped;
};

/// A control of the tab that runs a command.
bool Triggers(const RibbonControl& control)
{
    using Kind = RibbonControl::Kind;
    return control.kind != Kind::Label && control.kind != Kind::Date && !control.readOnly;
}

} // namespace

TEST_F(EveryScreens, OpensEveryTabAndRunsEveryEnabledCommandWithoutABox)
{
    Ribbon& ribbon = TheRibbon();
    for (const MainTab& declared : MainTabs(theApp, theApp)) {
        Settle();
        if (!ribbon.IsTabEnabled(declared.id))
            continue;
        const QString where = "tab " + declared.caption;
        SCOPED_TRACE(where.toStdString());
        ribbon.ChooseTab(declared.id);
        Settle();
        EXPECT_EQ(Frame().ViewIdOnDisplay(), declared.id);
        RibbonTab* tab = Frame().Tab(declared.id);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->isVisible());

        for (const RibbonGroup& group : declared.groups) {
            if (group.hasOptionButton)
                DriveRouted(where, group.id);
            for (const RibbonControl& control : group.controls) {
                if (!Triggers(control) || m_ran.contains({where, control.id}))
                    continue;
                m_ran.insert({where, control.id});
                // Each run may switch the screen; the tab's controls are those of its own.
                ribbon.ChooseTab(declared.id);
                Settle();
                using Kind = RibbonControl::Kind;
                if (control.kind == Kind::Combo) {
                    ChoiceField& combo = tab->Combo(control.id);
                    if (combo.isVisible() && combo.isEnabled() && combo.count() > 0)
                        Drive(where, control.id, [&combo] { emit combo.activated(combo.currentIndex()); });
                } else if (control.kind == Kind::Edit) {
                    TextField& edit = tab->Edit(control.id);
                    if (edit.isVisible() && edit.isEnabled())
                        Drive(where, control.id, [&edit] { QTest::keyClick(&edit, Qt::Key_Return); });
                } else {
                    QAbstractButton& button = tab->ButtonOf(control.id);
                    if (button.isVisible() && button.isEnabled())
                        Drive(where, control.id, [&button] { button.click(); });
                }
            }
        }
    }

    // The menus and the commands of the operator's own bar, from the home page.
    ribbon.ChooseTab(ViewId::Home);
    for (const CommandChoice& choice : CustomisableCommands(theApp, theApp))
        DriveRouted("menu " + choice.category, choice.id);
    const auto openRibbonMenu = [&] {
        QContextMenuEvent click(QContextMenuEvent::Mouse, {10, 10}, ribbon.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&ribbon, &click);
    };
    for (const CommandId id : MenuCommands(openRibbonMenu))
        DriveRouted("ribbon menu", id);

    // Every pane and side window of the menu open at once, around the board.
    ribbon.ChooseTab(ViewId::Board);
    Router().Run(BoardTab::AllStates);
    Router().Run(FrameCommand::ResetLayout);
    const auto menu = ApplicationMenu();
    for (const MenuItem& submenu : menu.Items()) {
        if (submenu.text != "보조창")
            continue;
        for (const MenuItem& item : submenu.items) {
            if (item.kind == MenuItem::Kind::Command && Router().IsChecked(item.id) == false)
                Router().Run(item.id);
        }
    }
    Settle();
    (void)TakeDesktopRequests();
    Inspect(Frame(), "main-window-with-panes");
    // Even on a small desk the panes share their sides: each shows its title and choices whole, and the riders pane
    // a handful of riders.
    for (const QDockWidget* dock : Frame().findChildren<QDockWidget*>()) {
        if (dock->isHidden())
            continue;
        const std::string title = dock->windowTitle().toStdString();
        EXPECT_GE(dock->width(), dock->fontMetrics().horizontalAdvance(dock->windowTitle()) + 40) << title;
        for (const QComboBox* choice : dock->findChildren<QComboBox*>())
            if (choice->isVisible())
                EXPECT_GE(choice->width(), choice->sizeHint().width()) << title;
    }
    const auto* riders = Frame().findChild<QDockWidget*>(QString("pane%1").arg(Pane::Riders));
    ASSERT_TRUE(riders && riders->findChild<ReportList*>());
    const QAbstractItemView& riderRows = riders->findChild<ReportList*>()->View();
    EXPECT_GE(riderRows.viewport()->height(), 5 * riderRows.fontMetrics().height()) << "the riders pane is a list";

    std::string skipped;
    for (const CommandId id : m_skipped)
        skipped += std::to_string(id) + " (" + kSkipped.at(id) + ") ";
    RecordProperty("skipped", skipped);
}

TEST_F(EveryScreens, RunsEveryEnabledItemOfTheRowMenus)
{
    // The board, with one order of each state where it shows one.
    TheRibbon().ChooseTab(ViewId::Board);
    Settle();
    auto* board = qobject_cast<CViewMain*>(Frame().ActiveView());
    ASSERT_NE(board, nullptr);
    ReportList& orders = board->List();
    for (int order = Sample::kReservedOrder; order <= Sample::kInquiryOrder; ++order) {
        DriveRowMenu(QString("board, order %1").arg(order), orders, [&orders, order] {
            const auto record = orders.Find(order);
            return record ? orders.PositionOf(record) : -1;
        });
    }

    // The riders pane, on its first rows.
    ASSERT_TRUE(Router().Run(FrameCommand::RidersPane));
    Settle();
    ReportList& riders = Frame().RidersPane().List();
    for (int row = 0; row < std::min(3, riders.RowCount()); ++row)
        DriveRowMenu(QString("riders pane, row %1").arg(row), riders, [row] { return row; });

    // A rider's window, on the first row of each of its lists.
    Frame().OpenRiderOrders(4, {.caller = "01055510004"});
    ASSERT_TRUE(WaitUntil([this] { return Frame().RiderWindow(0) != nullptr; }));
    CDlgROrder2& window = *Frame().RiderWindow(0);
    ShowActive(window);
    const auto lists = window.findChildren<ReportList*>();
    for (qsizetype index = 0; index < lists.size(); ++index) {
        ReportList& list = *lists[index];
        if (list.isVisible())
            DriveRowMenu(QString("rider's window, list %1").arg(index), list,
                         [&list] { return list.RowCount() > 0 ? 0 : -1; });
    }
}
