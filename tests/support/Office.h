#pragma once

#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "support/Operator.h"
#include "support/Sample.h"

class TestWorkspace;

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
    /// Another connection, as the program's role unless `asOwner`. Safe on any thread.
    odbc::Connection Connect(bool asOwner = false) const;
    /// Runs `work(connection, index)` on that many threads at once, each with a connection of the program's role.
    void InParallel(int count, const std::function<void(odbc::Connection&, int)>& work) const;
    /// Makes every call of the procedures of that name fail.
    void BreakProcedure(const QString& name);
    /// Cuts the connections of the program's role, as a failing network would.
    void CutConnections();

    static void FailTest(const odbc::Result& result);

private:
    QString m_name;
    odbc::ConnectionSettings m_settings;
    odbc::Connection m_owner;
};

/// A desk below the shell: the application object and a loaded document, signed in as the administrator of company 1,
/// and a workspace that records what screens ask of it.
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
