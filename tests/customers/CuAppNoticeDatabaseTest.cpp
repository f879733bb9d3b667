#include "support/Office.h"
#include "support/Sample.h"

// What the server records of a push notice to a company's app customers, whoever the desk says it is.
class CuAppNoticeDatabase : public DatabaseTest
{
protected:
    QString Notices()
    {
        return Text("SELECT coalesce(string_agg(CoID || '|' || Topic || '|' || Title || '|' || UserNo || '|' || Status "
                    "|| '|' || Outcome, ' ' ORDER BY NoticeID), '') FROM tbCuAppNotice");
    }
};

TEST_F(CuAppNoticeDatabase, RecordsTheNoticeUnderTheCompanysOwnKeyAndItsOutcomeOnce)
{
    Sql("UPDATE tbCompany SET AppTopicKey = 'hanbit-app' WHERE CoID = 1");
    const int admin = Number("SELECT UserNo FROM tbUser WHERE UserID = ?", Sample::kAdmin);
    auto desk = Connect();
    // The topic and user that a desk sends are not what is recorded: the company's key and the signed-in user are.
    odbc::Result sent =
        desk.Run("{? = call bp_SendCuAppMsg(?,?,?,?,?)}", 1, "0635551111", "공지", "첫 줄\n둘째 줄", 999);
    sent.OnFailure(FailTest);
    const int notice = sent.ReturnValue();
    ASSERT_GT(notice, 0);

    odbc::Result ended = desk.Run("{? = call bp_SetCuAppMsgOutcome(?,?,?)}", notice, 401, "");
    ended.OnFailure(FailTest);
    EXPECT_EQ(ended.ReturnValue(), 1);
    EXPECT_EQ(Notices(), QString("1|hanbit-app|공지|%1|401|").arg(admin));
    // An outcome may be written again until the service took the notice; after that nothing changes it.
    for (const int status : {200, 500}) {
        odbc::Result again = desk.Run("{? = call bp_SetCuAppMsgOutcome(?,?,?)}", notice, status, "");
        again.OnFailure(FailTest);
        EXPECT_EQ(again.ReturnValue(), status == 200 ? 1 : 0) << status;
    }
    EXPECT_EQ(Notices(), QString("1|hanbit-app|공지|%1|200|").arg(admin));
    EXPECT_EQ(Text("SELECT Body FROM tbCuAppNotice"), "첫 줄\n둘째 줄");
}

TEST_F(CuAppNoticeDatabase, RefusesStaffCompaniesOutOfReachAndEmptyNotices)
{
    const struct
    {
        QString user;
        int company;
        QString title, body;
        const char* state;
    } cases[] = {
        {Sample::kManager, 1, "공지", "내용", "KV403"}, {Sample::kOperator, 1, "공지", "내용", "KV403"},
        {"admin4", 1, "공지", "내용", "KV403"},         {Sample::kAdmin, 1, "", "내용", "22023"},
        {Sample::kAdmin, 1, "공지", "", "22023"},       {Sample::kAdmin, 1, "공지", QString(2001, u'가'), "22001"},
    };
    for (const auto& c : cases) {
        auto desk = Connect(Bound::As(c.user));
        odbc::Result refused = desk.Run("{? = call bp_SendCuAppMsg(?,?,?,?,?)}", c.company, "", c.title, c.body, 1);
        ASSERT_FALSE(refused) << c.user.toStdString();
        EXPECT_EQ(refused.Diagnostics().front().state, c.state) << c.user.toStdString() << " " << c.body.size();
    }
    EXPECT_EQ(Notices(), "");

    // A notice's outcome is its sender's to record.
    auto admin = Connect();
    odbc::Result sent = admin.Run("{? = call bp_SendCuAppMsg(?,?,?,?,?)}", 1, "", "공지", QString(2000, u'가'), 1);
    sent.OnFailure(FailTest);
    auto other = Connect(Bound::As(Sample::kManager));
    odbc::Result foreign = other.Run("{? = call bp_SetCuAppMsgOutcome(?,?,?)}", sent.ReturnValue(), 200, "");
    foreign.OnFailure(FailTest);
    EXPECT_EQ(foreign.ReturnValue(), 0);
}
