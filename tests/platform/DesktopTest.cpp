#include "platform/Desktop.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What a started program must know and no other program may see (the desk's session) reaches it through a pipe.
TEST(Desktop, StartsAProgramThatReadsItsInputFromAPipe)
{
    const QTemporaryDir folder;
    const QString target = folder.filePath("read");
    Desktop::Redirect({});
    const bool started = Desktop::Start("/bin/sh", {"-c", "cat > \"$0\"", target}, "token-of-the-desk\n");
    const bool missing = Desktop::Start(folder.filePath("none"), {}, "token-of-the-desk\n");
    Desktop::Redirect([](const Desktop::Request&) { return true; });

    ASSERT_TRUE(started);
    EXPECT_FALSE(missing);
    QFile file(target);
    EXPECT_TRUE(QTest::qWaitFor([&] { return file.size() == 18; }, 10'000));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "token-of-the-desk\n");
}
