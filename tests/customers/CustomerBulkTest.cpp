/*
 * Drives the customer list's bulk commands as a clerk would and checks the screen, the message
 * boxes and the database after each. The plain tests at the top cover envelope layout, volume
 * level commands and which numbers a bulk SMS takes. The screen tests share a fixture that adds a
 * group of three customers, shows it in the list and runs commands through the frame's router.
 * Dialogs, menus and questions open inside the command, so their handlers and answers must be
 * queued before it runs. TakeBoxes afterwards hands over the texts shown since it was last called.
 */
#include "companies/money/DlgCash.h"
#include "companies/money/DlgCashList.h"
#include "controls/dialogs/DlgProgress.h"
#include "controls/workspace/CommonCommands.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "customers/bulk/CustomerBulkCommands.h"
#include "customers/bulk/DlgCustomerDm.h"
#include "customers/bulk/DlgRestrictedAmount.h"
#include "customers/envelopes/DlgEnvelop.h"
#include "customers/envelopes/EnvelopeLayout.h"
#include "customers/envelopes/EnvelopePrinting.h"
#include "customers/list/RecordAddToList.h"
#include "customers/view/CustomerTab.h"
#include "customers/view/ViewCustomer.h"
#include "kit/print/PrintPreview.h"
#include "kit/print/Printable.h"
#include "messaging/BulkSms.h"
#include "messaging/DlgCuSms.h"
#include "messaging/office/DlgAgree.h"
#include "messaging/office/DlgGroupName.h"
#include "messaging/results/DlgCustomerSms2.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Profile.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"
#include "support/Workbooks.h"

#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>

TEST(EnvelopeLayout, TakesTheBracketedNameOutOfTheAddressElseTheCustomersName)
{
    // The name stands between the first opening bracket and the closing one after it, and the
    // address ends where that bracket begins. So "전주시 (아)파트 (홍)" gives the name 아 and the address
    // "전주시 ", and the rest is dropped. Without a closing bracket, or with nothing before the
    // opening one, the address stays whole.
    const struct
    {
        QString address, address2, name;
    } cases[] = {
        {"전주시 효자동 12 (홍길동)", "전주시 효자동 12 ", "홍길동"},
        {"(홍길동) 전주시", "(홍길동) 전주시", "김고객"}, // a bracket first is no name
        {"전주시 (홍길동", "전주시 (홍길동", "김고객"},
        {"", "", "김고객"},
        {"전주시 (아)파트 (홍)", "전주시 ", "아"},
    };
    for (const auto& [address, address2, name] : cases) {
        const auto texts = LayoutEnvelope({}, {"김고객", "54321", address});
        // The six texts come in a fixed order, the sender's first. The checks below read the
        // address at 3, the name at 4 and the postcode at 5, so a shorter result must stop the
        // test here.
        ASSERT_EQ(texts.size(), 6u);
        EXPECT_EQ(texts[3].text, address2) << address.toStdString();
        EXPECT_EQ(texts[4].text, name + "  고객님") << address.toStdString();
        EXPECT_EQ(texts[5].text, "54321");
    }

    // Offsets of 10 and 5 mm move the blocks by 230 and 115 units.
    const auto placed = LayoutEnvelope(
        {.senderName = "한빛", .senderOffset = QPoint(10, 5) * 23, .recipientOffset = QPoint(-10, 0) * 23}, {});
    // Without the offset this block runs from (100, 200) to (2500, 600). Both corners move by
    // (230, 115), so its size stays.
    EXPECT_EQ(placed[0].rect, QRect(QPoint(330, 315), QPoint(2730, 715)));
    EXPECT_EQ(placed[1].rect.topLeft(), QPoint(330, 565));
    EXPECT_EQ(placed[1].text, "한빛");
    EXPECT_EQ(placed[2].rect.topLeft(), QPoint(330, 745));
    // The recipient's block starts at (1500, 1400) and moves 230 to the left, independently of the
    // sender's offset. The name and postcode below it move along, from 1800 to 1570.
    EXPECT_EQ(placed[3].rect, QRect(QPoint(1270, 1400), QPoint(3270, 2000)));
    EXPECT_EQ(placed[4].rect.topLeft(), QPoint(1570, 1780));
    EXPECT_EQ(placed[5].rect.topLeft(), QPoint(1570, 1980));
}

TEST(CustomerBulkRules, VolumeLevelItemsAndTheNumbersABulkSmsCountsAndSends)
{
    // The ids do not follow the levels in one run. A starts with level 1 at 33086, but 33098 is no
    // level, so 13 is 33099 and not 33098. C has 10 at 33117 and 9 at 33131, and level 0 lies
    // apart for each letter. Working the level out by subtraction alone would pick wrong ones.
    const struct
    {
        CommandId id;
        char letter;
        int level;
    } items[] = {{33133, 'A', 0}, {33086, 'A', 1},  {33099, 'A', 13}, {33101, 'A', 15}, {33135, 'B', 0},
                 {33107, 'B', 6}, {33116, 'B', 15}, {33137, 'C', 0},  {33117, 'C', 10}, {33131, 'C', 9}};
    for (const auto& [id, letter, level] : items) {
        const auto item = VolumeLevelOfCommand(id);
        // Must stop the test when empty, since the next lines read through the optional.
        ASSERT_TRUE(item) << id;
        EXPECT_EQ(item->letter, QChar(letter)) << id;
        EXPECT_EQ(item->level, level) << id;
        // The way back from letter and level must give the same id.
        EXPECT_EQ(VolumeLevelCommand(QChar(letter), level), id);
    }
    for (const CommandId none : {33098, 33132, 33134, 33136})
        EXPECT_FALSE(VolumeLevelOfCommand(none)) << none;

    // Counting and sending follow different rules. A refusal matters only for the count, as
    // SendsBulkSms sees nothing but the number. The 17 digit number is counted but too long to be
    // sent, and 063 is no mobile number, so it is neither.
    const struct
    {
        QString phone;
        bool refused, counts, sends;
    } numbers[] = {
        {"010-1234-5678", false, true, true}, {"01012345678", true, false, true},
        {"0631234567", false, false, false},  {"01012345678901234", false, true, false},
        {"010-123", false, false, false},
    };
    for (const auto& [phone, refused, counts, sends] : numbers) {
        EXPECT_EQ(CountsForBulkSms({.phone = phone, .smsRefused = refused}), counts) << phone.toStdString();
        EXPECT_EQ(SendsBulkSms(phone), sends) << phone.toStdString();
    }
}

namespace {

/// The text of each page of a printed PDF.
QStringList PdfPages(const QString& pdf)
{
    // Runs the pdftotext program, which must be on the machine's path. The final "-" sends the
    // text to standard output, and -layout keeps it arranged as on the page.
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
    // function that returns one.
    EXPECT_TRUE(text.waitForFinished()) << "pdftotext runs";
    // pdftotext closes every page with a form feed, so a file of two pages splits into three
    // pieces, the last of them empty. Dropping that piece makes the size of the list the number of
    // pages.
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.pop_back();
    return pages;
}

/// Where on the page, in millimetres from its top left corner, the first word `word` of a PDF begins.
QPointF WordAt(const QString& pdf, const QString& word)
{
    // With -bbox the program writes one element for each word with its box in points. The pattern
    // closes right after the word, so only a whole word is found, never a part of a longer one.
    QProcess text;
    text.start("pdftotext", {"-bbox", pdf, "-"});
    EXPECT_TRUE(text.waitForFinished()) << "pdftotext runs";
    // Escaped, so that brackets or dots in the word are taken literally.
    const QRegularExpression box(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>)re" +
                                 QRegularExpression::escape(word) + "</word>");
    const QRegularExpressionMatch found = box.match(QString::fromUtf8(text.readAllStandardOutput()));
    // A word that is not found fails the test, but the function still returns: the empty captures
    // become 0 and the position the corner of the page.
    EXPECT_TRUE(found.hasMatch()) << word.toStdString();
    // An inch is 72 points and 25.4 mm, so a millimetre is about 2.83 points.
    constexpr double kPointsPerMillimetre = 72 / 25.4;
    return {found.captured(1).toDouble() / kPointsPerMillimetre, found.captured(2).toDouble() / kPointsPerMillimetre};
}

} // namespace

TEST(EnvelopePrinting, PlacesItsBlocksAtTheSamePlaceOfThePaperAtAnyResolution)
{
    // The recipients are fetched through a function, so the printing needs no customer screen
    // here.
    EnvelopePrinting envelopes([] { return std::vector<EnvelopeRecipient>{{"김고객", "54321", "전주시 효자동 3"}}; });
    envelopes.SetSettings({.senderName = "한빛대리", .recipientOffset = QPoint(10, 0) * 23});
    QTemporaryDir folder;
    std::vector<QPointF> names, companies;
    for (const int dpi : {300, 1200}) {
        const QString pdf = folder.filePath(QString("envelope-%1.pdf").arg(dpi));
        // Takes the place of the print dialog: it points the printer at a PDF, and returning true
        // stands for pressing print. Path and resolution are captured by value, as both change
        // with each round.
        SetPrintDialogPresenter([pdf, dpi](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setResolution(dpi);
            return true;
        });
        ASSERT_TRUE(FilePrint(envelopes, nullptr)) << dpi;
        names.push_back(WordAt(pdf, "김고객"));
        companies.push_back(WordAt(pdf, "한빛대리"));
    }
    // The presenter is shared by all printing, so it is put back before the checks.
    SetPrintDialogPresenter({});
    // 23 units a millimetre: the name line starts at 1500 + 300 + 230 units, the sender's name at 100.
    EXPECT_NEAR(names[0].x(), 2030 / 23.0, 0.5);
    // About 4.3 mm: the sender has no offset here, so only the recipient's block may have moved.
    EXPECT_NEAR(companies[0].x(), 100 / 23.0, 0.5);
    EXPECT_NEAR(names[0].y(), (1400 + 380) / 23.0, 2.0);
    // A position worked out in the printer's dots would lie four times as far off at 300 dpi as at
    // 1200, so both files must agree within 0.2 mm.
    for (const auto* word : {&names, &companies}) {
        EXPECT_NEAR((*word)[0].x(), (*word)[1].x(), 0.2);
        EXPECT_NEAR((*word)[0].y(), (*word)[1].y(), 0.2);
    }
}

namespace {

// Works on the group 묶음 of company 1, which holds three customers on top of the sample data. Its
// helpers that assert are void, and a failure in them leaves only the helper, so the calling test
// goes on.
class CustomerBulkScreens : public OfficeTest
{
protected:
    // The first two share a name but not a number, which the merge tests need. One address carries
    // a bracketed name for the envelopes, and use counts of 2 and 3 make a sum that can be told
    // from either.
    CustomerBulkScreens()
    {
        // Company 1's group "묶음": two customers, and one who refuses SMS.
        Sql("INSERT INTO tbCustomer (CoID, CName, CHp, GroupName, CNSms, CAdd, CPost, Tongjang, CUseCnt) VALUES "
            "(1, '가갑', '010-7000-0001', '묶음', 0, '전주시 효자동 1 (홍길동)', '54321', '0012-345', 2), "
            "(1, '가갑', '010-7000-0002', '묶음', 0, '전주시 효자동 2', '54322', '', 3), "
            "(1, '나을', '010-7000-0003', '묶음', 1, '', '', '', 0)");
    }
    CViewCustomer& ShowGroup()
    {
        CViewCustomer& view = Frame().ShowView<CViewCustomer>();
        Search(view);
        return view;
    }
    void Search(CViewCustomer& view)
    {
        // Found by its beginning, because the entry also shows the number of customers, as in "묶음
        // ( 1 명)".
        ChoiceField& groups = Frame().Tab().Combo(CustomerTab::CustomerGroup);
        groups.setCurrentIndex(groups.findText("묶음", Qt::MatchStartsWith));
        // A word left from an earlier search would narrow the group.
        Frame().Tab().Edit(CustomerTab::SearchWord).SetValue("");
        Run(CustomerTab::Search);
        // The tests address rows 0 to 2 directly, so a wrong count is reported here first.
        ASSERT_EQ(view.List().RowCount(), 3);
    }
    void Run(CommandId id) { ASSERT_TRUE(Frame().Router().Run(id)) << id; }
    // Sets the field and then calls its handler itself, so the rows are ticked whatever state they
    // were in.
    static void TickAll(CViewCustomer& view)
    {
        view.Checking().CheckAllField().SetValue(true);
        view.Checking().OnCheckAll();
    }
    // In the order of the list, not sorted.
    std::vector<int> Ids(CViewCustomer& view)
    {
        std::vector<int> ids;
        for (const auto& row : view.List().Records<CRecordAddToList>())
            ids.push_back(row->CustomerId());
        return ids;
    }
    // The company's money, from which bulk messages are paid.
    int CallMoney() { return Number("SELECT CallMoney::integer FROM tbCompany WHERE CoID = 1"); }
};

} // namespace

TEST_F(CustomerBulkScreens, ThreeTickedOneRefusingQueueTwoPaidOnceAndTheResultSearchListsThem)
{
    CViewCustomer& view = ShowGroup();
    // All three are ticked, the one who refuses SMS included; leaving him out is up to the
    // command.
    TickAll(view);
    const int callMoney = CallMoney();
    // Two dialogs follow each other, the agreement and then the composing window. Both handlers
    // have to be in place before the command opens the first.
    OnNextDialog<CDlgAgree>([](CDlgAgree& agree) { agree.accept(); });
    OnNextDialog<CDlgCuSms>([](CDlgCuSms& compose) {
        Type(Child<MemoField>(compose), "오늘 밤도 안전운전 '한빛'");
        Click(compose, "문자 전송");
    });
    Run(CustomerTab::Message);
    EXPECT_THAT(TakeBoxes(), ElementsAre("2건 전송완료"));
    EXPECT_EQ(view.Checking().CheckedCount(), 2) << "선택건수: the ticked rows less the refuser";
    // The sending just made has the highest id.
    const int message = Number("SELECT max(MID) FROM tbSmsMsg");
    // The numbers are queued as digits without hyphens, and the quotes in the text arrive
    // unchanged.
    EXPECT_EQ(Text("SELECT string_agg(Phone || ' ' || Msg, ',' ORDER BY Phone) FROM tbSmsQueue WHERE MID = ?", message),
              "01070000001 오늘 밤도 안전운전 '한빛',01070000002 오늘 밤도 안전운전 '한빛'");
    // One ledger row for the whole sending, not one for each message.
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCallMoney WHERE CoID = 1 AND Kind = 8"), 1);
    const int price = BulkSmsCost(2, theApp.m_fSmsUnitPrice);
    // With a unit price of 0 the next check would pass even if nothing was charged.
    ASSERT_GT(price, 0);
    EXPECT_EQ(CallMoney(), callMoney - price) << "two messages' price";
    EXPECT_EQ(Number("SELECT sum(SmsCnt)::integer FROM tbCustomer WHERE GroupName = '묶음'"), 2);
    // Comparing the two times yields t when they are equal, so "1|01070000001|t" stands for
    // company, number and a matching time.
    EXPECT_EQ(Text("SELECT string_agg(concat_ws('|', h.CoID, h.CuHP, h.SendDate = m.STime), ',' ORDER BY h.CuHP) "
                   "FROM tbCUSms h JOIN tbSmsMsg m ON m.MID = h.MsgID WHERE h.MsgID = ?",
                   message),
              "1|01070000001|t,1|01070000002|t")
        << "the customers' history: one row for each number sent, at the sending's time";

    // The gateway delivers it; the result search lists those it reached.
    Sql("UPDATE tbSmsQueue SET ResultCode = '2' WHERE MID = ?", message);
    // The period is given in business days, so today comes from BusinessDayOf and not from the
    // calendar date. Accepting with a sending selected is what fills the customer list behind the
    // dialog.
    OnNextDialog<CDlgCustomerSms2>([](CDlgCustomerSms2& results) {
        const QDate today = BusinessDayOf(Clock::Now());
        results.Start().SetValue(today);
        results.End().SetValue(today);
        results.Search();
        results.List().SelectRow(0);
        results.accept();
    });
    Run(CustomerTab::SmsResults);
    // The third customer was sent nothing, so he is missing from the list that now replaces the
    // group.
    EXPECT_EQ(view.List().RowCount(), 2);
    EXPECT_THAT(ColumnTexts(view.List(), CustomerColumn::Phone), ElementsAre("010-7000-0001", "010-7000-0002"));
}

TEST_F(CustomerBulkScreens, AGroupChangeMakesANewGroupWithItsCountAndANameKeepsItsQuote)
{
    CViewCustomer& view = ShowGroup();
    // Rows 0 and 2 leave the group and row 1 stays, which gives the counts 2 and 1 below.
    view.List().At(0)->SetTick(CustomerColumn::Tick, true);
    view.List().At(2)->SetTick(CustomerColumn::Tick, true);
    OnNextDialog<CDlgGroupName>([](CDlgGroupName& dialog) {
        // Typed into the field instead of chosen, as the group does not exist yet.
        dialog.Names().setEditText("새 그룹");
        dialog.accept();
    });
    Run(CustomerTab::ChangeGroup);
    EXPECT_THAT(TakeBoxes(), ElementsAre("그룹명 변경 완료"));
    ChoiceField& groups = Frame().Tab().Combo(CustomerTab::CustomerGroup);
    // The choice of groups must have been filled again by the command itself, with the new counts,
    // since no search runs in between.
    EXPECT_GE(groups.findText("새 그룹 ( 2 명)"), 0);
    EXPECT_GE(groups.findText("묶음 ( 1 명)"), 0);

    groups.setCurrentIndex(groups.findText("새 그룹 ( 2 명)"));
    Run(CustomerTab::Search);
    ASSERT_EQ(view.List().RowCount(), 2);
    TickAll(view);
    OnNextDialog<CDlgGroupName>([](CDlgGroupName& dialog) {
        dialog.Names().setEditText("O'Neil");
        dialog.accept();
    });
    Run(CustomerTab::Rename);
    EXPECT_THAT(TakeBoxes(), ElementsAre("고객명 변경 완료"));
    // Two quotes inside an SQL text stand for one, so this looks for O'Neil.
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCustomer WHERE CName = 'O''Neil'"), view.List().RowCount());

    TickAll(view);

    OnNextDialog<CDlgRestrictedAmount>([](CDlgRestrictedAmount& dialog) {
        // The field drops the character for ten thousand and does not multiply by it, so "3만" sets
        // a limit of 3 won.
        Type(dialog.AmountField(), "3만");
        EXPECT_EQ(dialog.AmountText(), "3") << "digits only";
        dialog.accept();
    });
    Run(CustomerTab::WithdrawalLimit);
    EXPECT_THAT(TakeBoxes(), ElementsAre("출금제한금액 설정 변경 완료"));
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCustomer WHERE RectrictedAmount = 3"), view.List().RowCount());
}

TEST_F(CustomerBulkScreens, MergingIntoTheRightClickedDuplicateKeepsOneWithBothOrdersNumbersAndPay)
{
    // The fixture inserts the three in one statement, so their ids follow one another from the
    // smallest.
    const int first = Number("SELECT min(CustomerID) FROM tbCustomer WHERE GroupName = '묶음'");
    const int second = first + 1, third = first + 2;
    // Pay is given through the ledger, so that the balances agree with it and the audit view can
    // be checked after the merge.
    Sql("INSERT INTO tbCash (CustomerID, Kind, Amount, CoID, UserID) VALUES (?, 0, 3000, 1, 'admin'), "
        "(?, 0, 4000, 1, 'admin')",
        first, second);
    Sql("UPDATE tbOrder SET CustomerID = ? WHERE OrderID = 1", first);
    Sql("UPDATE tbOrder SET CustomerID = ? WHERE OrderID = 2", second);
    Sql("INSERT INTO tbCuTel (CoID, CustomerID, Tel) VALUES (1, ?, '0637000002')", second);

    CViewCustomer& view = ShowGroup();
    // Sorted by name, backwards: the target is the record clicked, wherever it now stands.
    view.List().SortBy(CustomerColumn::Name, Qt::DescendingOrder);
    // The row is looked up by the customer's id at the moment of the click, because sorting moves
    // it. The menu choice is queued first, since the right click opens the menu at once.
    const auto merge = [&] {
        PickFromNextMenu("이 고객으로 합치기");
        RightClickRow(view.List(), view.List().PositionOf(view.List().Find(first)), CustomerColumn::Name);
    };
    // Both others have another number: each is asked about, and the second "no" merges nothing.
    view.List().SelectRows(view.List().Records());
    // The answers are used in the order they are queued: yes for the first of the others, no for
    // the second.
    AnswerNextQuestion(true);
    AnswerNextQuestion(false);
    merge();
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("전화번호가 다릅니다. 계속 하시겠습니까?", "전화번호가 다릅니다. 계속 하시겠습니까?"));
    EXPECT_EQ(view.List().RowCount(), 3);
    // The yes given first must not have merged anyone: the merge starts only after all questions
    // are answered.
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCustomer WHERE GroupName = '묶음'"), 3);

    // The same person twice: no question about the number, and the list empties until the next search.
    Sql("UPDATE tbCustomer SET CHp = '010-7000-0001' WHERE CustomerID = ?", second);
    // The list still holds the old phone, and the change was made in the database, so it must be
    // read again.
    Search(view);
    view.List().SortBy(CustomerColumn::Name, Qt::DescendingOrder);
    view.List().SelectRows({view.List().Find(first), view.List().Find(second)});
    merge();
    EXPECT_THAT(TakeBoxes(), IsEmpty()) << "nothing is asked, nothing follows";
    EXPECT_EQ(view.List().RowCount(), 0);
    // Of the three only the second is gone; the third was not selected.
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCustomer WHERE CustomerID IN (?, ?, ?)", first, second, third),
              2);
    // 3000 + 4000, and further down the use counts 2 + 3 = 5.
    EXPECT_EQ(Number("SELECT CCash::integer FROM tbCustomer WHERE CustomerID = ?", first), 7000);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbOrder WHERE CustomerID = ?", first), 2);
    EXPECT_EQ(Text("SELECT string_agg(Tel, ',') FROM tbCuTel WHERE CustomerID = ?", first), "0637000002");
    EXPECT_EQ(Number("SELECT CUseCnt FROM tbCustomer WHERE CustomerID = ?", first), 5);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM vwAudit"), 0);

    // Deleting both: the one with pay stays, the other goes.
    ChoiceField& groups = Frame().Tab().Combo(CustomerTab::CustomerGroup);
    groups.setCurrentIndex(groups.findText("묶음", Qt::MatchStartsWith));
    Run(CustomerTab::Search);
    ASSERT_EQ(view.List().RowCount(), 2);
    // Selects the two who are left: the first, who now has 7000 of pay, and the third, who has
    // nothing.
    view.List().SelectRows(view.List().Records());
    Run(CustomerTab::Delete);
    EXPECT_THAT(TakeBoxes(), ElementsAre("선택된 고객정보가 삭제되며 복구 되지 않습니다.\n삭제 하시겠습니까?",
                                         "페이, 코인 또는 기부금이 남은 고객 1명과 카드가 등록된 고객 0명은 삭제하지 "
                                         "않았습니다."));
    // The list drops the deleted row without another search.
    EXPECT_EQ(Ids(view), std::vector<int>{first});
    EXPECT_EQ(Number("SELECT count(*)::integer FROM vwAudit"), 0);
}

TEST_F(CustomerBulkScreens, DeletingTakesAtMostThirtyAndAsksFirst)
{
    // One more than a single deletion takes.
    Sql("INSERT INTO tbCustomer (CoID, CName, CHp, GroupName) SELECT 1, '삭제' || n, '010-7100-' || (1000 + n), "
        "'삼십' FROM generate_series(1, 31) n");
    CViewCustomer& view = Frame().ShowView<CViewCustomer>();
    ChoiceField& groups = Frame().Tab().Combo(CustomerTab::CustomerGroup);
    groups.setCurrentIndex(groups.findText("삼십", Qt::MatchStartsWith));
    Run(CustomerTab::Search);
    ASSERT_EQ(view.List().RowCount(), 31);
    const auto count = [&] { return Number("SELECT count(*)::integer FROM tbCustomer WHERE GroupName = '삼십'"); };

    view.List().SelectRows(view.List().Records());
    Run(CustomerTab::Delete);
    // The question comes before the limit is looked at, so both boxes appear and nothing is
    // deleted.
    EXPECT_THAT(TakeBoxes(), ElementsAre("선택된 고객정보가 삭제되며 복구 되지 않습니다.\n삭제 하시겠습니까?",
                                         "최대 30개만 처리 가능합니다."));
    EXPECT_EQ(count(), 31);

    // A copy of the list's records, so dropping the last one here changes only what is selected.
    auto thirty = view.List().Records();
    thirty.pop_back();
    view.List().SelectRows(thirty);
    AnswerNextQuestion(false);
    Run(CustomerTab::Delete);
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("삭제 하시겠습니까?")));
    EXPECT_EQ(count(), 31) << "no";
    // No answer is queued this time, and the deletion goes through: an unanswered question counts
    // as yes.
    Run(CustomerTab::Delete);
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("삭제 하시겠습니까?")));
    // 31 less the 30 that were selected.
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(view.List().RowCount(), 1);
}

TEST_F(CustomerBulkScreens, PayChangesOnlyForTheRightfulWithoutAQuestionAndShowInTheCustomersMoves)
{
    CViewCustomer& view = ShowGroup();
    const int customer = view.List().At<CRecordAddToList>(0)->CustomerId();
    view.List().At(0)->SetTick(CustomerColumn::Tick, true);
    view.CountCheckedRows();
    OnNextDialog<CDlgCash>([](CDlgCash& dialog) {
        // The radio value is the kind of change and the whole number field the amount. The same
        // choice is used again below, and the amounts add up.
        Child<RadioField>(dialog).SetValue(1);
        Child<IntField>(dialog).SetValue(5000);
        dialog.accept();
    });
    Run(CustomerTab::ChangePay);
    EXPECT_THAT(TakeBoxes(), ElementsAre("페이 변경 완료"));
    EXPECT_EQ(Number("SELECT CCash::integer FROM tbCustomer WHERE CustomerID = ?", customer), 5000);
    // The change is a ledger row that also names the user who made it.
    EXPECT_EQ(Text("SELECT Amount::integer || ' ' || UserID FROM tbCash WHERE CustomerID = ?", customer), "5000 admin");
    // The row shows the new pay without another search.
    EXPECT_EQ(view.List().Find<CRecordAddToList>(customer)->Cell(CustomerColumn::Pay).text, "5,000");
    // The customer's moves list it, from the row's menu.
    QStringList moves;
    // The menu choice and the dialog handler are both queued before the right click, which runs
    // through menu and dialog in one go.
    PickFromNextMenu("고객 입출금 내역");
    OnNextDialog<CDlgCashList>([&](CDlgCashList& history) {
        // The button starts the search inside the dialog, so the rows can be read only after it.
        Click(history, "확인");
        const ReportList& list = Child<ReportList>(history);
        for (int row = 0; row < list.RowCount(); ++row) {
            const std::vector<QString> texts = RowTexts(list, row);
            moves << QStringList(texts.begin(), texts.end()).join('|');
        }
    });
    RightClickRow(view.List(), view.List().PositionOf(view.List().Find(customer)), CustomerColumn::Name);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_THAT(moves[0], HasText("|5000"));

    // One change fails (its customer went meanwhile): the others change without a question first, and no box says
    // all did.
    TickAll(view);
    // The id is taken before the delete, while the list goes on showing a customer the database no
    // longer has.
    const int gone = view.List().At<CRecordAddToList>(2)->CustomerId();
    Sql("DELETE FROM tbCustomer WHERE CustomerID = ?", gone);
    OnNextDialog<CDlgCash>([](CDlgCash& dialog) {
        Child<RadioField>(dialog).SetValue(1);
        Child<IntField>(dialog).SetValue(2000);
        dialog.accept();
    });
    Run(CustomerTab::ChangePay);
    // Two boxes: the server's reason for the one that failed, then how many of the ticked stayed
    // unchanged.
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_THAT(boxes[0], HasText("고객을 찾을 수 없습니다."));
    EXPECT_EQ(boxes[1], "3명 중 1명의 페이는 변경되지 않았습니다.");
    // 5000 from the first change and 2000 from this one, so the failure did not hold back the
    // others.
    EXPECT_EQ(Number("SELECT CCash::integer FROM tbCustomer WHERE CustomerID = ?", customer), 7000);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCash WHERE CustomerID = ?", gone), 0);

    // Without the points right the command is off, its handler refuses too, and so does the server.
    Sql("UPDATE tbUser SET MayEditPoints = 0 WHERE UserID = 'manager'");
    // The right is taken away before signing in. The sign-in replaces the user at the desk, so the
    // view is fetched anew and not reused.
    SignIn(Sample::kManager);
    CViewCustomer& managers = Frame().ShowView<CViewCustomer>();
    EXPECT_FALSE(Frame().Router().IsEnabled(CustomerTab::ChangePay));
    ChoiceField& groups = Frame().Tab().Combo(CustomerTab::CustomerGroup);
    groups.setCurrentIndex(groups.findText("묶음", Qt::MatchStartsWith));
    Run(CustomerTab::Search);
    // Two, as one of the three was deleted above.
    ASSERT_EQ(managers.List().RowCount(), 2);
    TickAll(managers);
    // The command is off and cannot be run through the router, so its handler is called directly
    // to see that it checks the right by itself.
    managers.Bulk().OnEditPay(); // no dialog opens
    EXPECT_THAT(TakeBoxes(), ElementsAre("사용할 권한이 없습니다. 관리자에게 문의하십시오."));
    // Passes by the screen altogether: the same change sent straight to the server as this user
    // must fail as well.
    EXPECT_FALSE(Connect(Bound::As(Sample::kManager))
                     .Run("{ call bp_SetCash(?, ?, ?, ?, ?, ?)}", customer, 5000, 1, "manager", 1, ""));
    EXPECT_EQ(Number("SELECT CCash::integer FROM tbCustomer WHERE CustomerID = ?", customer), 7000);
}

TEST_F(CustomerBulkScreens, VolumeLevelsFromTheRowMenuAndTheLimitWithItsProgressBox)
{
    CViewCustomer& view = ShowGroup();
    view.List().At(0)->SetTick(CustomerColumn::Tick, true);
    view.List().At(1)->SetTick(CustomerColumn::Tick, true);
    view.List().SelectRow(2); // selected, not ticked: the selection becomes the ticked rows
    // The two expected customers are picked by phone and not by row, so the check does not rest on
    // the list's order.
    const QString ids = Text("SELECT string_agg(CustomerID::text, ',' ORDER BY CustomerID) FROM tbCustomer "
                             "WHERE GroupName = '묶음' AND CHp <> '010-7000-0003'");
    // Walks the menu with the keyboard: the right arrow opens the submenu, and Return chooses the
    // level in it. The return statement leaves before the failure at the end, which is reached
    // only when an entry is missing.
    OnNextDialog<QMenu>([](QMenu& menu) {
        for (QAction* action : menu.actions())
            if (action->text() == "레벨-B조정") {
                menu.setActiveAction(action);
                QTest::keyClick(&menu, Qt::Key_Right);
                for (QAction* item : action->menu()->actions())
                    if (item->text() == "5VL") {
                        action->menu()->setActiveAction(item);
                        QTest::keyClick(action->menu(), Qt::Key_Return);
                        return;
                    }
            }
        ADD_FAILURE() << "no 레벨-B조정 / 5VL";
    });
    // Looks at the list while the box is open, at which moment the selection must already be the
    // two ticked rows, without the row that was clicked.
    DuringNextBox([&] {
        const auto selection = view.List().Selection();
        EXPECT_EQ(selection.size(), 2u);
        EXPECT_EQ(std::ranges::find(selection, view.List().At(2)), selection.end());
    });
    RightClickRow(view.List(), 2, CustomerColumn::Name);
    EXPECT_THAT(TakeBoxes(), ElementsAre("선택된 고객님의 2명을 볼륨레벨 B-5VL로 조정합니다."));
    EXPECT_EQ(Text("SELECT string_agg(CustomerID::text, ',' ORDER BY CustomerID) FROM tbCustomer WHERE VolumeB = 5 "
                   "AND GroupName = '묶음'"),
              ids);

    // The limit is one call: the box opens over the list's rows, shows the last of them reached and closes.
    view.List().At(0)->SetTick(CustomerColumn::Tick, true);
    view.List().At(1)->SetTick(CustomerColumn::Tick, true);
    // The -1 values cannot be mistaken for a bar that really stood at 0.
    struct Shown
    {
        QString caption;
        int position = -1, last = -1;
    };
    std::vector<Shown> boxes;
    // Sees the events of the whole application, because the progress box is created inside the
    // command and the test has no pointer to it.
    struct Watch : QObject
    {
        std::vector<Shown>* seen;
        bool eventFilter(QObject* object, QEvent* event) override
        {
            // The cast is null for every other object. The bar is read on Hide, when it has its
            // last position and the box still exists.
            if (auto* box = qobject_cast<CDlgProgress*>(object); box && event->type() == QEvent::Hide) {
                const auto* bar = box->findChild<QProgressBar*>();
                seen->push_back({box->windowTitle(), bar->value(), bar->maximum()});
            }
            // False lets the event go on to its object, so watching changes nothing.
            return false;
        }
    } watch;
    watch.seen = &boxes;
    qApp->installEventFilter(&watch);
    OnNextDialog<CDlgRestrictedAmount>([](CDlgRestrictedAmount& dialog) {
        Type(dialog.AmountField(), "20000");
        dialog.accept();
    });
    Run(CustomerTab::WithdrawalLimit);
    // Taken off right after the command, so that only its own box is recorded.
    qApp->removeEventFilter(&watch);
    EXPECT_THAT(TakeBoxes(), ElementsAre("출금제한금액 설정 변경 완료"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "출금 제한금액 설정중...");
    // Two rows were ticked, so the bar runs to 2 and must have arrived there.
    EXPECT_EQ(boxes[0].position, 2);
    EXPECT_EQ(boxes[0].last, 2);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCustomer WHERE RectrictedAmount = 20000"), 2);
}

TEST_F(CustomerBulkScreens, EnvelopesPrintOnePagePerTickedCustomerAndBothExportsAreGated)
{
    CViewCustomer& view = ShowGroup();
    // Row 2 is the customer who refuses SMS; he gets an envelope like anyone else.
    view.List().At(0)->SetTick(CustomerColumn::Tick, true);
    view.List().At(2)->SetTick(CustomerColumn::Tick, true);
    view.List().SortBy(CustomerColumn::Name, Qt::DescendingOrder); // the ticks follow their customers

    QTemporaryDir folder;
    const QString pdf = folder.filePath("envelopes.pdf");
    SetPrintDialogPresenter([pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    OnNextDialog<CDlgEnvelop>([](CDlgEnvelop& options) {
        Inspect(options, "envelope-options");
        // The sender's name is already filled in when the dialog opens.
        EXPECT_EQ(options.SenderName().Value(), "한빛대리");
        // The offset is in millimetres. Accepting writes it to the profile, where it is read back
        // as OX below.
        options.SenderX().SetValue(10);
        options.accept();
    });
    Run(CustomerTab::PrintEnvelope);
    SetPrintDialogPresenter({});
    // One page per ticked customer, in the list's order: 나을 first, then the one whose address names 홍길동.
    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_THAT(pages[0], HasText("나을"));
    EXPECT_THAT(pages[0], HasText("고객님"));
    EXPECT_THAT(pages[1], HasText("전주시 효자동 1"));
    EXPECT_THAT(pages[1], HasText("홍길동"));
    // The bracketed name takes the place of the customer's own, and the brackets themselves must
    // not be printed.
    EXPECT_THAT(pages[1], testing::Not(HasText("가갑")));
    EXPECT_THAT(pages[1], testing::Not(HasText("(홍길동)")));
    EXPECT_THAT(pages[1], HasText("54321"));
    for (const QString& page : pages)
        EXPECT_THAT(page, HasText("한빛대리"));
    EXPECT_EQ(Profile::Read("SETTING", "OX").toInt(), 10);
    // Runs only when the variable names a directory. Inside the block that path hides the
    // temporary folder of the same name.
    if (const QString folder = qEnvironmentVariable("KORVEL_SCREENSHOTS"); !folder.isEmpty()) {
        // The first envelope as the printer drew it.
        QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "2", pdf, folder + "/envelope-page"});
    }

    // The account list passes the same gate as the copy of the list, and both are logged.
    OfficeTest::PassNextPasswordCheck();
    Run(CustomerTab::PrintAccount);
    EXPECT_THAT(TakeExportedRows(), ElementsAre("@'은행'|@'차량정보'|'지급액'", "@|@|0", "@'0012-345'|@|0"))
        << "as the list shows them";
    // One pass serves one export, so it is granted again for the second.
    OfficeTest::PassNextPasswordCheck();
    Run(CustomerTab::ExportExcel);
    const auto rows = TakeExportedRows();
    // The headings and all three customers: this export takes the whole list, while the account
    // list above took the ticked rows only.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_THAT(rows[1], HasText("@'010-7000-0003'"));
    // Both exports log under the same title, so only the row count of 2 tells the account list
    // apart.
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbLogExcell WHERE Title = '고객자료'"), 2);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbLogExcell WHERE Title = '고객자료' AND RowCount = 2"), 1)
        << "the account list counts its ticked rows";
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbLogExcell WHERE Title = '고객자료' AND Extra = 1"), 2)
        << "both name the company on display";
}

TEST_F(CustomerBulkScreens, PrintAndItsPreviewGiveTheTickedCustomersEnvelopesWithTheSettingsKept)
{
    CViewCustomer& view = ShowGroup();
    QTemporaryDir folder;
    // Captured by reference together with prints, so the one presenter set below can write to a
    // new file, or act as cancelled, on each run.
    QString pdf;
    int dialogs = 0;
    bool prints = true;
    SetPrintDialogPresenter([&](QPrinter& printer) {
        ++dialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return prints;
    });
    // Returns no pages when no file was made, so a cancelled or empty print can be checked like
    // any other.
    const auto printInto = [&](const QString& name, CommandId id) {
        pdf = folder.filePath(name);
        Run(id);
        return QFile::exists(pdf) ? PdfPages(pdf) : QStringList();
    };

    // With none ticked nothing prints: no print dialog, and no preview window, which would fail the test.
    EXPECT_TRUE(printInto("none.pdf", ViewCommand::Print).isEmpty());
    Run(ViewCommand::PrintPreview);
    EXPECT_EQ(dialogs, 0);

    // Before any 봉투 인쇄 the screen's own settings: no sender, both blocks where offsets of 0 put them.
    view.List().At(1)->SetTick(CustomerColumn::Tick, true);
    QStringList pages = printInto("first.pdf", ViewCommand::Print);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_THAT(pages[0], HasText("전주시 효자동 2"));
    EXPECT_THAT(pages[0], testing::Not(HasText("한빛대리")));
    // 1500 for the block and 300 for the name within it make 1800 units, about 78 mm, as no offset
    // applies yet.
    EXPECT_NEAR(WordAt(pdf, "가갑").x(), 1800 / 23.0, 0.5);

    // 봉투 인쇄 keeps its options even when its print dialog is cancelled.
    OnNextDialog<CDlgEnvelop>([](CDlgEnvelop& options) {
        options.SenderX().SetValue(10);
        options.accept();
    });
    prints = false;
    EXPECT_TRUE(printInto("cancelled.pdf", CustomerTab::PrintEnvelope).isEmpty());
    // One for the first print and one for the cancelled one; the two commands without ticks asked
    // nothing.
    EXPECT_EQ(dialogs, 2);
    prints = true;

    // 인쇄 then prints every ticked customer, in the list's order, with the sender and the offset kept.
    TickAll(view);
    view.List().SortBy(CustomerColumn::Name, Qt::DescendingOrder);
    pages = printInto("kept.pdf", ViewCommand::Print);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_THAT(pages[0], HasText("나을"));
    // Both customers have the same name, so sorting by name does not settle which comes first, and
    // the two pages are checked together.
    EXPECT_THAT(pages[1] + pages[2], testing::AllOf(HasText("효자동 1"), HasText("효자동 2")));
    for (const QString& page : pages)
        EXPECT_THAT(page, HasText("한빛대리"));
    // 100 units plus the 10 mm kept from the cancelled print, about 14.3 mm.
    EXPECT_NEAR(WordAt(pdf, "한빛대리").x(), (100 + 230) / 23.0, 0.5);

    // The preview shows the same pages, one at a time, and its 인쇄 prints them through the print dialog.
    int shown = 0, turnedTo = 0;
    OnNextDialog<PrintPreview>([&](PrintPreview& preview) {
        Inspect(preview, "print-preview");
        shown = preview.PageCount();
        // Turns one page on, and pages are counted from 1, so the current one becomes 2.
        preview.NextButton().click();
        turnedTo = preview.CurrentPage();
        Click(preview, "인쇄");
    });
    pages = printInto("previewed.pdf", ViewCommand::PrintPreview);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(turnedTo, 2);
    EXPECT_EQ(pages.size(), 3);
    // First, cancelled, kept and previewed: the preview goes through the print dialog like the
    // others.
    EXPECT_EQ(dialogs, 4);

    // The statistics tabs' rows tick no customer: nothing to print there.
    view.ChooseMode(CustomerMode::UseCount);
    EXPECT_TRUE(printInto("statistics.pdf", ViewCommand::Print).isEmpty());
    SetPrintDialogPresenter({});
    EXPECT_EQ(dialogs, 4);
}

TEST_F(CustomerBulkScreens, TheDmDialogFindsAGroupLastMessagedLongAgoAndSendsToIt)
{
    // Both customers of this name could get a message, but only one address ends in 2, so the
    // other stays without any last message.
    Sql("UPDATE tbCustomer SET LastSms = localtimestamp - interval '3 days' WHERE CName = '가갑' AND CAdd LIKE '%2'");
    CDlgCustomerDm dialog;
    Inspect(dialog, "customer-dm");
    dialog.Groups().setCurrentIndex(dialog.Groups().findText("묶음", Qt::MatchStartsWith));
    // Choosing this kind makes the number of days count, which the next check shows by the field
    // being enabled.
    dialog.LastSmsKind().setCurrentIndex(1);
    EXPECT_TRUE(dialog.Days().isEnabled());
    dialog.OnSearch();
    ASSERT_EQ(dialog.List().RowCount(), 1) << "the refuser never, the one messaged three days ago not yet";
    // Never messaged is shown as a word and not as an empty cell.
    EXPECT_EQ(RowTexts(dialog.List(), 0)[7], "없음");

    dialog.CheckAll().click();
    OnNextDialog<CDlgCuSms>([](CDlgCuSms& compose) {
        Type(Child<MemoField>(compose), "안내");
        Click(compose, "문자 전송");
    });
    dialog.OnSend();
    EXPECT_THAT(TakeBoxes(), ElementsAre("1건 전송이완료 되었습니다."));
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbSmsQueue WHERE MID = (SELECT max(MID) FROM tbSmsMsg)"), 1);

    // A hidden row leaves the list, and those left are numbered again.
    Sql("UPDATE tbCustomer SET LastSms = NULL");
    // The sending had marked its customer as just messaged. With the dates cleared, both who
    // accept SMS are found again.
    dialog.OnSearch();
    ASSERT_EQ(dialog.List().RowCount(), 2);
    ShowActive(dialog);
    dialog.List().SelectRow(0);
    PickFromNextMenu("선택된 고객 숨기기");
    // The menu works on the selected row, so the row is selected first and then clicked.
    RightClickRow(dialog.List(), 0, 3);
    ASSERT_EQ(dialog.List().RowCount(), 1);
    EXPECT_EQ(RowTexts(dialog.List(), 0)[1], "1");

    // Entry 0 is the choice of all groups, which the dialog refuses to search.
    dialog.Groups().setCurrentIndex(0);
    dialog.OnSearch();
    EXPECT_THAT(TakeBoxes(), ElementsAre("전체 그룹으로 검색은 할 수 없습니다. 검색 데이터가 너무 많습니다."));
}

TEST_F(CustomerBulkScreens, TheDmDialogSortsItsNumbersAgainLogsItsConditionsAndChecksTheMoneyFirst)
{
    const int first = Number("SELECT min(CustomerID) FROM tbCustomer WHERE GroupName = '묶음'");
    Sql("INSERT INTO tbCash (CustomerID, Kind, Amount, CoID, UserID) VALUES (?, 0, 12000, 1, 'admin'), "
        "(?, 0, 9000, 1, 'admin')",
        first, first + 1);
    // Joins running number and pay, as in "1:9000 2:12000", so one text shows both the order and
    // the numbering.
    const auto pays = [](CDlgCustomerDm& dialog) {
        QStringList texts;
        for (int row = 0; row < dialog.List().RowCount(); ++row)
            texts << RowTexts(dialog.List(), row)[1] + ":" + RowTexts(dialog.List(), row)[6];
        return texts.join(' ');
    };
    constexpr int kPay = 6;
    {
        // Lives in a block of its own, so that it is gone before the next dialog is made and the
        // sort order has to outlast it.
        CDlgCustomerDm dialog;
        ShowActive(dialog);
        dialog.Groups().setCurrentIndex(dialog.Groups().findText("묶음", Qt::MatchStartsWith));
        dialog.OnSearch();
        // The newest row of the search log holds the conditions in words: company, no refusal, a
        // mobile number and the group.
        EXPECT_EQ(Text("SELECT Description FROM tbLogSearch ORDER BY NID DESC LIMIT 1"),
                  "고객문자발송,검색,CoID = 1 and CNSms = 0 and CHp LIKE '01%'  and GroupName = '묶음'");
        EXPECT_EQ(dialog.Status().text(), "2 건이 검색되었습니다. 수신 거부 고객 및 전화번호 미등록 고객은 검색 "
                                          "결과에 나타나지 않습니다.");
        // By value, and numbered again from 1 after each click; the same column again turns the rows round.
        ClickHeader(dialog.List(), kPay);
        // Compared as text, 12000 would come before 9000, so this order shows that numbers are
        // compared.
        EXPECT_EQ(pays(dialog), "1:9000 2:12000");
        ClickHeader(dialog.List(), kPay);
        EXPECT_EQ(pays(dialog), "1:12000 2:9000");

        dialog.Name().SetValue("없는 고객");
        dialog.OnSearch();
        EXPECT_EQ(dialog.List().RowCount(), 0);
        EXPECT_EQ(dialog.Status().text(), "0 건이 검색 되었습니다. 수신 거부 고객 및 전화번호 미등록 고객은 검색 "
                                          "결과에 나타나지 않습니다.");
    }

    // Another dialog lists them as the last one was sorted.
    CDlgCustomerDm dialog;
    ShowActive(dialog);
    dialog.Groups().setCurrentIndex(dialog.Groups().findText("묶음", Qt::MatchStartsWith));
    dialog.OnSearch();
    EXPECT_EQ(pays(dialog), "1:12000 2:9000");
    // Turns the order taken over from the last dialog round, so the remembered column counts as
    // already clicked.
    ClickHeader(dialog.List(), kPay);
    EXPECT_EQ(pays(dialog), "1:9000 2:12000");

    // The money is checked before the company's telephone, and nothing is queued or stepped while either fails.
    dialog.CheckAll().click();
    std::vector<int> steps;
    // valueChanged reports only real changes, so a failed sending that moved the bar would leave
    // extra values before the five expected at the end.
    QObject::connect(dialog.findChild<QProgressBar*>(), &QProgressBar::valueChanged,
                     [&](int value) { steps.push_back(value); });
    const QString telephone = Text("SELECT CoTel FROM tbCompany WHERE CoID = 1");
    // Both faults are set up together, telephone and money. Which box comes first then shows which
    // check runs first.
    Sql("UPDATE tbCompany SET CoTel = '' WHERE CoID = 1");
    // The price is global to the program and is kept, so that it can be put back before the second
    // try.
    const double price = theApp.m_fSmsUnitPrice;
    theApp.m_fSmsUnitPrice = 1e9;
    dialog.OnSend();
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("SMS건수가 부족합니다.")));
    theApp.m_fSmsUnitPrice = price;
    dialog.OnSend();
    EXPECT_THAT(TakeBoxes(), ElementsAre("회사 전화번호를 읽을 수 없습니다. 설정을 확인 하십시오."));
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbSmsMsg"), 0);

    // Falls back on a number of its own in case the sample company had none, as the sending needs
    // one.
    Sql("UPDATE tbCompany SET CoTel = ? WHERE CoID = 1", telephone.isEmpty() ? QString("0635550100") : telephone);
    OnNextDialog<CDlgCuSms>([](CDlgCuSms& compose) {
        Type(Child<MemoField>(compose), "안내");
        Click(compose, "문자 전송");
    });
    dialog.OnSend();
    EXPECT_THAT(TakeBoxes(), ElementsAre("2건 전송이완료 되었습니다."));
    EXPECT_THAT(steps, ElementsAre(0, 10, 30, 60, 100));
}

TEST_F(CustomerBulkScreens, TheResultSearchAndTheGroupChangeFollowTheCompanyOnDisplay)
{
    Sql("INSERT INTO tbCustomer (CoID, CName, CHp, GroupName) VALUES (8, '다병', '010-7000-0008', '누리'), "
        "(8, '라정', '010-7000-0009', '누리')");
    // Queues a sending to two numbers, one of a customer of company 8 and one of company 1, so
    // that a search mixing the companies would list someone too many.
    const auto sending = [&](int company) {
        const int message = Number("INSERT INTO tbSmsMsg (CoID, TotalSend, RETTEL, Msg, USERID) VALUES (?, 2, "
                                   "'0635550100', '안내', 'admin') RETURNING MID",
                                   company);
        Sql("INSERT INTO tbSmsQueue (MID, Phone, ReplyTel, Msg, ResultCode) VALUES (?, '01070000008', '0635550100', "
            "'안내', '2'), (?, '01070000001', '0635550100', '안내', '2')",
            message, message);
        return message;
    };
    sending(1);
    sending(8);

    CViewCustomer& view = Frame().ShowView<CViewCustomer>();
    ChoiceField& companies = Frame().Tab().Combo(CustomerTab::Company);
    ASSERT_GE(companies.findData(8), 0);
    // Setting the index only changes the field; running its command afterwards makes the view
    // follow, which the check of the current company confirms.
    companies.setCurrentIndex(companies.findData(8));
    Run(CustomerTab::Company);
    ASSERT_EQ(view.Searches().CurrentCompanyId(), 8);

    OnNextDialog<CDlgCustomerSms2>([&](CDlgCustomerSms2& results) {
        const QDate today = BusinessDayOf(Clock::Now());
        results.Start().SetValue(today);
        results.End().SetValue(today);
        results.Search();
        ASSERT_EQ(results.List().RowCount(), 1) << "company 8's sending alone";
        results.List().SelectRow(0);
        results.accept();
    });
    Run(CustomerTab::SmsResults);
    // The sending also reached 01070000001, but that number belongs to a customer of company 1.
    EXPECT_THAT(ColumnTexts(view.List(), CustomerColumn::Name), ElementsAre("다병"));

    // The group change offers company 8's groups, not those of the signed-in company.
    std::vector<QString> offered;
    view.List().At(0)->SetTick(CustomerColumn::Tick, true);
    // Only reads what is offered and accepts nothing, so the groups stay as they are for the
    // comparison.
    OnNextDialog<CDlgGroupName>([&](CDlgGroupName& dialog) {
        for (int item = 0; item < dialog.Names().count(); ++item)
            offered.push_back(dialog.Names().itemText(item));
    });
    Run(CustomerTab::ChangeGroup);
    std::vector<QString> groups;
    for (const QString& group : Text("SELECT string_agg(DISTINCT GroupName, '|') FROM tbCustomer WHERE CoID = 8 AND "
                                     "GroupName <> ''")
                                    .split('|'))
        groups.push_back(group);
    // Compared without regard to order, as the query sorts its groups in its own way.
    EXPECT_THAT(offered, testing::UnorderedElementsAreArray(groups));
    EXPECT_THAT(offered, testing::Contains(QString("누리")));
    EXPECT_THAT(offered, testing::Not(testing::Contains(QString("묶음"))));

    // The export's log names the company whose customers left.
    OfficeTest::PassNextPasswordCheck();
    Run(CustomerTab::ExportExcel);
    // The headings and the one customer listed.
    EXPECT_EQ(TakeExportedRows().size(), 2u);
    // The first number is the company of the signed-in user, the second the company on display.
    EXPECT_EQ(Text("SELECT CoID || ' ' || Extra FROM tbLogExcell WHERE Title = '고객자료'"), "1 8");
}

// Two ticked customers share a number: the box says the number went once and what was paid, and the results call a
// message still waiting no failure.
TEST_F(CustomerBulkScreens, TheSendingsBoxAndResultsAgreeWithWhatWasQueuedAndPaid)
{
    // Three customers are left with two different numbers, and with the refusal lifted below all
    // three can be written to.
    Sql("UPDATE tbCustomer SET CHp = '010-7000-0001' WHERE GroupName = '묶음' AND CName = '가갑'");
    Sql("UPDATE tbCustomer SET CNSms = 0 WHERE GroupName = '묶음'");
    CViewCustomer& view = ShowGroup();
    TickAll(view);
    const int callMoney = CallMoney();
    OnNextDialog<CDlgAgree>([](CDlgAgree& agree) { agree.accept(); });
    OnNextDialog<CDlgCuSms>([](CDlgCuSms& compose) {
        Type(Child<MemoField>(compose), "안내");
        Click(compose, "문자 전송");
    });
    Run(CustomerTab::Message);
    // Paid for the two messages queued, not for the three customers ticked.
    const int price = BulkSmsCost(2, theApp.m_fSmsUnitPrice);
    EXPECT_THAT(TakeBoxes(), ElementsAre("3건 전송완료\n같은 번호 1건은 한 번만 보냈습니다.\n보낸 문자 2건"));
    const int message = Number("SELECT max(MID) FROM tbSmsMsg");
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbSmsQueue WHERE MID = ?", message), 2);
    EXPECT_EQ(CallMoney(), callMoney - price);

    // 전체, 성공 and 실패 of the sending, while the gateway has not answered and once it has.
    const auto counts = [this] {
        std::vector<QString> shown;
        OnNextDialog<CDlgCustomerSms2>([&](CDlgCustomerSms2& results) {
            const QDate today = BusinessDayOf(Clock::Now());
            results.Start().SetValue(today);
            results.End().SetValue(today);
            results.Search();
            const std::vector<QString> row = RowTexts(results.List(), 0);
            shown = {row.at(3), row.at(4), row.at(5)};
            results.reject();
        });
        Frame().Router().Run(CustomerTab::SmsResults);
        return shown;
    };
    // Neither message has a result yet, and waiting must not be counted as failed.
    EXPECT_THAT(counts(), ElementsAre("3", "0", "0"));
    // The shared number is delivered and the other is not.
    Sql("UPDATE tbSmsQueue SET ResultCode = CASE Phone WHEN '01070000001' THEN '2' ELSE '6' END WHERE MID = ?",
        message);
    // The total counts the customers and the results count the messages, so 1 and 1 do not add up
    // to 3.
    EXPECT_THAT(counts(), ElementsAre("3", "1", "1"));
}
