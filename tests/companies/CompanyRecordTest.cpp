#include "support/Office.h"

// The company record as the procedures read, register and save it, and the administrator's password.

namespace {

// The arguments of bp_SaveCompanyEx, each as the column of bp_GetCompanyInfo that the dialog fills it from.
const std::vector<std::pair<QString, QString>> kSaveArguments = {
    {"company", ""},
    {"centre", "0"},
    {"group", "i.CoGroup"},
    {"parent", "i.ParentID"},
    {"name", "i.CoName"},
    {"representative", "i.Representative"},
    {"admin", "i.AdminID"},
    {"password", "i.AdminPassword"},
    {"tel", "i.CoTel"},
    {"fax", "i.CoFax"},
    {"hp", "i.CoHp"},
    {"cancel", "i.CancelTel"},
    {"prefix", "i.StartPrefix"},
    {"unused", "i.Unused11"},
    {"points", "i.DefaultPoints"},
    {"riderSms", "i.SendsRiderSms"},
    {"customerSms", "i.SendsCustomerSms"},
    {"carInfo", "i.UsesCarInfo"},
    {"option", "i.OrderOption"},
    {"reserve", "i.ReserveMinutes"},
    {"fare", "i.DefaultFare"},
    {"fee", "i.DefaultFee"},
    {"state", "i.DefaultState"},
    {"share", "i.DefaultShare"},
    {"callOption", "i.DefaultCallOption"},
    {"account", "i.CoAccount"},
    {"holder", "i.CoAccountHolder"},
    {"bank", "i.BankCode"},
    {"cti", "i.CtiNumber"},
    {"cardFee", "i.CardFeePercent"},
    {"introduction", "i.Introduction"},
    {"dialPrefix", "i.DialPrefix"},
    {"businessNumber", "i.BusinessNumber"},
    {"businessName", "i.BusinessName"},
    {"businessOwner", "i.BusinessOwner"},
    {"resident", "i.OwnerResidentNo"},
    {"businessType", "i.BusinessType"},
    {"businessItem", "i.BusinessItem"},
    {"businessAddress", "i.BusinessAddress"},
    {"businessTel", "i.BusinessTel"},
    {"businessEmail", "i.BusinessEmail"},
    {"dividend", "i.DividendID"},
    {"parentAgain", "i.ParentID"},
    {"kind", "i.OrgLevel"},
    {"mainNumber", "i.MainNumber"},
    {"period", "i.PeriodCode"},
};

using Changes = std::map<QString, QString>;

class CompanyRecord : public DatabaseTest
{
protected:
    /// Saves `company` as the dialog does, each field as read from `from` unless changed; for a registration `from`
    /// is a company whose record gives the untouched fields.
    QString Save(const QString& user, int company, int from, const Changes& changes = {})
    {
        QStringList arguments;
        for (const auto& [name, column] : kSaveArguments)
            arguments << (name == "company"        ? QString::number(company)
                          : changes.contains(name) ? changes.at(name)
                                                   : column);
        odbc::Result result =
            Connect(Bound::As(user))
                .Run("SELECT bp_SaveCompanyEx(" + arguments.join(", ") + ") FROM bp_GetCompanyInfo(?, 0) i", from);
        if (!result)
            return result.Diagnostics().empty() ? "failed" : result.Diagnostics().front().state;
        return QString::number(result.Value<int>().value_or(kNoRow));
    }

    /// A 지사 below company 5, with a login and a password.
    Changes NewBranch(const QString& login, const QString& hp = "''")
    {
        return {{"admin", "'" + login + "'"},
                {"password", "'새비밀1'"},
                {"name", "'새지사'"},
                {"hp", hp},
                {"parent", "5"},
                {"parentAgain", "5"},
                {"kind", "6"}};
    }

    QString Row(int company) { return Text("SELECT c::text FROM tbCompany c WHERE CoID = ?", company); }

    int Signs(const QString& login, const QString& password)
    {
        return Connect(true).Run("SELECT fn_CheckPassword(?, ?)", login, password).Value<int>().value_or(kNoRow);
    }
};

} // namespace

TEST_F(CompanyRecord, RegistersACompanyWithItsAdministratorUnderATypedCodeOrTheNextFreeOne)
{
    const int logBefore = Number("SELECT count(*) FROM tbLog WHERE tbKind = 4");
    EXPECT_EQ(Save("admin3", 100, 6, NewBranch("branch100")), "100");
    EXPECT_EQ(Save("admin3", 0, 6, NewBranch("branch101")), "101") << "the typed code moved the sequence past it";
    EXPECT_EQ(Save("admin3", 0, 6, NewBranch("branch102")), "102");
    EXPECT_EQ(Text("SELECT concat_ws(' ', ParentID, OrgLevel, CoGroup, CenterID, CoInGroup, DistrictID, TopID) "
                   "FROM tbCompany WHERE CoID = 101"),
              "5 6 10002 3 4 5 1");
    EXPECT_EQ(Number("SELECT count(*) FROM tbLog WHERE tbKind = 4") - logBefore, 3);

    // The administrator signs in with the password, which is stored hashed only, once his PC is authorised; he
    // changes it, and the old one no longer signs in.
    const int admin = Number("SELECT UserNo FROM tbUser WHERE UserID = 'branch101' AND UserClass = 0 AND CoID = 101");
    EXPECT_EQ(Number("SELECT count(*) FROM tbUser WHERE PasswordHash LIKE '%새비밀1%'"), 0);
    const auto signIn = [&](const QString& password) {
        return Connect(Bound::Nobody())
            .Run("SELECT Result FROM bp_LoginAuthLevel2('branch101', ?, 'serial', 'desk')", password)
            .Value<int>()
            .value_or(kNoRow);
    };
    EXPECT_EQ(signIn("새비밀1"), -1) << "not on a PC that is not authorised for him";
    Sql("INSERT INTO tbAuthNew (CoID, UserID, PcName, HddSerial, State) VALUES (101, 'branch101', 'desk', 'serial', "
        "1)");
    EXPECT_EQ(signIn("새비밀1"), admin);
    EXPECT_EQ(
        Connect(Bound::As("branch101")).Run("SELECT bp_UpdateAdminPassword(101, '새비밀1', '바꾼비밀2')").Value<int>(),
        0);
    EXPECT_EQ(signIn("새비밀1"), 0);
    EXPECT_EQ(signIn("바꾼비밀2"), admin);
    EXPECT_EQ(Connect(Bound::As("admin3")).Run("SELECT AdminPassword FROM bp_GetCompanyInfo(101, 0)").Value<QString>(),
              "********");

    // A new head of an in-group gets the in-group's row.
    Changes head = NewBranch("head103");
    head["parent"] = head["parentAgain"] = "3";
    head["kind"] = "4";
    EXPECT_EQ(Save("admin3", 0, 4, head), "103");
    EXPECT_EQ(Text("SELECT InGroupName || ' ' || GroupID FROM tbInGroup WHERE InGroupID = 103"), "새지사 10002");
}

TEST_F(CompanyRecord, ANewCompanyTakesItsParentsFeeBandsAndANewCentreItsParentCentresDistanceFare)
{
    Sql("DELETE FROM tbCost WHERE CoID = 3");
    Sql("INSERT INTO tbCost (CoID, Cost, Receipts) VALUES (3, 10000, 20), (3, 30000, 5000)");
    Sql("UPDATE tbDistanceCost SET BaseFare = 17000, NightSurcharge = 4000 WHERE CenterID = 3");
    const auto bands = [this](int company) {
        return Text("SELECT coalesce(string_agg(Cost || ':' || Receipts, ' ' ORDER BY Cost), '') FROM tbCost "
                    "WHERE CoID = ?",
                    company);
    };
    const auto distanceFare = [this](int company) {
        return Text("SELECT coalesce((SELECT concat_ws(' ', BaseDistance, BaseFare, NightSurcharge, NightFrom, "
                    "NightUntil) FROM tbDistanceCost WHERE CenterID = ?), 'none')",
                    company);
    };
    const std::string parentsFare = distanceFare(3).toStdString();

    // A 본사 under the 콜센타 3 keeps its centre, and so its fare by distance; it takes the centre's fee bands.
    Changes head = NewBranch("head110");
    head["parent"] = head["parentAgain"] = "3";
    head["kind"] = "4";
    head["cti"] = "''";
    ASSERT_EQ(Save("admin", 110, 4, head), "110");
    EXPECT_EQ(Number("SELECT CenterID FROM tbCompany WHERE CoID = 110"), 3);
    EXPECT_EQ(bands(110), "10000:20 30000:5000");
    EXPECT_EQ(distanceFare(110), "none") << "its centre's row serves it";

    // A 콜센타 is its own centre: it takes the fare by distance of its parent's centre, and the parent's fee bands.
    Changes centre = NewBranch("centre111", "'010-5550-1111'");
    centre["parent"] = centre["parentAgain"] = "2";
    centre["kind"] = "3";
    centre["cti"] = "''";
    ASSERT_EQ(Save("admin", 111, 4, centre), "111");
    EXPECT_EQ(Number("SELECT CenterID FROM tbCompany WHERE CoID = 111"), 111);
    EXPECT_EQ(bands(111), bands(2));
    EXPECT_EQ(distanceFare(111).toStdString(),
              distanceFare(Number("SELECT CenterID FROM tbCompany WHERE CoID = 2")).toStdString());

    // The copies are the new company's own: changing them leaves the parent's as they were.
    Sql("UPDATE tbCost SET Receipts = 1 WHERE CoID = 110");
    EXPECT_EQ(bands(3), "10000:20 30000:5000");
    EXPECT_EQ(distanceFare(3).toStdString(), parentsFare);

    // A saved record of a company that exists copies nothing again.
    Sql("DELETE FROM tbCost WHERE CoID = 110");
    ASSERT_EQ(Save("admin", 110, 110, {{"name", "'새벽본사'"}}), "110");
    EXPECT_EQ(bands(110), "");
}

TEST_F(CompanyRecord, RefusesDuplicatesAndWhatLiesOutsideTheCallersReach)
{
    Sql("UPDATE tbCompany SET CoHp = '010-5550-7777' WHERE CoID = 6");
    Changes outside = NewBranch("outside");
    outside["parent"] = outside["parentAgain"] = "7";
    Changes above = NewBranch("above");
    above["kind"] = "3";
    Changes line = NewBranch("line");
    line["cti"] = "' 7 '";
    const struct
    {
        QString user;
        int code;
        Changes changes;
        QString answer;
    } cases[] = {
        {"admin3", 0, NewBranch("admin4"), "-2"},                  // a login id that a user has
        {"admin3", 0, NewBranch("mobile", "'01055507777'"), "-3"}, // company 6's mobile, written otherwise
        {"admin3", 6, NewBranch("taken"), "-4"},                   // a code that company 6 has
        {Sample::kAdmin, 0, line, "-5"},                           // company 7's line, typed with blanks
        {"admin4", 0, outside, "KV403"},                           // company 7 lies beside company 4
        {"admin3", 0, above, "KV403"},                             // a kind that is not below the centre's
        {Sample::kManager, 0, NewBranch("staff"), "KV403"},        // staff read no record and save none
        {"admin6", 0, NewBranch("below6"), "KV403"},               // a 지사 has no kind below its own
        {"admin3", 0, {{"admin", "'nopassword'"}, {"password", "' '"}}, "22023"},
    };
    for (const auto& [user, code, changes, answer] : cases)
        EXPECT_EQ(Save(user, code, 6, changes), answer)
            << user.toStdString() << " " << changes.begin()->second.toStdString();
    EXPECT_EQ(Number("SELECT count(*) FROM tbCompany WHERE CoName = '새지사'"), 0);

    // An empty mobile is never a duplicate.
    EXPECT_EQ(Save("admin3", 0, 6, NewBranch("empty1")), "9");
    EXPECT_EQ(Save("admin3", 0, 6, NewBranch("empty2")), "10");
}

TEST_F(CompanyRecord, ASaveKeepsWhatTheCallerMayNotChange)
{
    // Untouched, a record saves as it stands: the top company with no parent as well.
    Sql("UPDATE tbCompany SET AccountEditable = 0, PeriodCode = 2, DividendID = NULL WHERE CoID = 4");
    const QString company4 = Row(4);
    const QString company1 = Row(1);
    EXPECT_EQ(Save("admin3", 4, 4), "4");
    EXPECT_EQ(Save(Sample::kAdmin, 1, 1), "1");
    EXPECT_EQ(Row(4), company4);
    EXPECT_EQ(Row(1), company1);

    // A locked account stays, and so do the numbers that only a company of level 1 edits; the remittance code has a
    // lock of its own, open here.
    EXPECT_EQ(Save("admin3", 4, 4,
                   {{"account", "'999'"}, {"bank", "4"}, {"period", "1"}, {"cti", "'99'"}, {"name", "'새이름'"}}),
              "4");
    EXPECT_EQ(Text("SELECT concat_ws(' ', CoName, CoAccount, CoBankCode, PeriodCode, CtiNumber) FROM tbCompany "
                   "WHERE CoID = 4"),
              "새이름 5550000004 37 1 4");
    EXPECT_EQ(Save(Sample::kAdmin, 4, 4, {{"cti", "' 99'"}}), "4");
    EXPECT_EQ(Text("SELECT CtiNumber FROM tbCompany WHERE CoID = 4"), "99");
    // A line that another company of the call group holds is refused as the line dialogs refuse it; another group's
    // is free, and an empty one leaves the company without a line.
    EXPECT_EQ(Save(Sample::kAdmin, 4, 4, {{"cti", "'7'"}, {"name", "'새이름2'"}}), "-5");
    EXPECT_EQ(Text("SELECT CoName || ' ' || CtiNumber FROM tbCompany WHERE CoID = 4"), "새이름 99");
    EXPECT_EQ(Save(Sample::kAdmin, 4, 4, {{"cti", "'8'"}}), "4") << "company 8 is of another call group";
    EXPECT_EQ(Save(Sample::kAdmin, 4, 4, {{"cti", "''"}}), "4");
    EXPECT_EQ(Text("SELECT CtiNumber FROM tbCompany WHERE CoID = 4"), "");

    // A move takes the subtree with it; the top company cannot be given a parent outside its reach.
    EXPECT_EQ(Save("admin3", 5, 5, {{"parent", "7"}, {"parentAgain", "7"}}), "5");
    EXPECT_EQ(Text("SELECT string_agg(CoInGroup::text, ' ' ORDER BY CoID) FROM tbCompany WHERE CoID IN (5, 6)"), "7 7");
    EXPECT_EQ(Save("admin3", 3, 3, {{"parent", "1"}, {"parentAgain", "1"}}), "KV403");
    EXPECT_EQ(Save("admin3", 3, 3, {{"kind", "4"}}), "KV403") << "his own kind";
    EXPECT_EQ(Save("admin4", 7, 7), "KV403");

    // The dividend is chosen by a company of level 1 and by the top company, whatever its level, as their desks
    // offer it; for anyone else the stored one stays.
    // Here the 상황실 heads an organisation of its own.
    Sql("UPDATE tbCompany SET ParentID = NULL WHERE CoID = 2");
    Sql("INSERT INTO tbDividend (CoID, Region, Shares, Units) VALUES (2, '전주', '{1,2,3,4,5,6,7,8,9,10,11}', "
        "'{0,0,0,0,0,0,0,0,0,0,0}')");
    const QString dividend = Text("SELECT max(DividendID)::text FROM tbDividend WHERE CoID = 2");
    const auto dividendOf4 = [&] { return Text("SELECT coalesce(DividendID, 0)::text FROM tbCompany WHERE CoID = 4"); };
    EXPECT_EQ(Save("admin3", 4, 4, {{"dividend", dividend}}), "4");
    EXPECT_EQ(dividendOf4(), "0");
    EXPECT_EQ(Save("admin2", 4, 4, {{"dividend", dividend}}), "4");
    EXPECT_EQ(dividendOf4(), dividend);
}

TEST_F(CompanyRecord, ListsTheCallersSubtreeParentsFirstAndTheParentsThatAKindMayHave)
{
    const auto rows = [&](const QString& user, const QString& sql) {
        return Connect(Bound::As(user)).Run(sql).Values<QString>();
    };
    EXPECT_THAT(rows("admin3", "SELECT CoID || '<' || ParentID || ':' || OrgLevel FROM bp_SearchCompany3(3, '')"),
                ElementsAre("3<0:3", "4<3:4", "5<4:5", "6<5:6", "7<3:4"));
    EXPECT_THAT(rows("admin3", "SELECT CoID::text FROM bp_SearchCompany3(3, '지')"), ElementsAre("5", "6"));
    EXPECT_THAT(rows("admin3", "SELECT CoID::text FROM bp_SearchCompany3(3, '''%')"), IsEmpty());
    EXPECT_THAT(rows("admin3", "SELECT CoID::text FROM bp_GetInCoGroup(3, 6)"), ElementsAre("3", "7", "4", "5"));
    EXPECT_THAT(rows("admin3", "SELECT CoID::text FROM bp_GetInCoGroup(3, 3)"), ElementsAre("2")) << "its own parent";
    EXPECT_THAT(rows(Sample::kAdmin, "SELECT CoID::text FROM bp_GetInCoGroup(1, 1)"), IsEmpty());
    EXPECT_EQ(
        Connect(Bound::As(Sample::kManager)).Run("SELECT * FROM bp_SearchCompany3(1, '')").Diagnostics().front().state,
        "KV403");
}

TEST_F(CompanyRecord, ChangesTheAdministratorsPasswordOnlyGivenTheOneInForce)
{
    const auto change = [&](int company, const QString& current, const QString& next) {
        return Connect(Bound::As("admin3"))
            .Run("SELECT bp_UpdateAdminPassword(?, ?, ?)", company, current, next)
            .Value<int>()
            .value_or(kNoRow);
    };
    EXPECT_EQ(change(4, "wrong", "새암호99"), 3);
    EXPECT_EQ(Number("SELECT Failures FROM tbSignInGuard WHERE UserID = 'admin4'"), 1) << "counted as at sign-in";
    EXPECT_EQ(change(4, Sample::Password(), "새암호99"), 0);
    EXPECT_EQ(Signs("admin4", Sample::Password()), 0);
    EXPECT_GT(Signs("admin4", "새암호99"), 0);
    Sql("UPDATE tbUser SET UserClass = 2 WHERE UserID = 'admin7'");
    EXPECT_EQ(change(7, Sample::Password(), "새암호99"), 1);
    EXPECT_EQ(
        Connect(Bound::As("admin4")).Run("SELECT bp_UpdateAdminPassword(3, 'x', 'yyyy')").Diagnostics().front().state,
        "KV403");
}
