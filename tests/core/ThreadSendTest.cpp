/*
 * Writes rows into the change log and checks what the poller threads make of them. A poller reads
 * the log on its own connection and posts events to a Listener, which receives them only while the
 * test's thread handles events, so the tests wait through AwaitUntil rather than by sleeping. A
 * poller starts from a log position taken beforehand and is expected to deliver what lies behind
 * it once and in log order, also across a lost link, a pause or a stop. The last test needs no
 * database and checks only which event a row leads to.
 */
#include "core/ThreadSend.h"
#include "support/Office.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <latch>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// Stands in for the main frame: keeps what the poller posts.
class Listener : public QObject
{
public:
    // Holds copies, because Qt deletes a posted event once it has been delivered.
    struct Heard
    {
        QEvent::Type type;
        ChangeLogKind kind;
        int targetId;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;

    std::vector<int> Targets() const
    {
        std::vector<int> targets;
        for (const Heard& each : heard)
            targets.push_back(each.targetId);
        return targets;
    }

protected:
    // Runs in the thread the listener lives in, not in the poller's, so heard needs no lock.
    bool event(QEvent* event) override
    {
        // The cast below is valid only for these three types; other events, such as Qt's own, go
        // on to QObject.
        if (event->type() != WM_LOG_NOTIFY && event->type() != WM_LOG_MONEY && event->type() != WM_LOG_SMS)
            return QObject::event(event);
        const auto& posted = static_cast<const ChangeLogEvent&>(*event);
        heard.push_back({event->type(), posted.kind, posted.targetId});
        return true;
    }
};

/// Handles posted events until `done` holds or the time is up.
bool AwaitUntil(const std::function<bool()>& done, std::chrono::milliseconds most = 20s)
{
    const QDeadlineTimer deadline(most);
    while (!done() && !deadline.hasExpired()) {
        // Returns as soon as no event is pending, so the short sleep keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(5ms);
    }
    // Events that came in during the last sleep still count, because done is asked once more after
    // this. A done that is always false turns the function into a timed wait that keeps delivering
    // events.
    QCoreApplication::processEvents();
    return done();
}

constexpr int kAnnouncement = static_cast<int>(ChangeLogKind::RiderNotice);

} // namespace

class Poller : public OfficeTest
{
protected:
    // Opens a connection of its own each time, so it also works after the others have been cut.
    int Position() { return Connect().Run("SELECT bp_GetLogPosition()").Value<int>().value_or(kNoRow); }

    /// Rows as a writer leaves them: no log id yet.
    void Log(int kind, int companyId, int targetId, int groupId = 0)
    {
        Sql("INSERT INTO tbLog (tbKind, CoID, tbID, GroupID) VALUES (?,?,?,?)", kind, companyId, targetId, groupId);
    }
};

TEST_F(Poller, EveryPollerHearsEveryRowOnceAndInOrderWhileManyWrite)
{
    // 32 writers with 150 rows each and the late row make 4801. A target is the writer times 1000
    // plus the row, from 0 to 31149, so the negative late row cannot clash with one.
    constexpr int kWriters = 32, kRowsEach = 150, kLateRow = -7;
    constexpr int kAll = kWriters * kRowsEach + 1;
    // Declared before the pollers and so destroyed after them, since they post to these objects.
    std::array<Listener, 3> listeners;
    std::vector<std::unique_ptr<CThreadSend>> pollers;
    for (Listener& listener : listeners) {
        // The positions are taken before anything is written, so all three pollers have the same
        // rows ahead of them.
        pollers.push_back(std::make_unique<CThreadSend>(listener, Position(), 5ms));
        pollers.back()->start(QThread::IdlePriority);
    }

    // The writers are the business functions, which write the log as its owner: the role writes none of it.
    std::vector<odbc::Connection> writers(kWriters + 1);
    std::ranges::generate(writers, [this] { return Connect(true); });
    {
        // Holds back every thread until all 33 are running, so that the writes really overlap. The
        // threads are declared after it and join at the end of the block, before the latch is
        // gone.
        std::latch ready(kWriters + 1);
        std::vector<std::jthread> threads;
        for (int writer = 0; writer <= kWriters; ++writer) {
            threads.emplace_back([&, writer] {
                odbc::Connection& connection = writers[writer];
                ready.arrive_and_wait();
                const QString insert = "INSERT INTO tbLog (tbKind, CoID, tbID) VALUES (?, 0, ?)";
                // The extra writer inserts and sleeps in a single statement, which keeps its
                // transaction open for 1.5 seconds after the insert. The other writers commit row
                // by row in the meantime.
                if (writer == kWriters) {
                    // Its row is written before most of the others and committed after them.
                    EXPECT_TRUE(
                        connection.Run("WITH late AS (" + insert + " RETURNING 1) SELECT pg_sleep(1.5) FROM late",
                                       kAnnouncement, kLateRow));
                    return;
                }
                for (int row = 0; row < kRowsEach; ++row)
                    EXPECT_TRUE(connection.Run(insert, kAnnouncement, writer * 1000 + row));
            });
        }
    }

    // Asks for at least the full number, so a row heard twice does not hold up the wait; the
    // comparison with the log finds it.
    ASSERT_TRUE(AwaitUntil([&] {
        return std::ranges::all_of(listeners, [](const Listener& each) { return each.heard.size() >= size_t(kAll); });
    })) << listeners[0].heard.size()
        << " " << listeners[1].heard.size() << " " << listeners[2].heard.size();
    AwaitUntil([] { return false; }, 200ms); // time for a row heard twice to arrive

    // The log's own order. The late row took its place only when it committed, behind rows written after it.
    const auto logged =
        Sql("SELECT tbID FROM tbLog WHERE tbKind = ? AND LogID IS NOT NULL ORDER BY LogID", kAnnouncement)
            .Values<int>();
    ASSERT_EQ(logged.size(), size_t(kAll));
    // Confirms that the test met the case it is about: some row was inserted after the late one,
    // with a higher NID, and still got a lower LogID.
    EXPECT_GT(Number("SELECT count(*) FROM tbLog WHERE tbKind = ? AND NID > (SELECT NID FROM tbLog WHERE tbID = ?) "
                     "AND LogID < (SELECT LogID FROM tbLog WHERE tbID = ?)",
                     kAnnouncement, kLateRow, kLateRow),
              0)
        << "the late row committed too soon to test anything";

    for (const Listener& listener : listeners) {
        EXPECT_EQ(listener.Targets(), logged);
        std::map<int, int> lastOfWriter;
        for (const int target : listener.Targets()) {
            // Division truncates toward zero, so -7 would count as row -7 of writer 0 and look out
            // of order.
            if (target == kLateRow)
                continue;
            // The first row of a writer is only stored; each later one must be greater than the
            // last. Target 31149 is row 149 of writer 31 and passes after row 148, while a
            // repeated 149 fails.
            const auto [place, first] = lastOfWriter.try_emplace(target / 1000, target % 1000);
            EXPECT_TRUE(first || place->second < target % 1000) << "writer " << target / 1000 << " out of order";
            place->second = target % 1000;
        }
    }
    for (const auto& poller : pollers)
        EXPECT_EQ(poller->LastLogId(), Position());
}

TEST_F(Poller, GoesOnFromItsLastRowAfterALostLinkAndSoDoesTheDocument)
{
    Listener listener;
    CThreadSend poller(listener, Position(), 20ms);
    poller.start(QThread::IdlePriority);
    Log(kAnnouncement, 0, 1);
    // The first row must arrive before the cut, so that the poller has a link to lose and a place
    // to go on from.
    ASSERT_TRUE(AwaitUntil([&] { return listener.heard.size() == 1; }));

    // Aged so that the count below can reach 1 only through a new binding.
    Sql("UPDATE tbSession SET LastUsedAt = localtimestamp - interval '2 hours'");
    CutConnections();
    Log(kAnnouncement, 0, 2);
    Log(kAnnouncement, 0, 3);
    ASSERT_TRUE(AwaitUntil([&] { return listener.heard.size() >= 3; }));
    // Its new connection is bound to the desk's session again, which marks the session used.
    EXPECT_EQ(Number("SELECT count(*) FROM tbSession WHERE TokenHash = sha256(convert_to(?, 'UTF8')) "
                     "AND LastUsedAt > localtimestamp - interval '1 minute'",
                     odbc::DeskSession()),
              1);
    AwaitUntil([] { return false; }, 200ms); // time for a row heard twice to arrive
    EXPECT_EQ(listener.Targets(), std::vector({1, 2, 3}));
    EXPECT_TRUE(poller.isRunning());

    // The document was cut off too, and its next load connects again without troubling the operator.
    theApp.Doc().LoadOrder(Sample::kDrivingOrder);
    EXPECT_THAT(theApp.Doc().TakeStaleOrders(), IsEmpty());
    EXPECT_GT(theApp.Doc().LoadAllOrders(), 0);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(Poller, PausesAndStopsWhereTheLogSays)
{
    Listener listener;
    CThreadSend poller(listener, Position(), 20ms);
    // All six rows lie behind the poller's starting position and are there before it runs. Kind -1
    // makes it pause and kind -2 makes it end; neither is posted, and target 14 lies behind the
    // stop and is not heard.
    Log(0, 1, 11);
    Log(-1, 0, 0);
    Log(5, 1, 12);
    Log(0, 1, 13);
    Log(-2, 0, 0);
    Log(5, 1, 14);
    // The stop is the last row but one: if the six rows had ids 101 to 106, the position would be
    // 106 and the stop 105.
    const int stopRow = Position() - 1;
    poller.start();

    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(poller.wait(QDeadlineTimer(5s)));
    EXPECT_GE(clock.elapsed(), 500);
    // The thread has ended, but its events still wait in the queue until this thread handles them.
    AwaitUntil([&] { return listener.heard.size() >= 3; }, 1s);
    EXPECT_EQ(listener.Targets(), std::vector({11, 12, 13}));
    // A poller started in its place hears the row behind the stop.
    EXPECT_EQ(poller.LastLogId(), stopRow);
}

TEST_F(Poller, EndsAtOnceWithoutAServerAndWithinAPeriodWhenStopped)
{
    const QString host = Profile::Read("Database", "Host").toString();
    Profile::Write("Database", "Host", "/nonexistent");
    CThreadSend unconnected(*qApp, 0);
    // The host is put back before the thread starts, yet the poller is expected to find no server,
    // so it has to take its settings when it is constructed.
    Profile::Write("Database", "Host", host);
    unconnected.start();
    EXPECT_TRUE(unconnected.wait(QDeadlineTimer(5s)));

    Listener listener;
    CThreadSend poller(listener, Position());
    poller.start();
    // Gives the poller time to get going, so that Stop meets a running thread.
    std::this_thread::sleep_for(100ms);
    QElapsedTimer clock;
    clock.start();
    poller.Stop();
    EXPECT_TRUE(poller.wait(QDeadlineTimer(2s)));
    EXPECT_LT(clock.elapsed(), 1100);
}

TEST(ChangeLogScope, PostsWhatConcernsThisDesk)
{
    using enum ChangeLogKind;
    // Company 4 signed in; company 5 lies under it, 9 is another centre's.
    const ChangeLogScope branch{
        .companyId = 4, .callGroupId = 10002, .centreId = 3, .alwaysLoggedCompanyId = 6, .overseenCompanies = {5}};
    // Differs from branch in the one flag, so any difference between the two expected columns
    // comes from it.
    ChangeLogScope top = branch;
    top.isTopCompany = true;
    const struct
    {
        // The row's second value is its company and its last one its group. Row 5, of company 9
        // and group 8, matches nothing in the branch's scope and reaches only the top company.
        // Rows 8 and 10 show that money and SMS credit of another company are posted to neither,
        // not even for an overseen company or the centre's group.
        _tbLog row;
        QEvent::Type forBranch, forTop;
    } cases[] = {
        {{1, 9, 100, Order, 3}, WM_LOG_NOTIFY, WM_LOG_NOTIFY}, // the centre's
        {{2, 9, 100, Companies, 0}, WM_LOG_NOTIFY, WM_LOG_NOTIFY},
        {{3, 5, 100, Order, 8}, WM_LOG_NOTIFY, WM_LOG_NOTIFY},
        {{4, 6, 100, Rider, 8}, WM_LOG_NOTIFY, WM_LOG_NOTIFY},
        {{5, 9, 100, Order, 8}, QEvent::None, WM_LOG_NOTIFY},
        // Not merely because it is the desk's own company's.
        {{6, 4, 100, Order, 8}, QEvent::None, WM_LOG_NOTIFY},
        {{7, 4, 5000, CallMoney, 8}, WM_LOG_MONEY, WM_LOG_MONEY},
        {{8, 9, 5000, CallMoney, 0}, QEvent::None, QEvent::None},
        {{9, 4, 70, SmsCredit, 8}, WM_LOG_SMS, WM_LOG_SMS},
        {{10, 5, 70, SmsCredit, 3}, QEvent::None, QEvent::None},
    };
    for (const auto& [row, forBranch, forTop] : cases) {
        EXPECT_EQ(branch.EventFor(row), forBranch) << "row " << row.logId;
        EXPECT_EQ(top.EventFor(row), forTop) << "row " << row.logId;
    }
    // The top company is also told of rows from unrelated groups, such as group 8 in row 5, so it
    // has to read them all.
    EXPECT_FALSE(branch.ReadsEveryGroup());
    EXPECT_TRUE(top.ReadsEveryGroup());
}
