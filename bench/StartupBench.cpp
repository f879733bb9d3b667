#include "bench/Figures.h"
#include "shell/Driver.h"
#include "support/Office.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace {

/// The program itself, as an operator starts it, on the big office: from the start of the process to the moment its
/// board holds the night's orders and has painted them, signed in with the saved password. Its profile is a new desk's,
/// whatever the benchmarks before it left in theirs.
class StartupBench : public DatabaseTest
{
public:
    StartupBench() : DatabaseTest({"riders=2000", "customers=20000", "orders=50000", "past_orders=0"})
    {
        QSettings profile(m_home.filePath("config/korvel.ini"), QSettings::IniFormat);
        for (const QString key : {"Host", "Name"})
            profile.setValue("Database/" + key, Profile::Read("Database", key));
        profile.setValue(kSavesSignIn.section + '/' + kSavesSignIn.key, 1);
        profile.setValue(kLastUserId.section + '/' + kLastUserId.key, Sample::kAdmin);
    }

    struct Start
    {
        double seconds = 0;
        int rows = 0;
        double megabytes = 0;
    };

    Start StartProgram() const
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KORVEL_HOME", m_home.path());
        environment.insert("KORVEL_REPORT_FILLED_BOARD", "1");
        environment.insert("KORVEL_SIGNIN_PASSWORD", Sample::Password());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::SeparateChannels);
        Start start;
        QString line;
        start.seconds = Seconds([&] {
            program.start(QCoreApplication::applicationDirPath() + "/Korvel", QStringList());
            while (!line.endsWith('\n') && program.waitForReadyRead(120'000))
                line += QString::fromUtf8(program.readAllStandardOutput());
        });
        EXPECT_TRUE(program.waitForFinished(30'000));
        const auto found = QRegularExpression(R"(filled board: (\d+) rows, peak (\d+) KiB)").match(line);
        EXPECT_TRUE(found.hasMatch()) << line.toStdString() << program.readAllStandardError().toStdString();
        start.rows = found.captured(1).toInt();
        start.megabytes = found.captured(2).toDouble() / 1024;
        return start;
    }

private:
    QTemporaryDir m_home;
};

} // namespace

// No limit: the figures say what an office waits for, and how much memory a desk needs.
TEST_F(StartupBench, start_to_filled_board)
{
    std::vector<Start> starts;
    for (int round = 0; round < 3; ++round)
        starts.push_back(StartProgram());
    std::ranges::sort(starts, {}, &Start::seconds);
    const Start& median = starts[starts.size() / 2];
    ASSERT_GT(median.rows, 0);
    Report("start_to_filled_board_seconds", median.seconds, std::nullopt);
    Report("start_to_filled_board_peak_megabytes", std::ranges::max(starts, {}, &Start::megabytes).megabytes,
           std::nullopt);
    std::printf("  (%d orders on the board; by start:", median.rows);
    for (const Start& start : starts)
        std::printf(" %.2f s %.0f MiB", start.seconds, start.megabytes);
    std::printf(")\n");
}
