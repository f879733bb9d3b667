/*
 * Runs and judges the benchmarks' measurements: Seconds times one piece of work, Ratio sets two
 * such timings against each other, and Report prints the figure and applies the limit.
 */
#include "bench/Figures.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

void Report(const char* name, double value, std::optional<double> limit)
{
    if (limit) {
        std::printf("%s %.2f %g\n", name, value, *limit);
        EXPECT_LE(value, *limit) << name << " is past its limit";
    } else {
        std::printf("%s %.2f -\n", name, value);
    }
    // Flushed at once, so that the figure is not lost in a buffer if a later test crashes.
    std::fflush(stdout);
}

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Ratio(int rounds, const std::function<double()>& measured, const std::function<double()>& baseline)
{
    // The first run of both sides is thrown away, so nine rounds mean ten runs of each.
    measured();
    baseline();
    std::vector<double> ratios(rounds);
    std::ranges::generate(ratios, [&] { return measured() / baseline(); });
    std::ranges::sort(ratios);
    // Needs at least one round.
    return ratios[ratios.size() / 2];
}

double PsqlSeconds(const QString& database, const QString& commands)
{
    const QStringList arguments{"--no-psqlrc", "--quiet",  "--tuples-only", "--no-align", "--output",
                                "/dev/null",   "--dbname", database,        "--command",  commands};
    return Seconds([&] {
        QProcess process;
        process.start("/usr/lib/postgresql/15/bin/psql", arguments);
        ASSERT_TRUE(process.waitForFinished(-1) && process.exitCode() == 0)
            << process.readAllStandardError().toStdString();
    });
}
