#include "platform/Desktop.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What a started program must know but nobody else may read reaches it on its standard input, whole, and then ends.
TEST(Desktop, HandsAStartedProgramItsInputOnItsStandardInput)
{
    const QTemporaryDir folder;
    const QString seen = folder.filePath("seen");
    const auto redirected = Desktop::Redirect({});
    const bool started =
        Desktop::Start("/bin/sh", {"-c", R"(cat > "$0.part" && mv "$0.part" "$0")", seen}, {}, "handed\nover 한");
    const bool tooMuch = Desktop::Start("/bin/true", {}, {}, QByteArray(Desktop::kMostInput + 1, 'x'));
    Desktop::Redirect(redirected);

    ASSERT_TRUE(started);
    EXPECT_FALSE(tooMuch) << "more than the pipe holds at once is refused, never cut short";
    QFile file(seen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return file.exists(); }, 10'000)) << "the program never saw its input end";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "handed\nover 한");
}
