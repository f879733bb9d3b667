#include "support/Office.h"

#include "controls/dialogs/DlgPassword.h"
#include "support/TestWorkspace.h"

#include <QProcess>
#include <QUuid>

#include <latch>
#include <thread>

namespace {

const QString kOwner = "korvel_owner";

void OnServer(odbc::ConnectionSettings settings, const QString& sql)
{
    settings.database = "postgres";
    settings.user = kOwner;
    odbc::Connection connection;
    if (!connection.Open(settings))
        throw std::runtime_error("No test server; run scripts/test. " + connection.OpenError().toStdString());
    connection.Run(sql).OnFailure(DatabaseTest::FailTest);
}

void Generate(const QString& name, const QStringList& sizes)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start("env", QStringList{"PGDATABASE=" + name, "scripts/db", "sample"} + sizes);
    if (!script.waitForFinished(-1) || script.exitCode() != 0)
        throw std::runtime_error("scripts/db sample failed");
}

} // namespace

DatabaseTest::DatabaseTest(const QStringList& sizes) : m_name("test_" + QUuid::createUuid().toString(QUuid::Id128))
{
    Profile::Write("Database", "Host", qEnvironmentVariable("KORVEL_TEST_SERVER"));
    Profile::Write("Database", "Name", m_name);
    m_settings = DatabaseSettings();
    if (sizes.isEmpty()) {
        OnServer(m_settings, "CREATE DATABASE " + m_name + " TEMPLATE sample");
        // As the deploy did to the template: a copy does not take over a database's own rights.
        OnServer(m_settings, "REVOKE TEMPORARY ON DATABASE " + m_name + " FROM PUBLIC");
    } else {
        Generate(m_name, sizes);
    }
    m_owner = Connect(true);
}

DatabaseTest::~DatabaseTest()
{
    m_owner = Connect(true);
    EXPECT_THAT(Sql("SELECT a::text FROM vwAudit a").Values<QString>(), IsEmpty()) << "Balances differ from ledgers";
    m_owner.Close();
    OnServer(m_settings, "DROP DATABASE " + m_name + " WITH (FORCE)");
}

odbc::Connection DatabaseTest::Connect(bool asOwner) const
{
    odbc::ConnectionSettings settings = m_settings;
    if (asOwner)
        settings.user = kOwner;
    odbc::Connection connection;
    EXPECT_TRUE(connection.Open(settings)) << connection.OpenError().toStdString();
    return connection;
}

void DatabaseTest::InParallel(int count, const std::function<void(odbc::Connection&, int)>& work) const
{
    std::vector<odbc::Connection> connections(count);
    std::ranges::generate(connections, [this] { return Connect(); });
    std::latch ready(count);
    std::vector<std::jthread> threads;
    for (int index = 0; index < count; ++index) {
        threads.emplace_back([&, index] {
            ready.arrive_and_wait();
            work(connections[index], index);
        });
    }
}

void DatabaseTest::BreakProcedure(const QString& name)
{
    const auto signatures =
        Sql("SELECT oid::regprocedure::text FROM pg_proc WHERE proname = lower(?)", name).Values<QString>();
    EXPECT_FALSE(signatures.empty()) << "There is no " << name.toStdString();
    for (const QString& signature : signatures)
        Sql("REVOKE ALL ON FUNCTION " + signature + " FROM korvel");
}

void DatabaseTest::CutConnections()
{
    Sql("SELECT pg_terminate_backend(pid, 30000) FROM pg_stat_activity "
        "WHERE datname = current_database() AND usename = 'korvel'");
}

void DatabaseTest::FailTest(const odbc::Result& result)
{
    ADD_FAILURE() << DiagnosticText(result.Diagnostics().front()).toStdString();
}

OfficeTest::OfficeTest(const QStringList& sizes) : DatabaseTest(sizes)
{
    SignIn(Sample::kAdmin);
}

OfficeTest::~OfficeTest() = default;

void OfficeTest::SignIn(const QString& userId)
{
    m_workspace.reset();
    m_doc.reset();
    m_app.reset();
    m_app = std::make_unique<AppBase>();
    m_doc = std::make_unique<CDriverDoc>();
    m_workspace = std::make_unique<TestWorkspace>();

    theApp.m_strUserID = userId;
    theApp.SetLoginPassword(Sample::Password());
    theApp.LoadDisplaySettings();
    if (!theApp.ConnectDB() || !theApp.LoadUserInfo(Number("SELECT UserNo FROM tbUser WHERE UserID = ?", userId)) ||
        !theApp.LoadEmployeePermissions(userId, Sample::Password()) || !theApp.InitCompanySettings() ||
        !m_doc->OnNewDocument())
        throw std::runtime_error("Cannot sign in as " + userId.toStdString());
    theApp.LoadConfig();
    theApp.LoadCompanyName();
    theApp.InitCostTable();
    theApp.LoadCancelReasons();

    using D = CDriverDoc;
    for (const auto load : std::initializer_list<bool (D::*)()>{
             &D::LoadInGroupNames,  &D::LoadGroupCompanyNames, &D::LoadInCompanyNames,  &D::LoadCenterNames,
             &D::LoadTelGroups,     &D::LoadInsuranceKinds,    &D::LoadRiders,          &D::LoadChildren,
             &D::LoadRiderPhones,   &D::LoadCompanies,         &D::LoadOvgCompanyNames, &D::LoadRiderCompanies,
             &D::LoadJoinCompanies, &D::LoadAllCompanyNames,   &D::LoadLocates,         &D::LoadAccount,
             &D::LoadPoints,        &D::LoadUserPoints,        &D::LoadBankCodes,       &D::LoadPeriodCodes,
             &D::LoadDistanceCosts})
        EXPECT_TRUE(std::invoke(load, *m_doc));
    m_doc->LoadAllOrders();
}

void OfficeTest::PassNextPasswordCheck()
{
    OnNextDialog<CDlgPassword>([](CDlgPassword& dialog) {
        Type(Child<TextField>(dialog), Sample::Password());
        Click(dialog, "확인");
    });
}
