#include "platform/Desktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/prctl.h>
#include <unistd.h>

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

namespace {

/// Our children that have ended and that nobody has waited for.
int EndedChildren()
{
    int ended = 0;
    for (const QString& entry : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold blanks and brackets, so read from its last bracket.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[0] == "Z" && fields[1].toInt() == getpid())
            ++ended;
    }
    return ended;
}

} // namespace

TEST(Desktop, AStartedProgramLeavesNothingBehindWhenItEnds)
{
    // Where the desk reaps the orphans below it, a started program that ends becomes its child.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const auto redirected = Desktop::Redirect({});
    const bool started = Desktop::Start("/bin/sh", {"-c", "exit 0"});
    Desktop::Redirect(redirected);
    ASSERT_TRUE(started);
    QTest::qWait(500);
    EXPECT_TRUE(QTest::qWaitFor([] { return EndedChildren() == 0; }, 10'000)) << "a zombie stays behind";
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}
