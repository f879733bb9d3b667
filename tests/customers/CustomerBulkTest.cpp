#include "companies/money/DlgCash.h"
#include "customers/bulk/CustomerBulkCommands.h"
#include "customers/bulk/DlgCustomerDm.h"
#include "customers/bulk/DlgRestrictedAmount.h"
#include "customers/envelopes/DlgEnvelop.h"
#include "customers/envelopes/EnvelopeLayout.h"
#include "customers/envelopes/EnvelopePrinting.h"
#include "customers/list/RecordAddToList.h"
#include "customers/view/CustomerTab.h"
#include "customers/view/ViewCustomer.h"
#include "kit/print/PrintJob.h"
#include "messaging/DlgCuSms.h"
#include "messaging/office/DlgAgree.h"
#include "messaging/office/DlgGroupName.h"
#include "messaging/results/DlgCustomerSms2.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"
#include "support/Workbooks.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

TEST(EnvelopeLayout, TakesTheBracketedNameOutOfTheAddressElseTheCustomersName)
{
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
        ASSERT_EQ(texts.size(), 6u);
        EXPECT_EQ(texts[3].text, address2) << address.toStdString();
        EXPECT_EQ(texts[4].text, name + "  고객님") << address.toStdString();
        EXPECT_EQ(texts[5].text, "54321");
    }

    // Offsets of 10 and 5 mm move the blocks by 230 and 115 units.
    const auto placed = LayoutEnvelope(
        {.senderName = "한빛", .senderOffset = QPoint(10, 5) * 23, .recipientOffset = QPoint(-10, 0) * 23}, {});
    EXPECT_EQ(placed[0].rect, QRect(QPoint(330, 315), QPoint(2730, 715)));
    EXPECT_EQ(placed[1].rect.topLeft(), QPoint(330, 565));
    EXPECT_EQ(placed[1].text, "한빛");
    EXPECT_EQ(placed[2].rect.topLeft(), QPoint(330, 745));
    EXPECT_EQ(placed[3].rect, QRect(QPoint(1270, 1400), QPoint(3270, 2000)));
    EXPECT_EQ(placed[4].rect.topLeft(), QPoint(1570, 1780));
    EXPECT_EQ(placed[5].rect.topLeft(), QPoint(1570, 1980));
}

TEST(CustomerBulkRules, VolumeLevelItemsAndTheNumbersABulkSmsCountsAndSends)
{
    const struct
    {
        CommandId id;
        char letter;
        int level;
    } items[] = {{33133, 'A', 0}, {33086, 'A', 1},  {33099, 'A', 13}, {33101, 'A', 15}, {33135, 'B', 0},
                 {33107, 'B', 6}, {33116, 'B', 15}, {33137, 'C', 0},  {33117, 'C', 10}, {33131, 'C', 9}};
    for (const auto& [id, letter, level] : items) {
        const auto item = VolumeLevelOfCommand(id);
        ASSERT_TRUE(item) << id;
        EXPECT_EQ(item->letter, QChar(letter)) << id;
        EXPECT_EQ(item->level, level) << id;
        EXPECT_EQ(VolumeLevelCommand(QChar(letter), level), id);
    }
    for (const CommandId none : {33098, 33132, 33134, 33136})
        EXPECT_FALSE(VolumeLevelOfCommand(none)) << none;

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

class CustomerBulkScreens : public OfficeTest
{
protected:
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
        ChoiceField& groups = Frame().Tab().Combo(CustomerTab::CustomerGroup);
        groups.setCurrentIndex(groups.findText("묶음", Qt::MatchStartsWith));
        Frame().Tab().Edit(CustomerTab::SearchWord).SetValue("");
        Run(CustomerTab::Search);
        ASSERT_EQ(view.List().RowCount(), 3);
    }
    void Run(CommandId id) { ASSERT_TRUE(Frame().Router().Run(id)) << id; }
    static void TickAll(CViewCustomer& view)
    {
        view.CheckAllField().SetValue(true);
        view.OnCheckAll();
    }
    std::vector<int> Ids(CViewCustomer& view)
    {
        std::vector<int> ids;
        for (const auto& row : view.List().Records<CRecordAddToList>())
            ids.push_back(row->CustomerId());
        return ids;
    }
    int CallMoney() { return Number("SELECT CallMoney::integer FROM tbCompany WHERE CoID = 1"); }
};

} // namespace

TEST_F(CustomerBulkScreens, ThreeTickedOneRefusingQueueTwoPaidOnceAndTheResultSearchListsThem)
{
    CViewCustomer& view = ShowGroup();
    TickAll(view);
    const int callMoney = CallMoney();
    OnNextDialog<CDlgAgree>([](CDlgAgree& agree) { agree.accept(); });
    OnNextDialog<CDlgCuSms>([](CDlgCuSms& compose) {
        Type(Child<MemoField>(compose), "오늘 밤도 안전운전 '한빛'");
        Click(compose, "문자 전송");
    });
    Run(CustomerTab::Message);
    EXPECT_THAT(TakeBoxes(), ElementsAre("2건 전송완료"));
    const int message = Number("SELECT max(MID) FROM tbSmsMsg");
    EXPECT_EQ(Text("SELECT string_agg(Phone || ' ' || Msg, ',' ORDER BY Phone) FROM tbSmsQueue WHERE MID = ?", message),
              "01070000001 오늘 밤도 안전운전 '한빛',01070000002 오늘 밤도 안전운전 '한빛'");
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCallMoney WHERE CoID = 1 AND Kind = 8"), 1);
    EXPECT_LT(CallMoney(), callMoney);
    EXPECT_EQ(Number("SELECT sum(SmsCnt)::integer FROM tbCustomer WHERE GroupName = '묶음'"), 2);

    // The gateway delivers it; the result search lists those it reached.
    Sql("UPDATE tbSmsQueue SET ResultCode = '2' WHERE MID = ?", message);
    OnNextDialog<CDlgCustomerSms2>([](CDlgCustomerSms2& results) {
        const QDate today = BusinessDayOf(Clock::Now());
        results.Start().SetValue(today);
        results.End().SetValue(today);
        results.Search();
        results.List().SelectRow(0);
        results.accept();
    });
    Run(CustomerTab::SmsResults);
    EXPECT_EQ(view.List().RowCount(), 2);
    EXPECT_THAT(ColumnTexts(view.List(), CustomerColumn::Phone), ElementsAre("010-7000-0001", "010-7000-0002"));
}

TEST_F(CustomerBulkScreens, AGroupChangeMakesANewGroupWithItsCountAndANameKeepsItsQuote)
{
    CViewCustomer& view = ShowGroup();
    view.List().At(0)->SetTick(CustomerColumn::Tick, true);
    view.List().At(2)->SetTick(CustomerColumn::Tick, true);
    OnNextDialog<CDlgGroupName>([](CDlgGroupName& dialog) {
        dialog.Names().setEditText("새 그룹");
        dialog.accept();
    });
    Run(CustomerTab::ChangeGroup);
    EXPECT_THAT(TakeBoxes(), ElementsAre("그룹명 변경 완료"));
    ChoiceField& groups = Frame().Tab().Combo(CustomerTab::CustomerGroup);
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
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCustomer WHERE CName = 'O''Neil'"), view.List().RowCount());

    TickAll(view);

    OnNextDialog<CDlgRestrictedAmount>([](CDlgRestrictedAmount& dialog) {
        Type(dialog.AmountField(), "3만");
        EXPECT_EQ(dialog.AmountText(), "3") << "digits only";
        dialog.accept();
    });
    Run(CustomerTab::WithdrawalLimit);
    EXPECT_THAT(TakeBoxes(), ElementsAre("출금제한금액 설정 변경 완료"));
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCustomer WHERE RectrictedAmount = 3"), view.List().RowCount());
}

TEST_F(CustomerBulkScreens, MergingDuplicatesKeepsOneWithBothOrdersNumbersAndPayAndDeletingOneWithPayIsRefused)
{
    const int first = Number("SELECT min(CustomerID) FROM tbCustomer WHERE GroupName = '묶음'");
    const int second = first + 1;
    Sql("INSERT INTO tbCash (CustomerID, Kind, Amount, CoID, UserID) VALUES (?, 0, 3000, 1, 'admin'), "
        "(?, 0, 4000, 1, 'admin')",
        first, second);
    Sql("UPDATE tbOrder SET CustomerID = ? WHERE OrderID = 1", first);
    Sql("UPDATE tbOrder SET CustomerID = ? WHERE OrderID = 2", second);
    Sql("INSERT INTO tbCuTel (CoID, CustomerID, Tel) VALUES (1, ?, '0637000002')", second);
    Sql("UPDATE tbCustomer SET CHp = '010-7000-0001' WHERE CustomerID = ?", second); // the same person twice

    CViewCustomer& view = ShowGroup();
    // Sorted by name, backwards: the target is the clicked record, wherever it now stands.
    view.List().SortBy(CustomerColumn::Name, Qt::DescendingOrder);
    const auto target = view.List().Find<CRecordAddToList>(first);
    view.List().SelectRows({target, view.List().Find(second)});
    view.Bulk().SetMergeTarget(target);
    ASSERT_TRUE(view.RowRouter().Run(CustomerRowMenu::Merge));
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("선택된 고객 1명을 가갑 고객으로 합칩니다.")));
    EXPECT_THAT(Ids(view), testing::UnorderedElementsAre(first, first + 2));
    EXPECT_EQ(Number("SELECT CCash::integer FROM tbCustomer WHERE CustomerID = ?", first), 7000);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbOrder WHERE CustomerID = ?", first), 2);
    EXPECT_EQ(Text("SELECT string_agg(Tel, ',') FROM tbCuTel WHERE CustomerID = ?", first), "0637000002");
    EXPECT_EQ(Number("SELECT CUseCnt FROM tbCustomer WHERE CustomerID = ?", first), 5);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM vwAudit"), 0);

    // Deleting both: the one with pay stays, the other goes.
    view.List().SelectRows(view.List().Records());
    Run(CustomerTab::Delete);
    EXPECT_THAT(TakeBoxes(), ElementsAre("선택된 고객정보가 삭제되며 복구 되지 않습니다.\n삭제 하시겠습니까?",
                                         "페이, 코인 또는 기부금이 남은 고객 1명과 카드가 등록된 고객 0명은 삭제하지 "
                                         "않았습니다."));
    EXPECT_EQ(Ids(view), std::vector<int>{first});
    EXPECT_EQ(Number("SELECT count(*)::integer FROM vwAudit"), 0);
}

TEST_F(CustomerBulkScreens, PayChangesOnlyForTheRightfulAndAsksFirstForMany)
{
    CViewCustomer& view = ShowGroup();
    const int customer = view.List().At<CRecordAddToList>(0)->CustomerId();
    view.List().At(0)->SetTick(CustomerColumn::Tick, true);
    view.CountCheckedRows();
    OnNextDialog<CDlgCash>([](CDlgCash& dialog) {
        Child<RadioField>(dialog).SetValue(1);
        Child<IntField>(dialog).SetValue(5000);
        dialog.accept();
    });
    Run(CustomerTab::ChangePay);
    EXPECT_THAT(TakeBoxes(), ElementsAre("페이 변경 완료"));
    EXPECT_EQ(Number("SELECT CCash::integer FROM tbCustomer WHERE CustomerID = ?", customer), 5000);
    EXPECT_EQ(Text("SELECT Amount::integer || ' ' || UserID FROM tbCash WHERE CustomerID = ?", customer), "5000 admin");
    EXPECT_EQ(view.List().Find<CRecordAddToList>(customer)->Cell(CustomerColumn::Pay).text, "5,000");

    TickAll(view);
    AnswerNextQuestion(false);
    OnNextDialog<CDlgCash>([](CDlgCash& dialog) {
        Child<IntField>(dialog).SetValue(1000);
        dialog.accept();
    });
    Run(CustomerTab::ChangePay);
    EXPECT_THAT(TakeBoxes(), ElementsAre("고객 3명의 페이를 -1,000원 변경합니다.\n계속 하시겠습니까?"));
    EXPECT_EQ(Number("SELECT CCash::integer FROM tbCustomer WHERE CustomerID = ?", customer), 5000);

    // Without the points right the command is off, and the server refuses the change too.
    Sql("UPDATE tbUser SET MayEditPoints = 0 WHERE UserID = 'manager'");
    SignIn(Sample::kManager);
    Frame().ShowView<CViewCustomer>();
    EXPECT_FALSE(Frame().Router().IsEnabled(CustomerTab::ChangePay));
    EXPECT_FALSE(Connect(Bound::As(Sample::kManager))
                     .Run("{ call bp_SetCash(?, ?, ?, ?, ?, ?)}", customer, 5000, 1, "manager", 1, ""));
}

TEST_F(CustomerBulkScreens, EnvelopesPrintOnePagePerTickedCustomerAndBothExportsAreGated)
{
    CViewCustomer& view = ShowGroup();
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
        EXPECT_EQ(options.SenderName().Value(), "한빛대리");
        options.SenderX().SetValue(10);
        options.accept();
    });
    Run(CustomerTab::PrintEnvelope);
    SetPrintDialogPresenter({});
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(file.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")), 2);
    EXPECT_EQ(Profile::Read("SETTING", "OX").toInt(), 10);
    if (const QString folder = qEnvironmentVariable("KORVEL_SCREENSHOTS"); !folder.isEmpty()) {
        // The first envelope as the printer draws it, on a landscape envelope of 235 x 120 mm at 150 dpi.
        QImage page(QSize(235, 120) * 150 / 25.4, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.scale(150 / 25.4 / 23, 150 / 25.4 / 23);
        PaintEnvelope(painter, LayoutEnvelope({.senderName = "한빛대리",
                                               .senderPostCode = "54999",
                                               .senderAddress = "전주시 완산구 효자로 1",
                                               .senderOffset = QPoint(10, 0) * 23},
                                              {"가갑", "54321", "전주시 효자동 1 (홍길동)"}));
        painter.end();
        page.save(folder + "/envelope-page.png");
    }

    // The account list passes the same gate as the copy of the list, and both are logged.
    OfficeTest::PassNextPasswordCheck();
    Run(CustomerTab::PrintAccount);
    EXPECT_THAT(TakeExportedRows(), ElementsAre("@'은행'|@'차량정보'|'지급액'", "@|@|0", "@'0012-345'|@|0"))
        << "as the list shows them";
    OfficeTest::PassNextPasswordCheck();
    Run(CustomerTab::ExportExcel);
    const auto rows = TakeExportedRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_THAT(rows[1], HasText("@'010-7000-0003'"));
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbLogExcell WHERE Title = '고객자료'"), 2);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbLogExcell WHERE Title = '고객자료' AND RowCount = 2"), 1)
        << "the account list counts its ticked rows";
}

TEST_F(CustomerBulkScreens, TheDmDialogFindsAGroupLastMessagedLongAgoAndSendsToIt)
{
    Sql("UPDATE tbCustomer SET LastSms = localtimestamp - interval '3 days' WHERE CName = '가갑' AND CAdd LIKE '%2'");
    CDlgCustomerDm dialog;
    Inspect(dialog, "customer-dm");
    dialog.Groups().setCurrentIndex(dialog.Groups().findText("묶음", Qt::MatchStartsWith));
    dialog.LastSmsKind().setCurrentIndex(1);
    EXPECT_TRUE(dialog.Days().isEnabled());
    dialog.OnSearch();
    ASSERT_EQ(dialog.List().RowCount(), 1) << "the refuser never, the one messaged three days ago not yet";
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
    dialog.OnSearch();
    ASSERT_EQ(dialog.List().RowCount(), 2);
    ShowActive(dialog);
    dialog.List().SelectRow(0);
    PickFromNextMenu("선택된 고객 숨기기");
    RightClickRow(dialog.List(), 0, 3);
    ASSERT_EQ(dialog.List().RowCount(), 1);
    EXPECT_EQ(RowTexts(dialog.List(), 0)[1], "1");

    dialog.Groups().setCurrentIndex(0);
    dialog.OnSearch();
    EXPECT_THAT(TakeBoxes(), ElementsAre("전체 그룹으로 검색은 할 수 없습니다. 검색 데이터가 너무 많습니다."));
}
