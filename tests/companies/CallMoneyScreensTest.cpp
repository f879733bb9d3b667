/*
 * Works the call-money dialogs as a user at the desk would, through fields, buttons, row menus and
 * keys, and checks messages, lists and focus against the database. It covers transfers, the rider
 * deposit view, the head's withdrawal from its members, the deposit and daily lists and the
 * re-reception log. Menus, follow-up dialogs and the password check run inside the click or key
 * press that opens them, so their handlers are armed beforehand. Amounts carry over within a test,
 * so the order of its steps decides the expected balances.
 */
#include "companies/coin/FormCoin.h"
#include "companies/money/DlgCallMoneyIn.h"
#include "companies/money/DlgReportReorderMoney.h"
#include "companies/money/PopMoney.h"
#include "companies/transfers/DlgImposeCallmoneyIngroup.h"
#include "companies/transfers/DlgOtherTransfer.h"
#include "controls/dialogs/DlgPassword.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "messaging/DlgSms.h"
#include "platform/Clock.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

#include <QApplication>
#include <QMenu>

using testing::AllOf;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

using CallMoneyScreens = OfficeTest;

namespace {

// A label counts when it is visible and its text matches exactly, so a notice that exists but is
// hidden does not.
bool ShowsLabel(QWidget& window, const QString& text)
{
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->text() == text)
            return true;
    return false;
}

} // namespace

// Rider 9 is company 7's, 모악대리, with the phone 01055510009.
TEST_F(CallMoneyScreens, ATransferReachesThePickedRiderAndHisBalanceShowsInTheDepositView)
{
    CDlgOtherTransfer dialog;
    ShowActive(dialog);
    Inspect(dialog, "call-money-transfer");
    auto& source = Child<CACEdit>(dialog);
    EXPECT_EQ(source.GetText(), "전체회사");
    // Child picks a field by its type and its position among the fields of that type. Here text
    // field 0 is the search, 2 shows the target and 3 the source's balance, so a field added
    // between them would shift these numbers.
    auto& search = Child<TextField>(dialog, 0);
    auto& amount = Child<IntField>(dialog);
    // 전체회사 has no balance of its own: the balance is weighed first, then the target; nothing is sent.
    EXPECT_EQ(Child<TextField>(dialog, 3).Value(), "0");
    // 1,000 exceeds the balance of 0 and is stopped there. -5,000 does not exceed it, so it gets
    // as far as the test for a missing target.
    for (const auto& [typed, refusal] :
         {std::pair("1000", "충전금이 부족합니다."), {"-5000", "입금할 회사를 선택하세요"}}) {
        Retype(amount, typed);
        Click(dialog, "이체하기");
        EXPECT_THAT(TakeBoxes(), ElementsAre(refusal)) << typed;
    }

    // The source is set by calling the handler directly, without opening the menu; company 4 holds
    // 500,000.
    dialog.OnSourcePicked(4);
    EXPECT_EQ(Child<TextField>(dialog, 3).Value(), "500,000");
    Click(dialog, "자기사");
    Type(search, "01055510009");
    Press(Qt::Key_Return);
    EXPECT_EQ(dialog.TargetId(), 9) << "a search that finds one partner picks him";
    EXPECT_THAT(Child<TextField>(dialog, 2).Value(), HasText("010-5551-0009"));
    EXPECT_THAT(Child<TextField>(dialog, 2).Value(), HasText("모악대리"));

    // A rider's id is no company's: another kind empties the target.
    Click(dialog, "타사");
    EXPECT_EQ(dialog.TargetId(), 0);
    EXPECT_EQ(Child<TextField>(dialog, 2).Value(), "");
    Retype(amount, "1000");
    Click(dialog, "이체하기");
    EXPECT_THAT(TakeBoxes(), ElementsAre("입금할 회사를 선택하세요"));

    Click(dialog, "자기사");
    // The phone number is still in the search field, so the button finds the same rider again.
    Click(dialog, "검색");
    ASSERT_EQ(dialog.TargetId(), 9);
    // A negative amount passes the balance test and reaches the server, whose -2 says why it is refused.
    for (const auto& [typed, refusal] :
         {std::pair("0", "입금할 금액을 입력하세요!!!"), {"-5000", "마이너스 금액을 입력할 수 없습니다."}}) {
        Retype(amount, typed);
        Click(dialog, "이체하기");
        EXPECT_THAT(TakeBoxes(), ElementsAre(refusal)) << typed;
        EXPECT_TRUE(amount.hasFocus()) << typed;
    }
    // The balance is read before the transfer, so the later checks can be written as differences:
    // 30,000 by transfer, then 5,000 more in cash.
    const qint64 before = Number("SELECT MISU FROM tbRider WHERE RiderID = 9");
    // Sent at once, without a question.
    Retype(amount, "30,000");
    Click(dialog, "이체하기");
    EXPECT_THAT(TakeBoxes(), ElementsAre("이체완료"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Number("SELECT MISU FROM tbRider WHERE RiderID = 9"), before + 30'000);
    EXPECT_EQ(Child<TextField>(dialog, 3).Value(), "470,000");
    // With the target emptied, another click on 이체하기 needs a new pick before money moves again.
    EXPECT_EQ(dialog.TargetId(), 0);

    // Several partners: the list opens under the search, stays where it is when searched again, and takes the keys.
    Retype(search, "모악");
    Click(dialog, "검색");
    CAutoFind& partners = dialog.Partners();
    ASSERT_TRUE(partners.isVisible());
    EXPECT_EQ(partners.RowCount(), 3);
    const QPoint shownAt = partners.pos();
    Click(dialog, "검색");
    EXPECT_EQ(partners.pos(), shownAt);
    // The focus is put in the search field on purpose: Down and Return have to find their way from
    // there to the open list.
    search.setFocus();
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_FALSE(partners.isVisible());
    EXPECT_EQ(dialog.TargetId(), 19);
    dialog.close();

    // 입금 관리 shows what he owes now, and the transfer on the ledger tab.
    CFormCoin coin;
    ShowActive(coin);
    Inspect(coin, "rider-deposits");
    auto& list = Child<ReportList>(coin);
    auto& company = Child<ChoiceField>(coin);
    company.setCurrentIndex(company.findText("모악대리"));
    Click(coin, "검 색");
    ASSERT_GE(RowOf(list, 1, "109"), 0);
    // The view shows MISU with the opposite sign, hence the minus in front of before + 30,000.
    EXPECT_EQ(RowTexts(list, RowOf(list, 1, "109")).back(), FormatMoney(-(before + 30'000)));
    // Rows are their riders', wherever sorting puts them.
    ClickHeader(list, 1);
    ClickHeader(list, 1);
    const int row = RowOf(list, 1, "109");
    // The row is looked up again after sorting, since an index found earlier may now belong to
    // another rider.
    ASSERT_EQ(row, list.RowCount() - 1) << "sorted by number, downwards";

    // A cash deposit from the row's menu changes that row.
    const int logged = Number("SELECT count(*) FROM tbLog WHERE tbKind = 2 AND tbID = 9");
    // The menu choice and the popup's handler are both armed before the right click, which runs
    // through the two before it returns.
    PickFromNextMenu("현금 입금...");
    OnNextDialog<CPopMoney>([](CPopMoney& popup) {
        // Typing into the focused widget also checks that the popup opens with the keyboard in its
        // amount field.
        Retype(*QApplication::focusWidget(), "5000");
        Click(popup, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("5,000 원")));
    });
    RightClickRow(list, row);
    EXPECT_EQ(Number("SELECT MISU FROM tbRider WHERE RiderID = 9"), before + 35'000);
    EXPECT_EQ(list.At(row)->Cell(3).text, FormatMoney(-(before + 35'000)));
    EXPECT_GT(Number("SELECT count(*) FROM tbLog WHERE tbKind = 2 AND tbID = 9"), logged)
        << "the riders pane hears of it";

    // A deposit given up leaves the row as it was, though his balance moved meanwhile.
    ASSERT_TRUE(theApp.SaveRiderMoney(DepositKind::Cash, 1000, 9, "다른 자리"));
    PickFromNextMenu("송금 입금...");
    OnNextDialog<CPopMoney>([](CPopMoney& popup) { Click(popup, "취소"); });
    RightClickRow(list, row);
    // The database now stands at before + 36,000, while the row keeps the 35,000 it showed: a
    // cancelled popup does not refresh it.
    EXPECT_EQ(list.At(row)->Cell(3).text, FormatMoney(-(before + 35'000)));

    // The second tab shows the ledger in the same list widget, so list stays valid and its columns
    // now mean something else.
    Child<QTabBar>(coin).setCurrentIndex(1);
    // The period starts a day earlier, which keeps the transfer just made inside it.
    Child<DateField>(coin, 0).SetValue(Clock::Today().addDays(-1));
    Click(coin, "검 색");
    EXPECT_THAT(ColumnTexts(list, 3), testing::Contains("이체"));
    EXPECT_EQ(list.Totals().front()->Cell(0).text, "합     계");
}

// The top company reaches every company of its call group: 타사 finds none there.
TEST_F(CallMoneyScreens, ATransferSearchTakesOneMatchOffersSeveralAndShowsNothingWhenNoneMatches)
{
    CDlgOtherTransfer dialog;
    ShowActive(dialog);
    auto& search = Child<TextField>(dialog, 0);
    // picked is the company id expected as target, 0 for none. offered is the number of rows in
    // the partner list, 0 when it stays closed. No case has both, because a single match is taken
    // straight away.
    struct Case
    {
        QString kind, text;
        bool byEnter;
        int picked, offered;
    };
    const std::vector<Case> cases{
        {"자사", "온고을", true, 4, 0},  {"자사", "대리", false, 0, 3},    {"타사", "대리", true, 0, 0},
        {"타사", "온고을", false, 0, 0}, {"타기사", "온고을", true, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string what = (c.kind + " " + c.text).toStdString();
        Click(dialog, c.kind);
        // The last syllable is still being composed when the search starts, as under the input method.
        Retype(search, c.text.chopped(1));
        // 온고을 is entered as the finished text 온고 and the composed syllable 을, and has to be
        // searched for as a whole.
        Compose(search, c.text.right(1));
        if (c.byEnter)
            Press(Qt::Key_Return);
        else
            Click(dialog, "검색");
        // None found shows nothing: no box, no list.
        EXPECT_THAT(TakeBoxes(), IsEmpty()) << what;
        EXPECT_EQ(dialog.TargetId(), c.picked) << what;
        EXPECT_EQ(dialog.Partners().isVisible(), c.offered > 0) << what;
        if (c.offered > 0)
            EXPECT_EQ(dialog.Partners().RowCount(), c.offered) << what;
        if (c.picked > 0)
            EXPECT_EQ(Child<TextField>(dialog, 2).Value(), "온고을대리 (063-555-0400)") << what;
        // The second case uses the same kind as the first, so without this detour the company
        // picked first could linger into a case that expects 0.
        Click(dialog, "타기사"); // another kind forgets the pick
    }
}

TEST_F(CallMoneyScreens, RowMenuOffersDepositsOnlyWithTheRight)
{
    // The rider is written straight to the table, past the document, so the document does not know
    // him. The uncached case further down depends on that.
    Sql("INSERT INTO tbRider (RiderID, RCoID, RNum, RName, RHPNum) VALUES (99, 1, 901, '남궁민', '01099990000')");
    CFormCoin coin;
    ShowActive(coin);
    auto& list = Child<ReportList>(coin);
    auto& company = Child<ChoiceField>(coin);
    company.setCurrentIndex(company.findText("한빛대리"));
    Click(coin, "검 색");
    ASSERT_GT(list.RowCount(), 0);
    // A hit made by hand stands for a right click on the first row, so the menu can be examined
    // without being opened.
    const ReportHit hit{list.At(0), 0, {}};
    // The menu is asked for anew at each call, so its items reflect the rights held at that
    // moment.
    const auto texts = [&] {
        std::vector<QString> items;
        const std::optional<Menu> menu = coin.OnListRClick(hit);
        for (const auto& item : menu->Items())
            items.push_back(item.text);
        return items;
    };
    EXPECT_THAT(texts(), ElementsAre("현금 입금...", "송금 입금...", "문자 메시지 보내기..."));
    // The deposit commands depend on m_bFlag17: without it two of the three items disappear and
    // the text message stays.
    theApp.m_bFlag17 = false;
    EXPECT_THAT(texts(), ElementsAre("문자 메시지 보내기..."));
    // Come another way, the deposit still asks for the right.
    EXPECT_TRUE(coin.RowRouter().Run(CFormCoin::CashDeposit));
    EXPECT_THAT(TakeBoxes(), ElementsAre("사용할 권한이 없습니다. 관리자에게 문의하십시오."));
    OnNextDialog<CDlgSms>([](CDlgSms& sms) { EXPECT_EQ(sms.m_strReceiver, theApp.Doc().FindRider(1)->Phone()); });
    EXPECT_TRUE(coin.RowRouter().Run(CFormCoin::SendSms)) << "the rider's text, not the frame's 167";
    // A rider whom the document has not cached still gets his text.
    ASSERT_FALSE(theApp.Doc().FindRider(99));
    Click(coin, "검 색");
    const int uncached = RowOf(list, 1, "901");
    ASSERT_GE(uncached, 0);
    // SendSms gets no row as an argument. It acts on the row of the last right click, so this call
    // aims it at the rider numbered 901.
    ASSERT_TRUE(coin.OnListRClick(ReportHit{list.At(uncached), 0, {}}));
    OnNextDialog<CDlgSms>([](CDlgSms& sms) { EXPECT_EQ(sms.m_strReceiver, "01099990000"); });
    EXPECT_TRUE(coin.RowRouter().Run(CFormCoin::SendSms));
    Child<QTabBar>(coin).setCurrentIndex(1);
    // The ledger tab has no row menu, so the optional comes back empty.
    EXPECT_FALSE(coin.OnListRClick(hit));
}

TEST_F(CallMoneyScreens, TheHeadWithdrawsFromTickedMembersAndEachListShowsIt)
{
    // admin4 administers company 4, the head of the in-group; the two rows listed are its members,
    // companies 5 and 6.
    SignIn("admin4");
    CDlgImposeCallmoneyIngroup dialog;
    ShowActive(dialog);
    Inspect(dialog, "in-group-withdrawal");
    auto& list = Child<ReportList>(dialog);
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(RowTexts(list, 0)[2], "500,000");

    Click(dialog, "확인");
    EXPECT_THAT(TakeBoxes(), ElementsAre("출금할 소속사를 1개사 이상 선택하십시오."));

    // The one check box ticks both members at once, as the balances of companies 5 and 6 show
    // further down.
    Child<CheckField>(dialog).click();
    // The negative amount is refused inside the popup, which stays open for the correction. The
    // memo typed before the refusal is kept and is the one stored.
    OnNextDialog<CDlgImposeCallmoneyDetail>([](CDlgImposeCallmoneyDetail& detail) {
        Inspect(detail, "in-group-withdrawal-detail");
        Retype(Child<IntField>(detail), "-1000");
        Retype(Child<TextField>(detail, 1), "관리비 'A'");
        Click(detail, "출금");
        EXPECT_THAT(TakeBoxes(), ElementsAre("출금 금액을 바르게 입력하십시오."));
        Retype(Child<IntField>(detail), "10,000");
        Click(detail, "출금");
    });
    // The password is asked within the click on 확인, so passing it has to be arranged first.
    PassNextPasswordCheck();
    Click(dialog, "확인");
    EXPECT_THAT(TakeBoxes(), ElementsAre("작업을 완료 했습니다."));
    EXPECT_EQ(Number("SELECT CallMoney FROM tbCompany WHERE CoID = 5"), 490'000);
    EXPECT_EQ(Number("SELECT CallMoney FROM tbCompany WHERE CoID = 6"), 490'000);
    EXPECT_EQ(Number("SELECT CallMoney FROM tbCompany WHERE CoID = 4"), 520'000);
    EXPECT_EQ(Text("SELECT Memo FROM tbCallMoney WHERE CoID = 5 AND Kind = 13"), "관리비 'A'");

    // The head's deposit list names the member, sorts amounts by value, and the day adds up to the balance.
    ASSERT_EQ(Connect(Bound::As("admin4")).Run("SELECT bp_TransCallMoney(0, 5, 4, 9000, '', '')").Value<int>(), 1);
    CDlgCallMoneyIn deposits;
    ShowActive(deposits);
    Inspect(deposits, "call-money-deposits");
    auto& moves = Child<ReportList>(deposits);
    // The list may hold further deposits, so the names and amounts are looked for among its rows
    // and not expected to be alone.
    EXPECT_THAT(ColumnTexts(moves, 1), IsSupersetOf({"덕진지부", "송천지사"}));
    EXPECT_THAT(ColumnTexts(moves, 2), Contains("10,000"));
    ClickHeader(moves, 2);
    // The texts are turned back into numbers for the check, because sorted as text "10,000" would
    // come before "9,000".
    std::vector<int> amounts;
    for (const QString& text : ColumnTexts(moves, 2))
        amounts.push_back(ParseMoney(text));
    EXPECT_THAT(amounts, IsSupersetOf({9000, 10'000}));
    EXPECT_TRUE(std::is_sorted(amounts.begin(), amounts.end())) << "9,000 before 10,000";
    Child<DateField>(deposits, 0).SetValue(Clock::Today().addDays(1));
    Click(deposits, "검색");
    EXPECT_THAT(TakeBoxes(), IsEmpty()) << "a period that runs backwards is asked as it stands";
    EXPECT_EQ(moves.RowCount(), 0);

    CDlgCallmoneyState days;
    ShowActive(days);
    Inspect(days, "call-money-days");
    const auto& statement = Child<ReportList>(days);
    ASSERT_EQ(statement.RowCount(), 1);
    // 500,000 to begin with, 2 x 10,000 withdrawn from the members and 9,000 transferred by
    // company 5 make 529,000.
    EXPECT_EQ(RowTexts(statement, 0).back(), "529,000");
}

// 덕진지부 (5) is listed before 송천지사 (6).
TEST_F(CallMoneyScreens, AShortMemberIsNamedWithItsBalanceAndNobodyPays)
{
    SignIn("admin4");
    odbc::Connection head = Connect(Bound::As("admin4"));
    // Stands for another desk: it calls the server's function directly, past the dialog, and gives
    // back 1 when the money moved.
    const auto takeFrom = [&](const QString& members, int amount) {
        return head.Run("SELECT Result FROM bp_ImposeCallmoneyIngroupCompanies(4, ?, ?, 'x')", members, amount)
            .Value<int>();
    };
    // amount is captured by value, because the handler runs after enter has returned and its
    // parameter is gone.
    const auto enter = [](const QString& amount) {
        OnNextDialog<CDlgImposeCallmoneyDetail>([amount](CDlgImposeCallmoneyDetail& detail) {
            Retype(Child<IntField>(detail), amount);
            Retype(Child<TextField>(detail, 1), "관리비");
            Click(detail, "출금");
        });
    };
    // The three balances come as one string in the order 4, 5, 6: the head first, then its
    // members.
    const QString balances =
        "SELECT string_agg(CallMoney::text, ',' ORDER BY CoID) FROM tbCompany WHERE CoID IN (4, 5, 6)";
    // Company 6 is left with 500,000 - 495,000 = 5,000 and the head rises to 995,000, so 10,000 is
    // then more than company 6 can pay.
    ASSERT_EQ(takeFrom("6", 495'000), 1);

    {
        // The desk's own check: the second member is short, and no password is asked.
        CDlgImposeCallmoneyIngroup dialog;
        ShowActive(dialog);
        Child<CheckField>(dialog).click();
        enter("10,000");
        Click(dialog, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre("소속사의 콜비잔액이 부족합니다. [송천지사] 5,000 원"));
        EXPECT_TRUE(dialog.isVisible());
        // Company 5 comes first in the list and could have paid. Its untouched 500,000 shows that
        // one short member stops the withdrawal for both.
        EXPECT_EQ(Text(balances), "995000,500000,5000");
    }

    // The server's check: another desk took from 덕진지부 after the list was shown.
    CDlgImposeCallmoneyIngroup dialog;
    ShowActive(dialog);
    auto& list = Child<ReportList>(dialog);
    // A click in column 0 ticks the row, here that of company 5 alone.
    ClickRow(list, 0, 0);
    ASSERT_EQ(list.Ticked().size(), 1u);
    // The open list still shows 500,000 for company 5, so the desk's own check lets 10,000 through
    // and the password is asked. The server then finds the 5,000 that are left.
    ASSERT_EQ(takeFrom("5", 495'000), 1);
    enter("10,000");
    PassNextPasswordCheck();
    Click(dialog, "확인");
    EXPECT_THAT(TakeBoxes(), ElementsAre("소속사의 콜비잔액이 부족합니다. [덕진지부] 5,000 원"));
    EXPECT_TRUE(dialog.isVisible());
    // The head gained 495,000 twice through takeFrom, 500,000 + 990,000 = 1,490,000, and nothing
    // from the refused withdrawal.
    EXPECT_EQ(Text(balances), "1490000,5000,5000");
    EXPECT_EQ(RowTexts(list, 0)[2], "5,000") << "the list shows the balances again";
}

TEST_F(CallMoneyScreens, TheReorderLogListsTheDayAndFiltersByRider)
{
    // The order goes from state 3 to 7 before the dialog opens, which gives the log its one row.
    ASSERT_EQ(Connect()
                  .Run("{? = call bp_StateTo7 (?,?,?,?,?,?)}", Sample::kDrivingOrder, 3, 7, 0, "재접", "x")
                  .ReturnValue(),
              1);
    CDlgReportReorderMoney dialog;
    ShowActive(dialog);
    Inspect(dialog, "reorder-log");
    const auto& list = Child<ReportList>(dialog);
    Click(dialog, "조회");
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_THAT(RowTexts(list, 0), ElementsAre(QString::number(Sample::kDrivingOrder), "일반", "0", "한빛대리", "105",
                                               testing::_, "", "0", "", testing::_, "정산"));
    EXPECT_FALSE(ButtonIn(dialog, "조회").isEnabled()) << "until the next tick";

    auto& rider = Child<TextField>(dialog);
    // The filter works as the number is typed; 조회 is not clicked again and is still disabled at
    // this point.
    Type(rider, "999");
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_TRUE(ShowsLabel(dialog, "자료가 없습니다."));
    Click(dialog, "전체");
    EXPECT_EQ(list.RowCount(), 1);

    // The export asks for the password and leaves an entry in tbLogExcell with the number of rows
    // written, 1 here because 전체 has lifted the filter.
    PassNextPasswordCheck();
    Click(dialog, "엑셀");
    EXPECT_EQ(Text("SELECT RowCount || '/' || Title FROM tbLogExcell ORDER BY NID DESC LIMIT 1"), "1/재접비 로그 조회");
}

// The source company from the keys alone: Tab reaches the menu's button, Space or Down opens the menu on the company
// chosen, the arrows move in it and Space takes one; Alt+Down opens it from the source edit.
TEST_F(CallMoneyScreens, TheSourceCompanyIsChosenFromTheKeysAlone)
{
    CDlgOtherTransfer dialog;
    ShowActive(dialog);
    auto& source = Child<CACEdit>(dialog);
    // The single Tab below reaches the menu button only when the focus starts in the source edit.
    ASSERT_TRUE(source.hasFocus());
    Press(Qt::Key_Tab);
    QAbstractButton& menuButton = ButtonIn(dialog, "▼");
    ASSERT_EQ(QApplication::focusWidget(), &menuButton);

    struct Case
    {
        Qt::Key opens;
        Qt::KeyboardModifiers modifiers;
        Qt::Key moves;
    };
    QString chosen = "전체회사";
    // The rounds go down, down and up, each starting from the company that the previous one left
    // in chosen.
    for (const auto& [opens, modifiers, moves] :
         {Case{Qt::Key_Space, {}, Qt::Key_Down}, Case{Qt::Key_Down, {}, Qt::Key_Down},
          Case{Qt::Key_Down, Qt::AltModifier, Qt::Key_Up}}) {
        SCOPED_TRACE(testing::Message() << "key " << opens << (modifiers ? " with Alt" : ""));
        QString highlighted, picked;
        // The handler captures by reference, which works because the menu opens and closes within
        // the Press below, while both strings still exist.
        OnNextDialog<QMenu>([&](QMenu& menu) {
            // Without an active entry the text stays empty, and the comparison with chosen below
            // fails.
            highlighted = menu.activeAction() ? menu.activeAction()->text() : QString();
            QTest::keyClick(&menu, moves);
            picked = menu.activeAction() ? menu.activeAction()->text() : QString();
            QTest::keyClick(&menu, Qt::Key_Space);
        });
        // The closed menu hands the keyboard back to the dialog, which the test's platform does not activate again.
        ShowActive(dialog);
        if (modifiers & Qt::AltModifier)
            source.setFocus();
        else
            menuButton.setFocus();
        Press(opens, modifiers);
        EXPECT_EQ(highlighted, chosen) << "the menu opens on the company chosen";
        // Had the arrow not moved, picked would equal chosen and the checks that follow would pass
        // without a new company having been taken.
        EXPECT_NE(picked, chosen);
        EXPECT_EQ(source.GetText(), picked);
        // The id is looked up by the name picked, which ties the text in the edit to the company
        // whose balance the dialog shows.
        EXPECT_EQ(dialog.SourceId(), Number("SELECT CoID FROM tbCompany WHERE CoName = ?", picked));
        EXPECT_EQ(Child<TextField>(dialog, 3).Value(), FormatMoney(theApp.GetCallMoney(dialog.SourceId())));
        chosen = picked;
    }
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}
