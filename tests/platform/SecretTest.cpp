#include "platform/Secret.h"

#include <gtest/gtest.h>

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
