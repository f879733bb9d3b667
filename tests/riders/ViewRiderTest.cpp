/*
 * Drives the rider list screen as a desk user would: searching, registering in the property grid,
 * editing beside the list, charging, SMS, virtual accounts, saved layouts and export. The fixture
 * opens the view in a test frame and sends ribbon and menu commands through the frame's router;
 * they act on the selected or the ticked rows of the list. Commands that change riders can search
 * the list again, which makes new records and drops the selection, so the tests select anew before
 * the next command. The last two tests cover long lists, whose rows are fetched as they come on
 * screen and whose order comes from the server.
 */
#include "riders/view/ViewRider.h"
#include "companies/money/PopMoney.h"
#include "controls/grid/PanePropertyGrid.h"
#include "controls/map/HtmlMapView.h"
#include "controls/workspace/CommonCommands.h"
#include "core/Formatters.h"
#include "messaging/BulkSms.h"
#include "messaging/DlgCuSms.h"
#include "messaging/DlgSms.h"
#include "riders/logs/DlgPopMoney.h"
#include "riders/logs/DlgRiderLog.h"
#include "riders/logs/DlgRiderScore.h"
#include "riders/view/RiderTab.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"
#include "support/Workbooks.h"

#include <QTest>
#include <QTextEdit>

namespace {

namespace Col = RiderColumn;

class RiderScreens : public OfficeTest
{
protected:
    // Tests call this again after a sign-in or after saving the layout, to get a new screen that
    // reads its settings afresh.
    CViewRider& Show() { return Frame().ShowView<CViewRider>(); }
    RibbonTab& Tab() { return Frame().Tab(); }
    // The assertion leaves only this helper. A command that does not run is reported, and the test
    // goes on.
    void Run(CommandId id) { ASSERT_TRUE(Frame().Router().Run(id)) << id; }
    // The field is the position in the combo of search kinds: the tests use 0 for the number, 1
    // for the name and 2 for the phone. The word and the kind are set first, because the command
    // at the end is what reads them.
    void SearchFor(int field, const QString& text)
    {
        Tab().Combo(RiderTab::SearchKind).setCurrentIndex(field);
        Tab().Edit(RiderTab::SearchWord).SetValue(text);
        Run(RiderTab::Search);
    }
    std::vector<QString> Ids(CViewRider& view) { return ColumnTexts(view.List(), Col::Id); }
    QString Count() { return Frame().StatusText(StatusPane::RowCount); }
    // The first click is a plain one and replaces whatever was selected; the others hold Ctrl and
    // add to it. The row is looked up from the rider's id for each click, so the helper works
    // under any sort order.
    void SelectRiders(ReportList& list, std::initializer_list<int> riders)
    {
        bool first = true;
        for (const int rider : riders) {
            ClickRow(list, list.PositionOf(list.Find(rider)), Col::Name, first ? Qt::NoModifier : Qt::ControlModifier);
            first = false;
        }
    }
    PropertyGrid& Grid() { return Frame().PropertyGridPane().m_wndGrid; }
    // Only the number and the identity number differ between the forms. Terminal and mobile are
    // entered with dashes on purpose, since the table has to hold them as digits alone.
    void FillForm(int number, const QString& jumin)
    {
        namespace I = RiderItem;
        Grid().SetText(I::Name, "홍길동");
        Grid().SetText(I::Number, QString::number(number));
        Grid().SetText(I::Terminal, "010-7000-0001");
        Grid().SetText(I::Mobile, "010-7000-0002");
        Grid().SetText(I::IdentityNumber, jumin);
        Grid().SetText(I::Address, "전주시 완산구 효자동");
    }
};

/// The editor's field beside `label`.
template <class Field>
Field& EditorField(QWidget& editor, const QString& label)
{
    // The field must match in type as well as in label, so a label on a field of another type is
    // not found. The first match wins.
    for (Field* field : editor.findChildren<Field*>())
        if (FieldLabel(*field) == label)
            return *field;
    // Throwing names the label that is missing, where a null reference would end the run without a
    // word.
    throw std::runtime_error("No field labelled " + label.toStdString());
}

} // namespace

// Needs no database: the row is built from a struct, so the cell texts are checked by themselves.
TEST(RiderListRow, ShowsLabelsAmountsAndTheResignedMark)
{
    RiderListRow rider{.riderId = 7,
                       .number = 12,
                       .serverOpen = false,
                       .dailyFeePaid = true,
                       .leftAt = QDateTime(QDate(2026, 12, 1), QTime(9, 0)),
                       .resigned = true,
                       .balance = -15000,
                       .coin = 2.5,
                       .approval = 4,
                       .drivingCover = true};
    // The second argument is the position counted from 0, and the sequence shown counts from 1:
    // position 2 reads 3.
    const CRecordRiderAddToList row(rider, 2);
    EXPECT_EQ(row.Sequence(), 3);
    EXPECT_EQ(row.Cell(Col::Pay).text, "-15,000");
    // The text holds a thousands separator, so sorting cannot go by it. The key keeps the sign and
    // puts debts below zero.
    EXPECT_LT(row.Cell(Col::Pay).sortKey, 0);
    EXPECT_EQ(row.Cell(Col::Coin).text, "2.500");
    EXPECT_EQ(row.Cell(Col::Server).text, "잠김");
    EXPECT_EQ(row.Cell(Col::DailyFee).text, "예");
    EXPECT_EQ(row.Cell(Col::Resigned).text, "예");
    EXPECT_EQ(row.Cell(Col::Left).text, "2026-12-01");
    EXPECT_EQ(row.Cell(Col::DrivingCover).text, "가입");
    // A cover that is not set leaves its cell blank and says nothing of "no".
    EXPECT_EQ(row.Cell(Col::ConsignCover).text, "");
    // The leaving date itself stays set; taking the mark off is enough to blank the cell.
    rider.resigned = false;
    EXPECT_EQ(CRecordRiderAddToList(rider, 0).Cell(Col::Left).text, "") << "a leaving date only for the resigned";
    for (const auto& [state, label] : {std::pair(0, "미인증"), {1, "대기"}, {2, "완료"}, {3, "반려"}, {-1, "미인증"}})
        EXPECT_EQ(ApprovalLabel(state), label) << state;
    // Keeps the column constants and the column definitions in step: adding one without the other
    // fails here.
    EXPECT_EQ(RiderListColumns().size(), size_t(Col::kCount));
}

TEST_F(RiderScreens, ListTheCompanysRidersFilterThemAndCountEveryRow)
{
    // The identity number begins with 850505, which the birth date column must show. The new name
    // is the one the search below looks for.
    Sql("UPDATE tbRider SET Jumin = '8505051234567', RName = '김철수' WHERE RiderID = 2");
    CViewRider& view = Show();
    Inspect(Frame().Window(), "riders");
    EXPECT_EQ(Tab().Combo(RiderTab::Company).currentText(), "한빛대리");
    EXPECT_EQ(view.SelectedCompanyId(), 1);
    EXPECT_EQ(view.List().RowCount(), 18) << "company 1's riders";
    EXPECT_EQ(Count(), "총건수: 18");

    const auto second = RowTexts(view.List(), view.List().PositionOf(view.List().Find(2)));
    EXPECT_EQ(second[Col::BirthDate], "850505");
    EXPECT_EQ(second[Col::Company], "한빛대리");
    EXPECT_EQ(second[Col::Number], "1-102");
    EXPECT_EQ(second[Col::Mobile], "01055510002");

    SelectRiders(view.List(), {1, 3});
    view.ShowRiderCount();
    EXPECT_EQ(Count(), "총건수: 18") << "every row, not the selected ones";

    SearchFor(1, "철수");
    EXPECT_THAT(Ids(view), ElementsAre("2"));
    EXPECT_EQ(Count(), "총건수: 1");
    // The blank inside the word is ignored: "10 3" finds the rider with the number 103.
    SearchFor(0, "10 3");
    EXPECT_THAT(Ids(view), ElementsAre("3"));
    // A piece from the middle of a phone number is enough to find riders.
    SearchFor(2, "5551001");
    EXPECT_EQ(view.List().RowCount(), 6);
    SearchFor(0, "");
    // Choosing an entry in the combo does not filter by itself here; the command after it does.
    // Entry 2 lists those who have resigned.
    Tab().Combo(RiderTab::RiderState).setCurrentIndex(2);
    Run(RiderTab::RiderState);
    EXPECT_EQ(view.List().RowCount(), 0) << "no rider of company 1 has resigned";
}

TEST_F(RiderScreens, ACompanyWithTheWidestScopeListsEveryCompanyAtOnce)
{
    // The scope is widened before signing in and opening the screen, whose list of companies
    // depends on it.
    Sql("UPDATE tbCompany SET RiderScope = 3 WHERE CoID = 1");
    SignIn(Sample::kAdmin);
    CViewRider& view = Show();
    ChoiceField& companies = Tab().Combo(RiderTab::Company);
    EXPECT_EQ(companies.itemText(0), "전체");
    // The entry 전체 carries the company id 0, which stands for all companies: 30 riders in place of
    // the 18 of company 1.
    EXPECT_EQ(view.SelectedCompanyId(), 0);
    EXPECT_EQ(view.List().RowCount(), 30);
    companies.setCurrentIndex(companies.findData(4));
    Run(RiderTab::Company);
    EXPECT_THAT(Ids(view), ElementsAre("7", "17", "27"));

    // An account for a rider listed among every company's.
    companies.setCurrentIndex(0);
    Run(RiderTab::Company);
    // An account row without a rider is a free one, and issuing fills in its RiderID. With no
    // single company chosen, the account still has to reach rider 7 of company 4.
    Sql("INSERT INTO tbVirtualAccount (Account) VALUES ('5559200001')");
    ClickRow(view.List(), view.List().PositionOf(view.List().Find(7)), Col::Name);
    Run(RiderMenu::IssueAccount);
    EXPECT_EQ(Text("SELECT Account FROM tbVirtualAccount WHERE RiderID = 7"), "5559200001");
}

TEST_F(RiderScreens, ACompanyAtTheTopOffersItselfAndTheCompaniesLinkedToIt)
{
    // 한빛상황실 and 누리콜센타 are linked to 한빛대리; 전주콜센타 is linked to 한빛상황실, so it is not offered.
    CViewRider& view = Show();
    ChoiceField& companies = Tab().Combo(RiderTab::Company);
    std::vector<QString> offered;
    for (int i = 0; i < companies.count(); ++i)
        offered.push_back(companies.itemText(i));
    EXPECT_THAT(offered, ElementsAre("한빛대리", "한빛상황실", "누리콜센타"));
    EXPECT_EQ(companies.currentText(), "한빛대리");
    EXPECT_EQ(view.SelectedCompanyId(), 1);

    // The entry is found by the company id it carries, so its place in the list does not matter.
    companies.setCurrentIndex(companies.findData(8));
    Run(RiderTab::Company);
    EXPECT_EQ(view.SelectedCompanyId(), 8);
    // The expected riders are read from the table, leaving out the resigned as the list does by
    // default. The comparison ignores the order.
    const auto riders = Sql("SELECT RiderID::text FROM tbRider WHERE RCoID = 8 AND RIsOut = 0").Values<QString>();
    // Without riders in company 8 the comparison below would hold for an empty list and prove
    // nothing.
    EXPECT_FALSE(riders.empty());
    EXPECT_THAT(Ids(view), testing::UnorderedElementsAreArray(riders));
}

TEST_F(RiderScreens, ARiderRegisteredInTheGridIsListedLoggedAndNotRegisteredTwice)
{
    CViewRider& view = Show();
    // Prepares the grid for a new rider: saving is enabled, and company, gender and insurance kind
    // already hold values.
    view.FillPropertyGrid();
    EXPECT_TRUE(Frame().PropertyGridPane().m_bSaveEnabled);
    EXPECT_EQ(Grid().Text(RiderItem::Company), "한빛대리");
    EXPECT_EQ(Grid().Text(RiderItem::Gender), "남성");
    EXPECT_EQ(Grid().Text(RiderItem::InsuranceKind), "미정");

    // The checks that stop the save before the server.
    FillForm(0, "900101-1234567");
    view.SavePropertyGrid();
    EXPECT_THAT(TakeBoxes(), ElementsAre("기사번호는 [0] 번을 사용할 수 없읍니다."));
    // The last group is one digit short, so 12 digits remain once the dash is dropped.
    FillForm(950, "900101-123456");
    view.SavePropertyGrid();
    EXPECT_THAT(TakeBoxes(), ElementsAre("주민번호는 13자리 숫자로 입력해 주십시오."));
    // The entry has an empty identity number, so the terminal is what matches: 010-7000-0001 in
    // the form is compared as 01070000001. The form filled next has blanks around the dash, and
    // they do not count against the 13 digits.
    Sql("INSERT INTO tbBlackRider (Jumin, RPdaNum) VALUES ('', '01070000001')");
    FillForm(950, "900101 - 1234567");
    view.SavePropertyGrid();
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 제한 기사입니다. 관리자에게 문의하여 주십시오.")) << "the terminal";
    // A check that fails shows why and counts as not listed: the registration weighs the black list itself.
    BreakProcedure("bp_IsBlackRider");
    view.SavePropertyGrid();
    EXPECT_EQ(TakeBoxes().size(), 2U) << "the failed check's diagnostics, then the registration's refusal";
    EXPECT_EQ(Number("SELECT count(*) FROM tbRider WHERE RNum = 950"), 0);
    Sql("DELETE FROM tbBlackRider");
    // The entry is gone but the check is still broken. The first box therefore shows its
    // diagnostics once more, and the second the success.
    view.SavePropertyGrid();
    const auto told = TakeBoxes();
    ASSERT_EQ(told.size(), 2U);
    EXPECT_EQ(told.back(), "등록되었습니다.");
    // Gives the check back its right to be executed, so that the saves that follow show no
    // diagnostics of it.
    Sql("GRANT EXECUTE ON FUNCTION bp_IsBlackRider(text, text) TO korvel");
    const int rider = Number("SELECT RiderID FROM tbRider WHERE RNum = 950");
    EXPECT_EQ(Text("SELECT Jumin || ':' || RPdaNum || ':' || RHPNum FROM tbRider WHERE RiderID = ?", rider),
              "9001011234567:01070000001:01070000002")
        << "digits only where the form drops dashes and blanks";
    EXPECT_EQ(Text("SELECT CoID || ':' || RiderID || ':' || Memo FROM tbLogRider WHERE WorkType = 0"),
              QString("1:%1:상세정보창 신규등록").arg(rider));
    EXPECT_NE(view.List().Find(rider), nullptr);
    EXPECT_EQ(Count(), "총건수: 19");
    EXPECT_EQ(Grid().Text(RiderItem::Name), "홍길동") << "the form keeps what was entered";
    // The form still holds the rider just saved, so saving again sends the same data, which the
    // registration refuses as a duplicate.
    view.SavePropertyGrid();
    EXPECT_THAT(TakeBoxes(), ElementsAre("중복된 기사가 있습니다."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbRider WHERE RName = '홍길동'"), 1);

    // A name left empty is registered as it stands.
    FillForm(951, "900202-1234567");
    // Number and identity number are new while the phones stay the same as before, and the rider
    // is accepted.
    Grid().SetText(RiderItem::Name, "");
    view.SavePropertyGrid();
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록되었습니다."));
    EXPECT_EQ(Text("SELECT RName FROM tbRider WHERE RNum = 951"), "");
}

TEST_F(RiderScreens, AnSmsToTheSelectedRidersGoesToEachMobileNumberAtOnceAndCostsWhatTheyComeTo)
{
    // Of the five riders three can be sent to. Rider 1's dashes are dropped, riders 2 and 5 share
    // a mobile number, rider 3 has a number that is no mobile, and rider 4's is too short.
    Sql("UPDATE tbRider SET RHPNum = '010-1234-5678' WHERE RiderID = 1");
    Sql("UPDATE tbRider SET RHPNum = '01098765432' WHERE RiderID IN (2, 5)");
    Sql("UPDATE tbRider SET RHPNum = '0212345678' WHERE RiderID = 3");
    Sql("UPDATE tbRider SET RHPNum = '010123' WHERE RiderID = 4");
    Sql("UPDATE tbCompany SET SmsUnitPrice = 17.5 WHERE CoID = 1");
    // The unit price stands both in the company's row and in theApp, so both are set to the same
    // value.
    theApp.m_fSmsUnitPrice = 17.5;
    theApp.m_nSmsCount = 321;
    CViewRider& view = Show();
    SelectRiders(view.List(), {1, 2, 3, 4, 5});
    const int callMoney = Number("SELECT CallMoney FROM tbCompany WHERE CoID = 1");
    const int smsCredit = Number("SELECT smsMoney FROM tbCompany WHERE CoID = 1");
    const int sendings = Number("SELECT count(*) FROM tbSmsMsg");
    int total = 0;
    int remaining = 0;
    // The figures are taken down inside the script, as the dialog exists only while the command
    // runs. They count the riders selected, before unusable numbers are sorted out.
    OnNextDialog<CDlgCuSms>([&](CDlgCuSms& sms) {
        total = sms.m_nTotal;
        remaining = sms.m_nRemaining;
        Type(Child<MemoField>(sms), "내일 교육 '필참'");
        // The screen sends at once whatever the box says of a reservation.
        Child<CheckField>(sms).click();
        Child<DateField>(sms).SetValue({2027, 1, 5});
        Click(sms, "문자 전송");
    });
    Run(RiderTab::SendSms);
    EXPECT_EQ(total, 5) << "every selected rider";
    EXPECT_EQ(remaining, 321) << "the company's SMS count";
    EXPECT_THAT(TakeBoxes(), ElementsAre("3건 전송완료"));
    // One sending is one row, however many phones it reaches; the queue holds a row per phone.
    EXPECT_EQ(Number("SELECT count(*) FROM tbSmsMsg"), sendings + 1);
    const QString lastSending = "(SELECT max(MID) FROM tbSmsMsg)";
    EXPECT_EQ(
        Text("SELECT string_agg(Phone || ':' || Msg, ',' ORDER BY Phone) FROM tbSmsQueue WHERE MID = " + lastSending),
        "01012345678:내일 교육 '필참',01098765432:내일 교육 '필참',01098765432:내일 교육 '필참'")
        << "two riders of one number get one each";
    // Nothing is queued for more than an hour ahead, so the reservation ticked in the dialog had
    // no effect.
    EXPECT_EQ(Number("SELECT count(*) FROM tbSmsQueue WHERE SendAt > localtimestamp + interval '1 hour' AND MID = " +
                     lastSending),
              0);
    // Three SMS at 17.5 won come to 52 won, cut down, paid from the call money in one ledger row.
    EXPECT_EQ(Number("SELECT Cost FROM tbSmsMsg WHERE MID = " + lastSending), 52);
    EXPECT_EQ(Number("SELECT count(*) FROM tbCallMoney WHERE CoID = 1 AND Kind = 8"), 1);
    EXPECT_EQ(Number("SELECT CallMoney FROM tbCompany WHERE CoID = 1"), callMoney - 52);
    // The SMS credit is kept apart from the call money and is not touched: the 52 won come from
    // the call money in full.
    EXPECT_EQ(Number("SELECT smsMoney FROM tbCompany WHERE CoID = 1"), smsCredit);

    // The money check weighs the five selected: a balance short of what five come to (87.5 won) is short, in the
    // screen's own words.
    Sql("INSERT INTO tbCallMoney (CoID, Kind, Amount, Memo) "
        "SELECT 1, 12, 87 - CallMoney, '조정' FROM tbCompany WHERE CoID = 1");
    // The adjustment of 87 - CallMoney brings the balance to exactly 87 won. That would pay for
    // the three usable numbers at 52 won but not for five at 87.5, so the refusal shows that the
    // check counts the selected riders and not the numbers that can be sent to.
    SelectRiders(view.List(), {1, 2, 3, 4, 5});
    Run(RiderTab::SendSms);
    EXPECT_THAT(TakeBoxes(), ElementsAre("금액이 부족 합니다."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbSmsMsg"), sendings + 1);

    // Row -1 clears the selection.
    view.List().SelectRow(-1);
    Run(RiderTab::SendSms);
    EXPECT_THAT(TakeBoxes(), ElementsAre("발송할 자료를 선택해 주세요"));
    Run(RiderMenu::Notice);
    EXPECT_THAT(TakeBoxes(), IsEmpty()) << "a notice to no rider shows nothing";
}

TEST_F(RiderScreens, AChargeAndAnAccountReachTheRiderRowAndTheChargeNeedsItsRight)
{
    CViewRider& view = Show();
    ReportList& list = view.List();
    SelectRiders(list, {5});
    OnNextDialog<CPopMoney>([](CPopMoney& pop) {
        Retype(Child<IntField>(pop), "7000");
        Click(pop, "확인");
    });
    Run(RiderTab::Charge);
    // Empties the boxes that the charge left, so that later checks see their own alone.
    TakeBoxes();
    // The expected text is formatted from the stored balance in MISU, so the test does not depend
    // on what the rider had before.
    const QString balance = FormatMoney(Number("SELECT MISU FROM tbRider WHERE RiderID = 5"));
    EXPECT_NE(RowTexts(list, list.PositionOf(list.Find(5)))[Col::Pay], balance) << "until the change log tells";
    // Does by hand what a notice from the change log leads to: reading this one row again without
    // a new search, which is why the selection survives.
    view.UpdateRiderRow(5);
    EXPECT_EQ(RowTexts(list, list.PositionOf(list.Find(5)))[Col::Pay], balance);
    EXPECT_EQ(list.Selected<CRecordRiderAddToList>()->RiderId(), 5) << "the row stays selected";

    // A double click on the pay column charges the rider, whatever the organisation's level; on another column it
    // does not.
    theApp.m_nOrgLevel = OrgLevel::CallCentre;
    int charged = 0;
    // The script notes which rider the dialog is for and confirms nothing, so no money moves.
    OnNextDialog<CPopMoney>([&](CPopMoney& pop) { charged = pop.RiderId(); });
    DoubleClickRow(list, list.PositionOf(list.Find(5)), Col::Pay);
    EXPECT_EQ(charged, 5);
    EXPECT_FALSE(Frame().Router().IsEnabled(RiderTab::Charge)) << "the ribbon's command is for a company alone";
    // Back at company level, because the ribbon's charge is disabled at the other one.
    theApp.m_nOrgLevel = OrgLevel::Company;
    DoubleClickRow(list, list.PositionOf(list.Find(5)), Col::Name);
    EXPECT_TRUE(view.Editor().isVisible()) << "elsewhere it opens the rider's profile";
    EXPECT_EQ(view.Editor().Profile().riderId, 5);
    view.Editor().hide();
    // Once the columns are moved, the charge follows the column that stands ninth.
    QHeaderView& header = *static_cast<QTableView&>(list.View()).horizontalHeader();
    // Visual position 8 is the ninth place, where the pay column stood. The name column now takes
    // it, so a double click on a name charges and one on pay opens the profile: the place decides,
    // not the column.
    header.moveSection(header.visualIndex(Col::Name), 8);
    charged = 0;
    OnNextDialog<CPopMoney>([&](CPopMoney& pop) { charged = pop.RiderId(); });
    DoubleClickRow(list, list.PositionOf(list.Find(5)), Col::Name);
    EXPECT_EQ(charged, 5);
    DoubleClickRow(list, list.PositionOf(list.Find(5)), Col::Pay);
    EXPECT_TRUE(view.Editor().isVisible()) << "the pay column elsewhere opens the profile";
    view.Editor().hide();
    // Takes the name column off the ninth place, so that Enter on a name opens the profile again.
    // If the column had come from the left, pay had slipped from position 8 to 7 and now returns
    // to 8.
    header.moveSection(8, header.visualIndex(Col::Pay) < 8 ? 4 : 5);
    // Enter on the selected row does what the double click does.
    ClickRow(list, list.PositionOf(list.Find(5)), Col::Name);
    // The click before this makes the name cell the current one, and the key is sent to the view
    // itself.
    QTest::keyClick(&list.View(), Qt::Key_Return);
    EXPECT_TRUE(view.Editor().isVisible());
    EXPECT_EQ(view.Editor().Profile().riderId, 5);
    view.Editor().hide();

    // Puts one free account into the table for the issue command to hand out.
    Sql("INSERT INTO tbVirtualAccount (Account) VALUES ('5559200001')");
    Run(RiderMenu::IssueAccount);
    EXPECT_EQ(RowTexts(list, list.PositionOf(list.Find(5)))[Col::VirtualAccount], "5559200001");
    // The list was searched again: the rows are new, and none is selected.
    SelectRiders(list, {5});
    QString message;
    // The dialog opens with receiver and text already filled in. Both are noted and the dialog is
    // rejected, so nothing is sent.
    OnNextDialog<CDlgSms>([&](CDlgSms& sms) {
        message = sms.m_strReceiver + " " + sms.m_strMessage;
        sms.reject();
    });
    Run(RiderMenu::AccountSms);
    EXPECT_EQ(message, "01055510005 (105)호 " + Text("SELECT RName FROM tbRider WHERE RiderID = 5") +
                           "님 입금계좌신한은행5559200001 입니다.");
    // Withdrawing empties the cell and searches the list again as issuing did, hence the new
    // selection before the next command.
    Run(RiderMenu::WithdrawAccount);
    EXPECT_EQ(RowTexts(list, list.PositionOf(list.Find(5)))[Col::VirtualAccount], "");
    SelectRiders(list, {5});
    Run(RiderMenu::AccountSms);
    EXPECT_THAT(TakeBoxes(), ElementsAre("계좌를 발급해 주세요."));

    // The right is taken away before signing in, so that the session starts without it.
    Sql("UPDATE tbUser SET MayChargeRiders = 0 WHERE UserID = ?", Sample::kManager);
    SignIn(Sample::kManager);
    CViewRider& other = Show();
    // Charging all is switched off without the right, while the single charge still runs and
    // refuses with a message of its own.
    EXPECT_FALSE(Frame().Router().IsEnabled(RiderTab::ChargeAll));
    // The right is asked before the row.
    other.List().SelectRow(-1);
    Run(RiderTab::Charge);
    EXPECT_THAT(TakeBoxes(), ElementsAre("권한이 없습니다. 관리자에게 문의하십시오."));
}

TEST_F(RiderScreens, RestrictAndReleaseTheSelectedRidersAndStopAtARunningPeriod)
{
    CViewRider& view = Show();
    // Entry 3 lists riders whatever their state, so those restricted below are still found after
    // the new search.
    Tab().Combo(RiderTab::RiderState).setCurrentIndex(3);
    Run(RiderTab::RiderState);
    SelectRiders(view.List(), {1, 2});
    Run(RiderTab::Restrict);
    // The question is confirmed by default, so this one box is all that a successful restriction
    // shows.
    EXPECT_THAT(TakeBoxes(), ElementsAre("현재 선택된 사용자를 제한 하시겠습니까?"));
    // Rider, company and work type of each row: both riders were logged under company 1 with type
    // 3.
    EXPECT_EQ(
        Text("SELECT string_agg(RiderID || ':' || CoID || ':' || WorkType, ',' ORDER BY RiderID) FROM tbLogRider"),
        "1:1:3,2:1:3");
    EXPECT_EQ(RowTexts(view.List(), view.List().PositionOf(view.List().Find(2)))[Col::Restricted], "예")
        << "searched again";

    // Rider 1's restriction by days still runs: his release is refused, and rider 2 after him is left as he is.
    Sql("INSERT INTO tbRiderStop (CoID, RiderID, Days, Reason) VALUES (1, 1, 3, '지각')");
    // The restriction searched the list again, so both riders have to be selected anew.
    SelectRiders(view.List(), {1, 2});
    Run(RiderTab::Unrestrict);
    EXPECT_THAT(TakeBoxes(), ElementsAre("사용자 제한 설정을 해제 하시겠습니까?",
                                         "사용제한 기간이 남아있어서 제한상태를 해제 할 수 없습니다."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbRider WHERE RiderID IN (1, 2) AND RIsStop = 1"), 2);
    // Without rider 1 ahead of him nothing stops the release of rider 2.
    SelectRiders(view.List(), {2});
    Run(RiderTab::Unrestrict);
    TakeBoxes();
    // The newest log row must be his release, work type 4. Rider 1's refused attempt left none.
    EXPECT_EQ(Text("SELECT RiderID || ':' || CoID || ':' || WorkType FROM tbLogRider ORDER BY NID DESC LIMIT 1"),
              "2:1:4");
    EXPECT_EQ(Number("SELECT RIsStop FROM tbRider WHERE RiderID = 2"), 0);
}

TEST_F(RiderScreens, ASavedRiderAndAnAccountChangeSearchTheListAgain)
{
    Sql("UPDATE tbRider SET RName = '김철수' WHERE RiderID = 2");
    CViewRider& view = Show();
    SearchFor(1, "철수");
    ASSERT_EQ(Ids(view), std::vector<QString>{"2"});
    // Renamed elsewhere, he no longer fits the search once a save is told, whichever rider it names.
    Sql("UPDATE tbRider SET RName = '김영희' WHERE RiderID = 2");
    // The signal is sent by hand with 0, an id that fits no row. The list can then only become
    // empty through a full search, not through refreshing a single row.
    emit view.Editor().RiderSaved(0);
    EXPECT_TRUE(Ids(view).empty());

    Sql("UPDATE tbRider SET RName = '박철수' WHERE RiderID = 3");
    Sql("INSERT INTO tbVirtualAccount (Account) VALUES ('5559200002')");
    SearchFor(1, "철수");
    // Rider 4 gets a fitting name after the search has run, so he can appear only if issuing the
    // account searches again.
    Sql("UPDATE tbRider SET RName = '이철수' WHERE RiderID = 4");
    SelectRiders(view.List(), {3});
    Run(RiderMenu::IssueAccount);
    EXPECT_EQ(Ids(view), (std::vector<QString>{"3", "4"})) << "a rider who came to fit meanwhile is found";
}

TEST_F(RiderScreens, AHiddenColumnAndTheSortOutliveTheScreenOnlyWhenSaved)
{
    CViewRider& view = Show();
    view.List().SetColumnVisible(Col::Terminal, false);
    view.List().SortBy(Col::Name, Qt::DescendingOrder);
    // Saving the layout asks first and then confirms, which gives the two boxes.
    Run(ViewCommand::SaveLayout);
    EXPECT_THAT(TakeBoxes(), ElementsAre("현재 설정한 항목을 저장하시겠습니까?", "저장 되었습니다."));
    // Hidden after the save, so the new screen has to show this column again.
    view.List().SetColumnVisible(Col::Memo, false);

    // A restart: a new screen reads the profile.
    CViewRider& again = Show();
    const auto shown = again.List().DisplayedColumns();
    EXPECT_EQ(std::ranges::count(shown, int(Col::Terminal)), 0);
    EXPECT_EQ(std::ranges::count(shown, int(Col::Memo)), 1) << "hidden after the save";
    EXPECT_EQ(again.List().SortColumn(), Col::Name);

    // The reset asks but does not confirm. It brings all columns back, the saved hiding of the
    // terminal column included.
    Run(ViewCommand::ResetLayout);
    EXPECT_THAT(TakeBoxes(), ElementsAre("현재 설정되어있는 항목을 초기화하시겠습니까?"));
    EXPECT_EQ(again.List().DisplayedColumns().size(), size_t(Col::kCount));
    EXPECT_EQ(again.List().RowCount(), 18) << "searched again";
}

TEST_F(RiderScreens, TheTickedRidersAreChargedOneByOneAndTheListIsSearchedAgainUnticked)
{
    CViewRider& view = Show();
    ReportList& list = view.List();
    SelectRiders(list, {1, 2, 3});
    // Ticks riders 1 to 3; selecting rider 4 afterwards leaves those ticks in place. Ticked and
    // selected riders now differ, which shows which of the two the command goes by.
    Run(RiderMenu::TickSelected);
    SelectRiders(list, {4});
    const int before = Number("SELECT sum(MISU) FROM tbRider WHERE RiderID IN (1, 2, 3)");
    const int untouched = Number("SELECT MISU FROM tbRider WHERE RiderID = 4");
    // Text field 0 takes the amount and field 1 the reason.
    OnNextDialog<CDlgPopMoney>([](CDlgPopMoney& dialog) {
        Retype(Child<TextField>(dialog, 0), "5000");
        Retype(Child<TextField>(dialog, 1), "교육 수당");
        Click(dialog, "확인");
    });
    Run(RiderTab::ChargeAll);
    EXPECT_THAT(TakeBoxes(), ElementsAre("총 3 명의 기사에게서 5,000 원을 충전할까요? ", "작업을 마쳤습니다."));
    // Three riders at 5,000 won each raise the sum by 15,000.
    EXPECT_EQ(Number("SELECT sum(MISU) FROM tbRider WHERE RiderID IN (1, 2, 3)"), before + 15000);
    EXPECT_EQ(Number("SELECT MISU FROM tbRider WHERE RiderID = 4"), untouched) << "selected, not ticked";
    EXPECT_EQ(RowTexts(list, list.PositionOf(list.Find(1)))[Col::Pay],
              FormatMoney(Number("SELECT MISU FROM tbRider WHERE RiderID = 1")))
        << "searched again";
    EXPECT_TRUE(list.Ticked().empty()) << "the new rows start unticked";
}

TEST_F(RiderScreens, TheExportKeepsNumbersAsTextWhereTheyAreCodesAndIsLogged)
{
    CViewRider& view = Show();
    // The export asks for a password first. The helper answers that check and must be called
    // before the command.
    OfficeTest::PassNextPasswordCheck();
    Run(ViewCommand::ExportExcel);
    const auto rows = TakeExportedRows();
    // The 18 riders and one header line.
    ASSERT_EQ(rows.size(), 19U);
    const QStringList header = rows.front().split('|');
    ASSERT_EQ(header.size(), Col::kCount);
    // A header cell with @ in front is written in the text format. Terminal has it and mobile does
    // not, so the two phone columns are treated differently.
    EXPECT_EQ(header[Col::Position], "'순번'");
    EXPECT_EQ(header[Col::Name], "@'이름'");
    EXPECT_EQ(header[Col::Mobile], "'휴대폰'");
    EXPECT_EQ(header[Col::Terminal], "@'단말기'");
    EXPECT_EQ(header[Col::Other3], "'기타3'");
    // The log counts the riders alone, 18, without the header line.
    EXPECT_EQ(Text("SELECT RowCount || ':' || Extra FROM tbLogExcell WHERE Title = '기사관리'"),
              QString("%1:1").arg(view.List().RowCount()));
}

TEST_F(RiderScreens, RegisteringOpensTheEditorWithTheKeysInTheName)
{
    CViewRider& view = Show();
    CDlgRiderInfo& editor = view.Editor();
    // The rider's photo is shown by a page view inside the editor, and its loading could take the
    // focus away from the form.
    auto* photo = editor.findChild<CHtmlMapView*>();
    ASSERT_NE(photo, nullptr);
    TextField& name = EditorField<TextField>(editor, "이름");
    // The first opening starts the photo's page beside the form; the keys stay in the name whatever it loads.
    Run(RiderTab::Register);
    // Both waits come before the focus check: the window has to be active for a focus to exist at
    // all, and a page that grabs the focus would do so while loading.
    ASSERT_TRUE(WaitUntil([&] { return editor.isActiveWindow(); }));
    ASSERT_TRUE(WaitUntil([&] { return photo->IsLoaded(); }));
    ASSERT_EQ(QApplication::focusWidget(), &name);
    // The keys go to whichever widget has the focus and not to the name field directly, so a lost
    // focus would show as missing text.
    QTest::keyClicks(QApplication::focusWidget(), "kim");
    EXPECT_EQ(name.Value(), "kim");
    // Opened again, it keeps what was typed, and starts in the name as Tab would reach it.
    Run(RiderTab::Register);
    // The command works as a switch: the second run hides the editor and the third shows it again.
    ASSERT_FALSE(editor.isVisible());
    Run(RiderTab::Register);
    EXPECT_EQ(editor.focusWidget(), &name);
    EXPECT_EQ(name.selectedText(), "kim");
}

TEST_F(RiderScreens, TheEditorOpensTheSelectedRiderFollowsTheSelectionAndItsSaveReachesTheList)
{
    // Gives rider 2 an account and a date to find in the editor, which are then changed and read
    // back after the save.
    Sql("UPDATE tbRider SET RAccount = '111-222', BohumNext = '2026-06-30' WHERE RiderID = 2");
    CViewRider& view = Show();
    ReportList& list = view.List();
    CDlgRiderInfo& editor = view.Editor();

    SelectRiders(list, {2});
    Run(RiderTab::EditRider);
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(EditorField<TextField>(editor, "핸드폰").Value(), "01055510002");
    EXPECT_EQ(EditorField<TextField>(editor, "출금계좌").Value(), "111-222");
    EXPECT_EQ(EditorField<DateField>(editor, "보험금만기일").Value(), QDate(2026, 6, 30));

    // While it is shown, another row is another rider; the same command hides it, 상세정보 opens it again.
    SelectRiders(list, {3});
    // The row change alone loads rider 3 into the open editor, without a command.
    EXPECT_EQ(editor.Profile().riderId, 3);
    Run(RiderTab::EditRider);
    EXPECT_FALSE(editor.isVisible());
    Run(RiderTab::RiderInfo);
    EXPECT_TRUE(editor.isVisible());
    // Hides the editor again, so that the selection that follows meets a hidden one.
    Run(RiderTab::RiderInfo);
    SelectRiders(list, {2});
    EXPECT_EQ(editor.Profile().riderId, 3) << "a hidden editor does not follow";
    Run(RiderTab::EditRider);
    EXPECT_EQ(editor.Profile().riderId, 2);

    Retype(EditorField<TextField>(editor, "핸드폰"), "01099998888");
    Retype(EditorField<TextField>(editor, "출금계좌"), "333-444");
    EditorField<DateField>(editor, "보험금만기일").SetValue(QDate(2027, 6, 30));
    // Calls the save directly. On success the form closes and the list is read again.
    editor.accept();
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    EXPECT_EQ(RowTexts(list, list.PositionOf(list.Find(2)))[Col::Mobile], "01099998888") << "the row, read again";
    EXPECT_FALSE(editor.isVisible()) << "a saved form closes";
    // The rows are new after the save, so rider 2 is selected again before the editor opens on
    // him.
    SelectRiders(list, {2});
    Run(RiderTab::EditRider);
    EXPECT_EQ(EditorField<TextField>(editor, "출금계좌").Value(), "333-444");
    EXPECT_EQ(EditorField<DateField>(editor, "보험금만기일").Value(), QDate(2027, 6, 30));

    // A refused save says why and keeps what was typed.
    Retype(EditorField<IntField>(editor, "사번"), "103");
    // The number 103 already belongs to rider 3, so the save is refused as a duplicate.
    editor.accept();
    EXPECT_THAT(TakeBoxes(), ElementsAre("중복된 기사가 있습니다."));
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(EditorField<IntField>(editor, "사번").Value(), 103);
    // The refused number has not reached the list either.
    EXPECT_EQ(RowTexts(list, list.PositionOf(list.Find(2)))[Col::Number], "1-102");

    // The history shows the edit and a score, newest first.
    bool scored = false;
    // The flag shows that the dialog really opened; without it a command that did nothing would
    // pass unnoticed up to the history check.
    OnNextDialog<CDlgRiderScore>([&](CDlgRiderScore& dialog) {
        scored = true;
        Retype(Child<IntField>(dialog), "85");
        Click(dialog, "확인");
    });
    editor.hide();
    SelectRiders(list, {2});
    Run(RiderMenu::Score);
    ASSERT_TRUE(scored);
    SelectRiders(list, {2}); // the score searched again
    QStringList history;
    // The second cell of a history row names what was changed. The names are gathered while the
    // dialog is open, and rejecting it lets the command return.
    OnNextDialog<CDlgRiderLog>([&](CDlgRiderLog& dialog) {
        const auto& changes = Child<ReportList>(dialog);
        for (int row = 0; row < changes.RowCount(); ++row)
            history << RowTexts(changes, row).at(1);
        dialog.reject();
    });
    Run(RiderMenu::ChangeHistory);
    ASSERT_FALSE(history.isEmpty());
    EXPECT_TRUE(history.front().startsWith("기사점수")) << history.join(",").toStdString();
    // The score entry is checked by its place and then taken out. The three fields came from one
    // save, so their order among themselves is not tested and they are sorted before the
    // comparison. The refused number is not among them.
    history.removeFirst();
    history.sort();
    EXPECT_EQ(history.join(","), "보험금만기일,출금계좌,핸드폰");

    // 기사 등록 shows the editor as it stands, whatever row is selected.
    SelectRiders(list, {5});
    Run(RiderTab::Register);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.Profile().riderId, 2);
    Run(RiderTab::Register);
    EXPECT_FALSE(editor.isVisible());
}

// A long list fetches the rows that come on screen, and still counts, removes, ticks and charges by every rider.
TEST_F(RiderScreens, ALongListFetchesTheRowsShownAndStaysExactForEveryRider)
{
    // The 300 additional riders make 318 with the 18 that company 1 has, far more than the screen
    // shows.
    Sql("INSERT INTO tbRider (RCoID, RNum, RName, RHPNum) "
        "SELECT 1, 1000 + n, '추가' || n, '010' || (90000000 + n) FROM generate_series(1, 300) n");
    // Company 9 gets a call group of its own, which puts it outside the reach of the signed-in
    // user. Moving a rider there makes him vanish from this list.
    Sql("INSERT INTO tbCallGroup VALUES (10009, '다른연합')");
    Sql("INSERT INTO tbCompany (CoID, ParentID, OrgLevel, CoGroup, CoName) VALUES (9, NULL, 1, 10009, '다른대리')");
    const int last = Number("SELECT max(RiderID) FROM tbRider");
    CViewRider& view = Show();
    ReportList& list = view.List();
    // Painting is what makes the list fetch the rows on screen. Rendering into a picture forces it
    // here without waiting for the window.
    list.View().viewport()->grab();
    EXPECT_EQ(Count(), "총건수: 318");
    EXPECT_TRUE(list.FindAsItStands(1)->CellsReady());
    // FindAsItStands returns the record without fetching its cells, so looking at it does not
    // change what is being tested.
    EXPECT_FALSE(list.FindAsItStands(last)->CellsReady()) << "a row far below the screen is not fetched";
    EXPECT_EQ(RowTexts(list, 0)[Col::Company], "한빛대리");

    // A rider who left the reach meanwhile leaves the list when his row comes on screen, and the count follows.
    Sql("UPDATE tbRider SET RCoID = 9 WHERE RiderID = ?", last);
    // Scrolls to the last rider, and the painting after it fetches his row, which the server no
    // longer gives out.
    list.RevealCell(list.PositionOf(list.FindAsItStands(last)), Col::Name);
    list.View().viewport()->grab();
    // Lets pending events run, so that the removal has taken place before the row is looked for.
    QCoreApplication::processEvents();
    EXPECT_EQ(list.FindAsItStands(last), nullptr);
    EXPECT_EQ(Count(), "총건수: 317");
    // So does a shown rider whom the change log names.
    Sql("UPDATE tbRider SET RCoID = 9 WHERE RiderID = 1");
    // Reading a single row again removes the rider as well when he is out of reach, and the count
    // falls from 317 to 316.
    view.UpdateRiderRow(1);
    EXPECT_EQ(list.FindAsItStands(1), nullptr);
    EXPECT_EQ(Count(), "총건수: 316");

    // 전체 선택 and a tick reach every rider, fetched or not.
    list.View().selectAll();
    Run(RiderMenu::TickSelected);
    // The ticks cover rows that were never on screen, so the records have to be complete by the
    // time they are handed out.
    const auto ticked = list.Ticked<CRecordRiderAddToList>();
    ASSERT_EQ(ticked.size(), 316u);
    // The last added rider, 추가300, was the one moved to company 9, so 추가299 now ends the list.
    EXPECT_EQ(ticked.back()->Rider().name, "추가299");

    // A double click beside the last column opens nothing; on a cell it opens the rider.
    for (int column = 0; column < Col::kCount; ++column)
        list.SetColumnVisible(column, column == Col::Name);
    // With one column left visible there is free space to its right, and a point five pixels from
    // the viewport's edge falls into it.
    QWidget& rows = *list.View().viewport();
    const QPoint beside(rows.width() - 5, list.RevealCell(0, Col::Name).center().y());
    // Selects the row first, so that the double click beside it happens with a rider selected and
    // still opens nothing.
    ClickRow(list, 0, Col::Name);
    QTest::mouseDClick(&rows, Qt::LeftButton, {}, beside);
    EXPECT_FALSE(view.Editor().isVisible());
    DoubleClickRow(list, 0, Col::Name);
    EXPECT_TRUE(view.Editor().isVisible());
    view.Editor().hide();
}

// A sorted list comes from the server in the order that a sort of its cells would give, for every column and both
// ways, and a header click fetches no more rows than the screen shows.
TEST_F(RiderScreens, ASortedListComesFromTheServerInTheOrderOfItsCellsWithoutFetchingEveryRow)
{
    Sql("INSERT INTO tbRider (RCoID, RNum, RName, RHPNum) "
        "SELECT 1, 1000 + n, '추가' || n, '010' || (90000000 + n) FROM generate_series(1, 300) n");
    CViewRider& view = Show();
    ReportList& list = view.List();
    list.View().viewport()->grab();
    // The first click sorts by name and the second turns the order round. Neither may load the
    // whole list.
    ClickHeader(list, Col::Name);
    ClickHeader(list, Col::Name);
    list.View().viewport()->grab();
    EXPECT_EQ(list.SortColumn(), Col::Name);
    const int last = Number("SELECT max(RiderID) FROM tbRider");
    int fetched = 0;
    // Ids of riders who are not in the list give a null record and are skipped. The others are
    // counted only if their cells have been fetched.
    for (int riderId = 1; riderId <= last; ++riderId)
        if (const RecordPtr row = list.FindAsItStands(riderId); row && row->CellsReady())
            ++fetched;
    // The limit is loose, since the number of visible rows depends on the window. It lies well
    // below the 318 rows of the list.
    EXPECT_LT(fetched, 100) << "of " << list.RowCount();

    // Values that tell orders apart: case, Latin and Hangul, blanks, signs, labels, days, several companies.
    Sql("DELETE FROM tbRider WHERE RNum > 1000");
    // Different divisors spread the values so that the columns are not sorted alike and many cells
    // are equal. Rider 7 gets 'kim' (7 % 7 + 1 = 1) and rider 8 'Kim'. Rider 3 has a blank
    // terminal because 3 % 3 = 0.
    Sql("UPDATE tbRider SET RName = (ARRAY['kim', 'Kim', '가람', 'lee', '나래', 'KIM', '가'])[RiderID % 7 + 1], "
        "RPdaNum = CASE WHEN RiderID % 3 = 0 THEN '' ELSE '0107' || RiderID % 4 END, "
        "RMemo = (ARRAY['', 'b', 'A', '메모'])[RiderID % 4 + 1], RIsStop = (RiderID % 3 = 1)::integer, "
        "RIsOut = (RiderID % 5 = 2)::integer, RJoinDate = timestamp '2026-01-01' + (RiderID % 4) * interval '40 days', "
        "ROutDate = timestamp '2026-06-01' - RiderID * interval '1 day', RGender = RiderID % 3, "
        "CoverMode = RiderID % 3, PaidWeekly = RiderID % 2, Approval = RiderID % 5, BohumKind = RiderID % 4, "
        "bBohum = RiderID % 2, AttackLevel = RiderID % 4 - 2, Other2 = RiderID % 3 * 1000, "
        "RBankCode = CASE RiderID % 3 WHEN 0 THEN NULL WHEN 1 THEN (SELECT min(BankCode) FROM tbBank) "
        "ELSE (SELECT max(BankCode) FROM tbBank) END, "
        "BohumInquiry = CASE WHEN RiderID % 2 = 0 THEN timestamp '2026-03-01 10:00' + RiderID * interval '1 hour' END");
    // The amounts run from -45,000 to 45,000: rider 1 gets (1 - 3) * 15,000 = -30,000 and rider 3
    // gets 0. Negative, zero and positive amounts all have to fall into place.
    Sql("INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID) "
        "SELECT RiderID, 0, (RiderID % 7 - 3) * 15000, 1, 'admin' FROM tbRider");
    // Two riders get an account and the rest stay blank, so the order of blanks is tested in this
    // column too.
    Sql("INSERT INTO tbVirtualAccount (Account, RiderID) VALUES ('5559200002', 4), ('1559200001', 9)");
    // Some riders are now resigned or restricted, and entry 3 keeps them in the list. All 18 are
    // needed for the comparison.
    Tab().Combo(RiderTab::RiderState).setCurrentIndex(3);
    // Column -1 drops the sort left by the header clicks, so the search returns the list in its
    // unsorted order.
    list.SortBy(-1, Qt::AscendingOrder);
    Run(RiderTab::RiderState);
    ASSERT_EQ(list.RowCount(), 18);

    // The same rows, sorted by the desk as a list of cells does.
    ReportList desk;
    desk.SetColumns(RiderListColumns());
    std::vector<RecordPtr> rows;
    // Builds the second list from the same riders, numbering them from 0 in the order they
    // arrived. Both lists thus start from one sequence, against which equal cells can be compared.
    for (const auto& row : list.Records<CRecordRiderAddToList>())
        rows.push_back(std::make_shared<CRecordRiderAddToList>(row->Rider(), int(rows.size())));
    // This list holds finished records and sorts them itself, whereas the screen's list asks the
    // server for its order.
    desk.SetRecords(rows);
    for (int column = 0; column < Col::kCount; ++column)
        for (const auto order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            // Both lists are given the same column and direction. For the first this means a new
            // order from the server, for the second a sort of its cells.
            list.SortBy(column, order);
            desk.SortBy(column, order);
            // The ids are compared and not the sorted cells, because equal cells would hide a
            // different order among the riders who share a value.
            EXPECT_EQ(ColumnTexts(list, Col::Id), ColumnTexts(desk, Col::Id))
                << list.Caption(column).toStdString() << (order == Qt::DescendingOrder ? " descending" : "");
        }
}
