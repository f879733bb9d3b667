// What a centre sets for its members, and what their desks and the server then do with it.
#include "support/Office.h"

#include <QFile>

namespace {

/// 전주콜센타 (3) is the centre of 온고을대리 (4) > 덕진지부 (5) > 송천지사 (6) and of 모악대리 (7).
const QString kCentreAdmin = "admin3";
const QString kMemberAdmin = "admin4";

class CentreSettings : public DatabaseTest
{
protected:
    odbc::Connection As(const QString& user) const { return Connect(Bound::As(user)); }

    static QString StateOf(const odbc::Result& result)
    {
        if (result)
            return "";
        return result.Diagnostics().empty() ? "?" : result.Diagnostics().front().state;
    }
    static QString MessageOf(const odbc::Result& result)
    {
        return result || result.Diagnostics().empty() ? "" : result.Diagnostics().front().message;
    }
    /// A new order of company 4, as its own desk saves it.
    static QString NewOrderOfMember()
    {
        return QString(
                   "SELECT bp_order_in(4, 0, 1, 0, 0, 0, 0, 15000, 3000, 0, '2026-12-28 23:00', "
                   "'010-5550-1234', '손님', '전주역', '효자동', '', 'admin4', %1, 0, 0, '', 20, 0, 0, 0, '', 0, 0, "
                   "0, 0, 0, 0, '', 0, 0, 0, 0, 0, 0, 0)")
            .arg(Sample::kCallGroup);
    }
};

} // namespace

TEST_F(CentreSettings, TheTreeHoldsTheCentresMembersBelowTheirParents)
{
    odbc::Connection desk = As(kCentreAdmin);
    EXPECT_THAT(
        desk.Run("SELECT concat_ws(',', CoID, TreeLevel, ParentID) FROM bp_SearchCenterConfig(3)").Values<QString>(),
        testing::ElementsAre("7,0,3", "4,0,3", "5,1,4", "6,2,5"));
    // Another company's desk, or the member's, learns nothing of the centre's members.
    EXPECT_EQ(StateOf(desk.Run("SELECT * FROM bp_SearchCenterConfig(1)")), "KV403");
    odbc::Connection member = As(kMemberAdmin);
    EXPECT_THAT(member.Run("SELECT CoID FROM bp_SearchCenterConfig(4)").Values<int>(), testing::IsEmpty());
}

TEST_F(CentreSettings, TakingTheReceptionRightStopsTheMembersSavesOnTheServer)
{
    odbc::Connection centre = As(kCentreAdmin);
    odbc::Connection member = As(kMemberAdmin);
    EXPECT_EQ(StateOf(member.Run(NewOrderOfMember())), "");

    EXPECT_EQ(centre.Run("SELECT bp_SetCompanyAccept(4, 0)").Value<int>(), 1);
    EXPECT_EQ(StateOf(member.Run(NewOrderOfMember())), "KV403");
    EXPECT_EQ(Number("SELECT count(*) FROM tbOrder WHERE CoID = 4 AND StartPlace = '전주역'"), 1);

    EXPECT_EQ(centre.Run("SELECT bp_SetCompanyAccept(4, 1)").Value<int>(), 1);
    EXPECT_EQ(StateOf(member.Run(NewOrderOfMember())), "");
    // Only the member's centre gives or takes it: not the member itself, nor a centre of another tree.
    EXPECT_EQ(StateOf(member.Run("SELECT bp_SetCompanyAccept(5, 0)")), "KV403");
    EXPECT_EQ(StateOf(As("admin8").Run("SELECT bp_SetCompanyAccept(4, 0)")), "KV403");
    EXPECT_EQ(StateOf(centre.Run("SELECT bp_SetCompanyAccept(3, 0)")), "KV403");
    EXPECT_EQ(Number("SELECT MayTakeOrders FROM tbCompany WHERE CoID IN (3, 4, 5) ORDER BY CoID"), 1);
}

TEST_F(CentreSettings, AFeeLeftBlankKeepsItsValueAndTheBaseCallMoneyGuardsOrdersAndWithdrawals)
{
    odbc::Connection centre = As(kCentreAdmin);
    Sql("UPDATE tbCompany SET CenterFee = 100, CoverFee = 200, BaseCallMoney = 10000 WHERE CoID = 4");

    // Only the centre fee: the cover fee and the base call money stay as they were.
    EXPECT_EQ(centre.Run("SELECT bp_SetCompanyFee(4, 500, -1, -1)").Value<int>(), 1);
    EXPECT_EQ(Text("SELECT concat_ws(',', CenterFee, CoverFee, BaseCallMoney) FROM tbCompany WHERE CoID = 4"),
              "500,200,10000");
    EXPECT_EQ(StateOf(centre.Run("SELECT bp_SetCompanyFee(4, -5, -1, -1)")), "22023");

    // A base call money above the member's 500,000 won of call money.
    EXPECT_EQ(centre.Run("SELECT bp_SetCompanyFee(4, -1, -1, 600000)").Value<int>(), 1);
    odbc::Connection member = As(kMemberAdmin);
    EXPECT_EQ(member.Run(NewOrderOfMember()).Value<int>(), -100);
    EXPECT_EQ(member.Run("SELECT Withdrawable FROM bp_GetBankInfoCom(4, 1)").Value<qint64>(), -100'000);
    EXPECT_EQ(StateOf(member.Run("SELECT bp_SetCompanyFee(4, 0, 0, 0)")), "KV403");
}

TEST_F(CentreSettings, ALineKeyBelongsToOneCompanyOfTheCallGroup)
{
    odbc::Connection centre = As(kCentreAdmin);
    EXPECT_EQ(centre.Run("SELECT bp_SetCompanyCTI(4, '55')").Value<int>(), 1);
    EXPECT_EQ(centre.Run("SELECT bp_SetCompanyCTI(7, '55')").Value<int>(), 0);
    EXPECT_EQ(centre.Run("SELECT bp_SetCompanyCTI(7, '1')").Value<int>(), 0) << "company 1's line";
    EXPECT_EQ(centre.Run("SELECT bp_SetCompanyCTI(4, '55')").Value<int>(), 1) << "its own line again";
    EXPECT_EQ(Text("SELECT string_agg(CtiNumber, ',' ORDER BY CoID) FROM tbCompany WHERE CoID IN (4, 7)"), "55,7");
    // An empty key takes a company's line away, however many have none.
    EXPECT_EQ(centre.Run("SELECT bp_SetCompanyCTI(5, '  ')").Value<int>(), 1);
    EXPECT_EQ(centre.Run("SELECT bp_SetCompanyCTI(6, '')").Value<int>(), 1);
    EXPECT_EQ(Text("SELECT string_agg(CtiNumber, ',' ORDER BY CoID) FROM tbCompany WHERE CoID IN (5, 6)"), ",");

    // The fee dialog of company 1's administrator gives lines by the same rule, and leaves them for an empty text.
    odbc::Connection top = Connect();
    EXPECT_EQ(top.Run("SELECT bp_SetCompanyConfig(7, 300, 0, '55', 0)").Value<int>(), 0);
    EXPECT_EQ(Number("SELECT CenterFee FROM tbCompany WHERE CoID = 7"), 0) << "a refused save writes nothing";
    EXPECT_EQ(top.Run("SELECT bp_SetCompanyConfig(7, 300, 3, '', 1)").Value<int>(), 1);
    EXPECT_EQ(Text("SELECT concat_ws(',', CenterFee, InternalFee, SettlementCoID, CtiNumber) FROM tbCompany "
                   "WHERE CoID = 7"),
              "0,300,3,7");
    EXPECT_EQ(StateOf(top.Run("SELECT bp_SetCompanyConfig(7, 400, 3, '', 2)")), "22023") << "no third mode";
    // Another call group may use the same key; within one, no other writer can give it twice.
    EXPECT_EQ(As("admin8").Run("SELECT bp_SetCompanyCTI(8, '55')").Value<int>(), 1);
    EXPECT_FALSE(Connect(true).Run("UPDATE tbCompany SET CtiNumber = '55' WHERE CoID = 6"));

    // Staff of company 1 lack the administrator's dialogs; a member cannot set its centre's line.
    EXPECT_EQ(StateOf(As(Sample::kManager).Run("SELECT * FROM bp_GetCompanyCTI(1)")), "KV403");
    EXPECT_EQ(StateOf(As(Sample::kManager).Run("SELECT bp_SetCompanyCTI(4, '77')")), "KV403");
    EXPECT_EQ(StateOf(As(kMemberAdmin).Run("SELECT bp_SetCompanyCTI(3, '77')")), "KV403");
}

TEST_F(CentreSettings, TheChartAndTheMemberSwitchesAreTheCentresAlone)
{
    odbc::Connection centre = As(kCentreAdmin);
    EXPECT_EQ(centre.Run("SELECT count(*) FROM bp_OrgCenter(3, 3)").Value<int>(), 4);
    EXPECT_EQ(StateOf(As(kMemberAdmin).Run("SELECT * FROM bp_OrgCenter(3, 4)")), "KV403");
    EXPECT_EQ(StateOf(As(kMemberAdmin).Run("SELECT * FROM bp_OrgCenter(4, 4)")), "KV403") << "no centre";

    EXPECT_EQ(centre.Run("SELECT bp_CenterCompanySettingUpdate(7, 1, 3, 2, 1, 0, 1, 0, 1)").Value<int>(), 1);
    EXPECT_EQ(Text("SELECT concat_ws(',', ShowsRiderPositions, RiderMoneyMode, RiderScope, OwnCompanyOnly, "
                   "SharedSettlement, HidesCancelMenu, MayForceDispatch, ShowsFullNumbers) FROM tbCompany "
                   "WHERE CoID = 7"),
              "1,3,2,1,0,1,0,1");
    EXPECT_EQ(Number("SELECT count(*) FROM tbLog WHERE tbKind = 4 AND tbID = 7"), 1) << "the member's desk reloads";
    EXPECT_EQ(StateOf(centre.Run("SELECT bp_CenterCompanySettingUpdate(7, 1, 4, 2, 1, 0, 1, 0, 1)")), "22023");
    EXPECT_EQ(StateOf(As(kMemberAdmin).Run("SELECT bp_CenterCompanySettingUpdate(5, 1, 2, 1, 0, 1, 0, 1, 0)")),
              "KV403");

    // They are the members' company settings: the centre's deputy changes them, its staff only see them.
    Sql("INSERT INTO tbUser (CoID, UserID, UserClass, PasswordHash) VALUES (3, 'deputy3', 1, ''), (3, 'staff3', 2, "
        "'')");
    odbc::Connection staff = As("staff3");
    EXPECT_EQ(staff.Run("SELECT count(*) FROM bp_CenterCompanySetting(3)").Value<int>(), 4);
    EXPECT_EQ(StateOf(staff.Run("SELECT bp_CenterCompanySettingUpdate(7, 0, 1, 1, 0, 0, 0, 1, 0)")), "KV403");
    EXPECT_EQ(As("deputy3").Run("SELECT bp_CenterCompanySettingUpdate(7, 0, 1, 1, 0, 0, 0, 1, 0)").Value<int>(), 1);
    EXPECT_EQ(Number("SELECT MayForceDispatch FROM tbCompany WHERE CoID = 7"), 1);
}

TEST_F(CentreSettings, TheLineKeyMigrationNamesTheCompaniesThatShareALineAndWaitsForEachToHaveItsOwn)
{
    QFile file("db/migrations/0042_line_keys.sql");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "run from the source tree";
    const QString migration = QString::fromUtf8(file.readAll());
    const QString index = "SELECT count(*) FROM pg_indexes WHERE indexname = 'tbcompany_line_key'";

    // An office from before the index, where companies 4 and 7 of one call group were given line 4.
    Sql("DROP INDEX tbCompany_line_key");
    Sql("UPDATE tbCompany SET CtiNumber = '4' WHERE CoID = 7");
    const odbc::Result refused = Connect(true).Run(migration);
    EXPECT_FALSE(refused);
    EXPECT_THAT(MessageOf(refused).toStdString(), testing::HasSubstr("line 4 in call group 10002: companies 4, 7"));
    EXPECT_EQ(Number(index), 0);

    // Each with a line of its own (another call group's 4 never counted), it goes through.
    Sql("UPDATE tbCompany SET CtiNumber = '4' WHERE CoID = 8");
    Sql("UPDATE tbCompany SET CtiNumber = '7' WHERE CoID = 7");
    EXPECT_TRUE(Connect(true).Run(migration));
    EXPECT_EQ(Number(index), 1);
}

TEST_F(CentreSettings, ADividendSettingIsTheTopCompanysAndItsSharesAreStoredAsGiven)
{
    odbc::Connection top = Connect();
    const QString save = "SELECT bp_SaveDividend(1, %1, '익산''s', 1, 0, 2, 0, 3, 0, 4, 0, 5, 1, 6, 1, 7, 1, 8, 1, "
                         "9, 1, %2, 1, 11, 0)";
    const int id = top.Run(save.arg(0).arg(10)).Value<int>().value_or(0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(top.Run(save.arg(id).arg(100)).Value<int>(), id);
    odbc::Result row = top.Run(QString("SELECT concat_ws(',', Region, Value9, Value10, Unit10, Value11) FROM "
                                       "bp_SearchDividendData(1) WHERE DividendID = %1")
                                   .arg(id));
    EXPECT_EQ(row.Value<QString>(), "익산's,9,100,1,11");

    // The shares are stored as given: no calculation of money reads them.
    EXPECT_EQ(top.Run(save.arg(id).arg(-150)).Value<int>(), id);
    EXPECT_EQ(Number("SELECT Shares[10] FROM tbDividend WHERE DividendID = ?", id), -150);
    EXPECT_EQ(top.Run(save.arg(id + 1000).arg(1)).Value<int>(), 0) << "no such setting";
    EXPECT_EQ(StateOf(As(kMemberAdmin).Run(QString(save).replace("(1,", "(4,").arg(0).arg(1))), "KV403");

    Sql("UPDATE tbCompany SET DividendID = ? WHERE CoID IN (4, 7)", id);
    EXPECT_EQ(StateOf(As(kMemberAdmin).Run(QString("SELECT bp_DelDividend(4, %1)").arg(id))), "KV403");
    EXPECT_EQ(top.Run(QString("SELECT bp_DelDividend(1, %1)").arg(id)).Value<int>(), 1);
    EXPECT_EQ(top.Run(QString("SELECT bp_DelDividend(1, %1)").arg(id)).Value<int>(), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM tbCompany WHERE DividendID IS NULL AND CoID IN (4, 7)"), 2);
}

TEST_F(CentreSettings, BranchesAndCancelReasonsAreWrittenForTheSignedInCompanyOnly)
{
    odbc::Connection top = Connect();
    const int branch =
        top.Run("SELECT bp_SaveChild(1, 0, '중화산점', '서쪽, \"신\"', 1, '1,2')").Value<int>().value_or(0);
    ASSERT_GT(branch, 0);
    EXPECT_EQ(top.Run(QString("SELECT bp_SaveChild(1, %1, '중화산점', '', 0, '3')").arg(branch)).Value<int>(), branch);
    EXPECT_EQ(Text("SELECT concat_ws('|', ChName, bUse, TelGroup) FROM tbChild WHERE ChID = ?", branch),
              "중화산점|0|3");
    EXPECT_EQ(StateOf(top.Run("SELECT bp_SaveChild(1, 0, ' ', '', 1, '')")), "22023");
    // Another company's branch is not named by company 1's desk, nor company 1's by another's.
    odbc::Connection member = As(kMemberAdmin);
    EXPECT_EQ(member.Run(QString("SELECT bp_SaveChild(4, %1, '남의점', '', 1, '')").arg(branch)).Value<int>(), 0);
    EXPECT_EQ(StateOf(member.Run("SELECT bp_SaveChild(1, 0, '남의점', '', 1, '')")), "KV403");
    EXPECT_EQ(member.Run("SELECT count(*) FROM bp_SelectChild(4)").Value<int>(), 0);

    const int logged = Number("SELECT count(*) FROM tbLog WHERE tbKind = 4");
    EXPECT_EQ(
        top.Run("SELECT bp_SetCancelReasons(1, '고객''s 취소', '', '연락안됨', '', '', '', '', '', '')").Value<int>(),
        1);
    EXPECT_EQ(Text("SELECT concat_ws('|', Cancel1, Cancel2, Cancel3) FROM tbCompany WHERE CoID = 1"),
              "고객's 취소||연락안됨");
    EXPECT_EQ(Number("SELECT count(*) FROM tbLog WHERE tbKind = 4"), logged + 1) << "every desk reloads them";
    EXPECT_EQ(StateOf(member.Run("SELECT bp_SetCancelReasons(1, '', '', '', '', '', '', '', '', '')")), "KV403");
    EXPECT_EQ(StateOf(As(Sample::kManager).Run("SELECT bp_SetCancelReasons(1, '', '', '', '', '', '', '', '', '')")),
              "KV403")
        << "staff, as the desk offers it";
}
