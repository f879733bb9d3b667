#pragma once

#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "support/Operator.h"
#include "support/Sample.h"

#include <map>
#include <mutex>

class TestWorkspace;

/// Whom a test's connection of the program's role acts for: `Bound::As(Sample::kOperator)`, or `Bound::Nobody()` for
/// a connection that no session binds, as before a sign-in.
class Bound
{
public:
    static Bound As(const QString& userId) { return Bound(userId); }
    static Bound Nobody() { return Bound({}); }
    const QString& UserId() const { return m_userId; }

private:
    explicit Bound(const QString& userId) : m_userId(userId) {}
    QString m_userId;
};

/// A test with its own copy of the sample office, which the profile points at. When it ends, every balance must equal
/// its ledger.
class DatabaseTest : public testing::Test
{
public:
    /// With sizes for `scripts/db sample` ("orders=50000") the office is generated anew.
    explicit DatabaseTest(const QStringList& sizes = {});
    ~DatabaseTest() override;

    /// Runs a statement as the database's owner. A failure fails the test.
    template <class... Args>
    odbc::Result Sql(const QString& sql, const Args&... args)
    {
        odbc::Result result = m_owner.Run(sql, args...);
        result.OnFailure(FailTest);
        return result;
    }
    template <class... Args>
    int Number(const QString& sql, const Args&... args)
    {
        return Sql(sql, args...).template Value<int>().value_or(kNoRow);
    }
    template <class... Args>
    QString Text(const QString& sql, const Args&... args)
    {
        return Sql(sql, args...).template Value<QString>().value_or("<no row>");
    }
    static constexpr int kNoRow = -999'999'999;

    const QString& DatabaseName() const { return m_name; }
    /// Another connection of the program's role, bound to a session of that user: by default company 1's
    /// administrator. Safe on any thread.
    odbc::Connection Connect(const Bound& as = Bound::As(Sample::kAdmin)) const;
    /// Another connection as the database's owner.
    odbc::Connection Connect(bool asOwner) const;
    /// The token of a session opened for that user, as a sign-in would open it; one for each user and test.
    QString SessionOf(const QString& userId) const;
    /// Signs the application's connection, open already, in as that user through the sign-in procedure, as the sign-in
    /// window does: its session binds that connection and every one that opens later. The user's number, or 0 after a
    /// failure of the test. A user whom this PC does not serve yet is given it first.
    int SignInDesk(const QString& userId) const;
    /// Runs `work(connection, index)` on that many threads at once, each with a connection of the program's role,
    /// bound as company 1's administrator.
    void InParallel(int count, const std::function<void(odbc::Connection&, int)>& work) const;
    /// Makes every call of the procedures of that name fail.
    void BreakProcedure(const QString& name);
    /// A desk's role of its own that the server asks for this password (its connections bind themselves to the desk's
    /// session, as the program's role does), written into the profile as the database user. Its name.
    QString UseGuardedRole(const QString& name, const QString& password);
    /// Cuts the connections of the program's role, as a failing network would.
    void CutConnections();

    static void FailTest(const odbc::Result& result);

private:
    QString m_name;
    odbc::ConnectionSettings m_settings;
    odbc::Connection m_owner;
    mutable std::mutex m_sessionsMutex;
    mutable std::map<QString, QString> m_sessions;
};

/// A desk below the shell: the application object and a loaded document, signed in as the administrator of company 1
/// through the sign-in procedure, its connections bound to that session, and a workspace that records what screens
/// ask of it.
class OfficeTest : public DatabaseTest
{
public:
    explicit OfficeTest(const QStringList& sizes = {});
    ~OfficeTest() override;

    /// Starts the desk afresh as that user, with everything loaded again. Close the test's windows first.
    void SignIn(const QString& userId);
    /// Include support/TestWorkspace.h to use it.
    TestWorkspace& Frame() { return *m_workspace; }

    /// Types the password when the next export asks for it.
    static void PassNextPasswordCheck();

private:
    std::unique_ptr<AppBase> m_app;
    std::unique_ptr<CDriverDoc> m_doc;
    std::unique_ptr<TestWorkspace> m_workspace;
};
