#include "platform/Secret.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

// A password given in the environment serves the program and reaches none of the programs it starts.
TEST(Secret, TakesItsValueOutOfTheEnvironment)
{
    qputenv("KORVEL_TEST_GATEWAY_PASSWORD", "s3cret-from-env");
    const Secret secret{"TEST_GATEWAY_PASSWORD"};

    EXPECT_EQ(secret.Get(), "s3cret-from-env");
    EXPECT_FALSE(qEnvironmentVariableIsSet("KORVEL_TEST_GATEWAY_PASSWORD"));

    QProcess child;
    child.start("/usr/bin/env", {});
    ASSERT_TRUE(child.waitForFinished(10'000));
    const QByteArray seen = child.readAllStandardOutput();
    EXPECT_FALSE(seen.contains("KORVEL_TEST_GATEWAY_PASSWORD")) << "a started program inherited the secret";
    EXPECT_FALSE(seen.contains("s3cret-from-env"));
}

// Taken out of the environment, the value is gone from what the system shows of the program as well: started with
// it, this test's own program runs the test's second half, which reads its /proc/self/environ.
TEST(Secret, LeavesNothingOfItsValueInTheProcessEnvironment)
{
    const QByteArray value = "s3cret-in-the-process";
    if (qgetenv("SECRET_TEST_STARTED_WITH_IT") == "1") {
        const Secret secret{"TEST_PROCESS_PASSWORD"};
        EXPECT_EQ(secret.Get(), value);
        QFile shown("/proc/self/environ");
        ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
        const QByteArray environment = shown.readAll();
        EXPECT_TRUE(environment.contains("SECRET_TEST_STARTED_WITH_IT"));
        EXPECT_FALSE(environment.contains(value));
        EXPECT_FALSE(environment.contains("KORVEL_TEST_PROCESS_PASSWORD"));
        return;
    }
    QProcess self;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SECRET_TEST_STARTED_WITH_IT", "1");
    environment.insert("KORVEL_TEST_PROCESS_PASSWORD", value);
    self.setProcessEnvironment(environment);
    self.setProcessChannelMode(QProcess::MergedChannels);
    self.start(QCoreApplication::applicationFilePath(),
               {"--gtest_filter=Secret.LeavesNothingOfItsValueInTheProcessEnvironment"});
    ASSERT_TRUE(self.waitForFinished(60'000));
    EXPECT_EQ(self.exitCode(), 0) << self.readAll().toStdString();
}

// What a starting program hands over serves this run, whatever its value holds, and an empty line takes it away.
TEST(Secret, TakesWhatTheStartingProgramHanded)
{
    const Secret secret{"TEST_HANDED_PASSWORD"};
    const Secret other{"TEST_OTHER_PASSWORD"};
    const QString value = "a=b\nTEST_OTHER_PASSWORD=x %41 한";
    EXPECT_TRUE(secret.HandedLine({}).isEmpty());

    TakeHandedSecrets("no line of secrets\n=x\n" + secret.HandedLine(value));
    EXPECT_EQ(secret.Get(), value);
    EXPECT_EQ(other.Get(), "") << "a value brought in another secret";

    TakeHandedSecrets("TEST_HANDED_PASSWORD=\n");
    EXPECT_EQ(secret.Get(), "");
}
