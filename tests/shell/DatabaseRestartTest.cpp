#include "board/RecordRefreshList.h"
#include "board/ViewMain.h"
#include "core/database/Database.h"
#include "core/database/Requests.h"
#include "core/document/DriverDoc.h"
#include "platform/Clock.h"
#include "shell/AdminDesk.h"
#include "shell/CommandIds.h"
#include "shell/Driver.h"
#include "shell/MainFrm.h"
#include "support/Office.h"
#include "support/Screens.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QUuid>

#include <atomic>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// A server of this test's own, so that killing it leaves every other test's alone. It holds the sample office.
class OwnServer
{
public:
    OwnServer() : m_folder("/tmp/korvel-restart-" + QUuid::createUuid().toString(QUuid::Id128))
    {
        Script("start_server \"$1\" max_connections=100 fsync=off full_page_writes=off && use_server \"$1\" && "
               "PGDATABASE=sample scripts/db sample >/dev/null");
    }
    ~OwnServer() { Script("stop_server \"$1\" immediate; rm -rf \"$1\""); }

    const QString& Folder() const { return m_folder; }
    /// As a power cut or a killed postmaster does: no checkpoint, no goodbye to the clients.
    void Kill() { Script("stop_server \"$1\" immediate"); }
    /// Replays the write-ahead log and takes connections again.
    void Start() { Script("start_server \"$1\""); }

private:
    void Script(const QString& commands) const
    {
        QProcess shell;
        shell.setProcessChannelMode(QProcess::ForwardedChannels);
        shell.start("bash", {"-c", "set -e; source scripts/lib/postgres.sh; " + commands, "bash", m_folder});
        // The desk goes on working meanwhile.
        if (!WaitUntil([&] { return shell.state() == QProcess::NotRunning; }, 120s) ||
            shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
            throw std::runtime_error("The test's own server failed: " + commands.toStdString());
    }

    QString m_folder;
};

std::unique_ptr<OwnServer> g_server;
QByteArray g_sharedServer;

constexpr int kWriters = 12;
constexpr int kCompany = 1;
constexpr int kWithdrawingCompany = 4;
constexpr int kRider = 1;

/// What the writers were told was done. A writer sends a call that failed again, under the same request id, until it
/// is answered, as a desk does after a lost link: so every action is answered once, and stored once.
struct Acknowledged
{
    std::mutex mutex;
    std::vector<int> orders;
    QStringList deposits, payChanges, withdrawals;
    std::atomic<int> count = 0;
    std::atomic<int> failures = 0;
    std::atomic<int> retried = 0;

    void Add(QStringList& into, const QString& memo)
    {
        const std::scoped_lock lock(mutex);
        into << memo;
        ++count;
    }
    void AddOrder(int orderId)
    {
        const std::scoped_lock lock(mutex);
        orders.push_back(orderId);
        ++count;
    }
};

/// What a failed call says of the action: nothing when the link failed under it, else that it was refused.
std::optional<bool> Unanswered(const odbc::Result& failed)
{
    const auto linkFailed = [](const odbc::Diagnostic& record) {
        return record.state.startsWith("08") || record.state.startsWith("57P");
    };
    if (failed.Diagnostics().empty() || std::ranges::any_of(failed.Diagnostics(), linkFailed))
        return std::nullopt;
    return false;
}

QString ArrayOf(const QStringList& values)
{
    return "{" + values.join(',') + "}";
}

QString ArrayOf(const std::vector<int>& values)
{
    QStringList texts;
    for (const int value : values)
        texts << QString::number(value);
    return ArrayOf(texts);
}

/// A new order of company 1 as a reception saves it; the answer is its number.
odbc::Result SaveOrder(odbc::Connection& connection, const QString& now, const QString& customerName, int fare,
                       const QString& request)
{
    return connection.Run(
        "{? = call dbo.bp_order_in(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}",
        kCompany, 0, static_cast<int>(OrderState::Received), 0, 0, 0, 0, fare, 0, 0, now, "010-7000-1234", customerName,
        "전주역", "효자동", "", Sample::kAdmin, Sample::kCallGroup, 0, 0, "", 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0, "", 0,
        0, 0, 0, 0, 0, 0, request);
}

class DatabaseRestart : public DatabaseTest
{
public:
    static void SetUpTestSuite()
    {
        g_sharedServer = qgetenv("KORVEL_TEST_SERVER");
        g_server = std::make_unique<OwnServer>();
        qputenv("KORVEL_TEST_SERVER", g_server->Folder().toUtf8());
    }
    static void TearDownTestSuite()
    {
        qputenv("KORVEL_TEST_SERVER", g_sharedServer);
        g_server.reset();
    }

protected:
    void SetUp() override
    {
        Sql("UPDATE tbCompany SET CoBankCode = 4, CoAccount = '123-45-678', CoAccountHolder = '온고을', "
            "BaseCallMoney = 0 WHERE CoID = ?",
            kWithdrawingCompany);
        Sql("UPDATE tbRider SET RBankCode = 88, RAccount = '110-222', RAccountHolder = '김기사' WHERE RiderID = ?",
            kRider);
        odbc::Connection desk = Connect();
        m_companyKey =
            desk.Run("SELECT AccountKey FROM bp_GetBankInfoCom(?, 1)", kWithdrawingCompany).Value<int>().value_or(0);
        m_riderKey = desk.Run("SELECT AccountKey FROM bp_GetBankInfoCom(?, 0)", kRider).Value<int>().value_or(0);

        ASSERT_TRUE(OpenAdminDesk(*this, m_app));
        Frame().ShowView(ViewId::Board);
        m_board = qobject_cast<CViewMain*>(Frame().ActiveView());
        ASSERT_NE(m_board, nullptr);
    }

    CMainFrame& Frame() { return *m_app.MainFrame(); }

    /// One desk's night: orders taken and money moved, one action after another, each sent again under its request
    /// id, connecting again whenever the link is lost, until it is answered; until told to stop.
    void Write(int writer, const odbc::ConnectionSettings& settings, const std::stop_token& stop)
    {
        std::mt19937 random(writer);
        const auto pick = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
        odbc::Connection connection;
        for (int step = 0; !stop.stop_requested(); ++step) {
            const QString memo = QString("w%1-%2").arg(writer).arg(step);
            const QString request = NewRequestId();
            const int action = pick(0, 3);
            const int amount = pick(1, 5) * 1000;
            const bool ofRider = pick(0, 1) == 0;
            const int customer = pick(0, 1) * 10 + pick(1, 6); // one of company 1's
            // Nothing when the link failed, so that nobody knows whether the server stored the action; else whether
            // it did.
            const auto send = [&]() -> std::optional<bool> {
                switch (action) {
                case 0: {
                    const odbc::Result result = SaveOrder(connection, m_now, "재시작" + memo, amount * 5, request);
                    if (!result)
                        return Unanswered(result);
                    if (result.ReturnValue() > 0)
                        m_acknowledged.AddOrder(result.ReturnValue());
                    return result.ReturnValue() > 0;
                }
                case 1: {
                    const odbc::Result result = connection.Run("{? = call bp_RSaveMoney (?,?,?,?,?,?,?,?,?)}", kRider,
                                                               0, amount, kCompany, 1, "desk", memo, "", request);
                    if (!result)
                        return Unanswered(result);
                    if (result.ReturnValue() == 1)
                        m_acknowledged.Add(m_acknowledged.deposits, memo);
                    return result.ReturnValue() == 1;
                }
                case 2: {
                    odbc::Result result = connection.Run("{ call bp_SetCash(?, ?, ?, ?, ?, ?, ?)}", customer,
                                                         amount / 2, kCompany, "desk", 1, memo, request);
                    const std::optional<qint64> balance = result.Value<qint64>();
                    if (!result || !balance)
                        return Unanswered(result);
                    m_acknowledged.Add(m_acknowledged.payChanges, memo);
                    return true;
                }
                default: {
                    odbc::Result result = connection.Run("{ call bp_SendMoneyIn (?, ?, ?, ?, ?, ?, ?, ?)}",
                                                         ofRider ? 0 : 1, ofRider ? kRider : kWithdrawingCompany,
                                                         amount / 2, ofRider ? kRider : kWithdrawingCompany,
                                                         ofRider ? m_riderKey : m_companyKey, memo, "보낸이", request);
                    const std::optional<int> code = result.Value<int>();
                    if (!result || !code)
                        return Unanswered(result);
                    if (*code == 1)
                        m_acknowledged.Add(m_acknowledged.withdrawals, memo);
                    return *code == 1;
                }
                }
            };
            for (int tries = 0;; ++tries) {
                ASSERT_LT(tries, 2000) << memo.toStdString() << " was never answered";
                if (!connection.IsOpen() && !connection.Open(settings)) {
                    std::this_thread::sleep_for(50ms);
                    continue;
                }
                if (tries > 0)
                    ++m_acknowledged.retried;
                if (send().has_value())
                    break;
                ++m_acknowledged.failures;
                connection.Close();
            }
        }
    }

    /// What the board shows of each row, less what changes with the clock.
    std::map<int, QStringList> BoardRows() const
    {
        std::map<int, QStringList> rows;
        for (const auto& row : m_board->List().Records<CRecordRefreshList>()) {
            QStringList cells;
            for (const int column : {BoardColumn::State, BoardColumn::Rider, BoardColumn::Fare, BoardColumn::Phone,
                                     BoardColumn::CustomerName, BoardColumn::Start, BoardColumn::Destination,
                                     BoardColumn::Remarks, BoardColumn::CancelReason})
                cells << row->Cell(column).text;
            rows.emplace(row->OrderId(), cells);
        }
        return rows;
    }

    bool OnBoard(int orderId) const
    {
        const auto rows = m_board->List().Records<CRecordRefreshList>();
        return std::ranges::any_of(rows, [orderId](const auto& row) { return row->OrderId() == orderId; });
    }

    CDriverApp m_app;
    CViewMain* m_board = nullptr;
    Acknowledged m_acknowledged;
    int m_companyKey = 0;
    int m_riderKey = 0;
    const QString m_now = Clock::Now().toString("yyyy-MM-dd HH:mm");
};

} // namespace

TEST_F(DatabaseRestart, KeepsEveryAnsweredOrderAndLedgerRowAndTheDeskCatchesUp)
{
    // The event loop ticks throughout: a long gap would mean that the desk hung on the lost server. Each of the desk's
    // two connections may wait out its 2 s login time-out while the server is away, on a machine that twelve writers
    // and a recovering server keep busy, so a few seconds are the desk's due; a hang is not.
    QElapsedTimer sinceTick;
    sinceTick.start();
    qint64 longestGap = 0;
    QTimer heartbeat;
    heartbeat.callOnTimeout([&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    heartbeat.start(50);
    // The test's own steps that hold the screen thread (stopping and starting the server) are not the desk's.
    const auto holdingTheThread = [&](const std::function<void()>& step) {
        step();
        sinceTick.restart();
    };

    const odbc::ConnectionSettings settings = DatabaseSettings();
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < kWriters; ++writer)
        writers.emplace_back([&, writer](const std::stop_token& stop) { Write(writer, settings, stop); });

    ASSERT_TRUE(WaitUntil([&] { return m_acknowledged.count >= 300; }));
    // A change that the poller read just before the server died, and that the desk could not load: written here
    // without its log row, so that only that one notice ever tells of it.
    Sql("SET session_replication_role = replica");
    Sql("UPDATE tbOrder SET Remarks = '정전 직전' WHERE OrderID = ?", Sample::kReceivedOrder);
    holdingTheThread([] { g_server->Kill(); });
    const int beforeRestart = m_acknowledged.count;
    ChangeLogEvent lastHeard(WM_LOG_NOTIFY, {.targetId = Sample::kReceivedOrder, .kind = ChangeLogKind::Order});
    QCoreApplication::sendEvent(&Frame(), &lastHeard);
    static_cast<void>(WaitUntil([] { return false; }, 1500ms)); // the desk meets the outage
    holdingTheThread([] { g_server->Start(); });
    ASSERT_TRUE(WaitUntil([&] { return m_acknowledged.count >= beforeRestart + 300; }))
        << "the writers never got through again";
    writers.clear();
    EXPECT_GT(m_acknowledged.failures, 0) << "no writer met the outage: the test proved little";
    EXPECT_GT(m_acknowledged.retried, 0);

    // Every answer still holds.
    odbc::Connection owner = Connect(true);
    const auto count = [&](const QString& sql, const QString& array) {
        return owner.Run(sql, array).Value<int>().value_or(kNoRow);
    };
    const std::scoped_lock lock(m_acknowledged.mutex);
    EXPECT_EQ(count("SELECT count(*) FROM tbOrder WHERE OrderID = ANY (?::integer[])", ArrayOf(m_acknowledged.orders)),
              static_cast<int>(m_acknowledged.orders.size()));
    const std::pair<QString, const QStringList*> ledgers[] = {
        {"SELECT count(*) FROM tbTongjang WHERE Remark = ANY (?::text[])", &m_acknowledged.deposits},
        {"SELECT count(*) FROM tbCash WHERE Memo = ANY (?::text[])", &m_acknowledged.payChanges},
        {"SELECT count(*) FROM tbSendMoney WHERE Memo = ANY (?::text[])", &m_acknowledged.withdrawals},
    };
    for (const auto& [sql, memos] : ledgers) {
        EXPECT_FALSE(memos->isEmpty()) << sql.toStdString();
        EXPECT_EQ(count(sql, ArrayOf(*memos)), memos->size()) << sql.toStdString();
    }
    // Every action was answered in the end, so what was stored is exactly what was answered: no retry made a second
    // order, deposit, pay change or withdrawal, and none was lost.
    const auto stored = [&](const QString& sql) { return owner.Run(sql).Value<int>().value_or(kNoRow); };
    EXPECT_EQ(stored("SELECT count(*) FROM tbOrder WHERE CustomerName ~ '^재시작w\\d+-\\d+$'"),
              static_cast<int>(m_acknowledged.orders.size()));
    EXPECT_EQ(stored("SELECT count(*) FROM tbTongjang WHERE Remark ~ '^w\\d+-\\d+$'"), m_acknowledged.deposits.size());
    EXPECT_EQ(stored("SELECT count(*) FROM tbCash WHERE Memo ~ '^w\\d+-\\d+$'"), m_acknowledged.payChanges.size());
    EXPECT_EQ(stored("SELECT count(*) FROM tbSendMoney WHERE Memo ~ '^w\\d+-\\d+$'"),
              m_acknowledged.withdrawals.size());

    // The desk follows the log again: an order saved now reaches its board, and by then so has everything before it.
    odbc::Connection desk = Connect();
    const odbc::Result last = SaveOrder(desk, m_now, "마지막손님", 15000, NewRequestId());
    ASSERT_TRUE(last && last.ReturnValue() > 0);
    ASSERT_TRUE(WaitUntil([&] { return OnBoard(last.ReturnValue()); }, 10s));
    EXPECT_TRUE(Frame().Poller()->isRunning());
    for (const int order : m_acknowledged.orders)
        EXPECT_TRUE(OnBoard(order)) << "order " << order;
    const auto followed = BoardRows();
    ASSERT_TRUE(Frame().Router().Run(BoardTab::Reload));
    const auto loaded = BoardRows();
    EXPECT_EQ(followed.size(), loaded.size());
    for (const auto& [order, cells] : loaded)
        EXPECT_EQ(followed.contains(order) ? followed.at(order) : QStringList{"<no row>"}, cells) << "order " << order;

    EXPECT_LT(longestGap, 10000) << "the desk stopped answering";
    // The test's end proves every balance equal to its ledger.
    // The operator heard of the outage, once for each kind of work that met it, and of nothing else.
    const std::vector<QString> boxes = TakeBoxes();
    EXPECT_LE(boxes.size(), 4u);
    for (const QString& box : boxes)
        EXPECT_TRUE(box.contains("08S01") || box.contains("08001") || box.startsWith("에러-")) << box.toStdString();
}
