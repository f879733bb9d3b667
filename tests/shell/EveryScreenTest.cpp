// Every screen of the main window opened on the sample office, and every command that it offers enabled run once,
// from the ribbon, the menus and the row menus of its lists: none may end in a box that the office was not meant to
// see, each must show the operator something, every screen and every dialog that one opens is looked over, and each
// dialog is walked with Tab and left with Escape. tests/CMakeLists.txt runs it on the three desks.

#include "board/ViewMain.h"
#include "board/rider/DlgROrder2.h"
#include "companies/centre/FormCenterConfig.h"
#include "companies/company/FormCompany.h"
#include "customers/bulk/CustomerBulkCommands.h"
#include "customers/list/RecordAddToList.h"
#include "customers/view/ViewCustomer.h"
#include "kit/commands/Ribbon.h"
#include "orders/OrderRowMenu.h"
#include "platform/Clock.h"
#include "reports/centre/CentreSettlementTab.h"
#include "reports/company/ViewReportReport.h"
#include "reports/rider/RiderSettlementTab.h"
#include "reports/rider/ViewReportRider.h"
#include "riders/PaneRider.h"
#include "riders/view/RiderTab.h"
#include "riders/view/ViewRider.h"
#include "shell/AdminDesk.h"
#include "shell/CommandIds.h"
#include "shell/Driver.h"
#include "shell/MainFrm.h"
#include "shell/frame/ViewTable.h"
#include "shell/ribbon/AppMenu.h"
#include "shell/ribbon/MainTabs.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Screens.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QMenu>
#include <QRegularExpression>

#include <map>
#include <set>

namespace {

/// What a row does on a double click, and a button of a screen, in the failure messages.
constexpr CommandId kDoubleClick = -1;
constexpr CommandId kButton = -2;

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
    // The rider list's menu: the sample riders have no virtual account, and the insurer's relay is not on this desk.
    {RiderMenu::AccountSms, {"계좌를 발급해 주세요."}},
    {RiderMenu::InsuranceRequest,
     {"선택한 기사에 대해서 보험처리 요청을 하시겠습니까?", "1 명의 기사에 대해서 보험 처리 요청을 완료했습니다."}},
    {RiderMenu::RelayRegister, {"통신오류!"}},
    {RiderMenu::RelayInquire, {"통신오류!"}},
    {RiderMenu::RelayDelete, {"통신오류!"}},
    // The customer list's menu: a sample customer with pay is kept.
    {CustomerRowMenu::DeleteSelected,
     {"선택된 고객정보가 삭제되며 복구 되지 않습니다.\n삭제 하시겠습니까?",
      "페이, 코인 또는 기부금이 남은 고객 1명과 카드가 등록된 고객 0명은 삭제하지 않았습니다."}},
};

/// The boxes that the command may show on the sample office.
std::set<QString> ExpectedBoxes(CommandId id)
{
    // A volume level of the customer list's menu asks first, naming the level, for the one ticked customer.
    if (const auto level = VolumeLevelOfCommand(id))
        return {QString("선택된 고객님의 1명을 볼륨레벨 %1-%2VL로 조정합니다.").arg(level->letter).arg(level->level)};
    const auto expected = kExpectedBoxes.find(id);
    return expected == kExpectedBoxes.end() ? std::set<QString>{} : expected->second;
}

/// Commands that rightly change nothing on the sample office's screen when they run, and why.
const std::map<CommandId, std::string> kQuiet{
    {SmsTab::LookUpBalance, "reads the SMS balance again, which nothing here has moved"},
    {CentreSettlementTab::Period, "sets the dates to the running business day, where they already are"},
    {RiderTab::Charge, "charges the first selected rider, and the tab opens with none selected"},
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

/// The enabled commands of a menu, submenus unfolded; the disabled ones go to `disabled` with their texts.
void CollectEnabled(const QMenu& menu, std::vector<CommandId>& ids, std::map<CommandId, QString>* disabled = nullptr)
{
    for (const QAction* action : menu.actions()) {
        if (const QMenu* submenu = action->menu())
            CollectEnabled(*submenu, ids, disabled);
        else if (!action->isSeparator() && action->isEnabled())
            ids.push_back(action->data().toInt());
        else if (!action->isSeparator() && disabled)
            disabled->emplace(action->data().toInt(), action->text());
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

/// What the operator sees of a window and of the main window, taken before a command runs, to tell afterwards
/// whether it showed anything.
class Sight
{
public:
    Sight(QWidget& window, CMainFrame& frame, CommandId id)
        : m_window(window),
          m_frame(frame),
          m_id(id),
          m_view(frame.ViewIdOnDisplay()),
          m_picture(window.grab().toImage()),
          m_checked(frame.Router().IsChecked(id))
    {
        // A list filled again with the same rows shows the operator that his search ran.
        for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
            if (const QAbstractItemModel* model = view->model()) {
                const auto mark = [this] { m_listed = true; };
                m_watching.push_back(QObject::connect(model, &QAbstractItemModel::modelReset, mark));
                m_watching.push_back(QObject::connect(model, &QAbstractItemModel::rowsInserted, mark));
                m_watching.push_back(QObject::connect(model, &QAbstractItemModel::rowsRemoved, mark));
                m_watching.push_back(QObject::connect(model, &QAbstractItemModel::dataChanged, mark));
                m_watching.push_back(QObject::connect(model, &QAbstractItemModel::layoutChanged, mark));
            }
        }
    }
    ~Sight()
    {
        for (const auto& connection : m_watching)
            QObject::disconnect(connection);
    }
    Sight(const Sight&) = delete;
    Sight& operator=(const Sight&) = delete;

    bool Listed() const { return m_listed; }
    bool Changed() const
    {
        return m_listed || m_frame.ViewIdOnDisplay() != m_view || m_frame.Router().IsChecked(m_id) != m_checked ||
               m_window.grab().toImage() != m_picture;
    }

private:
    QWidget& m_window;
    CMainFrame& m_frame;
    CommandId m_id;
    int m_view;
    QImage m_picture;
    std::optional<bool> m_checked;
    bool m_listed = false;
    std::vector<QMetaObject::Connection> m_watching;
};

/// A field of the ribbon runs its command as it changes; choosing what it already holds rightly shows nothing.
enum class Trigger { Command, Field };

class EveryScreens : public DatabaseTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenAdminDesk(*this, m_app));
        Open();
    }

    /// The items that the menus showed disabled, for the list of what the program does not do yet.
    void TearDown() override
    {
        std::string disabled;
        for (const auto& [id, text] : m_disabledInMenus)
            disabled += std::to_string(id) + " " + text.toStdString() + "; ";
        RecordProperty("disabled in menus", disabled);
    }

    void Open()
    {
        m_sampleOrders = Number("SELECT max(OrderID) FROM tbOrder");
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

    /// Runs one command through `trigger`, works every window that it opens and closes them again. A command must
    /// show something: a window, a box, another screen, a list filled again, or a change in the picture of `watched`.
    void Drive(const QString& where, CommandId id, const std::function<void()>& trigger, QWidget* watched = nullptr,
               Trigger by = Trigger::Command)
    {
        SCOPED_TRACE(Place(where, id));
        if (kSkipped.contains(id)) {
            m_skipped.insert(id);
            return;
        }
        // Searches rest three seconds after the last one, for the server's sake.
        Clock::Set(Clock::Now().addSecs(4));
        const auto before = OpenWindows();
        Sight sight(watched ? *watched : static_cast<QWidget&>(Frame()), Frame(), id);
        bool opened = false;
        const QString name =
            id > 0 ? QString("command-%1").arg(id) : QString(where).replace(QRegularExpression("\\W+"), "-");
        OnAnyOtherWindow([&name, &opened](QWidget& dialog) {
            if (auto* menu = qobject_cast<QMenu*>(&dialog)) {
                menu->close();
                return;
            }
            opened = true;
            Inspect(dialog, name);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            EXPECT_FALSE(dialog.isVisible()) << "Escape leaves the dialog open";
        });
        trigger();
        Settle();
        OnAnyOtherWindow({});
        const auto boxes = TakeBoxes();
        const auto requests = TakeDesktopRequests();
        // What a row's command does to an order reaches the lists through the change log, within seconds.
        if (m_inRowMenu) {
            EXPECT_TRUE(WaitUntil([this] { return SampleOrdersCaughtUp(); })) << "the desk never caught up";
            Settle();
            if (m_offered && !opened && boxes.empty() && !sight.Changed())
                (void)WaitUntil([&sight] { return sight.Listed(); }, std::chrono::seconds(3));
        }
        const bool changed = sight.Changed();
        InspectNewView();

        // Windows that stay open beside the main window.
        for (QWidget* other : OpenWindows()) {
            if (before.contains(other) || other->windowType() == Qt::ToolTip || qobject_cast<QMenu*>(other))
                continue;
            opened = true;
            Inspect(*other, name);
            other->close();
        }
        Settle();

        const std::set<QString> expected = ExpectedBoxes(id);
        for (const QString& box : boxes)
            EXPECT_TRUE(expected.contains(box)) << "a box: " << box.toStdString();
        for (const Desktop::Request& request : requests) {
            EXPECT_EQ(request.kind, Desktop::Request::PlaySound)
                << "it reaches outside the program, to " << request.target.toStdString() << ": list it as skipped";
        }
        if (by == Trigger::Command && m_offered && !opened && !changed && boxes.empty() && requests.empty())
            m_unseen.emplace(id, where);
        m_offered = true;
        ASSERT_TRUE(Frame().isVisible()) << "the main window closed";
    }

    /// Looks over the screen on display the first time it shows.
    void InspectNewView()
    {
        // The home page's menu entries show the one home screen with another page.
        const int view = Frame().ViewIdOnDisplay();
        if (m_inspectedViews.insert(SlotOf(view) ? static_cast<int>(*SlotOf(view)) : view).second)
            Inspect(Frame(), QString("view-%1").arg(view));
    }

    /// Fails for each command that showed nothing when it ran, unless it is known to be quiet where it ran.
    void ExpectEveryCommandSeen()
    {
        for (const auto& [id, where] : m_unseen) {
            EXPECT_TRUE(kQuiet.contains(id)) << Place(where, id) << " does nothing that the operator can see";
        }
    }

    /// Runs the command through the main window's router, when it is enabled there.
    void DriveRouted(const QString& where, CommandId id, const QString& text = {})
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
        else
            NoteUnbuilt(id, text);
    }

    /// A command that no screen answers yet shows disabled, though nothing forbids it.
    void NoteUnbuilt(CommandId id, const QString& text)
    {
        if (!Router().IsEnabled(id) && Router().IsAllowed(id))
            m_unbuilt[id].insert(text);
    }

    /// The enabled items of the menu that `open` pops up, if it does.
    std::vector<CommandId> MenuCommands(const std::function<void()>& open)
    {
        std::vector<CommandId> ids;
        OnAnyOtherWindow([&](QWidget& window) {
            if (auto* menu = qobject_cast<QMenu*>(&window))
                CollectEnabled(*menu, ids, &m_disabledInMenus);
            else
                ADD_FAILURE() << "Another window opened: " << window.windowTitle().toStdString();
        });
        open();
        OnAnyOtherWindow({});
        return ids;
    }

    /// Runs every item that the menu of a row offers, opening it afresh for each. `position` finds the row, or gives
    /// -1 once it has left the list. An earlier item may have moved the order on, and a later one be offered no more.
    void DriveRowMenu(const QString& where, ReportList& list, const std::function<int()>& position,
                      const std::function<void()>& prepare = {})
    {
        SCOPED_TRACE(where.toStdString());
        if (position() < 0)
            return;
        for (const CommandId id : MenuCommands([&] { RightClickRow(list, position()); })) {
            if (position() < 0)
                return;
            // The click selects the row; the item must then show something of its own.
            if (prepare)
                prepare();
            list.SelectRow(position());
            Settle();
            m_inRowMenu = true;
            Drive(
                where, id,
                [&] {
                    // An item that an earlier one took away is not offered now, and has nothing to show.
                    OnNextDialog<QMenu>([this, id](QMenu& menu) { m_offered = PickById(menu, id); });
                    RightClickRow(list, position());
                },
                list.window());
            m_inRowMenu = false;
        }
    }

    /// Whether the desk shows the sample orders in the states that the database holds, and the newest order.
    bool SampleOrdersCaughtUp()
    {
        if (const int newest = Number("SELECT max(OrderID) FROM tbOrder");
            newest > m_sampleOrders && !theApp.Doc().FindOrder(newest))
            return false;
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
    std::map<CommandId, QString> m_unseen;
    std::map<CommandId, std::set<QString>> m_unbuilt;
    std::map<CommandId, QString> m_disabledInMenus;
    std::set<int> m_inspectedViews;
    bool m_inRowMenu = false;
    bool m_offered = true;
    /// The newest order of the sample office: those after it were made by the commands.
    int m_sampleOrders = 0;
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
        InspectNewView();
        RibbonTab* tab = Frame().Tab(declared.id);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->isVisible());

        for (const RibbonGroup& group : declared.groups) {
            if (group.hasOptionButton)
                DriveRouted(where, group.id, group.caption + " (group's button)");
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
                        Drive(
                            where, control.id, [&combo] { emit combo.activated(combo.currentIndex()); }, nullptr,
                            Trigger::Field);
                } else if (control.kind == Kind::Edit) {
                    TextField& edit = tab->Edit(control.id);
                    if (edit.isVisible() && edit.isEnabled())
                        Drive(
                            where, control.id, [&edit] { QTest::keyClick(&edit, Qt::Key_Return); }, nullptr,
                            Trigger::Field);
                } else {
                    QAbstractButton& button = tab->ButtonOf(control.id);
                    if (button.isVisible() && button.isEnabled())
                        Drive(where, control.id, [&button] { button.click(); });
                    else if (button.isVisible())
                        NoteUnbuilt(control.id, control.caption + " on " + declared.caption);
                }
            }
        }
    }

    // The menus and the commands of the operator's own bar, from the home page.
    ribbon.ChooseTab(ViewId::Home);
    for (const CommandChoice& choice : CustomisableCommands(theApp, theApp))
        DriveRouted("menu " + choice.category, choice.id, choice.text);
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
    std::string unbuilt;
    for (const auto& [id, texts] : m_unbuilt)
        unbuilt += std::to_string(id) + " " + QStringList(texts.begin(), texts.end()).join('/').toStdString() + "; ";
    RecordProperty("without a screen", unbuilt);
    ExpectEveryCommandSeen();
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
    ExpectEveryCommandSeen();
}

TEST_F(EveryScreens, RunsTheRowMenusAndRowsOfTheManagementScreens)
{
    const auto firstRows = [](ReportList& list, int count) { return std::min(count, list.RowCount()); };

    // The rider list, on its first rows.
    TheRibbon().ChooseTab(ViewId::Riders);
    Settle();
    auto* riders = qobject_cast<CViewRider*>(Frame().ActiveView());
    ASSERT_NE(riders, nullptr);
    ASSERT_GT(riders->List().RowCount(), 0) << "the sample office's riders";
    for (int row = 0; row < firstRows(riders->List(), 2); ++row)
        DriveRowMenu(QString("rider list, row %1").arg(row), riders->List(), [row] { return row; });

    // The customer list, on a group's customers: a search of every group needs a number.
    TheRibbon().ChooseTab(ViewId::Customers);
    Settle();
    auto* customers = qobject_cast<CViewCustomer*>(Frame().ActiveView());
    ASSERT_NE(customers, nullptr);
    ChoiceField& groups = Frame().Tab(ViewId::Customers)->Combo(CustomerTab::CustomerGroup);
    ASSERT_GT(groups.count(), 1);
    groups.setCurrentIndex(1);
    ASSERT_TRUE(Router().Run(CustomerTab::Search));
    Settle();
    ASSERT_GT(customers->List().RowCount(), 0) << groups.currentText().toStdString();
    // What acts on ticked customers finds the clicked one ticked; a search after an item leaves none ticked.
    ReportList& customerRows = customers->List();
    DriveRowMenu(
        "customer list", customerRows, [] { return 0; },
        [&customerRows] { customerRows.At(0)->SetTick(CustomerColumn::Tick, true); });
    // The menu's 인쇄 and 인쇄 미리 보기 are this screen's: its ticked customer's envelope.
    ASSERT_GT(customerRows.RowCount(), 0);
    for (const CommandId id : {ViewCommand::Print, ViewCommand::PrintPreview}) {
        customerRows.At(0)->SetTick(CustomerColumn::Tick, true);
        EXPECT_TRUE(Router().IsEnabled(id)) << id;
        DriveRouted("customer list, application menu", id);
    }

    // The company list opens a company's record on a double click.
    TheRibbon().ChooseTab(ViewId::Company);
    Settle();
    auto* companies = qobject_cast<CFormCompany*>(Frame().ActiveView());
    ASSERT_NE(companies, nullptr);
    ReportList& companyRows = companies->CompanyList().List();
    ASSERT_GT(companyRows.RowCount(), 0);
    for (int row = 0; row < firstRows(companyRows, 2); ++row)
        Drive(QString("company list, row %1").arg(row), kDoubleClick,
              [&companyRows, row] { DoubleClickRow(companyRows, row, 1); });
    // The company settlement's orders of tonight.
    TheRibbon().ChooseTab(ViewId::CompanySettlement);
    Settle();
    auto* settlement = qobject_cast<CViewReportReport*>(Frame().ActiveView());
    ASSERT_NE(settlement, nullptr);
    ASSERT_TRUE(settlement->ChooseMode(CViewReportReport::Mode::Orders));
    Clock::Set(Clock::Now().addSecs(4));
    ASSERT_TRUE(Router().Run(CompanySettlementTab::Query));
    Settle();
    ReportList& settled = settlement->List();
    ASSERT_GT(settled.RowCount(), 0) << "tonight's orders";
    for (int row = 0; row < firstRows(settled, 2); ++row)
        DriveRowMenu(QString("company settlement, row %1").arg(row), settled, [row] { return row; });

    // The rider settlement's finder, and the orders of the rider who finished order 5.
    TheRibbon().ChooseTab(ViewId::RiderSettlement);
    Settle();
    auto* riderSettlement = qobject_cast<CViewReportRider*>(Frame().ActiveView());
    ASSERT_NE(riderSettlement, nullptr);
    RibbonTab& riderTab = *Frame().Tab(ViewId::RiderSettlement);
    riderTab.Edit(RiderSettlementTab::Rider).setText("106");
    ASSERT_TRUE(Router().Run(RiderSettlementTab::FindRider));
    Settle();
    ReportList& finder = riderSettlement->Finder();
    ASSERT_GT(finder.RowCount(), 0) << "rider 106";
    DriveRowMenu("rider settlement's finder", finder, [] { return 0; });
    finder.SelectRow(0);
    riderSettlement->ShowReport(CViewReportRider::Report::Orders);
    Clock::Set(Clock::Now().addSecs(4));
    ASSERT_TRUE(Router().Run(RiderSettlementTab::Query));
    Settle();
    ReportList& riderOrders = riderSettlement->List(CViewReportRider::Report::Orders);
    ASSERT_GT(riderOrders.RowCount(), 0) << "rider 106's orders of tonight";
    DriveRowMenu("rider settlement's orders", riderOrders, [] { return 0; });
    ExpectEveryCommandSeen();
}

namespace {

/// The same walk on the desk of a call centre's administrator, whose company screen has the centre's settings.
class EveryCentreScreens : public EveryScreens
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenDeskAs(*this, m_app, "admin3"));
        Open();
    }
};

} // namespace

TEST_F(EveryCentreScreens, RunsTheCentreSettingsOnATickedMember)
{
    TheRibbon().ChooseTab(ViewId::Company);
    Settle();
    auto* companies = qobject_cast<CFormCompany*>(Frame().ActiveView());
    ASSERT_NE(companies, nullptr);
    ASSERT_EQ(companies->Tabs().count(), 2) << "a centre's company screen";
    companies->Tabs().setCurrentIndex(1);
    Settle();
    Inspect(Frame(), "view-centre-settings");
    CFormCenterConfig& centre = companies->CentreSettings();
    ASSERT_GT(centre.List().RowCount(), 1) << "the centre's members";
    Drive("centre settings", kButton, [&] { Click(centre, "조회"); });
    centre.List().At(1)->SetTick(0, true);
    for (const QString& caption : {"금액 설정", "접수권한 설정", "CTI 설정"})
        Drive("centre settings, " + caption, kButton, [&] { Click(centre, caption); });
    Drive("centre settings, every member", kButton, [&] { Click(centre, "전체 선택"); });
    Drive("centre settings, every member", kButton, [&] { Click(centre, "금액 설정"); });
    ExpectEveryCommandSeen();
}
