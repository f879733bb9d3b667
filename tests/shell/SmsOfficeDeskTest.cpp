/*
 * Runs the SMS office through a complete signed-in desk on the test database, from the frame's
 * commands and the results view to the dialogs they open. Sendings come either straight from SQL,
 * with the result codes a gateway would have written, or from the list dialogs, after which SQL
 * plays the gateway. The tests then act through the router or by clicks and compare the view's
 * rows, the message boxes and the tables. Each dialog's answer is registered before the command
 * that opens it, and nested dialogs register theirs from inside the outer one.
 */
#include "companies/company/DlgCompany.h"
#include "customers/bulk/DlgCustomerDm.h"
#include "kit/commands/Ribbon.h"
#include "messaging/DlgCuSms.h"
#include "messaging/office/DlgAgree.h"
#include "messaging/office/DlgGroupName.h"
#include "messaging/office/DlgRefusals.h"
#include "messaging/office/DlgSmsCoin.h"
#include "messaging/office/DlgSmsExcell.h"
#include "messaging/office/DlgSmsSetting.h"
#include "messaging/results/DlgComfirmSMSCancellation.h"
#include "messaging/results/SmsTab.h"
#include "messaging/results/ViewReportSms.h"
#include "platform/Profile.h"
#include "reception/order/DlgOrder.h"
#include "reception/telephony/DeskTelephone.h"
#include "shell/AdminDesk.h"
#include "shell/CommandIds.h"
#include "shell/ribbon/AppMenu.h"
#include "support/Lists.h"
#include "support/Peers.h"
#include "support/Screens.h"
#include "support/Workbooks.h"

#include <QComboBox>

#include <mutex>

using testing::ElementsAre;

namespace {

/// The SMS office as a signed-in desk uses it: the results view under its ribbon tab, and the frame's commands.
class SmsDeskScreens : public DatabaseTest
{
protected:
    // Signs the user in and brings up the main window. Frame and ShowResultsView depend on it, so
    // it comes before them in each test.
    void Open(const QString& userId = Sample::kAdmin)
    {
        ASSERT_TRUE(OpenDeskAs(*this, m_app, userId)) << userId.toStdString();
    }
    CMainFrame& Frame() { return *m_app.MainFrame(); }

    /// A sending of `company` today, with the results the gateway wrote.
    int Sending(int company, const std::vector<std::pair<QString, QString>>& results, int cost, int reserved = 0,
                const QString& sendAt = "localtimestamp")
    {
        // Writes the sending and its queue rows directly, without the program's own sending code.
        // The text has a line break in it on purpose: the view has to show it on one line.
        // RETURNING hands back the new id, which the queue rows need.
        const int message = Number("INSERT INTO tbSmsMsg (CoID, Reserved, TotalSend, Cost, RETTEL, Msg, USERID) "
                                   "VALUES (?, ?, ?, ?, '0635550100', '안내'||chr(10)||'문자', 'admin') RETURNING MID",
                                   company, reserved, int(results.size()), cost);
        // A code of '0' leaves ResultAt null, as for a message still waiting; other codes get the
        // current time. The code is passed twice, once for the column and once for the CASE.
        // sendAt is pasted in as an SQL expression, not bound as a value, which is how a test can
        // ask for three hours from now.
        for (const auto& [phone, code] : results)
            Sql("INSERT INTO tbSmsQueue (MID, Phone, ReplyTel, Msg, SendAt, ResultCode, ResultAt) VALUES "
                "(?, ?, '0635550100', '안내', " +
                    sendAt + ", ?, CASE WHEN ? = '0' THEN NULL ELSE localtimestamp END)",
                message, phone, code, code);
        return message;
    }

    // Chooses the ribbon tab as a user would and returns the view that this brings up. It throws
    // because a function that returns a reference cannot use the ASSERT macros, and a null view
    // could not be returned.
    CViewReportSms& ShowResultsView()
    {
        dynamic_cast<Ribbon&>(*Frame().menuWidget()).ChooseTab(ViewId::SmsReport);
        auto* view = qobject_cast<CViewReportSms*>(Frame().ActiveView());
        if (!view)
            throw std::runtime_error("SMS 관리 shows no results view");
        return *view;
    }

    CDriverApp m_app;
};

} // namespace

TEST_F(SmsDeskScreens, TheResultsViewActsOnTheShownSendingOfItsOwnCompany)
{
    // Customer 10 of company 8 has customer 2's number: only the sending's company's customer may move.
    Sql("UPDATE tbCustomer SET CHp = '01060000002' WHERE CustomerID = 10");
    // The two sendings share the number ending in 2, and it failed with code 6 in both. Whatever
    // mixes up the companies therefore touches the wrong one of customers 2 and 10.
    const int own = Sending(1, {{"01060000001", "2"}, {"01060000002", "6"}, {"01060000003", "4"}}, 60);
    const int other = Sending(8, {{"01060000002", "6"}, {"01060000009", "2"}}, 40);
    Open();
    CViewReportSms& view = ShowResultsView();
    ASSERT_EQ(view.Batches().RowCount(), 2) << "company 8 lies below company 1";
    // Rows are looked up by the sending's id in column 0, so the test does not depend on how the
    // list is sorted.
    const int ownRow = RowOf(view.Batches(), 0, QString::number(own));
    EXPECT_EQ(RowTexts(view.Batches(), ownRow)[4], "3");
    EXPECT_EQ(RowTexts(view.Batches(), ownRow)[5], "1");
    EXPECT_EQ(RowTexts(view.Batches(), ownRow)[7], "60") << "the cost in won";
    EXPECT_EQ(RowTexts(view.Batches(), ownRow)[9], "안내문자") << "on one line";

    // The click on column 1 is what shows a sending's results in the lower list. Selecting a row,
    // as done further down, does not.
    ClickRow(view.Batches(), ownRow, 1);
    EXPECT_EQ(ColumnTexts(view.Results(), 5), (std::vector<QString>{"성공", "결번", "시간초과"}));
    Inspect(Frame(), "sms-results");
    // The export asks for a password. The pass covers the next check alone, so it is given again
    // before the second export.
    OfficeTest::PassNextPasswordCheck();
    ASSERT_TRUE(Frame().Router().Run(SmsTab::Excel));
    EXPECT_EQ(TakeExportedRows().size(), 4u) << "the heading and the three results";
    // The log counts the data rows, three, while the exported sheet has four with its heading.
    EXPECT_EQ(Text("SELECT RowCount || '/' || Title FROM tbLogExcell ORDER BY NID DESC LIMIT 1"), "3/SMS결과조회");
    OfficeTest::PassNextPasswordCheck();
    ASSERT_TRUE(Frame().Router().Run(SmsTab::RunExcel)) << "엑셀 실행 exports the same";
    EXPECT_EQ(TakeExportedRows().size(), 4u);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbLogExcell WHERE Title = 'SMS결과조회' AND RowCount = 3"), 2);
    // Selecting the other company's sending above leaves the shown results, and what acts on them, as they are.
    view.Batches().SelectRow(RowOf(view.Batches(), 0, QString::number(other)));
    // The command asks before it acts, so the yes has to be ready first. The question then turns
    // up among the boxes taken below, ahead of the report.
    AnswerNextQuestion(true);
    ASSERT_TRUE(Frame().Router().Run(SmsTab::DeadNumbers));
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("결번 처리 작업을 진행하시겠습니까?"),
                                         "총 1 건에 대한 고객 그룹을 '[결번그룹]'으로 변경하였습니다."));
    // Customer 2 has moved to the dead number group. Customer 10 has the same number but belongs
    // to company 8, whose sending is merely selected, and keeps an empty group, as does customer
    // 1, whose message arrived.
    EXPECT_EQ(Text("SELECT string_agg(CustomerID || ':' || GroupName, ',' ORDER BY CustomerID) FROM tbCustomer "
                   "WHERE CustomerID IN (1, 2, 10)"),
              "1:,2:[결번그룹],10:");

    // The group goes to the ticked rows, whether selected or not.
    ClickRow(view.Results(), 0, 0);
    ClickRow(view.Results(), 2, 0);
    // Row 1 is selected but not ticked. If the selection counted, customer 2 would join customers
    // 1 and 3 in the result, and the box would speak of three.
    view.Results().SelectRow(1);
    OnNextDialog<CDlgGroupName>([](CDlgGroupName& dialog) {
        dialog.Names().setEditText("감사문자");
        Click(dialog, "확인");
    });
    ASSERT_TRUE(Frame().Router().Run(SmsTab::ChangeGroup));
    EXPECT_THAT(TakeBoxes(), ElementsAre("2건 변경 완료"));
    EXPECT_EQ(Text("SELECT string_agg(CustomerID::text, ',' ORDER BY CustomerID) FROM tbCustomer "
                   "WHERE GroupName = '감사문자'"),
              "1,3");

    // Shown, company 8's sending changes company 8's customer of the number and opens its receptions as company 8's,
    // though company 1 is signed in and its own sending is selected above.
    ClickRow(view.Batches(), RowOf(view.Batches(), 0, QString::number(other)), 1);
    // Puts the selection back on company 1's sending while company 8's results stay on show, the
    // reverse of the case above.
    view.Batches().SelectRow(ownRow);
    const int shared = RowOf(view.Results(), 2, "01060000002");
    ClickRow(view.Results(), shared, 0);
    OnNextDialog<CDlgGroupName>([](CDlgGroupName& dialog) {
        dialog.Names().setEditText("누리문자");
        Click(dialog, "확인");
    });
    ASSERT_TRUE(Frame().Router().Run(SmsTab::ChangeGroup));
    EXPECT_THAT(TakeBoxes(), ElementsAre("1건 변경 완료"));
    EXPECT_EQ(Text("SELECT string_agg(CustomerID::text, ',' ORDER BY CustomerID) FROM tbCustomer "
                   "WHERE GroupName = '누리문자'"),
              "10");

    // A double click opens a reception for the number, as a call for the sending's company.
    DoubleClickRow(view.Results(), shared, 2);
    // The reception opens some time after the double click, so the test waits until the first
    // window is in use.
    ASSERT_TRUE(WaitUntil([this] { return Frame().Receptions().IsBusy(0); }));
    // The company comes from the sending on show: 8, not the 1 that is signed in.
    EXPECT_EQ(Frame().Receptions().Window(0)->CompanyId(), 8);
    Frame().Receptions().Window(0)->reject();
}

TEST_F(SmsDeskScreens, AReservationCancelledInTimeLeavesNothingQueuedAndItsCostBack)
{
    // Two reservations three hours ahead, one of two numbers for 40 and one of a single number for
    // 20. The different costs show which of them was paid back.
    const int reserved =
        Sending(1, {{"01060000001", "0"}, {"01060000002", "0"}}, 40, 1, "localtimestamp + interval '3 hours'");
    Sending(1, {{"01060000003", "0"}}, 20, 1, "localtimestamp + interval '3 hours'");
    // Read after both reservations are written and before anything is cancelled, so the difference
    // at the end is the refund alone.
    const int before = Number("SELECT CallMoney::integer FROM tbCompany WHERE CoID = 1");
    Open();
    CViewReportSms& view = ShowResultsView();
    EXPECT_EQ(Frame().Router().IsChecked(SmsTab::ThreeOrMore), true);
    // Running the command flips its tick. The list takes up the changed filters with the query
    // below.
    ASSERT_TRUE(Frame().Router().Run(SmsTab::ThreeOrMore));
    EXPECT_EQ(Frame().Router().IsChecked(SmsTab::ThreeOrMore), false);
    Frame().Router().Run(SmsTab::TwoOrMore);
    Frame().Router().Run(SmsTab::Query);
    ASSERT_EQ(view.Batches().RowCount(), 2) << "with 2건이상 off, the single one too";

    // Column 4 holds the number of messages, so the text 1 finds the reservation with a single
    // number.
    view.Batches().SelectRow(RowOf(view.Batches(), 4, "1"));
    OnNextDialog<CDlgComfirmSMSCancellation>([](CDlgComfirmSMSCancellation& dialog) {
        EXPECT_FALSE(ButtonIn(dialog, "확인").isEnabled()) << "one number cannot be cancelled";
        dialog.reject();
    });
    ASSERT_TRUE(Frame().Router().Run(SmsTab::CancelReserved));

    view.Batches().SelectRow(RowOf(view.Batches(), 0, QString::number(reserved)));
    OnNextDialog<CDlgComfirmSMSCancellation>([](CDlgComfirmSMSCancellation& dialog) { Click(dialog, "확인"); });
    ASSERT_TRUE(Frame().Router().Run(SmsTab::CancelReserved));
    EXPECT_THAT(TakeBoxes(), ElementsAre(QString("예약번호 %1 건의 예약이 취소되었습니다.").arg(reserved)));
    // Cancelling has to remove the waiting messages themselves, or they would still go out at
    // their time. The company's balance then rises by this sending's 40, untouched by the other's
    // 20.
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbSmsQueue WHERE MID = ?", reserved), 0);
    EXPECT_EQ(Number("SELECT CallMoney::integer FROM tbCompany WHERE CoID = 1"), before + 40);
}

TEST_F(SmsDeskScreens, TheOfficesCommandsFollowTheUsersRights)
{
    Open(Sample::kOperator);
    CommandRouter& router = Frame().Router();
    EXPECT_FALSE(router.IsEnabled(AppCommand::SmsCoin)) << "only the administrator moves the company's money";
    EXPECT_TRUE(router.IsEnabled(FrameCommand::DeleteRefusals));
    EXPECT_FALSE(router.IsEnabled(FrameCommand::BulkSms)) << "the list sending is the administrator's, as 콜비 이체";
    // The three commands checked below belong to the results view. It is brought up first so that
    // their being disabled tells of the user's rights and not of a screen that is not there.
    CViewReportSms& view = ShowResultsView();
    (void)view;
    EXPECT_FALSE(router.IsEnabled(SmsTab::DeadNumbers));
    EXPECT_FALSE(router.IsEnabled(SmsTab::CancelReserved));
    EXPECT_FALSE(router.IsEnabled(SmsTab::ChangeGroup)) << "the operator does not manage customers";
}

TEST_F(SmsDeskScreens, DeletingARefusalSendsItsDigitsToTheCtiServer)
{
    // The same extension is given to the telephone link below.
    Profile::Write("SETTING", "KEYID0", "201");
    std::mutex lock;
    QByteArray received;
    StandInServer cti([&](PeerConnection& client) {
        for (;;) {
            // Reads one record up to and including its closing $. An empty result means that the
            // connection has ended, which ends the handler.
            const QByteArray record = client.ReadThrough("$");
            if (record.isEmpty())
                return;
            // Taken after the read and not before it: held while waiting for data, it would keep
            // the test from looking at what has arrived.
            const std::scoped_lock held(lock);
            received += record;
        }
    });
    Open();
    Frame().DeskPhone().Link().SetOptions(
        {.server = "127.0.0.1", .port = cti.Port(), .extension = "201", .keyphoneType = 1});
    ASSERT_TRUE(Frame().DeskPhone().ConnectCtiServer());
    auto desk = Connect();
    // The refusal is stored with hyphens in the number, so the record checked at the end shows
    // that the digits alone are sent.
    desk.Run("{? = call bp_CallEjectReg2(?,?,?,?,?,?)}", 1, "010-7000-0001", "admin", "손님", 0, "욕설");

    OnNextDialog<CDlgUnsubscribeDel>([](CDlgUnsubscribeDel& dialog) {
        ASSERT_EQ(dialog.List().RowCount(), 1);
        dialog.List().SelectRow(0);
        Click(dialog, "삭제");
        dialog.reject();
    });
    ASSERT_TRUE(Frame().Router().Run(FrameCommand::DeleteRefusals));
    EXPECT_THAT(TakeBoxes(), ElementsAre("삭제 되었습니다."));
    // The record arrives in its own time, so the test polls for its beginning and takes the lock
    // for each look. Records are appended whole, so once the beginning is there the closing $ is
    // too.
    ASSERT_TRUE(WaitUntil([&] {
        const std::scoped_lock held(lock);
        return received.contains("#EJECTDEL|");
    }));
    // Declared after the server, so it is released before the server is torn down and cannot hold
    // up a handler that wants the lock.
    const std::scoped_lock held(lock);
    EXPECT_THAT(received.toStdString(), testing::HasSubstr("#EJECTDEL|01070000001$"));
}

TEST_F(SmsDeskScreens, AListSentAfterTheAgreementShowsUnderSmsManagementWithItsResults)
{
    Open();
    // Three dialogs open one inside the other, each by a click in the one before. Each handler is
    // therefore registered by the outer dialog just before the click that needs it.
    OnNextDialog<CDlgAgree>([](CDlgAgree& agree) {
        OnNextDialog<CDlgSmsExcell>([](CDlgSmsExcell& dialog) {
            dialog.Paste("010-6000-0001\r\n010-6000-0002\r\n");
            Child<CheckField>(dialog).click();
            OnNextDialog<CDlgCuSms>([](CDlgCuSms& compose) {
                Type(Child<MemoField>(compose), "목록 안내");
                Click(compose, "문자 전송");
            });
            Click(dialog, "발송");
        });
        Click(agree, "동의함");
    });
    ASSERT_TRUE(Frame().Router().Run(FrameCommand::BulkSms));
    EXPECT_THAT(TakeBoxes(), ElementsAre("2건 전송이완료 되었습니다."));
    // The gateway sends them and writes what the carriers answered.
    Sql("UPDATE tbSmsQueue SET ResultCode = CASE Phone WHEN '01060000001' THEN '2' ELSE '6' END, "
        "ResultAt = localtimestamp");

    CViewReportSms& view = ShowResultsView();
    ASSERT_EQ(view.Batches().RowCount(), 1);
    const std::vector<QString> batch = RowTexts(view.Batches(), 0);
    EXPECT_EQ(batch[1], "한빛대리");
    // Columns 4 to 7 are the total, the successes, the failures and the cost; the end of the range
    // is not included. One of the two messages succeeded and one failed, at 2 x 20 = 40.
    EXPECT_EQ((std::vector<QString>(batch.begin() + 4, batch.begin() + 8)), (std::vector<QString>{"2", "1", "1", "40"}))
        << "two messages at 20 won";
    ClickRow(view.Batches(), 0, 1);
    // Keyed by phone number, so the order of the rows in the list does not matter.
    std::map<QString, QString> results;
    for (int row = 0; row < view.Results().RowCount(); ++row)
        results[RowTexts(view.Results(), row)[2]] = RowTexts(view.Results(), row)[5];
    EXPECT_EQ(results, (std::map<QString, QString>{{"01060000001", "성공"}, {"01060000002", "결번"}}));
}

// A message that the gateway has not yet sent, or is sending, is no failure: only what it gave up on is.
TEST_F(SmsDeskScreens, TheResultsViewCountsAsFailedOnlyWhatTheGatewayGaveUpOn)
{
    Open();
    OnNextDialog<CDlgAgree>([](CDlgAgree& agree) {
        OnNextDialog<CDlgSmsExcell>([](CDlgSmsExcell& dialog) {
            dialog.Paste("010-6000-0001\r\n010-6000-0002\r\n010-6000-0003\r\n");
            Child<CheckField>(dialog).click();
            OnNextDialog<CDlgCuSms>([](CDlgCuSms& compose) {
                Type(Child<MemoField>(compose), "대기 안내");
                Click(compose, "문자 전송");
            });
            Click(dialog, "발송");
        });
        Click(agree, "동의함");
    });
    ASSERT_TRUE(Frame().Router().Run(FrameCommand::BulkSms));
    EXPECT_THAT(TakeBoxes(), ElementsAre("3건 전송이완료 되었습니다."));

    CViewReportSms& view = ShowResultsView();
    // The gateway's answers as they come, each read afresh by 조회: the batch's 전체, 성공 and 실패, and its lines.
    const struct
    {
        std::vector<QString> codes;
        std::vector<QString> counts;
        std::vector<QString> lines;
    } stages[] = {
        {{}, {"3", "0", "0"}, {"전달대기중", "전달대기중", "전달대기중"}},
        {{"1", "0", "0"}, {"3", "0", "0"}, {"전송중", "전달대기중", "전달대기중"}},
        {{"2", "4", "0"}, {"3", "1", "1"}, {"성공", "시간초과", "전달대기중"}},
        {{"2", "4", "6"}, {"3", "1", "2"}, {"성공", "시간초과", "결번"}},
    };
    for (const auto& [codes, counts, lines] : stages) {
        SCOPED_TRACE(testing::PrintToString(codes));
        for (size_t line = 0; line < codes.size(); ++line)
            Sql("UPDATE tbSmsQueue SET ResultCode = ?, ResultAt = localtimestamp WHERE Phone = ?", codes[line],
                QString("0106000000%1").arg(line + 1));
        ASSERT_TRUE(Frame().Router().Run(SmsTab::Query));
        ASSERT_EQ(view.Batches().RowCount(), 1);
        const std::vector<QString> batch = RowTexts(view.Batches(), 0);
        EXPECT_EQ((std::vector<QString>(batch.begin() + 4, batch.begin() + 7)), counts);
        // Clicked again after each query so that the lower list shows the new codes and not those
        // of the stage before.
        ClickRow(view.Batches(), 0, 1);
        std::vector<QString> shown(lines.size());
        for (int row = 0; row < view.Results().RowCount(); ++row) {
            const std::vector<QString> texts = RowTexts(view.Results(), row);
            // Places each result by the last digit of its number, so 01060000003 goes to index 2
            // whatever its row. A number that is missing leaves an empty text, which fails the
            // comparison.
            shown.at(texts[2].right(1).toInt() - 1) = texts[5];
        }
        EXPECT_EQ(shown, lines) << "by number";
    }
    EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
}

TEST_F(SmsDeskScreens, TheCompanyRecordOpensItsHappyCallTexts)
{
    Open();
    // The text is stored before the company record opens its settings, for occasion 0, which the
    // dialog shows in its first memo field.
    Sql("INSERT INTO tbHappyCall (CoID, Occasion, Enabled, Msg) VALUES (1, 0, 1, '[기사명] 기사님이 출발합니다.')");
    CDlgCompany record(1, CDlgCompany::Mode::Existing);
    ShowActive(record);
    // The checks inside the handler run only if the dialog opens. This flag makes the test fail
    // when the button opens nothing.
    bool opened = false;
    OnNextDialog<CDlgSmsSetting>([&](CDlgSmsSetting& dialog) {
        opened = true;
        EXPECT_EQ(Child<MemoField>(dialog, 0).Value(), "[기사명] 기사님이 출발합니다.");
        dialog.reject();
    });
    Click(record, "해피콜 설정");
    EXPECT_TRUE(opened);
}

TEST_F(SmsDeskScreens, CustomerSmsStandsWithTheSmsCommandsOfTheMenuAndOpensTheDmDialogAfterTheAgreement)
{
    // 관리자 ▸ 정산관리, after "SMS 입금/반환 내역 조회".
    std::vector<QString> path;
    // Searches the menu depth first. It is a std::function because the lambda has to call itself
    // for submenus.
    const std::function<bool(const std::vector<MenuItem>&)> find = [&](const std::vector<MenuItem>& items) {
        for (auto item = items.begin(); item != items.end(); ++item) {
            if (item->kind == MenuItem::Kind::Command && item->id == AppCommand::CustomerSms) {
                // Notes the text of the entry just before the command, which shows its place in
                // the menu. This relies on the command not being the first in its list.
                path.push_back(std::prev(item)->text);
                return true;
            }
            if (item->kind == MenuItem::Kind::Submenu && find(item->items)) {
                // The captions are added at the front while the calls return, so the innermost
                // submenu goes in first and the path reads from the outside in.
                path.insert(path.begin(), item->text);
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(find(ApplicationMenu().Items()));
    EXPECT_THAT(path, ElementsAre("관리자", "정산관리", "SMS 입금/반환 내역 조회"));

    Open();
    OnNextDialog<CDlgAgree>([](CDlgAgree& agree) { agree.reject(); }); // no agreement, no dialog
    ASSERT_TRUE(Frame().Router().Run(AppCommand::CustomerSms));

    bool opened = false;
    // The second time the agreement is accepted, so the handler for the next dialog is registered
    // before that click. The flag shows that the dialog did open, since its own check would
    // otherwise be skipped in silence.
    OnNextDialog<CDlgAgree>([&](CDlgAgree& agree) {
        OnNextDialog<CDlgCustomerDm>([&](CDlgCustomerDm& dialog) {
            opened = true;
            EXPECT_EQ(dialog.CurrentCompanyId(), 1);
        });
        Click(agree, "동의함");
    });
    ASSERT_TRUE(Frame().Router().Run(AppCommand::CustomerSms));
    EXPECT_TRUE(opened);
}
