/*
 * Sets up a second office that the sample office cannot reach, then calls the procedures as users
 * of the sample office and expects each call to be refused or to find nothing. Company numbers in
 * the arguments are often those of the other office, so the answer has to rest on the session and
 * not on what is sent. Text snapshots taken before and after show that the refused calls left no
 * trace. The last test goes past the procedures and tries the tables directly.
 */
#include "support/Office.h"

// The staff, messaging, money and service procedures take their caller from the session: bound as a user of one
// company, nothing of a company outside its reach is read or written, and a right that the user lacks is refused.
class StaffGate : public DatabaseTest
{
protected:
    // Each kind of data that the tests ask for gets a row here. Without them an empty answer would
    // prove nothing, since there would be nothing to find.
    StaffGate()
    {
        // A second office under a top company of its own, which no company of the sample office reaches.
        Sql("INSERT INTO tbCallGroup VALUES (10009, '다른연합')");
        Sql("INSERT INTO tbCompany (CoID, CoName, CoGroup, OrgLevel, CoTel) VALUES (30, '다른대리', 10009, 1, "
            "'0635550030')");
        Sql("INSERT INTO tbInGroup VALUES (30, '다른대리', 10009, '01099990030')");
        // The hash is copied from admin, so the sample password is right for this user as well. A
        // lookup with his id and that password must still find nothing for a caller from the other
        // office.
        Sql("INSERT INTO tbUser (UserNo, CoID, UserID, UserClass, PasswordHash) "
            "SELECT 30, 30, 'admin30', 0, PasswordHash FROM tbUser WHERE UserID = 'admin'");
        Sql("INSERT INTO tbUser (UserNo, CoID, UserID, UserClass, PasswordHash, MayExportExcel) "
            "SELECT 31, 30, 'staff30', 2, PasswordHash, 1 FROM tbUser WHERE UserID = 'admin'");
        Sql("INSERT INTO tbRider (RiderID, RCoID, RNum, RName, RHPNum) VALUES (930, 30, 101, '다른기사', "
            "'01099991111')");
        Sql("INSERT INTO tbLogExcell (CoID, Title, RowCount, Extra, UserID, PcName, HddSerial) "
            "VALUES (30, '다른 목록', 1, 0, 'staff30', 'PC30', 'S30')");
        Sql("INSERT INTO tbLogin (CoID, UserID, LoginKind, PcName, HddSerial) VALUES (30, 'staff30', 2, 'PC30', "
            "'S30')");
        Sql("INSERT INTO tbNotice (MType, WCoID, GroupID, InGroupID, COAREA, UserID, MSG) VALUES "
            "(0, 30, 10009, 0, 100, 'admin30', '다른 그룹공지'), (1, 30, 10009, 30, 0, 'admin30', '다른 내부공지')");
        // The keys are generated, so RETURNING hands them back for the calls that name these rows.
        m_entry = Number("INSERT INTO tbAuthNew (CoID, UserID, bAdmin, PcName, HddSerial) "
                         "VALUES (30, 'staff30', 0, 'PC30', 'S30') RETURNING NID");
        m_notice = Number("INSERT INTO tbNotice (MType, WCoID, GroupID, InGroupID, COAREA, UserID, MSG) "
                          "VALUES (2, 30, 10009, 30, 0, 'admin30', '다른 건의') RETURNING MID");
        m_phrase = Number("INSERT INTO tbSmsPhrase (CoID, Msg) VALUES (30, '다른 문구') RETURNING PhraseID");
        m_sending =
            Number("INSERT INTO tbSmsMsg (CoID, RETTEL, Msg) VALUES (30, '0635550030', '다른 문자') RETURNING MID");
        // The work table's name is built from the company and the sending, and the calls in the
        // tests build it the same way. A new sending needs a table of its own.
        Sql(QString("CREATE TABLE senddata.smstemp_30_%1 (phone text)").arg(m_sending));
        Sql(QString("INSERT INTO senddata.smstemp_30_%1 VALUES ('01012345678')").arg(m_sending));
    }

    odbc::Connection As(const QString& user) { return Connect(Bound::As(user)); }

    /// What the other office holds, to compare before and after.
    QString OtherOffice()
    {
        // Gathers everything into one string, so a single comparison covers all the tables. The
        // lists that can hold several rows are ordered, as their text could otherwise differ
        // without a change. Money is counted from both sides, by rider or company and by
        // OtherCoID, and the SMS queue is counted whole, so a message queued under any company
        // shows. Dropping the work table would make the query itself fail.
        return Text(QString(R"(
            SELECT concat_ws(' | ',
                (SELECT string_agg(concat_ws(',', UserNo, UserID, PasswordHash, MayManageRiders), ';' ORDER BY UserNo)
                 FROM tbUser WHERE CoID = 30),
                (SELECT string_agg(concat_ws(',', NID, State, memo), ';') FROM tbAuthNew WHERE CoID = 30),
                (SELECT string_agg(concat_ws(',', MID, MSG), ';' ORDER BY MID) FROM tbNotice WHERE WCoID = 30),
                (SELECT string_agg(Msg, ';') FROM tbSmsPhrase WHERE CoID = 30),
                (SELECT count(*) FROM tbSmsMsg WHERE CoID = 30), (SELECT count(*) FROM tbSmsQueue),
                (SELECT count(*) FROM senddata.smstemp_30_%1),
                (SELECT count(*) FROM tbTongjang WHERE RiderID = 930 OR CoID = 30),
                (SELECT count(*) FROM tbCallMoney WHERE CoID = 30 OR OtherCoID = 30),
                (SELECT MasterHp FROM tbInGroup WHERE InGroupID = 30),
                (SELECT concat_ws(',', Color0, Color7, CallMoney, smsMoney) FROM tbCompany WHERE CoID = 30),
                (SELECT count(*) FROM tbLogExcell WHERE CoID = 30), (SELECT count(*) FROM tbLogSearch WHERE CoID = 30)))")
                        .arg(m_sending));
    }

    /// bp_UpdateEmployee5 with every right given, for that company and serial number.
    static QString SaveStaffUser(int company, int serialNo, const QString& id, const QString& password)
    {
        // Serial number 0 asks for a new user, any other number for a change to that one.
        QString call = QString("SELECT bp_UpdateEmployee5(%1, %2, '새직원', '%3', '%4'")
                           .arg(company)
                           .arg(serialNo)
                           .arg(id, password);
        // Arguments 1 to 5 are already in the text. Of the rest, 6 to 18 are empty strings and 19
        // to 48 are 1, except 31, which is 0, and 47, which is an empty string. The two exceptions
        // are tested first because the ranges would otherwise take them in.
        for (int i = 6; i <= 48; ++i)
            call += i == 31 ? ", 0" : i == 47 ? ", ''" : i <= 18 ? ", ''" : ", 1";
        return call + ")";
    }

    // The keys of the other office's authorisation entry, notice, phrase and sending, set by the
    // constructor for each test.
    int m_entry = 0;
    int m_notice = 0;
    int m_phrase = 0;
    int m_sending = 0;
};

namespace {

// Names success "ran", so that one comparison serves calls that should pass and calls that should
// fail. A failure without a diagnostic gives "?", as front() needs at least one element.
QString StateOf(const odbc::Result& result)
{
    return result ? "ran" : result.Diagnostics().empty() ? "?" : result.Diagnostics().front().state;
}

} // namespace

TEST_F(StaffGate, NothingOfACompanyOutsideTheReachIsReadOrWritten)
{
    // Taken once before both users and compared after both, so a write by either of them shows.
    const QString before = OtherOffice();
    // The day comes from the database, whose clock also dates the rows, and not from the machine
    // that runs the test.
    const QString today = Text("SELECT current_date::text");
    // Company 1's administrator, and its staff user with every right: company 30 lies under another top company.
    for (const QString& user : {Sample::kAdmin, Sample::kManager}) {
        auto desk = As(user);
        // Some calls carry a filter, because a row alone does not mean that something was found.
        // bp_GetRiderID may answer 0, which its filter drops, and bp_UserSelect2 is asked for the
        // caller's own company, so only users numbered from 30 would be a leak.
        const QString reads[] = {
            "SELECT * FROM bp_SelectAuth(30, 30, 0) WHERE CoID = 30",
            "SELECT * FROM bp_UserSelect2(1, 1) WHERE UserNo >= 30",
            "SELECT * FROM bp_UserByID3(31)",
            "SELECT * FROM bp_CenterLoginCheck(30, 'staff30')",
            "SELECT * FROM bp_CenterLoginInfo(30, '')",
            "SELECT * FROM bp_SelectLogUser('staff30', '2000-01-01', '2100-01-01')",
            "SELECT * FROM bp_ReportUserCnt(30, 20000101, 21000101)",
            "SELECT * FROM bp_LoginAuthUserInfo(30)",
            "SELECT * FROM bp_GetEmployeePermition2('admin30', '" + Sample::Password() + "')",
            "SELECT * FROM bp_GetUserFont(30)",
            "SELECT * FROM bp_SelectLogExcell(30, 30, '" + today + "')",
            "SELECT * FROM bp_GetCoMoneyInfo1(30)",
            "SELECT * FROM bp_GetWorkRider(10009, 30, 30) WHERE GroupRiders + InGroupRiders + CompanyRiders > 0",
            "SELECT * FROM bp_GetCallMoney(30)",
            "SELECT * FROM bp_SmsMoney(30, 1)",
            "SELECT * FROM bp_GetRiderHp(930)",
            "SELECT * FROM bp_GetRiderID(30, 101) WHERE bp_GetRiderID <> 0",
            "SELECT * FROM bp_notice_type1(10009, 100)",
            "SELECT * FROM bp_notice_type2(30)",
            "SELECT * FROM bp_notice_type3(30)",
            "SELECT * FROM bp_SmsMessageList(30, 0)",
            "SELECT * FROM bp_GetListCallGroup() WHERE GroupID = 10009",
            "SELECT * FROM bp_GetListCenter(10009)",
            "SELECT * FROM bp_GetListInGroup(10009, 30)",
            "SELECT * FROM bp_GetListCompany(10009, 30, 30)",
            "SELECT * FROM bp_FontChange(30, 1, 1, 12) WHERE bp_FontChange <> 0",
        };
        // A read outside the reach finds nothing; one that needs a right the user lacks is refused outright.
        for (const QString& read : reads) {
            // The administrator and the manager share this list although their rights differ, so
            // both outcomes are accepted; rows or another state are not.
            odbc::Result result = desk.Run(read);
            if (result)
                EXPECT_THAT(result.Values<QString>(), IsEmpty()) << user.toStdString() << ": " << read.toStdString();
            else
                EXPECT_EQ(StateOf(result), "KV403") << user.toStdString() << ": " << read.toStdString();
        }

        // A write must fail with KV403; quietly doing nothing is not enough. Several calls mix the
        // two offices: bp_RSaveMoney is tried with the other office's rider under company 1, then
        // with company 1's rider under company 30, and user 31 is saved as if he belonged to
        // company 1. Checking only one of the numbers would let such a call through.
        const QString writes[] = {
            SaveStaffUser(30, 0, "intruder", "secret"),
            SaveStaffUser(1, 31, "staff30", "new password"),
            "SELECT bp_UserDel(31)",
            QString("SELECT bp_SetAuthState(%1, 1)").arg(m_entry),
            QString("SELECT bp_SetAuthMemo(%1, '허가')").arg(m_entry),
            "SELECT bp_SetMasterHp(30, '01000000000')",
            "SELECT bp_AddInGroup(30, '다른대리', 10009)",
            QString("SELECT bp_SetNoticeText(%1, '고침')").arg(m_notice),
            "SELECT bp_SetNotice(2, 30, 30, 10009, 'admin30', '끼어듦', 0)",
            QString("SELECT bp_SmsDeleteMessage(%1)").arg(m_phrase),
            "SELECT bp_SmsAddMessage(30, '끼어듦')",
            "SELECT bp_sms_single2('끼어듦', '01012345678', '0631112222', 30)",
            "SELECT bp_SmsMsgNew('1', 1, '끼어듦', '', '0631112222', 'admin', '1', '', 30)",
            "SELECT bp_SmsMsg('1', 1, '끼어듦', '', '0631112222', 'admin', 30)",
            QString("SELECT bp_SendSms(%1, '1', '1', '2', '0631112222', '01012345678', '끼어듦', '', '')")
                .arg(m_sending),
            QString("SELECT * FROM bp_SendSmsExec('senddata.smstemp_30_%1', 0, '%1', '', '0631112222', '끼어듦')")
                .arg(m_sending),
            QString("SELECT bp_SmsWorkTableAdd('senddata.smstemp_30_%1', '01011112222')").arg(m_sending),
            QString("SELECT bp_SmsWorkTableRemoveRefusers('senddata.smstemp_30_%1', 30)").arg(m_sending),
            QString("SELECT bp_SmsWorkTableDrop('senddata.smstemp_30_%1')").arg(m_sending),
            "SELECT bp_RSaveMoney(930, 1, 50000, 1, 1, 'admin', '충전', '')",
            "SELECT bp_RSaveMoney(1, 1, 50000, 30, 30, 'admin', '충전', '')",
            "SELECT bp_SaveExcellLog(30, 1, 'admin', 'PC', 'S', '목록', 0)",
            "SELECT br_SetSearchLog(30, '다른대리', '검색')",
            "SELECT bp_SetStateColours(30, 1, 1, 1, 1, 1, 1, 1, 1)",
        };
        for (const QString& write : writes)
            EXPECT_EQ(StateOf(desk.Run(write)), "KV403") << user.toStdString() << ": " << write.toStdString();
    }
    // The states alone would not show a procedure that writes first and fails in a way that keeps
    // the write.
    EXPECT_EQ(OtherOffice(), before);
}

// Each right that a procedure needs, refused to a user of the same company who lacks it: "trainee" has the board
// alone, "operator" takes calls, "manager" holds every right but is no administrator, "admin5" administers a 지부
// that heads neither its in-group nor a situation room, and "admin4" a company of level 4.
TEST_F(StaffGate, EachRightIsRefusedToAUserWhoLacksIt)
{
    // The entry belongs to admin5's own company, so reach cannot be the reason for his refusal.
    const int ownEntry = Number("INSERT INTO tbAuthNew (CoID, UserID, bAdmin, PcName, HddSerial) "
                                "VALUES (5, 'admin5', 1, 'PC5', 'S5') RETURNING NID");
    // The calls of trainee, operator and manager stay within their own company, which leaves the
    // missing right as the only ground for KV403. For manager that shows that holding every single
    // right does not make an administrator.
    const struct
    {
        QString user;
        QString call;
    } cases[] = {
        {"trainee", "SELECT bp_SaveExcellLog(1, 5, 'trainee', 'PC', 'S', '목록', 0)"},
        {"operator", "SELECT bp_RSaveMoney(1, 1, 1000, 1, 1, 'operator', '충전', '')"},
        {"manager", "SELECT * FROM bp_UserSelect2(1, 0)"},
        {"manager", "SELECT * FROM bp_UserByID3(12)"},
        {"manager", SaveStaffUser(1, 0, "helper", "secret")},
        {"manager", SaveStaffUser(1, 12, "operator", "new password")},
        {"manager", "SELECT bp_UserDel(13)"},
        {"manager", "SELECT * FROM bp_SelectLogUser('operator', '2000-01-01', '2100-01-01')"},
        {"manager", "SELECT * FROM bp_SelectAuth(1, 1, 0)"},
        {"manager", "SELECT bp_SetAuthMemo(1, '메모')"},
        {"manager", "SELECT bp_SetAuthState(1, 1)"},
        {"manager", "SELECT bp_SetMasterHp(1, '01000000000')"},
        {"admin5", QString("SELECT bp_SetAuthState(%1, 1)").arg(ownEntry)},
        {"admin5", "SELECT bp_SetMasterHp(4, '01000000000')"},
        {"admin4", "SELECT bp_SetNotice(0, 4, 0, 10002, 'admin4', '그룹공지', 100)"},
    };
    // Covers the names and password hashes of all users, so an added, deleted or altered user
    // changes the text.
    const QString before = Text("SELECT string_agg(concat_ws(',', UserNo, UserID, PasswordHash, UserName), ';' "
                                "ORDER BY UserNo) FROM tbUser");
    const int ledgerRows = Number("SELECT count(*) FROM tbTongjang");
    // Each case gets a new connection bound as its own user, so nothing carries over from the case
    // before.
    for (const auto& [user, call] : cases)
        EXPECT_EQ(StateOf(As(user).Run(call)), "KV403") << user.toStdString() << ": " << call.toStdString();
    EXPECT_EQ(Text("SELECT string_agg(concat_ws(',', UserNo, UserID, PasswordHash, UserName), ';' ORDER BY UserNo) "
                   "FROM tbUser"),
              before);
    EXPECT_EQ(Number("SELECT count(*) FROM tbTongjang"), ledgerRows);
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogExcell WHERE UserID = 'trainee'"), 0);
    // The entry was inserted without a State and must still have its starting value, 0.
    EXPECT_EQ(Number("SELECT State FROM tbAuthNew WHERE NID = ?", ownEntry), 0);
    EXPECT_EQ(Text("SELECT string_agg(MasterHp, ',' ORDER BY InGroupID) FROM tbInGroup WHERE InGroupID IN (1, 4)"),
              "01055500001,01055500004");

    // With the right, the same calls go through, under the caller's own name and the PC of his sign-in, whatever the
    // desk sends.
    auto manager = As("manager");
    // This sign-in has to come before the export: its PC and disk are what the log line below must
    // show.
    ASSERT_GT(manager.Run("SELECT bp_CenterLogin(1, 'manager', '2층PC', 2, '', 'DISK-2')").Value<int>(), 0);
    EXPECT_EQ(StateOf(manager.Run("SELECT bp_SaveExcellLog(1, 5, 'someone', 'PC', 'S', '목록', 0)")), "ran");
    EXPECT_EQ(StateOf(manager.Run("SELECT bp_RSaveMoney(1, 1, 1000, 1, 1, 'someone', '충전', '')")), "ran");
    // The call sent 'someone', 'PC' and 'S', and the row holds manager, 2층PC and DISK-2. The
    // highest NID picks the row just written.
    EXPECT_EQ(Text("SELECT concat_ws(',', UserID, PcName, HddSerial) FROM tbLogExcell ORDER BY NID DESC LIMIT 1"),
              "manager,2층PC,DISK-2");
    EXPECT_EQ(Text("SELECT CoUID FROM tbTongjang ORDER BY NID DESC LIMIT 1"), "manager");
}

// What the desk once wrote by plain statements now goes through the procedures above, which check the caller.
TEST_F(StaffGate, TheRoleWritesNoAuthorisationInGroupNoticeOrColourItself)
{
    // The administrator is used because his rights are the widest of the sample office, and even
    // he must be stopped here.
    auto desk = As(Sample::kAdmin);
    const QString statements[] = {
        QString("UPDATE tbAuthNew SET State = 1 WHERE NID = %1").arg(m_entry),
        "UPDATE tbAuthNew SET memo = '허가'",
        "INSERT INTO tbAuthNew (CoID, UserID, bAdmin, PcName, HddSerial, State) VALUES (1, 'operator', 0, 'P', 'S', 1)",
        "UPDATE tbInGroup SET MasterHp = '01000000000'",
        "INSERT INTO tbInGroup (InGroupID, InGroupName, GroupID) VALUES (5, 'x', 10002)",
        "UPDATE tbNotice SET MSG = '고침'",
        "UPDATE tbCompany SET Color0 = 1",
    };
    // 42501 is PostgreSQL's own state for a missing privilege. It shows that the table refuses the
    // role, where KV403 would come from a check within a procedure.
    for (const QString& statement : statements)
        EXPECT_EQ(StateOf(desk.Run(statement)), "42501") << statement.toStdString();
    // The first statement aimed at exactly this entry, so its state must be unchanged.
    EXPECT_EQ(Number("SELECT State FROM tbAuthNew WHERE NID = ?", m_entry), 0);
}
