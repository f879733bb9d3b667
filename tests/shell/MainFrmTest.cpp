/*
 * Runs the main window against a test database and checks it from outside: ribbon, keys, panes,
 * receptions, telephony, polling and closing. The Desk fixture signs a user in, opens the desk and
 * waits for the poller; a test then acts by commands, key presses, simulated callers or SQL, and
 * reads the outcome from widgets, tables, message boxes and desktop requests. What SQL changes
 * reaches the window through the poller, so those tests wait for a condition instead of comparing
 * at once. Answers and dialog handlers are queued before the action that needs them. ViewSwitch
 * uses counting screens in place of real ones.
 */
#include "shell/MainFrm.h"

#include "board/RecordRefreshList.h"
#include "board/ViewMain.h"
#include "board/rider/DlgROrder2.h"
#include "companies/company/FormCompany.h"
#include "companies/fares/DlgCostList.h"
#include "companies/org/PaneOrg.h"
#include "controls/dialogs/DlgProgress.h"
#include "controls/grid/PanePropertyGrid.h"
#include "controls/workspace/CommonCommands.h"
#include "controls/workspace/View.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "customers/list/RecordAddToList.h"
#include "customers/view/CustomerTab.h"
#include "customers/view/ViewCustomer.h"
#include "kit/commands/Ribbon.h"
#include "kit/commands/RibbonKeyTips.h"
#include "kit/frame/StatusBar.h"
#include "kit/lists/ReportList.h"
#include "kit/print/Printable.h"
#include "messaging/BulkSms.h"
#include "messaging/DlgCuSms.h"
#include "messaging/DlgSms.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Profile.h"
#include "reception/order/DlgOrder.h"
#include "reception/panes/PaneAddr.h"
#include "reception/panes/PaneCost.h"
#include "reception/telephony/DlgCallList.h"
#include "reception/telephony/DlgSetting.h"
#include "riders/DlgDownLoad.h"
#include "riders/DlgRiderPos.h"
#include "riders/DlgStopRider2.h"
#include "riders/insurance/DlgBohumPass.h"
#include "riders/insurance/FormBohum.h"
#include "riders/logs/DlgLogRider.h"
#include "riders/view/RiderTab.h"
#include "riders/view/ViewRider.h"
#include "shell/CommandIds.h"
#include "shell/Driver.h"
#include "shell/logs/DlgLogExcell.h"
#include "shell/signin/DlgLogIn.h"
#include "shell/signin/SignInQueries.h"
#include "shell/startup/WebAddresses.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Peers.h"
#include "support/Screens.h"
#include "support/Workbooks.h"

#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <thread>

namespace {

/// A signed-in desk with its main window, as start-up leaves it, and the poller running.
class Desk : public DatabaseTest
{
protected:
    /// `whileLoading` runs as soon as the main window stands, before its start-up load.
    void Open(const QString& userId = Sample::kAdmin, const std::function<void()>& whileLoading = {})
    {
        // The steps depend on each other. The user's record needs the connection, the user id and
        // the password, and RecordLogin takes the company id from the application, so it comes
        // after LoadUserInfo. The session number has to stand before the desk opens.
        ASSERT_TRUE(m_app.ConnectDB());
        m_app.m_strUserID = userId;
        m_app.SetLoginPassword(Sample::Password());
        ASSERT_TRUE(m_app.LoadUserInfo(SignInDesk(userId)));
        m_app.m_nSessionNo =
            RecordLogin(userId, m_app.m_nCompanyID, SignInKind::Staff, m_app.m_strHddSerial, m_app.m_strPcName);
        ASSERT_TRUE(m_app.OpenDesk());
        if (whileLoading)
            whileLoading();
        // OpenDesk returns while the start-up load is still to come. A running poller is the sign
        // that the load is over, so a test body starts with the caches filled.
        ASSERT_TRUE(WaitUntil([this] { return Frame().Poller() && Frame().Poller()->isRunning(); }));
    }

    CMainFrame& Frame() { return *m_app.MainFrame(); }

    void Post(ChangeLogKind kind, int targetId)
    {
        // sendEvent delivers before it returns, so a test can check the frame's reaction on the
        // next line without waiting. The event may live on the stack because Qt does not take
        // ownership of it, as it would with postEvent.
        ChangeLogEvent event(WM_LOG_NOTIFY, {.targetId = targetId, .kind = kind});
        QCoreApplication::sendEvent(&Frame(), &event);
    }

    CDriverApp m_app;
};

using MainFrame = Desk;
using MainFrameScreens = Desk;

QVariant StoredLayout(const QString& name)
{
    // An invalid QVariant means that no layout was stored under the name, which is how the tests
    // tell a close that saves from one that does not.
    return Profile::Read("DockingPaneLayouts", name);
}

} // namespace

TEST_F(MainFrameScreens, OpensWithEveryPaneClosed)
{
    // A layout is already stored under this user's name, so closed panes show that the desk did
    // not restore it at start-up.
    Profile::Write("DockingPaneLayouts", "User1Layout", "left open at the last close");
    Open();
    for (const int pane : {Pane::CallList, Pane::Riders, Pane::Details, Pane::Fares, Pane::PhoneBook, Pane::Notices,
                           Pane::Organisation, Pane::AllCalls})
        EXPECT_FALSE(Frame().Panes().IsOpen(pane)) << pane;
    Inspect(Frame(), "main-window");
}

TEST_F(MainFrameScreens, TheKeyboardReachesEveryTabAndEveryControlOnIt)
{
    Open();
    Frame().resize(1366, 768);
    Inspect(Frame(), "main-window-before-keys");
    auto& ribbon = dynamic_cast<Ribbon&>(*Frame().menuWidget());
    const RibbonKeyTips& tips = ribbon.KeyTips();
    // Takes the first character only, which is enough for a tab whose key is a single letter.
    // Where keys may be longer, the loops below press each character in turn.
    const auto keyOf = [](const QString& keys) { return Qt::Key(keys.front().unicode()); };
    // Alt as the window system hands it over: to the window first, then to what has the keyboard.
    const auto pressAlt = [this] { QTest::keyClick(Frame().windowHandle(), Qt::Key_Alt); };

    pressAlt();
    ASSERT_TRUE(tips.IsShown());
    PictureDesk({&Frame()}, "ribbon-keys-tabs");
    // Captions and keys are copied out now, while the tips are up, because the loop further down
    // opens the tabs one after another and looks each up again by its caption.
    std::vector<std::pair<QString, QString>> tabs;
    // The tab buttons: the ribbon's own checkable buttons, of one group.
    for (QAbstractButton* button : ribbon.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        // The checks on visibility and group leave out buttons that are no tabs or that this user
        // cannot open; such a button would have no key and fail the test for nothing.
        if (button->isVisible() && button->isEnabled() && button->isCheckable() && button->group()) {
            EXPECT_FALSE(tips.KeysOf(*button).isEmpty()) << button->text().toStdString();
            tabs.emplace_back(button->text(), tips.KeysOf(*button));
        }
    }
    EXPECT_GE(tabs.size(), 10u) << "the administrator opens every tab";
    Press(Qt::Key_Escape);

    // Each tab by its key: every control that stands in it has a key of its own.
    for (const auto& [caption, keys] : tabs) {
        SCOPED_TRACE(caption.toStdString());
        pressAlt();
        for (const QChar key : keys)
            Press(Qt::Key(key.unicode()));
        ASSERT_TRUE(tips.IsShown());
        EXPECT_TRUE(ButtonIn(ribbon, caption).isChecked());
        // Made anew for each tab: keys have to be unique among the controls of one tab, while two
        // tabs may use the same key.
        QSet<QString> given;
        int controls = 0;
        RibbonTab* tab = ribbon.FindTab(ribbon.CurrentTab());
        ASSERT_TRUE(tab);
        for (QWidget* control : tab->findChildren<QWidget*>()) {
            // These four kinds cover what an operator can press or type in. Labels, frames and
            // other plain widgets are passed over, since they need no key.
            const bool operable = qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
                                  qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractSpinBox*>(control);
            // The parts inside a field are the field's.
            QWidget* outer = control->parentWidget();
            if (!operable || !control->isVisible() || qobject_cast<QLineEdit*>(outer) ||
                qobject_cast<QComboBox*>(outer) || qobject_cast<QAbstractSpinBox*>(outer))
                continue;
            // The tab's scroll arrows are not commands.
            if (control->parentWidget() == tab)
                continue;
            ++controls;
            const QString key = tips.KeysOf(*control);
            EXPECT_FALSE(key.isEmpty()) << control->metaObject()->className() << " "
                                        << control->property("text").toString().toStdString();
            EXPECT_FALSE(given.contains(key)) << key.toStdString();
            given.insert(key);
        }
        // Without this a tab whose controls were all skipped would pass, as the checks inside the
        // loop would not have run once.
        EXPECT_GT(controls, 0);
        // A key beside a tick box or a radio button leaves its caption readable.
        for (QAbstractButton* choice : tab->findChildren<QAbstractButton*>()) {
            if (!choice->isVisible() || (!qobject_cast<QCheckBox*>(choice) && !qobject_cast<QRadioButton*>(choice)))
                continue;
            // The caption's place is asked from the style, since the width of the tick mark before
            // it depends on the style in use.
            QStyleOptionButton option;
            option.initFrom(choice);
            const QRect contents = choice->style()->subElementRect(
                qobject_cast<QCheckBox*>(choice) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                &option, choice);
            // The contents rectangle can be wider than the words, so the width comes from the font
            // metrics. A badge over the empty rest of the button is then no overlap. Both
            // rectangles are mapped to the frame, the one widget that is an ancestor of the choice
            // and of the badge.
            const QRect text(choice->mapTo(&Frame(), contents.topLeft()),
                             QSize(choice->fontMetrics().horizontalAdvance(choice->text()), contents.height()));
            // Badges are found by their object name. One that is hidden may keep an old position,
            // so visibility is checked along with the overlap.
            for (QWidget* badge : Frame().findChildren<QWidget*>("ribbonKeyTip"))
                EXPECT_FALSE(badge->isVisible() &&
                             QRect(badge->mapTo(&Frame(), QPoint()), badge->size()).intersects(text))
                    << choice->text().toStdString() << " under " << badge->property("text").toString().toStdString();
        }
        if (caption == "접수 화면")
            PictureDesk({&Frame()}, "ribbon-keys-board");
        if (caption == "기사정산")
            PictureDesk({&Frame()}, "ribbon-keys-rider-settlement");
        // Two levels of keys have been opened here, the tabs' and then the controls', so Escape is
        // pressed once for each before the tips must be gone.
        Press(Qt::Key_Escape);
        Press(Qt::Key_Escape);
        EXPECT_FALSE(tips.IsShown());
    }

    // On the board, the key of 신규 주문 opens a reception, as its button does.
    pressAlt();
    const auto board = std::ranges::find_if(tabs, [](const auto& tab) { return tab.first == "접수 화면"; });
    ASSERT_NE(board, tabs.end());
    Press(keyOf(board->second));
    // Read after the tab's key was pressed, when the board's own controls have been given their
    // keys.
    const QString newOrder = tips.KeysOf(ButtonIn(ribbon, "신규 주문"));
    ASSERT_FALSE(newOrder.isEmpty());
    for (const QChar key : newOrder)
        Press(Qt::Key(key.unicode()));
    EXPECT_FALSE(tips.IsShown());
    ASSERT_TRUE(Frame().Receptions().IsBusy(0));
    EXPECT_TRUE(Frame().Receptions().Window(0)->isVisible()) << "an empty reception";
}

TEST_F(MainFrame, LoadsTheDeskShowsItsCountsAndClosesCleanly)
{
    Open();
    const StateCounts& counts = theApp.Doc().OrderCounts();
    EXPECT_FALSE(theApp.Doc().Orders().empty());
    // The expected text is built from the document's own counts, so the sample orders can change
    // without breaking the test. Pane 14 adds the counts at 2, 3 and 4 and leaves the other states
    // out.
    EXPECT_EQ(Frame().StatusText(14), Format("합계: %s", FormatMoney(counts[2] + counts[3] + counts[4])));
    EXPECT_EQ(Frame().StatusText(4), "SMS: 1,000건");

    // Kept because closing sets the application's session number back to 0, and the query below
    // still needs the number of the row that the sign-in wrote.
    const unsigned record = theApp.m_nSessionNo;
    Frame().close();
    // The close goes on after close() has returned, so the test waits for the window to hide
    // before it looks at the poller, the session and the stored layout.
    ASSERT_TRUE(WaitUntil([this] { return Frame().isHidden(); }, std::chrono::seconds(5)));
    EXPECT_EQ(Frame().Poller(), nullptr);
    EXPECT_EQ(theApp.m_nSessionNo, 0u);
    EXPECT_EQ(
        Number("SELECT count(*) FROM tbLogin WHERE LoginNo = ? AND LogoutTime IS NOT NULL", static_cast<int>(record)),
        1);
    EXPECT_TRUE(StoredLayout("User1Layout").isValid());
    // A window's call that comes after, a reception's map refreshing its riders say, is refused for want of the
    // session and shows nothing: a box would hold the quitting up.
    TakeBoxes();
    // The boxes collected so far were thrown away just before, so the empty list that follows
    // speaks of this query alone.
    EXPECT_FALSE(theApp.Query("SELECT UserID FROM bp_WhoCalls()"));
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(MainFrame, TheStartUpProgressIsGoneBeforeTheMoneyRefreshThatEndsTheLoad)
{
    // A refresh that fails shows its diagnostics and waits for the operator: the finished load's box must not stand
    // over the desk meanwhile, at its last position, as if the load were still running.
    BreakProcedure("bp_GetCoMoneyInfo1");
    // Empty means that no box came up at all, which must not pass for a box that came up without
    // the progress window. Hence the has_value check before the value itself is read.
    std::optional<bool> progressShown;
    DuringNextBox([&] {
        // Looks through the application's top-level windows while the box is still open, the one
        // moment at which a leftover progress window would stand behind it.
        progressShown = std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
            return qobject_cast<const CDlgProgress*>(window) && window->isVisible();
        });
    });
    Open();
    // Contains, not ElementsAre: the failed refresh may bring other boxes besides the one with the
    // diagnostics, and their number is of no interest here.
    EXPECT_THAT(TakeBoxes(), testing::Contains(HasText("SQLSTATE")));
    ASSERT_TRUE(progressShown.has_value());
    EXPECT_FALSE(*progressShown);
}

TEST_F(MainFrame, ClosingTheDeskAsksWhileAReceptionHoldsUnsavedTyping)
{
    Open();
    // A reception that holds nothing typed lets the desk close without a word; this one holds a name.
    Frame().OnIncomingCall({.caller = "01055550002"});
    Frame().OnIncomingCall({.caller = "01055550003"});
    // The two calls took slots 0 and 1 in order, so slot 1 is the second caller's window, the one
    // that gets a name typed into it.
    CDlgOrder& typed = *Frame().Receptions().Window(1);
    ShowActive(typed);
    auto& name = *typed.findChild<QLineEdit*>("customerName");
    Type(name, "남길손님");

    // 끝내기, from the application menu.
    ShowActive(Frame());
    AnswerNextQuestion(false);
    ASSERT_TRUE(Frame().Router().Run(FrameCommand::Exit));
    const std::vector<Box> boxes = TakeWholeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Two receptions are open but the text counts one: a caller's number that the program filled
    // in does not make a reception unsaved, a typed name does.
    EXPECT_EQ(boxes[0].text,
              "저장하지 않은 접수 창이 1개 있습니다.\n종료하면 입력한 내용이 모두 지워집니다. 종료하시겠습니까?");
    // The default button matters because Enter pressed by habit must not throw the typing away.
    EXPECT_TRUE(boxes[0].defaultsToNo);
    QTest::qWait(300); // the close would have begun by now
    EXPECT_TRUE(Frame().isVisible());
    ASSERT_NE(Frame().Poller(), nullptr);
    EXPECT_TRUE(Frame().Poller()->isRunning());
    EXPECT_TRUE(typed.isVisible());
    EXPECT_TRUE(WaitUntil([&] { return typed.isActiveWindow(); })) << "the window at stake comes forward";
    EXPECT_EQ(name.text(), "남길손님");

    // Alt+F4: the window manager asks the window to close, as this does.
    Frame().close();
    // No answer is queued for this second question, so it gets the default yes of the test's
    // message boxes and the desk closes although the name was still unsaved.
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("저장하지 않은 접수 창이 1개 있습니다.")));
    EXPECT_TRUE(WaitUntil([this] { return Frame().isHidden(); }, std::chrono::seconds(5)));
}

TEST_F(MainFrame, AfterAKoreanSessionTheSignInIdTakesLatinLetters)
{
    Open();
    Frame().OnIncomingCall({.caller = "01055550004"});
    CDlgOrder& reception = *Frame().Receptions().Window(0);
    ShowActive(reception);
    EXPECT_TRUE(HangulIsOn()) << "the reception turns Hangul on";
    auto& start = *reception.findChild<QLineEdit*>("start");
    // Eight Latin keys give eight jamo on the Korean two-set layout: w is ㅈ, j is ㅓ, s is ㄴ and so
    // on. They stay separate letters here because the test's key presses do not join them into
    // syllables.
    PressKeys(start, "wjswndur");
    EXPECT_EQ(start.text(), "ㅈㅓㄴㅈㅜㅇㅕㄱ");
    // An amount and a phone take Latin keys, and Hangul comes back with the next field.
    for (const char* latin : {"fare", "phone"}) {
        auto& field = *reception.findChild<QLineEdit*>(latin);
        // The fare may already hold an amount, and typing without the selection would add the
        // digits to it.
        field.selectAll();
        PressKeys(field, "18000");
        EXPECT_EQ(field.text(), "18000") << latin;
        // Leaving the field is what brings Hangul back, so the focus has to move before the state
        // is read.
        start.setFocus();
        EXPECT_TRUE(HangulIsOn()) << latin;
    }
    Press(Qt::Key_Escape);
    // The station typed above makes this reception unsaved. It is given up here so that the close
    // below has nothing to ask about.
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("저장하지 않은 접수 내용이 있습니다.")));
    Frame().close();
    ASSERT_TRUE(WaitUntil([this] { return Frame().isHidden(); }, std::chrono::seconds(5)));

    // The next sign-in finds the input method as the reception left it.
    ASSERT_TRUE(HangulIsOn());
    CDlgLogIn signIn({}, false, {});
    ShowActive(signIn);
    PressKeys(Child<TextField>(signIn, 0), Sample::kAdmin);
    PressKeys(Child<TextField>(signIn, 1), Sample::Password());
    // Read while the password field still has the keyboard, so it shows the state inside the
    // dialog; the last check of the test reads it again after the dialog is done.
    EXPECT_FALSE(HangulIsOn());
    Press(Qt::Key_Return);
    EXPECT_EQ(signIn.UserId(), Sample::kAdmin);
    EXPECT_EQ(signIn.result(), QDialog::Accepted);
    EXPECT_TRUE(HangulIsOn()) << "the Korean desk has its Hangul back once the sign-in is done";
}

TEST_F(MainFrame, TheCalculatorStartsAndOneThatCannotSaysSo)
{
    Open();
    ASSERT_TRUE(Frame().Router().Run(FrameCommand::Calculator));
    // Programs and pages are not really started in a test. Each request is recorded with its kind
    // and target, and taking the list empties it for the next check.
    EXPECT_THAT(TakeDesktopRequests(), ElementsAre(Desktop::Request{Desktop::Request::Start, "gnome-calculator"}));
    FailNextDesktopRequest();
    ASSERT_TRUE(Frame().Router().Run(FrameCommand::Calculator));
    EXPECT_THAT(TakeBoxes(), ElementsAre("[계산기] 프로그램을 실행할 수 없습니다.\ngnome-calculator"));
    // A request that is made to fail is recorded all the same, so the list holds one entry: the
    // program was tried once and not again after the box.
    EXPECT_EQ(TakeDesktopRequests().size(), 1u);
}

TEST_F(MainFrame, AWebPageThatNoBrowserTakesSaysWhereItIs)
{
    // The address is set before the desk opens. It belongs to the program and not to this test's
    // desk, so the last line of the test clears it again for the tests that follow.
    kMakerHomePage.Set("https://maker.invalid/home");
    Open();
    ASSERT_TRUE(Frame().Router().Run(FrameCommand::MakerHomePage));
    EXPECT_THAT(TakeDesktopRequests(),
                ElementsAre(Desktop::Request{Desktop::Request::Open, "https://maker.invalid/home"}));
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    FailNextDesktopRequest();
    ASSERT_TRUE(Frame().Router().Run(FrameCommand::MakerHomePage));
    EXPECT_THAT(TakeBoxes(), ElementsAre("[웹 브라우저] 프로그램을 실행할 수 없습니다.\nhttps://maker.invalid/home"));
    kMakerHomePage.Set({});
}

TEST_F(MainFrame, TheMoneyInquiryLightsUpTheMoneyPanesItReads)
{
    Open();
    Frame().ShowView(ViewId::Board);
    // Asserted before the reference below is formed, as the accessor can give null.
    ASSERT_NE(Frame().StatusBarOrNull(), nullptr);
    StatusBar& bar = *Frame().StatusBarOrNull();
    ASSERT_TRUE(Frame().Router().Run(BoardTab::MoneyInquiry));
    for (const int pane : {2, 3, 4})
        EXPECT_TRUE(bar.IsFlashing(pane)) << pane;
    // The inquiry reads the money, not the list. Pane 6 lighting up as well would mean that the
    // whole bar flashes whatever was read.
    EXPECT_FALSE(bar.IsFlashing(6)) << "the row count was not read";
    // The flash has to end by itself: nothing is sent to the bar between the checks above and this
    // wait.
    EXPECT_TRUE(WaitUntil([&] { return !bar.IsFlashing(2); }, std::chrono::seconds(5)));
}

// Each pane shows the stored balance once the poller has heard of the movement, whichever of the two it moved.
TEST_F(MainFrame, EveryMovementOfCallMoneyOrSmsCreditBringsThePanesToTheStoredBalance)
{
    Open();
    // Both panes are compared as one pair, call money first and SMS credit second. A movement that
    // changes one of them must also leave the other equal to what is stored, so a pane overwritten
    // with the wrong balance shows up.
    const auto stored = [this] {
        return std::pair{
            Format("콜비: %s",
                   FormatMoney(Number("SELECT CallMoney FROM tbCompany WHERE CoID = ?", theApp.m_nCompanyID))),
            Format("SMS: %s건",
                   FormatMoney(Number("SELECT smsMoney FROM tbCompany WHERE CoID = ?", theApp.m_nCompanyID)))};
    };
    const auto shown = [this] { return std::pair{Frame().StatusText(2), Frame().StatusText(4)}; };
    // The panes have to agree with the table before the first movement, or a difference left by
    // the start-up load would be blamed on it.
    ASSERT_EQ(shown(), stored());
    // Each movement is a name and a function. The name goes into the failure message, so that a
    // failing pass of the loop below says which way of paying it was. They run in order and build
    // on each other's balances.
    const std::vector<std::pair<std::string, std::function<void()>>> movements{
        {"an SMS to one rider from the rider screen, 20 won of the call money",
         [this] {
             auto& ribbon = dynamic_cast<Ribbon&>(*Frame().menuWidget());
             ribbon.ChooseTab(ViewId::Riders);
             auto* riders = dynamic_cast<CViewRider*>(Frame().ActiveView());
             ASSERT_NE(riders, nullptr);
             ReportList& list = riders->List();
             // Find gives the row of rider 1 and PositionOf its present place in the list. A fixed
             // position would select another rider as soon as the sorting changed.
             list.SelectRow(list.PositionOf(list.Find(1)));
             OnNextDialog<CDlgCuSms>([](CDlgCuSms& compose) {
                 Type(Child<MemoField>(compose), "교육 안내");
                 Click(compose, "문자 전송");
             });
             // Counted before the sending, so the check at the end can tell one ledger entry from
             // two: a message charged twice would still leave a newest row of -20.
             const int ledgerRows = Number("SELECT count(*)::integer FROM tbCallMoney");
             ASSERT_TRUE(Frame().Router().Run(RiderTab::SendSms));
             EXPECT_THAT(TakeBoxes(), ElementsAre("1건 전송완료"));
             // The signed-in company paid, the company whose balance the status bar shows.
             EXPECT_EQ(Text("SELECT CoID || ':' || Amount FROM tbCallMoney ORDER BY NID DESC LIMIT 1"),
                       Format("%d:-20", theApp.m_nCompanyID));
             EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCallMoney"), ledgerRows + 1);
         }},
        {"a sending to a rider, paid from the call money",
         [] {
             OnNextDialog<CDlgCuSms>([](CDlgCuSms& compose) {
                 Type(Child<MemoField>(compose), "배차 안내");
                 Click(compose, "문자 전송");
             });
             // Called directly, without the rider screen, so the panes cannot owe their new
             // balance to anything that screen does after a sending.
             const BulkSmsResult sent =
                 SendBulkSms({"01055510009"}, {.companyId = theApp.m_nCompanyID, .wording = BulkSmsWording::Coins});
             EXPECT_EQ(sent.queued, 1);
             (void)TakeBoxes();
         }},
        {"one message paid from the SMS credit",
         [] {
             // A call that fails yields no value, which value_or turns into 0 and so into a failed
             // expectation instead of an access to an empty result.
             EXPECT_GT(theApp
                           .ExecReturn("{? = call bp_sms_single2(?, ?, ?, ?)}", QString("안내"), QString("01055510009"),
                                       QString("0635550100"), theApp.m_nCompanyID)
                           .value_or(0),
                       0);
         }},
        {"a deposit of call money from another desk",
         [this] {
             Sql("INSERT INTO tbCallMoney (CoID, Kind, Amount, Memo) VALUES (?, 0, 1000, '입금')", theApp.m_nCompanyID);
         }},
        {"credits bought with call money",
         [this] {
             // This movement changes both balances with two statements: 5 credits come in and 100
             // of call money goes out. The panes may pass through a half-way state, which the wait
             // below puts up with.
             Sql("INSERT INTO tbSmscoin (coid, coin, memo) VALUES (?, 5, '충전')", theApp.m_nCompanyID);
             Sql("INSERT INTO tbCallMoney (CoID, Kind, Amount, Memo) VALUES (?, 8, -100, '충전')", theApp.m_nCompanyID);
         }},
    };
    for (const auto& [what, move] : movements) {
        // Guards the wait that follows. If a movement left the stored balances as they were, the
        // panes would equal them already and the test would pass without the poller doing
        // anything.
        const auto before = stored();
        move();
        ASSERT_NE(stored(), before) << what;
        // stored() is queried again at every try, so the panes are held against the table as it is
        // then and not against a copy taken right after the movement.
        EXPECT_TRUE(WaitUntil([&] { return shown() == stored(); }, std::chrono::seconds(5)))
            << what << ": " << shown().first.toStdString() << " " << shown().second.toStdString() << " against "
            << stored().first.toStdString() << " " << stored().second.toStdString();
    }
}

TEST_F(MainFrameScreens, ATabChosenBeforeTheStartUpLoadOpensItsScreenOnceLoaded)
{
    // The operator clicks 접수 화면 the moment the window shows: the board opens, full, under its own tab.
    Open(Sample::kAdmin, [this] {
        auto& ribbon = dynamic_cast<Ribbon&>(*Frame().menuWidget());
        ribbon.ChooseTab(ViewId::Board);
        // Checked inside the callback, between the window standing and the load. After Open has
        // returned, the board is expected to be there.
        EXPECT_EQ(Frame().ActiveView(), nullptr) << "no screen opens before the caches are filled";
    });
    auto* board = dynamic_cast<CViewMain*>(Frame().ActiveView());
    ASSERT_NE(board, nullptr);
    EXPECT_GT(board->List().RowCount(), 0);
    EXPECT_EQ(dynamic_cast<Ribbon&>(*Frame().menuWidget()).CurrentTab(), ViewId::Board);
}

TEST_F(MainFrame, FollowsOrdersThroughThePollerAndDropsOneThatLeftTheDesk)
{
    Open();
    // Connected after Open, so that signals from the start-up load are not counted as the change
    // made below.
    QSignalSpy changes(&Frame(), &CMainFrame::OrderChanged);
    Sql("UPDATE tbOrder SET Remarks = '대리 두 명' WHERE OrderID = ?", Sample::kDispatchedOrder);
    ASSERT_TRUE(WaitUntil([&] { return !changes.empty(); }));
    // takeFirst also removes the entry. The list is empty again and the next wait cannot end on
    // this old signal.
    EXPECT_EQ(changes.takeFirst().at(0).toInt(), Sample::kDispatchedOrder);
    EXPECT_EQ(theApp.Doc().FindOrder(Sample::kDispatchedOrder)->m_strColumn15, "대리 두 명");

    // State 4 with an end three days back takes the order out of the range that the desk holds.
    // The frame still has to announce the change, and the document must have dropped the order by
    // then.
    Sql("UPDATE tbOrder SET State = 4, EndTime = localtimestamp - interval '3 days' WHERE OrderID = ?",
        Sample::kReceivedOrder);
    ASSERT_TRUE(WaitUntil([&] { return !changes.empty(); }));
    EXPECT_EQ(changes.takeFirst().at(0).toInt(), Sample::kReceivedOrder);
    EXPECT_EQ(theApp.Doc().FindOrder(Sample::kReceivedOrder), nullptr);
}

TEST_F(MainFrame, ACompanyThatAnotherDeskRegistersReachesTheCompanyListThroughThePoller)
{
    Open("admin3");
    ASSERT_TRUE(Frame().Router().Run(FrameCommand::CompanyManagement));
    auto* view = dynamic_cast<CFormCompany*>(Frame().ActiveView());
    ASSERT_NE(view, nullptr);
    QSignalSpy reloads(&Frame(), &CMainFrame::CompaniesReloaded);
    // Reads the names from the visible list each time it is called, so it can serve both as the
    // precondition and as the condition of the wait.
    const auto listed = [view] {
        const std::vector<QString> names = ColumnTexts(view->CompanyList().List(), 3);
        return std::ranges::find(names, QString("원격지사")) != names.end();
    };
    ASSERT_FALSE(listed());

    // Saved over a connection of its own, which plays the other desk. The call group is selected
    // from company 5's record, so the new company lands in the same group without a number being
    // fixed here.
    odbc::Result saved =
        Connect(Bound::As("admin3"))
            .Run("SELECT bp_SaveCompanyEx(0, 0, i.CoGroup, 5, '원격지사', '', 'remote1', 'remote1234', '', '', '', '', "
                 "'', 0, 0, 0, 0, 0, 20, 0, 0, 0, 1, 0, 1, '', '', 0, '', 0, '', '', '', '', '', '', '', '', '', "
                 "'', '', 0, 5, 6, '', 0) FROM bp_GetCompanyInfo(5, 0) i");
    ASSERT_TRUE(saved);
    // The statement can succeed and still report that nothing was saved. Only a positive value is
    // taken as the new company's id, and a null counts as 0.
    ASSERT_GT(saved.Value<int>().value_or(0), 0);
    EXPECT_TRUE(WaitUntil(listed));
    EXPECT_FALSE(reloads.empty()) << "through the frame's reload of the companies";
}

TEST_F(MainFrame, NeverTakesANotificationsTargetForItsLogPosition)
{
    Open();
    const int position = Frame().LastLogId();
    // The two targets are far above the log position. Were one of them taken for the position, the
    // poller would wait for rows beyond 900,000 and miss every change until then.
    Post(ChangeLogKind::Order, 900'000);
    Post(ChangeLogKind::Rider, 900'001);
    EXPECT_EQ(Frame().LastLogId(), position);

    Sql("UPDATE tbOrder SET Remarks = 'x' WHERE OrderID = ?", Sample::kReservedOrder);
    Post(ChangeLogKind::AllOrders, 0);
    // The comparison needs no waiting: the event was delivered synchronously and the reload had
    // read the log by the time Post returned.
    EXPECT_GT(Frame().LastLogId(), position) << "a full reload follows the log from where it read";
    EXPECT_EQ(theApp.Doc().FindOrder(Sample::kReservedOrder)->m_strColumn15, "x");
}

TEST_F(MainFrame, TellsOfANewVersionAndOfNoticesForThisDesk)
{
    Open();
    // The target of this kind is a version number. The desk's own version must bring no message,
    // and one more than that must.
    Post(ChangeLogKind::Version, AppBase::m_nVersion);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    Post(ChangeLogKind::Version, AppBase::m_nVersion + 1);
    EXPECT_THAT(TakeBoxes(), ElementsAre("버전이 변경 되었습니다. \n 종료후 다시 실행해 주세요"));

    // RETURNING hands back the new notice's id, which the event below carries as its target. This
    // one names area 999, which is not this desk's, so it must make neither a sound nor a signal.
    const int elsewhere = Number("INSERT INTO tbNotice (MType, WCoID, COAREA, UserID, MSG) "
                                 "VALUES (0, 1, 999, 'admin', '다른 지역') RETURNING MID");
    const int everyone = Number("INSERT INTO tbNotice (MType, WCoID, UserID, MSG) "
                                "VALUES (2, 1, 'admin', '오늘 밤 비 예보') RETURNING MID");
    QSignalSpy arrivals(&Frame(), &CMainFrame::NoticeArrived);
    Post(ChangeLogKind::Notice, elsewhere);
    EXPECT_THAT(TakeDesktopRequests(), IsEmpty());
    Post(ChangeLogKind::Notice, everyone);
    EXPECT_THAT(TakeDesktopRequests(), ElementsAre(Desktop::Request{Desktop::Request::PlaySound, "notify.wav"}));
    // One signal for two notices: the spy was connected before both events, so the notice for the
    // other area is proved silent here as well.
    ASSERT_EQ(arrivals.size(), 1);
    EXPECT_EQ(arrivals[0].at(0).toInt(), everyone);
}

TEST_F(MainFrame, WatchdogOffersANewPollerThatGoesOnFromTheLastRow)
{
    Open();
    // A log row of kind -2 makes the poller end its thread. The tests of the watchdog use it to
    // get a stopped poller while the database connection itself stays usable.
    Sql("INSERT INTO tbLog (CoID, tbKind, tbID) VALUES (1, -2, 0)");
    ASSERT_TRUE(WaitUntil([this] { return !Frame().Poller()->isRunning(); }));
    // Kept for its address alone. WatchPoller replaces the poller, so this pointer must not be
    // followed afterwards.
    CThreadSend* ended = Frame().Poller();

    Frame().WatchPoller();
    EXPECT_THAT(TakeBoxes(), ElementsAre("서버와 연결이 끊어 졌습니다. 다시 접속하십시오."));
    // No answer was queued, so the question was answered yes, and a new poller stands in place of
    // the old one.
    ASSERT_NE(Frame().Poller(), ended);
    EXPECT_TRUE(Frame().Poller()->isRunning());
    // The position includes the row of kind -2 that ended the old poller. Starting before it, the
    // new one would read that row again and end as well.
    EXPECT_EQ(Frame().LastLogId(), Number("SELECT max(LogID) FROM tbLog"));

    QSignalSpy changes(&Frame(), &CMainFrame::OrderChanged);
    // A running thread is not yet proof of polling, so a real change has to come through the new
    // poller too.
    Sql("UPDATE tbOrder SET Remarks = 'y' WHERE OrderID = ?", Sample::kWaitingOrder);
    ASSERT_TRUE(WaitUntil([&] { return !changes.empty(); }));
    EXPECT_EQ(changes.takeFirst().at(0).toInt(), Sample::kWaitingOrder);
}

TEST_F(MainFrame, WatchdogAnsweredNoClosesWithoutSavingTheLayout)
{
    Open();
    Sql("INSERT INTO tbLog (CoID, tbKind, tbID) VALUES (1, -2, 0)");
    ASSERT_TRUE(WaitUntil([this] { return !Frame().Poller()->isRunning(); }));
    AnswerNextQuestion(false);
    Frame().WatchPoller();
    EXPECT_THAT(TakeBoxes(), ElementsAre("서버와 연결이 끊어 졌습니다. 다시 접속하십시오."));
    // No wait is needed here: when the answer is no, the window is already hidden as WatchPoller
    // returns.
    EXPECT_TRUE(Frame().isHidden());
    EXPECT_EQ(theApp.m_nSessionNo, 0u);
    // The counterpart of the ordinary close, which does store the layout. The database is fresh
    // and nothing was written under this name, so anything valid here would come from this close.
    EXPECT_FALSE(StoredLayout("User1Layout").isValid());
}

TEST_F(MainFrame, ClosingWhileTheWatchdogAsksEndsWithoutANewPoller)
{
    Open();
    Sql("INSERT INTO tbLog (CoID, tbKind, tbID) VALUES (1, -2, 0)");
    ASSERT_TRUE(WaitUntil([this] { return !Frame().Poller()->isRunning(); }));
    // Runs while the watchdog's question is open, that is, inside the call of WatchPoller below.
    // The whole close is waited for in there, so the question is answered when the desk is already
    // gone.
    DuringNextBox([this] {
        Frame().close();
        EXPECT_TRUE(WaitUntil([this] { return Frame().isHidden(); }, std::chrono::seconds(5)));
    });
    Frame().WatchPoller();
    EXPECT_THAT(TakeBoxes(), ElementsAre("서버와 연결이 끊어 졌습니다. 다시 접속하십시오."));
    // The answer is yes, which would normally start a new poller. With the frame closed in the
    // meantime it must not, as nobody would be left to stop that thread.
    EXPECT_EQ(Frame().Poller(), nullptr);
    EXPECT_TRUE(StoredLayout("User1Layout").isValid());
}

TEST_F(MainFrame, CommandsFollowTheSignedInUsersRights)
{
    Open(Sample::kTrainee);
    CommandRouter& router = Frame().Router();
    // The trainee lacks all of these rights. The id is printed with each failure, because the loop
    // would otherwise not say which command slipped through.
    for (const CommandId id :
         {FrameCommand::CompanyInfo, FrameCommand::FareSettings, FrameCommand::CancelReasons,
          FrameCommand::StateColours, FrameCommand::CallBranches, FrameCommand::ExcelLog, FrameCommand::RiderLog,
          FrameCommand::SignInLog, FrameCommand::Riders, FrameCommand::Staff, FrameCommand::NewOrder})
        EXPECT_FALSE(router.IsAllowed(id)) << id;

    // Running the command a second time closes the pane, and the tick follows the pane's state and
    // not the number of runs.
    EXPECT_TRUE(router.Run(FrameCommand::DetailsPane));
    EXPECT_TRUE(Frame().Panes().IsOpen(Pane::Details));
    EXPECT_EQ(router.IsChecked(FrameCommand::DetailsPane), true);
    EXPECT_TRUE(router.Run(FrameCommand::DetailsPane));
    EXPECT_FALSE(Frame().Panes().IsOpen(Pane::Details));

    // Opened once more so that the reset has something to undo.
    router.Run(FrameCommand::DetailsPane);
    EXPECT_TRUE(router.Run(FrameCommand::ResetLayout));
    EXPECT_FALSE(Frame().Panes().IsOpen(Pane::Details)) << "without a stored default, the panes go back as they began";
}

TEST_F(MainFrame, AScreensCommandShowsTickedWhileItsScreenIsUpButTheCentreSettlementNever)
{
    Open();
    CommandRouter& router = Frame().Router();
    ASSERT_TRUE(router.Run(FrameCommand::CompanySettlement));
    EXPECT_EQ(router.IsChecked(FrameCommand::CompanySettlement), true);
    ASSERT_TRUE(router.Run(FrameCommand::CentreSettlement));
    ASSERT_NE(Frame().ActiveView(), nullptr);
    // FindView confirms that the centre settlement is really up. Otherwise its missing tick could
    // simply mean that the command had opened nothing.
    EXPECT_EQ(Frame().ActiveView(), Frame().FindView(ViewId::CentreSettlement));
    EXPECT_NE(router.IsChecked(FrameCommand::CentreSettlement), true);
    EXPECT_NE(router.IsChecked(FrameCommand::CompanySettlement), true);
}

TEST_F(MainFrame, PrintIsTheCustomerScreensAloneAndCtrlPRunsIt)
{
    Open();
    ShowActive(Frame());
    CommandRouter& router = Frame().Router();
    QTemporaryDir folder;
    const QString pdf = folder.filePath("envelopes.pdf");
    std::vector<int> offered;
    // Takes the place of the print dialog: it notes the page range offered, sends the output to a
    // PDF file in the temporary folder and returns true, as if the operator had confirmed.
    SetPrintDialogPresenter([&](QPrinter& printer) {
        offered.push_back(printer.toPage());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    // The screens without a print of their own leave both disabled, and Ctrl+P does nothing there.
    for (const CommandId screen : {FrameCommand::HomePage, FrameCommand::OrderBoard, FrameCommand::Riders}) {
        // Each screen is put up first, since the state of the print commands depends on the active
        // view.
        ASSERT_TRUE(router.Run(screen));
        EXPECT_FALSE(router.IsEnabled(ViewCommand::Print)) << screen;
        EXPECT_FALSE(router.IsEnabled(ViewCommand::PrintPreview)) << screen;
        Press(Qt::Key_P, Qt::ControlModifier);
    }
    // Checked before the customer screen opens. The list has to be empty at this point, or the one
    // entry expected at the end would prove less.
    EXPECT_TRUE(offered.empty());

    // The customer screen prints the ticked customers' envelopes, one a page.
    ASSERT_TRUE(router.Run(FrameCommand::Customers));
    auto* customers = qobject_cast<CViewCustomer*>(Frame().ActiveView());
    ASSERT_NE(customers, nullptr);
    EXPECT_TRUE(router.IsEnabled(ViewCommand::Print));
    EXPECT_TRUE(router.IsEnabled(ViewCommand::PrintPreview));
    ChoiceField& groups = Frame().Tab(ViewId::Customers)->Combo(CustomerTab::CustomerGroup);
    // Index 1 is used next, so the combo must hold at least two entries.
    ASSERT_GT(groups.count(), 1);
    groups.setCurrentIndex(1);
    ASSERT_TRUE(router.Run(CustomerTab::Search));
    ASSERT_GT(customers->List().RowCount(), 0);
    customers->List().At(0)->SetTick(CustomerColumn::Tick, true);
    // The shortcut is pressed with the list focused, where an operator stands after ticking a row,
    // and has to reach the frame from there.
    customers->List().View().setFocus();
    Press(Qt::Key_P, Qt::ControlModifier);
    // The presenter holds references to local variables of this test, so it is removed before they
    // go out of scope.
    SetPrintDialogPresenter({});
    EXPECT_THAT(offered, ElementsAre(1)) << "one page, for the one ticked customer";
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(MainFrame, AdministratorOpensTheExportLog)
{
    Open();
    // Set inside the handler. If the command opened no dialog the handler would not run, and Run
    // returning true would not show it.
    bool opened = false;
    OnNextDialog<CDlgLogExcell>([&](CDlgLogExcell& dialog) {
        opened = true;
        Click(dialog, "닫기");
    });
    EXPECT_TRUE(Frame().Router().Run(FrameCommand::ExcelLog));
    EXPECT_TRUE(opened);
}

TEST_F(MainFrame, AdministratorOpensTheRiderLog)
{
    Open();
    bool opened = false;
    OnNextDialog<CDlgLogRider>([&](CDlgLogRider& dialog) {
        opened = true;
        Click(dialog, "닫기");
    });
    EXPECT_TRUE(Frame().Router().Run(FrameCommand::RiderLog));
    EXPECT_TRUE(opened);
}

namespace {

/// Whether one of the window's edits shows the number, however it is written.
bool ShowsNumber(QWidget& window, const QString& number)
{
    // Punctuation is stripped from each edit before the comparison, so 010-6000-0001 matches
    // 01060000001. The number passed in is not stripped and must be digits alone. The whole number
    // has to agree, not a part of it.
    const auto edits = window.findChildren<QLineEdit*>();
    return std::ranges::any_of(edits, [&](const QLineEdit* edit) { return DigitsOnly(edit->text()) == number; });
}

bool ShowsText(QWidget& window, const QString& text)
{
    // Compares the text exactly, spaces included, unlike the search by number above.
    const auto edits = window.findChildren<QLineEdit*>();
    return std::ranges::any_of(edits, [&](const QLineEdit* edit) { return edit->text() == text; });
}

/// A record of the box that shifts its digits: a start byte, the digits and an end byte, all with the same high bits.
QByteArray Shifted(quint8 high, const QByteArray& digits)
{
    // With high bits 0x80 the record starts with 0x90, the digit 1 (0x31) becomes 0xB1 and the end
    // byte is 0x9F. With 0x40 the same bytes are 0x50, 0x71 and 0x5F.
    QByteArray record(1, char(high | 0x10));
    for (const char digit : digits)
        record += char(high + quint8(digit));
    return record + char(high + 0x1F);
}

} // namespace

TEST_F(MainFrame, ACallerIdNumberOpensAReceptionForTheCallerAndARidersNumberHisWindow)
{
    // The box and both settings have to be in place before Open, because the desk picks its port
    // and the kind of box as it starts.
    StandInBox box;
    Profile::Write("SETTING", "CIDKIND", 0);
    Profile::Write("SETTING", "PORT1", 1);
    Open();

    box.Send({"Number: 01060000001\r\n"});
    ASSERT_TRUE(WaitUntil([this] { return Frame().Receptions().IsBusy(0); }));
    CDlgOrder& reception = *Frame().Receptions().Window(0);
    EXPECT_TRUE(reception.isVisible());
    EXPECT_TRUE(ShowsNumber(reception, "01060000001"));

    box.Send({"Number: 01055510001\r\n"});
    // The call is handled after the bytes have arrived, so the window is waited for. Slot 0 of the
    // rider windows is counted apart from slot 0 of the receptions, which is still taken by the
    // first caller.
    ASSERT_TRUE(WaitUntil([this] { return Frame().RiderWindow(0) != nullptr; }));
    EXPECT_EQ(Frame().RiderWindow(0)->RiderId(), 1);
    EXPECT_FALSE(Frame().Receptions().IsBusy(1)) << "a rider's call opens no reception";
    // The newest entry of the call list is the rider's call, as it came second. The name in the
    // table must be the one the window shows.
    EXPECT_EQ(Text("SELECT CallerName FROM tbCallList WHERE CallID = (SELECT max(CallID) FROM tbCallList)"),
              Frame().RiderWindow(0)->RiderName())
        << "the call is listed under the rider";
    // In the whole program, beside the rider settlement and its own order columns.
    QStringList firstCaptions;
    // The first caption of each list tells what the list holds. The order in which findChildren
    // returns them does not matter, as the comparison below ignores it.
    for (const ReportList* list : Frame().RiderWindow(0)->findChildren<ReportList*>())
        firstCaptions << list->Caption(0);
    EXPECT_THAT(firstCaptions, testing::UnorderedElementsAre("기사", "접수시간", "접수시간", "입금일시"))
        << "the riders, the rider's orders, the customer's orders and his deposits, under their own columns";

    Frame().RiderWindow(0)->close();
    ASSERT_TRUE(WaitUntil([this] { return Frame().RiderWindow(0) == nullptr; })) << "closing frees the slot";
}

// Rider 4 has the dispatched order 3.
TEST_F(MainFrame, ARidersWindowAsksTheFrameForItsReceptionsAnOrdersEditAndTheSidePanes)
{
    // Early in the business day the sample order could date from the day before and be missing
    // from the rider's orders. greatest moves such an order to one second after the day's start
    // and leaves a later one alone.
    Sql("UPDATE tbOrder SET OrderTime = greatest(OrderTime, fn_BusinessDayStart() + interval '1 second') "
        "WHERE OrderID = ?",
        Sample::kDispatchedOrder);
    Open();
    // ASSERT macros return from the function without a value, which a lambda that returns a
    // pointer cannot do. The failure is therefore added by hand and null returned, and each caller
    // asserts on the result.
    const auto takeReception = [this](const std::string& what) -> CDlgOrder* {
        if (!WaitUntil([this] { return Frame().Receptions().IsBusy(0); })) {
            ADD_FAILURE() << what << " opens no reception";
            return nullptr;
        }
        return Frame().Receptions().Window(0);
    };
    // Waits until slot 0 is free again, because takeReception looks at slot 0 alone. A reception
    // still closing would be taken for the next one.
    const auto putBack = [this](CDlgOrder& reception) {
        reception.reject();
        ASSERT_TRUE(WaitUntil([this] { return !Frame().Receptions().IsBusy(0); }));
    };

    // Opened without a line, from the board or the riders pane; then for a call that rang.
    Frame().OpenRiderOrders(4, {.caller = "01055510004", .line = 0});
    Frame().OpenRiderOrders(4, {.caller = "01055510004"});
    // The second window takes slot 1, so its presence shows that both calls opened a window of
    // their own for the same rider.
    ASSERT_TRUE(WaitUntil([this] { return Frame().RiderWindow(1) != nullptr; }));
    for (const int slot : {0, 1}) {
        Click(*Frame().RiderWindow(slot), "접수");
        CDlgOrder* reception = takeReception("접수 of window " + std::to_string(slot));
        ASSERT_NE(reception, nullptr);
        // The number has to come from the rider's window in both cases, whether or not that window
        // was opened with a line.
        EXPECT_TRUE(ShowsNumber(*reception, "01055510004")) << "window " << slot;
        putBack(*reception);
    }

    CDlgROrder2& window = *Frame().RiderWindow(0);
    ReportList& orders = Child<ReportList>(window, 0);
    // The order is looked up by its key, since its position depends on the sorting. -1 stands for
    // not found and is caught by the assertion after the loop.
    int dispatched = -1;
    for (int position = 0; position < orders.RowCount(); ++position)
        if (orders.At(position)->Key() == Sample::kDispatchedOrder)
            dispatched = position;
    ASSERT_GE(dispatched, 0) << "the rider's orders";
    DoubleClickRow(orders, dispatched);
    CDlgOrder* edit = takeReception("a double-clicked order");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->OrderId(), Sample::kDispatchedOrder);
    putBack(*edit);

    // Connected just before the charge, so the count of 1 leaves out rebuilds asked for by the
    // steps above.
    QSignalSpy sidePanes(&Frame(), &CMainFrame::RidersPaneRebuildDue);
    ASSERT_TRUE(window.ChargeRider({DepositKind::Cash, 10'000, "현장 충전"}));
    EXPECT_EQ(sidePanes.count(), 1) << "a charge refills the riders pane";

    for (const int slot : {0, 1})
        Frame().RiderWindow(slot)->close();
    EXPECT_TRUE(WaitUntil([this] { return !Frame().RiderWindow(0) && !Frame().RiderWindow(1); }));
}

// Customers 1, 2 and 3 call; each reception must show the caller's own record, and a free slot takes the next call.
class CallsInTheFrame : public Desk
{
protected:
    // Expects one reception for each customer, in the order of the calls and starting at slot 0,
    // so the slots must be free beforehand or hold the earlier calls of the same list. The number
    // is made by putting the customer's digit at the end, 2 giving 01060000002, which works for
    // the ids 1 to 9.
    void ExpectCustomersCalling(std::initializer_list<int> customers, const std::string& what)
    {
        const int last = static_cast<int>(customers.size()) - 1;
        // Waiting for the last slot is enough, because calls fill the slots from 0 upwards. The
        // checks after the wait then look at each window.
        ASSERT_TRUE(WaitUntil([&] { return Frame().Receptions().IsBusy(last); }, std::chrono::seconds(10))) << what;
        int slot = 0;
        for (const int customer : customers) {
            CDlgOrder& reception = *Frame().Receptions().Window(slot++);
            EXPECT_TRUE(reception.isVisible()) << what;
            EXPECT_TRUE(ShowsNumber(reception, Format("0106000000%d", customer))) << what << ", customer " << customer;
            // The name is read from the table and not written here, so it proves that the caller's
            // own record was looked up and not just his number shown.
            EXPECT_TRUE(ShowsText(reception, Text("SELECT CName FROM tbCustomer WHERE CustomerID = ?", customer)))
                << what << ", customer " << customer;
        }
        EXPECT_FALSE(Frame().Receptions().IsBusy(last + 1)) << what << ": one reception for each call";
    }

    // Rejects each open reception among the first ten slots, then waits for slot 0, where the next
    // call is expected. The windows hold no typing in these tests, so giving them up asks nothing.
    void FreeReceptions()
    {
        for (int slot = 0; slot < 10; ++slot)
            if (Frame().Receptions().IsBusy(slot))
                Frame().Receptions().Window(slot)->reject();
        ASSERT_TRUE(WaitUntil([this] { return !Frame().Receptions().IsBusy(0); }));
    }
};

TEST_F(CallsInTheFrame, EveryBoxKindOpensTheCallersReceptionHoweverTheBytesAreCut)
{
    StandInBox box;
    Profile::Write("SETTING", "PORT1", 1);
    Open();
    const QByteArray shifted = Shifted(0x80, "01060000002");
    // Each time the first record comes in two pieces and the second rides on the first one's tail.
    const struct
    {
        // Goes into the first choice field of the settings dialog and is read back from the
        // profile as CIDKIND.
        int kind;
        std::vector<QByteArray> pieces;
    } cases[] = {
        {0, {"Number: 0106", "0000001\r\nNumber: 010600", "00002\r\n"}},
        {1, {"[1C2603021200", "00 01060000001][1h[1C260302120000 0106", "0000002]", "[1h"}},
        {2, {"A0101060", "000001\r\nA01010600", "00002\r", "\n"}},
        {3,
         {Shifted(0x40, "01060000001").first(5), Shifted(0x40, "01060000001").sliced(5) + shifted.first(4),
          shifted.sliced(4)}},
    };
    for (const auto& [kind, pieces] : cases) {
        // The operator picks the box in the frame's own settings; the port is opened again at its speed.
        OnNextDialog<CDlgSetting>([kind](CDlgSetting& dialog) {
            // Changing the kind through the dialog and not in the profile also covers the
            // reopening of the port, without a restart of the desk between the cases.
            dialog.findChildren<ChoiceField*>()[0]->SetValue(kind);
            ButtonIn(dialog, "확인").click();
        });
        ASSERT_TRUE(Frame().Router().Run(FrameCommand::LineSettings));
        ASSERT_EQ(Profile::Read("SETTING", "CIDKIND").toInt(), kind);
        // The port must be open again before the box sends, or the first bytes would be lost.
        ASSERT_TRUE(Frame().DeskPhone().Ports().IsOpen(0));

        // For kind 0 the first piece stops at 0106 and the second begins with 0000001, so the
        // frame has to keep the remainder to get 01060000001. The second piece also carries 010600
        // of the next number, which the third one completes with 00002.
        box.Send(pieces);
        ExpectCustomersCalling({1, 2}, "kind " + std::to_string(kind));
        EXPECT_EQ(Text("SELECT Phone FROM tbCallList WHERE CallID = (SELECT max(CallID) FROM tbCallList)"),
                  "01060000002");
        // The next case expects its callers in slots 0 and 1 again.
        FreeReceptions();
    }
}

TEST_F(CallsInTheFrame, CtiServerCallsOpenTheCallersReceptionAndTheLinkComesBackAfterARestart)
{
    Profile::Write("SETTING", "KEYID0", "201");
    Open();
    // The header contains zero bytes, so its length of 8 is given; read as a C string it would
    // come out empty. With the eleven digits and the closing zero a record has 20 bytes, and the
    // cut after 12 falls behind the digits 0106.
    const auto binary = [](const QByteArray& number) { return QByteArray("\0\0\0\0\1\0\0\0", 8) + number + '\0'; };
    const struct
    {
        // Passed to the link's options, where it decides how the server's bytes are read: 1 goes
        // with the text records and 0 with the binary ones.
        int keyphoneType;
        std::vector<QByteArray> pieces;
        // What the call list shows for the line, which for the text records differs from the line
        // stored in the table.
        int listedLine;
        QByteArray afterRestart;
    } cases[] = {
        // Another extension's call is not this desk's. The line is the first four characters of its field, and the
        // list shows the whole field.
        {1,
         {"#START|1|201|010-6000-0001$#CI", "D|0001|201|010-6000-0001$#CID|0001|777|01060000009$#CID|000107|201|0106",
          "0000002$"},
         107,
         "#CID|0001|201|01060000003$"},
        {0,
         {binary("01060000001").first(12), binary("01060000001").sliced(12) + binary("01060000002")},
         1,
         binary("01060000003")},
    };
    for (const auto& [type, pieces, listedLine, afterRestart] : cases) {
        const std::string what = "keyphone type " + std::to_string(type);
        // Builds the conversation of one server: it reads from the client first, then writes its
        // pieces. The script is moved into the returned function, since that runs after serve has
        // returned. With stay the connection is held open, without it the function ends and the
        // link drops.
        const auto serve = [](std::vector<QByteArray> script, bool stay) {
            return [script = std::move(script), stay](PeerConnection& client) {
                client.Read(3);
                for (const QByteArray& piece : script) {
                    client.Write(piece);
                    // The pause keeps the pieces apart. Written back to back they could arrive as
                    // one, and the joining of cut records would not be tested.
                    std::this_thread::sleep_for(std::chrono::milliseconds(60));
                }
                if (stay)
                    client.Hang();
            };
        };
        // The first server says its piece and goes away.
        auto server = std::make_unique<StandInServer>(serve(pieces, false));
        const int port = server->Port();
        CtiLink& link = Frame().DeskPhone().Link();
        link.SetOptions({.server = "127.0.0.1", .port = port, .extension = "201", .keyphoneType = type});
        // A tenth of a second lets the link come back within the test's waiting time.
        link.SetRetryInterval(std::chrono::milliseconds(100));
        ASSERT_TRUE(Frame().DeskPhone().ConnectCtiServer());
        ExpectCustomersCalling({1, 2}, what);
        EXPECT_EQ(Number("SELECT Line FROM tbCallList WHERE CallID = (SELECT max(CallID) FROM tbCallList)"), 1) << what;
        ReportList& calls = Frame().DeskPhone().CallList().List();
        // The same field read whole gives 107 in the list's last row. In the binary case both
        // places show 1.
        EXPECT_EQ(calls.CellAt(calls.RowCount() - 1, 2).text, QString::number(listedLine)) << what;
        ASSERT_TRUE(WaitUntil([&] { return !link.IsConnected(); })) << what;
        EXPECT_EQ(Frame().windowTitle(), "CTI 서버와 접속이 해제 되었습니다.") << what;

        server.reset();
        // With a retry every 100 ms this leaves time for several attempts against a port that
        // nobody serves. The link must go on trying after them.
        QTest::qWait(300);
        // Listens on the same port as the first server, because the link's options are not touched
        // again.
        const StandInServer again(serve({afterRestart}, true), port);
        // The receptions of customers 1 and 2 are still open, so the call after the restart goes
        // to slot 2 and the first two must be unchanged.
        ExpectCustomersCalling({1, 2, 3}, what + ", after the restart");
        EXPECT_NE(Frame().windowTitle(), "CTI 서버와 접속이 해제 되었습니다.") << what;
        // Closed before the receptions are freed, so that no late call fills a slot again and the
        // next case sets its options on an idle link.
        link.Close();
        FreeReceptions();
    }
}

TEST_F(CallsInTheFrame, ALineThatTheCentreGaveAMemberOpensTheMembersReception)
{
    // 전주콜센타 gives its member 온고을대리 line 55, which no second company of the call group can then take.
    odbc::Connection centre = Connect(Bound::As("admin3"));
    ASSERT_EQ(centre.Run("SELECT bp_SetCompanyCTI(4, '55')").Value<int>(), 1);
    ASSERT_EQ(centre.Run("SELECT bp_SetCompanyCTI(7, '55')").Value<int>(), 0);
    Profile::Write("SETTING", "KEYID0", "201");
    Open();
    const StandInServer server([](PeerConnection& client) {
        client.Read(3);
        client.Write("#CID|0055|201|01060000009$");
        client.Hang();
    });
    CtiLink& link = Frame().DeskPhone().Link();
    link.SetOptions({.server = "127.0.0.1", .port = server.Port(), .extension = "201", .keyphoneType = 1});
    ASSERT_TRUE(Frame().DeskPhone().ConnectCtiServer());
    ASSERT_TRUE(WaitUntil([this] { return Frame().Receptions().IsBusy(0); }, std::chrono::seconds(10)));
    // The company comes from the line, 0055, and not from the signed-in user, who belongs to
    // company 1.
    EXPECT_EQ(Frame().Receptions().Window(0)->CompanyId(), 4);
    // The server holds its connection open, so the link is closed from this side before the server
    // goes out of scope.
    link.Close();
    FreeReceptions();
}

TEST_F(MainFrameScreens, AnOrderSavedInAReceptionReachesTheBoardAfterThePoll)
{
    Open();
    dynamic_cast<Ribbon&>(*Frame().menuWidget()).ChooseTab(ViewId::Board);
    auto* board = qobject_cast<CViewMain*>(Frame().ActiveView());
    ASSERT_NE(board, nullptr);
    // Goes through the rows that the board's list holds at the moment of the call, so it can be
    // asked again and again while the poll is awaited.
    const auto onBoard = [board](int orderId) {
        const auto rows = board->List().Records<CRecordRefreshList>();
        return std::ranges::any_of(rows, [orderId](const auto& row) { return row->OrderId() == orderId; });
    };

    Frame().OnIncomingCall({.caller = "010 7777 0000"});
    ASSERT_TRUE(Frame().Receptions().IsBusy(0));
    CDlgOrder& reception = *Frame().Receptions().Window(0);
    EXPECT_EQ(reception.windowTitle(), "신규 접수 - 신규 고객 입니다.");
    ShowActive(reception);
    Type(*reception.findChild<QLineEdit*>("customerName"), "한밤손님");
    Type(*reception.findChild<QLineEdit*>("start"), "전주역");
    Type(*reception.findChild<QLineEdit*>("destination"), "효자동");
    Inspect(reception, "desk-reception-call");
    // The highest order id before the save. A higher one afterwards is the new order; coalesce
    // covers an empty table.
    const int before = Number("SELECT coalesce(max(OrderID), 0) FROM tbOrder");
    Press(Qt::Key_F5);
    (void)TakeBoxes(); // the warning about an order without a position, answered yes
    const int order = Number("SELECT coalesce(max(OrderID), 0) FROM tbOrder");
    ASSERT_GT(order, before);
    // Checked without waiting: the reception gives its slot back within the save, before the
    // poller has told the board of the order.
    EXPECT_FALSE(Frame().Receptions().IsBusy(0)) << "the saved reception frees its slot";
    EXPECT_TRUE(WaitUntil([&] { return onBoard(order); }, std::chrono::seconds(5)));
    Frame().resize(1366, 768);
    Inspect(Frame(), "desk-board-after-save");
}

// Customer 1 of the sample office is company 1's, 010-6000-0001, with finished orders.
TEST_F(MainFrame, OnlyACallerThatTheSearchDoesNotFindIsCaptionedANewCustomer)
{
    Open();
    const QString kNew = "신규 접수 - 신규 고객 입니다.";
    const struct
    {
        // The callers are written with spaces, as a box may send them, while the customer's stored
        // number has hyphens. A customer of 0 means that none was found.
        QString caller;
        int customer;
    } calls[]{{"010 6000 0001", 1}, {"010 7777 0000", 0}};
    for (const auto& call : calls) {
        Frame().OnIncomingCall({.caller = call.caller});
        ASSERT_TRUE(Frame().Receptions().IsBusy(0)) << call.caller.toStdString();
        CDlgOrder& reception = *Frame().Receptions().Window(0);
        EXPECT_EQ(reception.CustomerId(), call.customer) << call.caller.toStdString();
        // Compares two truth values, so the caption is checked both ways: it must appear for the
        // unknown caller and must not appear for customer 1.
        EXPECT_EQ(reception.windowTitle() == kNew, call.customer == 0) << reception.windowTitle().toStdString();
        // Given up and waited for, so that the second caller is found in slot 0 as well.
        reception.reject();
        ASSERT_TRUE(WaitUntil([this] { return !Frame().Receptions().IsBusy(0); }));
    }
    Frame().OpenOrderForPhone("01060000001", 1);
    ASSERT_TRUE(Frame().Receptions().IsBusy(0));
    EXPECT_NE(Frame().Receptions().Window(0)->windowTitle(), kNew) << "a number typed in a rider's window";
    Frame().Receptions().Window(0)->reject();
}

TEST_F(MainFrame, ACallerWithAnAppOrderGetsItForEditing)
{
    // The phone is stored with hyphens and the call comes without them, so the match must not
    // depend on how the number is written.
    Sql("UPDATE tbOrder SET FromApp = 1, Phone = '010-7000-0001' WHERE OrderID = ?", Sample::kReceivedOrder);
    Open();
    Frame().OnIncomingCall({.caller = "01070000001"});
    ASSERT_TRUE(Frame().Receptions().IsBusy(0));
    CDlgOrder& reception = *Frame().Receptions().Window(0);
    EXPECT_EQ(reception.OrderId(), Sample::kReceivedOrder);
    EXPECT_EQ(reception.windowTitle(), "앱 접수 - 앱 접수 고객 입니다.");

    Frame().OnIncomingCall({.caller = "01070000002"});
    // The first reception stays open, hence slot 1 for this caller. An order id of 0 marks a
    // reception that edits no stored order.
    ASSERT_TRUE(Frame().Receptions().IsBusy(1));
    EXPECT_EQ(Frame().Receptions().Window(1)->OrderId(), 0) << "another caller has none";
}

TEST_F(MainFrameScreens, TheReusedReceptionTakesAnAppOrderAndThenANewCallerByKeysAndBothReachTheBoard)
{
    Sql("UPDATE tbOrder SET FromApp = 1, Phone = '010-7000-0001' WHERE OrderID = ?", Sample::kReceivedOrder);
    Open();
    Frame().ShowView(ViewId::Board);
    ASSERT_NE(qobject_cast<CViewMain*>(Frame().ActiveView()), nullptr);
    // Returns -1 for an order that the document does not hold. None of the expected fares can
    // equal it, so a missing order keeps the wait going instead of being dereferenced.
    const auto fareOnDesk = [this](int orderId) {
        const OrderPtr order = m_app.Doc().FindOrder(orderId);
        return order ? order->Fare() : -1;
    };
    const auto field = [](CDlgOrder& window, const char* name) -> QLineEdit& {
        return *window.findChild<QLineEdit*>(name);
    };

    Frame().OnIncomingCall({.caller = "01070000001"});
    ASSERT_TRUE(Frame().Receptions().IsBusy(0));
    CDlgOrder& reception = *Frame().Receptions().Window(0);
    ASSERT_EQ(reception.OrderId(), Sample::kReceivedOrder);
    ShowActive(reception);
    // Retyped and not just typed, because the order already has a fare in the field.
    Retype(field(reception, "fare"), "23000");
    Press(Qt::Key_F5);
    (void)TakeBoxes();
    EXPECT_FALSE(Frame().Receptions().IsBusy(0));
    EXPECT_EQ(
        Text("SELECT concat_ws('|', State, Fare, FromApp) FROM tbOrder WHERE OrderID = ?", Sample::kReceivedOrder),
        "1|23000|0")
        << "the app order keeps its state and is an operator's now";
    EXPECT_TRUE(WaitUntil([&] { return fareOnDesk(Sample::kReceivedOrder) == 23000; }, std::chrono::seconds(5)));

    // The same window takes the next caller with nothing of the app order.
    Frame().OnIncomingCall({.caller = "010 7000 0002"});
    // The same address proves that the window is reused and not made anew, which is what makes
    // leftovers of the app order possible in the checks that follow.
    ASSERT_EQ(Frame().Receptions().Window(0), &reception);
    EXPECT_EQ(reception.OrderId(), 0);
    EXPECT_THAT(reception.windowTitle(), HasText("신규 접수 - "));
    EXPECT_EQ(ButtonIn(reception, "접수(F5)").text(), "접수(F5)");
    EXPECT_FALSE(field(reception, "company").isReadOnly());
    // 15000 and not the 23000 typed for the order before.
    EXPECT_EQ(field(reception, "fare").text(), "15000");
    for (const char* name : {"start", "destination", "destinationDetail", "rider", "customerName"})
        EXPECT_EQ(field(reception, name).text(), "") << name;
    ShowActive(reception);
    Type(field(reception, "customerName"), "다음손님");
    Type(field(reception, "start"), "전주역");
    Press(Qt::Key_F5);
    (void)TakeBoxes();
    const int order = Number("SELECT coalesce(max(OrderID), 0) FROM tbOrder");
    // The second save must write a new order under the highest id. Its fare was not typed by the
    // test, so 15000 comes from what the window had filled in.
    EXPECT_EQ(Text("SELECT concat_ws('|', State, Fare, CustomerName, FromApp) FROM tbOrder WHERE OrderID = ?", order),
              "1|15000|다음손님|0");
    EXPECT_TRUE(WaitUntil([&] { return fareOnDesk(order) == 15000; }, std::chrono::seconds(5)));
}

TEST_F(MainFrame, EachWiredCommandRunsItsScreen)
{
    Open();
    CommandRouter& router = Frame().Router();

    EXPECT_TRUE(router.Run(FrameCommand::NewOrder));
    // The empty reception is left open on purpose: the test call after it then has to take slot 1.
    ASSERT_TRUE(Frame().Receptions().IsBusy(0));
    EXPECT_TRUE(Frame().Receptions().Window(0)->isVisible()) << "an empty reception";
    EXPECT_TRUE(router.Run(FrameCommand::TestCall));
    ASSERT_TRUE(Frame().Receptions().IsBusy(1));
    EXPECT_TRUE(ShowsNumber(*Frame().Receptions().Window(1), "01000000000")) << "the test call, as from line 1";

    // Two commands show the same window. Each of them opens it here and a third one closes it, so
    // all three must read the window's state and not keep one of their own.
    for (const CommandId toggle : {FrameCommand::FareList, FrameCommand::FareListToggle}) {
        EXPECT_TRUE(router.Run(toggle));
        EXPECT_TRUE(Frame().FareList().isVisible()) << toggle;
        EXPECT_EQ(router.IsChecked(FrameCommand::FareSettings), true) << "one window, one state";
        EXPECT_TRUE(router.Run(FrameCommand::FareSettings));
        EXPECT_FALSE(Frame().FareList().isVisible()) << toggle;
    }
    // Unlike the fare list above, the call list is opened and closed by the same command, each of
    // the two in turn.
    for (const CommandId toggle : {FrameCommand::CallList, FrameCommand::CallListToggle}) {
        EXPECT_TRUE(router.Run(toggle));
        EXPECT_TRUE(Frame().DeskPhone().CallList().isVisible()) << toggle;
        EXPECT_TRUE(router.Run(toggle));
        EXPECT_FALSE(Frame().DeskPhone().CallList().isVisible()) << toggle;
    }
    for (const auto& [command, pane] :
         {std::pair{FrameCommand::AllCallsPane, Pane::AllCalls}, std::pair{FrameCommand::NoticesRibbon, Pane::Notices},
          std::pair{FrameCommand::RidersPane, Pane::Riders}}) {
        EXPECT_TRUE(router.Run(command)) << command;
        EXPECT_TRUE(Frame().Panes().IsOpen(pane)) << command;
    }

    QString reply;
    OnNextDialog<CDlgSms>([&](CDlgSms& dialog) {
        // The fields are copied while the dialog is alive. It is rejected right after, so nothing
        // is sent.
        reply = dialog.m_strReply;
        dialog.reject();
    });
    EXPECT_TRUE(router.Run(FrameCommand::SendSms));
    EXPECT_EQ(reply, theApp.m_strCompanyTel);

    bool restrictions = false;
    OnNextDialog<CDlgStopRider2>([&](CDlgStopRider2& dialog) {
        restrictions = true;
        dialog.reject();
    });
    EXPECT_TRUE(router.Run(FrameCommand::BadRiders));
    EXPECT_TRUE(restrictions);
}

TEST_F(MainFrame, PhoneBookRowsDialTextAndExportThroughTheFrame)
{
    StandInBox box;
    Profile::Write("SETTING", "CIDKIND", 0);
    Profile::Write("SETTING", "PORT1", 1);
    // Both entries belong to the desk's own company. The second number, 555-91, has five digits
    // and serves for the refusal below. They are inserted before Open so that the start-up load
    // finds them.
    Sql("INSERT INTO tbAddr (AType, CoID, GroupID, Name, TelNum, Remark, UserID) VALUES "
        "(0, 1, 10002, '시내 지령실', '063-555 9100', '', 'admin'), (0, 1, 10002, '짧은 번호', '555-91', '', 'admin')");
    Open();
    CommandRouter& router = Frame().Router();
    EXPECT_TRUE(router.Run(FrameCommand::PhoneBookRibbon));
    ASSERT_TRUE(Frame().Panes().IsOpen(Pane::PhoneBook));
    ReportList& list = Frame().PhoneBookPane().List();
    ASSERT_GT(list.RowCount(), 0) << "filled by the start-up load";

    // The desk's own area code goes; a number of fewer than seven digits is refused and sends nothing.
    PickFromNextMenu("전화걸기");
    // The row is looked up by the name in column 0, as the sample office may have entries of its
    // own before it.
    RightClickRow(list, RowOf(list, 0, "시내 지령실"));
    // 063-555 9100 loses its separators and the area code 063, which leaves 5559100. The command
    // around it has 12 bytes, three before the seven digits and two after them, and a zero byte
    // closes it. The length is given for the first part and the zero added by hand, so that the
    // zero counts in the comparison.
    EXPECT_EQ(box.Heard(), QByteArray("[C\r5559100\r]", 12) + '\0');
    PickFromNextMenu("전화걸기");
    RightClickRow(list, RowOf(list, 0, "짧은 번호"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("전화번호가 유효하지 않습니다."));
    EXPECT_TRUE(box.Heard().isEmpty());

    for (const char* item : {"문자메세지", "음성메세지"}) {
        QString receiver;
        QString reply;
        PickFromNextMenu(item);
        OnNextDialog<CDlgSms>([&](CDlgSms& dialog) {
            receiver = dialog.m_strReceiver;
            reply = dialog.m_strReply;
            dialog.reject();
        });
        RightClickRow(list, RowOf(list, 0, "시내 지령실"));
        // For a message the number keeps its area code, 0635559100, whereas dialling took it off.
        EXPECT_EQ(receiver, "0635559100") << item;
        EXPECT_EQ(reply, theApp.m_strCompanyTel) << item;
    }

    OfficeTest::PassNextPasswordCheck();
    EXPECT_TRUE(router.Run(FrameCommand::PhoneBookExcel));
    const auto rows = TakeExportedRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "@'이름'|@'전화번호'|@'메 모'");
    // One line more than the list has rows, for the header.
    EXPECT_EQ(int(rows.size()), list.RowCount() + 1);
    // The log must hold one entry with the list's own row count, without the header.
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogExcell WHERE Title = '주소록' AND RowCount = ?", list.RowCount()), 1);
}

TEST_F(MainFrame, FareAndOrganisationPanesAndTheRiderPositionsWindowAreTheFrames)
{
    Sql("UPDATE tbCompany SET ShowsRiderPositions = 1 WHERE CoID = 1");
    Open();
    CommandRouter& router = Frame().Router();

    CPaneCost& fares = Frame().FaresPane();
    // Tab 8 holds a single fare in the sample data, so the export below can be compared in full.
    fares.SetCurrentTab(8);
    ASSERT_EQ(fares.List().RowCount(), 1) << "우아동";
    OfficeTest::PassNextPasswordCheck();
    EXPECT_TRUE(router.Run(FrameCommand::FareListExcel));
    EXPECT_THAT(TakeExportedRows(), ElementsAre("@'지 역'|'요 금'", "@'우아동'|22000"));
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogExcell WHERE Title = '요금표'"), 1);

    // Company 1 is its own centre, and the administrator sees the call groups.
    EXPECT_TRUE(router.Run(FrameCommand::OrganisationPane));
    EXPECT_TRUE(Frame().Panes().IsOpen(Pane::Organisation));
    // The tree is held against the number of call groups in the table and not against a fixed
    // number, so the sample data may grow.
    EXPECT_EQ(Frame().OrganisationPane().Tree().topLevelItemCount(), Number("SELECT count(*) FROM tbCallGroup"));

    // Null before the first run: the window is made on demand, and that is why the frame gives a
    // pointer that has to be checked.
    EXPECT_EQ(Frame().RiderPositions(), nullptr);
    EXPECT_TRUE(router.Run(FrameCommand::RiderPositions));
    CDlgRiderPos* window = Frame().RiderPositions();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(QApplication::activeWindow(), window) << "the operator keeps the keyboard";
    // Closing must hide the window and not destroy it, because the second run has to bring the
    // same object back and this pointer goes on being used.
    window->close();
    EXPECT_TRUE(router.Run(FrameCommand::RiderPositions));
    EXPECT_EQ(Frame().RiderPositions(), window) << "made once";
    EXPECT_TRUE(window->isVisible());
    Inspect(*window, "rider-positions");

    Sql("UPDATE tbCompany SET ShowsRiderPositions = 0 WHERE CoID = 1");
    // The stored setting and the value that the running desk has loaded are switched off together.
    // The command then has to be disabled although the window exists.
    theApp.m_bSetting2 = false;
    EXPECT_FALSE(router.IsEnabled(FrameCommand::RiderPositions));
}

TEST_F(MainFrame, TerminalDownloadsOpenInTheBrowserFromTheirServer)
{
    // The stored address ends in a slash. The targets expected below have a single slash before
    // the folder, so joining the parts must not double it.
    Profile::Write("Web", "TerminalDownloads", "https://pda.example.kr/");
    Open();
    OnNextDialog<CDlgDownLoad>([](CDlgDownLoad& dialog) {
        Inspect(dialog, "terminal-downloads");
        EXPECT_FALSE(ButtonIn(dialog, "2003.exe").isEnabled()) << "installed on the terminal itself";
        Click(dialog, "MPDA.prc");
        Click(dialog, "액티브싱크");
        Click(dialog, "닫기");
    });
    // Takes away whatever the start-up asked of the desktop, so the list after the command holds
    // the two downloads alone.
    TakeDesktopRequests();
    EXPECT_TRUE(Frame().Router().Run(FrameCommand::TerminalDownload));
    std::vector<QString> opened;
    for (const Desktop::Request& request : TakeDesktopRequests())
        opened.push_back(request.target);
    EXPECT_THAT(opened, ElementsAre("https://pda.example.kr/down/j330.prc", "https://pda.example.kr/down/MSASYNC.EXE"));
}

namespace {

/// A screen that counts how often it came on display.
class CountingView : public View
{
public:
    // Enters itself in the test's list, so the order of the entries is the order in which the
    // screens were made. The list holds plain pointers and does not delete them.
    explicit CountingView(std::vector<CountingView*>& made) { made.push_back(this); }
    void OnShowView() override { ++shows; }
    int shows = 0;
};

/// A frame with stand-in screens for the home page, the staff and the notices.
class ViewSwitch : public DatabaseTest
{
protected:
    // Builds the frame without the desk's start-up. The checks are EXPECT and not ASSERT because
    // an ASSERT returns from the function, which a constructor does not allow.
    ViewSwitch()
    {
        EXPECT_TRUE(m_app.ConnectDB());
        m_app.m_strUserID = Sample::kAdmin;
        EXPECT_TRUE(m_app.LoadUserInfo(SignInDesk(Sample::kAdmin)));
        EXPECT_TRUE(m_app.InitCompanySettings());
        EXPECT_TRUE(m_doc.OnNewDocument());
        // One factory serves all three slots. It captures the fixture, so the screens enter
        // themselves in m_made whenever the frame asks for one.
        const auto make = [this](CMainFrame&) -> View* { return new CountingView(m_made); };
        // Slots left out of the map are screens that this program lacks. The tests rely on that
        // for the board.
        m_frame.emplace(m_app.Commands(), std::map<ViewSlot, ViewFactory>{{ViewSlot::Home, make},
                                                                          {ViewSlot::Staff, make},
                                                                          {ViewSlot::Notices, make}});
        // The poller is waited for before a test goes on, as a sign that the frame has finished
        // its start.
        EXPECT_TRUE(WaitUntil([this] { return m_frame->Poller() != nullptr; }));
    }

    CDriverApp m_app;
    CDriverDoc m_doc;
    std::optional<CMainFrame> m_frame;
    std::vector<CountingView*> m_made;
};

} // namespace

TEST_F(ViewSwitch, MakesEachScreenOnceAndShowsTheHomePageAfreshForItsMenuIds)
{
    CMainFrame& frame = *m_frame;
    ASSERT_EQ(m_made.size(), 1u) << "the first view is the home page";
    CountingView& home = *m_made[0];
    EXPECT_EQ(frame.ActiveView(), &home);

    frame.ShowView(ViewId::Home);
    // The single show comes from the frame's start. ShowView with the id of the page on display
    // adds none.
    EXPECT_EQ(home.shows, 1) << "the home page on display stays as it is";
    frame.ShowView(ViewId::RiderNoticeBoard);
    // This id leads to the same page but asks for it afresh, so the count rises although no screen
    // was made or changed.
    EXPECT_EQ(home.shows, 2);

    frame.ShowView(ViewId::Staff);
    ASSERT_EQ(m_made.size(), 2u);
    EXPECT_EQ(frame.ActiveView(), m_made[1]);
    EXPECT_EQ(frame.PropertyGridPane().m_nOwnerViewId, ViewId::Staff);
    frame.ShowView(ViewId::Home);
    frame.ShowView(ViewId::Staff);
    EXPECT_EQ(m_made.size(), 2u);
    // Two shows of one object: the first when it was made, the second on the way back from the
    // home page.
    EXPECT_EQ(m_made[1]->shows, 2);

    // Screens that the program lacks, and ids outside the table, leave the screen on display.
    frame.ShowView(ViewId::Board);
    // An id that belongs to no screen. Like the missing board before it, it has to be ignored, not
    // end in an empty frame.
    frame.SwitchView(32946);
    EXPECT_EQ(frame.ActiveView(), m_made[1]);
    EXPECT_FALSE(frame.Router().IsEnabled(FrameCommand::OrderBoard));
    EXPECT_TRUE(frame.Router().IsEnabled(FrameCommand::Staff));
}

TEST_F(ViewSwitch, NoticeFormTakesTheNoticesSlotEachTime)
{
    CMainFrame& frame = *m_frame;
    frame.SwitchView(ViewId::TerminalNotices);
    frame.SwitchView(ViewId::Home);
    frame.SwitchView(ViewId::TerminalNotices);
    // The home page is the first, and each of the two switches to the terminal notices makes
    // another. The form is not reused between them.
    ASSERT_EQ(m_made.size(), 3u);
    // Nothing is registered under the form's own id. The next lines find the last one made,
    // m_made[2], under the notices' id, and without a fourth screen being made.
    EXPECT_EQ(frame.FindView(ViewId::TerminalNotices), nullptr);
    frame.SwitchView(ViewId::Notices);
    EXPECT_EQ(frame.ActiveView(), m_made[2]);
    EXPECT_EQ(m_made.size(), 3u);
}

TEST_F(ViewSwitch, PostalCodeReachesTheAddressOfTheStaffRecordOnly)
{
    CMainFrame& frame = *m_frame;
    PropertyGrid& grid = frame.PropertyGridPane().m_wndGrid;
    // The grid is filled by hand with the two lines that the address goes to, since the counting
    // screens put nothing into it.
    grid.SetCategories({{"주소", {PropertyItem::Text(657, "우편번호", ""), PropertyItem::Text(658, "주소", "")}}});
    frame.OnAutoPost("54896", "전주시 덕진구");
    // The two items exist in the grid all the same, so the refusal must come from the screen on
    // display and not from a missing line.
    EXPECT_EQ(grid.Text(657), "") << "the home page has no record";

    frame.ShowView(ViewId::Staff);
    frame.OnAutoPost("54896", "전주시 덕진구");
    EXPECT_EQ(grid.Text(657), "54896");
    EXPECT_EQ(grid.Text(658), "전주시 덕진구");
}

TEST_F(ViewSwitch, RibbonTabOpensItsScreenOnlyUnderTheCommandsRule)
{
    CMainFrame& frame = *m_frame;
    // The user's class is changed after the sign-in, so the tab's rule has to be worked out at the
    // time of the click.
    theApp.m_nUserKind = UserClass::Staff;
    frame.OnTabChosen(ViewId::Staff);
    EXPECT_EQ(frame.ViewIdOnDisplay(), ViewId::Home);
    // The refused screen must not even be made, not just be kept off the display.
    EXPECT_EQ(m_made.size(), 1u);

    theApp.m_nUserKind = UserClass::Administrator;
    frame.OnTabChosen(ViewId::Staff);
    EXPECT_EQ(frame.ViewIdOnDisplay(), ViewId::Staff);
}

TEST_F(MainFrame, TheRiderScreenFollowsARiderWhomTheDocumentDoesNotHoldWhenAnotherDeskChargesHim)
{
    // A resigned rider is listed under 전체기사, but the document holds only working riders.
    Sql("UPDATE tbRider SET RIsOut = 1 WHERE RiderID = 2");
    Open();
    ASSERT_EQ(theApp.Doc().FindRider(2), nullptr);
    ASSERT_TRUE(Frame().Router().Run(FrameCommand::Riders));
    auto* riders = dynamic_cast<CViewRider*>(Frame().ActiveView());
    ASSERT_NE(riders, nullptr);
    // The choice is set from code, and the command that a user's choice would send is run
    // explicitly after it.
    Frame().Tab(ViewId::Riders)->Combo(RiderTab::RiderState).setCurrentIndex(3);
    ASSERT_TRUE(Frame().Router().Run(RiderTab::RiderState));
    ReportList& list = riders->List();
    ASSERT_NE(list.Find(2), nullptr);
    // Finds the row again at each call. A refresh may move or replace it, so neither its position
    // nor a pointer to it is kept.
    const auto pay = [&] { return RowTexts(list, list.PositionOf(list.Find(2)))[RiderColumn::Pay]; };
    const QString before = pay();

    // Booked over the manager's own connection, so this desk can hear of it through the poller
    // alone.
    ASSERT_TRUE(Connect(Bound::As(Sample::kManager))
                    .Run("{? = call bp_RSaveMoney (?,?,?,?,?,?,?,?)}", 2, 0, 7000, 1, 1, "manager", "충전", ""));
    // The expected text is taken from the table after the booking and formatted as the list does.
    // Comparing it with the old one makes sure that there is a change to wait for.
    const QString after = FormatMoney(Number("SELECT MISU FROM tbRider WHERE RiderID = 2"));
    ASSERT_NE(after, before);
    EXPECT_TRUE(WaitUntil([&] { return pay() == after; })) << pay().toStdString();
}

TEST_F(MainFrame, TheRiderScreenLeavesThePaneMenusToTheFrameAndTakesOnlyAPickedAddress)
{
    Sql("INSERT INTO tbAddr (AType, CoID, GroupID, Name, TelNum, Remark, UserID) VALUES "
        "(0, 1, 10002, '시내 지령실', '063-555 9100', '', 'admin')");
    Open();
    CommandRouter& router = Frame().Router();
    ASSERT_TRUE(router.Run(FrameCommand::Riders));
    auto* riders = dynamic_cast<CViewRider*>(Frame().ActiveView());
    ASSERT_NE(riders, nullptr);
    EXPECT_GT(riders->List().RowCount(), 0);

    // The rider tab's 불량기사 관리 opens what the menu's does.
    bool restrictions = false;
    OnNextDialog<CDlgStopRider2>([&](CDlgStopRider2& dialog) {
        restrictions = true;
        dialog.reject();
    });
    EXPECT_TRUE(router.Run(RiderTab::BadRiders));
    EXPECT_TRUE(restrictions);

    // The phone book's 문자메세지 shares its id with 기사 등록, which is the screen's.
    EXPECT_TRUE(router.Run(FrameCommand::PhoneBookRibbon));
    ReportList& list = Frame().PhoneBookPane().List();
    QString receiver;
    PickFromNextMenu("문자메세지");
    OnNextDialog<CDlgSms>([&](CDlgSms& dialog) {
        receiver = dialog.m_strReceiver;
        dialog.reject();
    });
    // The menu's id also belongs to a command of the rider screen, which is the active view here.
    // The receiver filled in above proves that the phone book's meaning won.
    RightClickRow(list, RowOf(list, 0, "시내 지령실"));
    EXPECT_EQ(receiver, "0635559100");

    riders->FillPropertyGrid();
    PropertyGrid& grid = Frame().PropertyGridPane().m_wndGrid;
    // A known value is put into another line of the form. The form has no place for the code
    // 55001, and this shows whether it was written into a wrong line instead.
    grid.SetText(RiderItem::LicenceKind, "1종보통");
    Frame().OnAutoPost("55001", "전북 전주시 완산구 효자동1가");
    EXPECT_EQ(grid.Text(RiderItem::LicenceKind), "1종보통") << "the form has no postal-code line";
    EXPECT_EQ(grid.Text(RiderItem::Address), "전북 전주시 완산구 효자동1가");
}

TEST_F(MainFrameScreens, DownFromTheRibbonsSearchFieldGoesToTheListBelowAsTabDoes)
{
    Open();
    Frame().resize(1366, 768);
    ShowActive(Frame());
    auto& ribbon = dynamic_cast<Ribbon&>(*Frame().menuWidget());
    // The id of the search field, the same in both ribbon tabs used here.
    constexpr CommandId kSearchWord = 866;
    for (const int id : {ViewId::Riders, ViewId::Customers}) {
        SCOPED_TRACE(id);
        ribbon.ChooseTab(id);
        ASSERT_NE(Frame().ActiveView(), nullptr);
        View& view = *Frame().ActiveView();
        TextField& search = ribbon.FindTab(id)->Edit(kSearchWord);
        search.setFocus();
        Press(Qt::Key_Return);
        TakeBoxes();
        // Gives the list that has the keyboard, or null. The list must lie inside the active
        // screen, so an item view elsewhere, such as a combo box's popup, does not count.
        const auto inList = [&view] {
            auto* list = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
            return list && view.isAncestorOf(list) ? list : nullptr;
        };
        Press(Qt::Key_Down);
        QAbstractItemView* list = inList();
        ASSERT_NE(list, nullptr) << "the keyboard is on the list";
        // A search may find nothing. The list must then still take the keyboard, but there is no
        // first row to be chosen.
        if (list->model()->rowCount() > 0) {
            EXPECT_EQ(list->currentIndex().row(), 0) << "on its first row";
            EXPECT_TRUE(list->selectionModel()->isRowSelected(0, {})) << "chosen, for Enter and the row menu";
        }

        // Tab goes on from the ribbon's fields to the screen's, and so to the list; on its way, the customers' tabs
        // of lists and statistics, whose arrows go from tab to tab.
        search.setFocus();
        QTabBar* modes = nullptr;
        // The limit of 12 steps turns a focus that runs in circles into a failed check instead of
        // an endless loop.
        for (int step = 0; step < 12 && !inList(); ++step) {
            Press(Qt::Key_Tab);
            if (auto* bar = qobject_cast<QTabBar*>(QApplication::focusWidget()); bar && view.isAncestorOf(bar))
                modes = bar;
        }
        EXPECT_NE(inList(), nullptr);
        if (id != ViewId::Customers)
            continue;
        ASSERT_NE(modes, nullptr);
        // The arrows are checked relative to the tab that is open at this point, so the test does
        // not depend on which one the screen starts with. Two steps right and one left end one tab
        // further on.
        const int first = modes->currentIndex();
        modes->setFocus(Qt::TabFocusReason);
        for (const auto& [key, shown] : {std::pair(Qt::Key_Right, first + 1), std::pair(Qt::Key_Right, first + 2),
                                         std::pair(Qt::Key_Left, first + 1)}) {
            Press(key);
            EXPECT_EQ(modes->currentIndex(), shown);
            EXPECT_EQ(QApplication::focusWidget(), modes) << "the keyboard stays on the tabs";
        }
        // The list behind the tabs has changed with the last arrow key, and Tab has to lead to the
        // one now visible.
        Press(Qt::Key_Tab);
        EXPECT_NE(inList(), nullptr) << "and goes on to the list of the tab chosen";
    }
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

// The company list and the insurance list have their search field on the screen itself. Enter searches and leaves the
// keyboard in the field; Down gives it to the list below, as the ribbon's fields do, and so does Tab, by way of the
// screen's buttons. The insurance screen stands under a ribbon tab with fields of its own, whose Down also goes to it.
TEST_F(MainFrameScreens, FromAScreensOwnSearchFieldDownAndTabReachItsListAndEnterSearches)
{
    Open();
    Frame().resize(1366, 768);
    ShowActive(Frame());
    auto& ribbon = dynamic_cast<Ribbon&>(*Frame().menuWidget());
    constexpr CommandId kRiderSearchWord = 866;
    const struct
    {
        int viewId;
        // The two differ for the insurance screen: it has no tab of its own and is opened by a
        // command while the riders' tab stands above it.
        int ribbonTab;
        QString typed;
        // The column of the list in which each row found must contain the typed text.
        int searchedColumn;
        // The fields belong to unrelated classes with different accessors, so each screen brings
        // functions that cast the view to its own type. The cast is to a reference and throws if
        // the wrong screen is up.
        std::function<TextField&(View&)> field;
        std::function<const ReportList&(View&)> list;
    } screens[] = {
        {ViewId::Company, ViewId::Company, "한빛", 3,
         [](View& view) -> TextField& { return dynamic_cast<CFormCompany&>(view).CompanyList().NameBox(); },
         [](View& view) -> const ReportList& { return dynamic_cast<CFormCompany&>(view).CompanyList().List(); }},
        {ViewId::Insurance, ViewId::Riders, "103", 4,
         [](View& view) -> TextField& { return dynamic_cast<CFormBohum&>(view).NumberBox(); },
         [](View& view) -> const ReportList& { return dynamic_cast<CFormBohum&>(view).List(); }},
    };
    // The insurance screen opens behind its call group's password.
    const QString password = "보험1234";
    Sql("INSERT INTO tbBohumPass (GroupID, PWD) VALUES (?, fn_HashPassword(?))", Sample::kCallGroup, password);
    for (const auto& [viewId, ribbonTab, typed, searchedColumn, fieldOf, listOf] : screens) {
        SCOPED_TRACE(viewId);
        ribbon.ChooseTab(ribbonTab);
        if (viewId == ViewId::Insurance) {
            OnNextDialog<CDlgBohumPass>([&password](CDlgBohumPass& gate) {
                Retype(Child<TextField>(gate, 0), password);
                Press(Qt::Key_Return);
            });
            ASSERT_TRUE(Frame().Router().Run(FrameCommand::Insurance));
            // The password dialog took the activation from the frame, and key presses go to the
            // window that is active.
            ShowActive(Frame());
        }
        ASSERT_NE(Frame().ActiveView(), nullptr);
        View& view = *Frame().ActiveView();
        // Makes sure of the screen before the casts below are made.
        ASSERT_EQ(Frame().ActiveView(), Frame().FindView(viewId));
        TextField& field = fieldOf(view);
        const ReportList& list = listOf(view);
        const auto inList = [&list] {
            auto* keyed = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
            return keyed && list.isAncestorOf(keyed) ? keyed : nullptr;
        };

        Retype(field, typed);
        Press(Qt::Key_Return);
        const std::vector<QString> found = ColumnTexts(list, searchedColumn);
        // all_of is true for an empty list, so the check after this one means something only if at
        // least one row was found.
        ASSERT_FALSE(found.empty());
        EXPECT_TRUE(std::ranges::all_of(found, [&](const QString& text) { return text.contains(typed); }))
            << "only what was searched for";
        EXPECT_EQ(QApplication::focusWidget(), &field) << "the keyboard stays to search again";

        Press(Qt::Key_Down);
        QAbstractItemView* keyed = inList();
        ASSERT_NE(keyed, nullptr) << "Down gives the keyboard to the list";
        EXPECT_EQ(keyed->currentIndex().row(), 0) << "on its first row";
        EXPECT_TRUE(keyed->selectionModel()->isRowSelected(0, {})) << "chosen, for Enter and the row menu";
        // Down must not step through earlier entries or otherwise change what was typed.
        EXPECT_EQ(field.Value(), typed);

        field.setFocus();
        // Few steps are allowed, as only the screen's own buttons lie between the field and the
        // list.
        for (int step = 0; step < 4 && !inList(); ++step)
            Press(Qt::Key_Tab);
        EXPECT_NE(inList(), nullptr) << "Tab reaches the list";

        if (viewId != ViewId::Insurance)
            continue;
        // This field is in the ribbon, which does not belong to the screen. Its Down has to go to
        // the active screen's list and not to the rider list that the tab usually stands over.
        ribbon.FindTab(ribbonTab)->Edit(kRiderSearchWord).setFocus();
        Press(Qt::Key_Down);
        EXPECT_NE(inList(), nullptr) << "Down in the ribbon's field reaches the screen on display";
    }
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(MainFrameScreens, AltTwiceEndsTheKeysAndTheNextLetterLeavesAReadOnlyFieldAlone)
{
    Open();
    Frame().resize(1366, 768);
    ShowActive(Frame());
    auto& ribbon = dynamic_cast<Ribbon&>(*Frame().menuWidget());
    ribbon.ChooseTab(ViewId::SmsReport);
    constexpr CommandId kBalance = 571;
    TextField& balance = ribbon.FindTab(ViewId::SmsReport)->Edit(kBalance);
    // The text before the keys, whatever it is. The test asks that it stays, not that it has a
    // certain value.
    const QString shown = balance.Value();
    balance.setFocus();
    QTest::keyClick(Frame().windowHandle(), Qt::Key_Alt);
    ASSERT_TRUE(ribbon.KeyTips().IsShown());
    // Sent to the window as the first one was. The second Alt ends the tips and leaves the balance
    // field with the keyboard, so the letter that follows goes there.
    QTest::keyClick(Frame().windowHandle(), Qt::Key_Alt);
    EXPECT_FALSE(ribbon.KeyTips().IsShown());
    // The key A with Hangul on: its jamo, composed and then committed, as the input method sends it.
    QInputMethodEvent composing("ㅁ", {});
    // First the letter in composition, then the same letter committed: a field that refuses just
    // one of the two steps would still change its text or show the jamo.
    QApplication::sendEvent(&balance, &composing);
    QInputMethodEvent committed;
    committed.setCommitString("ㅁ");
    QApplication::sendEvent(&balance, &committed);
    // The same key once more as a plain key press, the way it comes with Hangul off.
    Press(Qt::Key_A);
    EXPECT_EQ(balance.Value(), shown);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

// At 1366 px the company settlement's 조회 group folds into one button; its period is worked from the keys alone.
TEST_F(MainFrameScreens, APeriodTypedInAFoldedGroupIsThePeriodSearched)
{
    Open();
    Frame().resize(1366, 768);
    ShowActive(Frame());
    auto& ribbon = dynamic_cast<Ribbon&>(*Frame().menuWidget());
    const RibbonKeyTips& tips = ribbon.KeyTips();
    // As the window system hands the keys over: to the window, and so to an open group's field.
    const auto press = [this](Qt::Key key) { QTest::keyClick(Frame().windowHandle(), key); };
    const auto pressKeys = [&](const QString& keys) {
        // Empty keys would press nothing, and the failure would show up later at a place that does
        // not explain it.
        ASSERT_FALSE(keys.isEmpty());
        for (const QChar key : keys)
            press(Qt::Key(key.unicode()));
    };
    // The newest entry of the search log holds the period as the search received it, which the
    // field's own text cannot prove.
    const auto lastSearch = [this] { return Text("SELECT Description FROM tbLogSearch ORDER BY NID DESC LIMIT 1"); };
    constexpr CommandId kStart = 581, kEnd = 583;
    const QDate today = Clock::Today();

    const QDate lastMonth = today.addMonths(-1);
    // The 15th exists in every month, and the 1st and 2nd of last month, typed below, lie in the
    // past whatever day the test runs on.
    const QDate before(lastMonth.year(), lastMonth.month(), 15);

    // A day typed in part ("…-1") stands in the field until it is left: Enter, or the group's 조회, which takes no
    // keyboard, must search with it all the same.
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "조회" : "Enter");
        press(Qt::Key_Alt);
        pressKeys(tips.KeysOf(ButtonIn(ribbon, "회사정산")));
        RibbonTab* tab = ribbon.FindTab(ribbon.CurrentTab());
        ASSERT_TRUE(tab);
        DateField& start = tab->Date(kStart);
        const auto buttons = tab->findChildren<QAbstractButton*>();
        // The folded group's button has the same caption as the search button inside the group.
        // The one that has been given a key is the one to open.
        const auto folded = std::ranges::find_if(buttons, [&](QAbstractButton* button) {
            return button->text() == "조회" && !tips.KeysOf(*button).isEmpty();
        });
        ASSERT_NE(folded, buttons.end()) << "the group folds at 1366 px";
        // Set while the group is still folded, so that the day typed later differs from the day
        // that stands there.
        start.SetValue(before);
        pressKeys(tips.KeysOf(**folded));
        QWidget* group = QApplication::activePopupWidget();
        ASSERT_NE(group, nullptr);
        pressKeys(tips.KeysOf(start));
        ASSERT_TRUE(start.hasFocus());
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        // The two Tabs went from the year over the month to the day. If the section were another,
        // the digit below would change the wrong part of the date.
        ASSERT_EQ(start.currentSection(), QDateTimeEdit::DaySection);
        // A 1 or a 2 may still become 10 or 20, so the field waits for a second digit and the day
        // is not yet taken over. The two passes use different digits so that the second cannot
        // pass on the first one's log entry.
        press(byButton ? Qt::Key_2 : Qt::Key_1);
        const QDate wanted(before.year(), before.month(), byButton ? 2 : 1);
        Clock::Set(Clock::Now().addSecs(10)); // past the rest after a search
        if (byButton)
            ButtonIn(*group, "조회").click();
        else
            press(Qt::Key_Return);
        EXPECT_THAT(TakeBoxes(), IsEmpty());
        // The end of the period is read from its field and not typed, so the expected text follows
        // whatever the tab had set.
        const QDate end = tab->Date(kEnd).Value();
        EXPECT_EQ(lastSearch(), QString("정산 - 회사정산 - 접수 내역 조회 %1~%2")
                                    .arg(wanted.toString("yyyyMMdd"), end.toString("yyyyMMdd")));
        EXPECT_EQ(start.Value(), wanted);
        // A group still open would keep the keyboard and swallow the Alt that begins the next
        // pass.
        if (QWidget* open = QApplication::activePopupWidget())
            open->close();
        ASSERT_TRUE(WaitUntil([] { return !QApplication::activePopupWidget(); }));
    }
}
