#include "support/Office.h"

#include <set>

namespace {

// What answers before a sign-in: the sign-in, the two requests of a PC's authorisation, and the binding. (The version
// check is a plain read of tbVersion.) docs/database.md lists them as well.
const std::set<QString> kStartUp = {
    "bp_loginauthlevel2",
    "bp_loginauthreq2",
    "bp_loginauthnumin2",
    "bp_bindsession",
};

// The procedures written before the database knew who calls. Each will take its caller from the session; remove it
// from here when it does.
const std::set<QString> NotYetChecked = {};

} // namespace

// Every procedure that the program's role may call, called on a connection that no session binds, with arguments of
// its types: each refuses with KV401, except those that start-up needs.
class Unbound : public DatabaseTest
{
};

TEST_F(Unbound, EveryProcedureRefusesACallerWhoHasNotSignedIn)
{
    const auto calls = Sql(R"(
        SELECT lower(p.proname) || ' ' || format('SELECT * FROM %I(%s)', p.proname, coalesce(string_agg(
            CASE WHEN t.typcategory = 'N' THEN '1' WHEN t.typcategory = 'D' THEN 'localtimestamp'
                 WHEN t.typcategory = 'B' THEN 'false' ELSE '''1''' END || '::' || format_type(t.oid, NULL), ', '
            ORDER BY a.ordinality), ''))
        FROM pg_proc p
        LEFT JOIN LATERAL unnest(p.proargtypes::oid[]) WITH ORDINALITY AS a(type, ordinality) ON true
        LEFT JOIN pg_type t ON t.oid = a.type
        WHERE p.pronamespace = 'dbo'::regnamespace AND has_function_privilege('korvel', p.oid, 'EXECUTE')
        GROUP BY p.oid, p.proname
        ORDER BY p.proname)")
                           .Values<QString>();
    ASSERT_GT(calls.size(), 100u);

    auto desk = Connect(Bound::Nobody());
    std::vector<std::string> answering, nowChecked;
    QString names;
    std::set<QString> seen;
    for (const QString& line : calls) {
        const QString name = line.section(' ', 0, 0);
        const QString call = line.section(' ', 1);
        seen.insert(name);
        if (kStartUp.contains(name))
            continue;
        const odbc::Result result = desk.Run(call);
        const bool refused = !result && !result.Diagnostics().empty() && result.Diagnostics().front().state == "KV401";
        if (!refused && !NotYetChecked.contains(name)) {
            names += "    \"" + name + "\",\n";
            answering.push_back(call.toStdString() + ": " +
                                (result ? std::string("ran") : result.Diagnostics().front().message.toStdString()));
        }
        if (refused && NotYetChecked.contains(name))
            nowChecked.push_back(name.toStdString());
    }
    EXPECT_THAT(answering, IsEmpty()) << "These answer a caller who has not signed in:\n" << names.toStdString();
    EXPECT_THAT(nowChecked, IsEmpty()) << "These check their caller now: take them out of NotYetChecked";

    std::vector<std::string> gone;
    for (const QString& name : NotYetChecked) {
        if (!seen.contains(name))
            gone.push_back(name.toStdString());
    }
    EXPECT_THAT(gone, IsEmpty()) << "NotYetChecked names procedures that do not exist";
}

TEST_F(Unbound, StartUpAndSignInAnswerBeforeBinding)
{
    auto desk = Connect(Bound::Nobody());
    EXPECT_TRUE(desk.Run("SELECT Version FROM tbVersion"));
    EXPECT_EQ(
        desk.Run("{ call bp_LoginAuthLevel2(?,?,?,?) }", Sample::kAdmin, Sample::Password(), "x", "y").Value<int>(),
        -1);
    EXPECT_EQ(
        desk.Run("{? = call bp_LoginAuthReq2(?,?,?,?,?)}", Sample::kAdmin, "wrong", "x", "y", "010").ReturnValue(), 3);
    EXPECT_EQ(desk.Run("{? = call bp_LoginAuthNumIn2(?,?,?,?,?)}", Sample::kAdmin, Sample::Password(), "x", "y", "1")
                  .ReturnValue(),
              2);
    EXPECT_EQ(desk.Run("{? = call bp_BindSession(?)}", SessionOf(Sample::kAdmin)).ReturnValue(), 1);
}
