#include "platform/Paths.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <sys/stat.h>

namespace {

std::vector<QString> g_warnings;

/// Runs `step` with the session's runtime folder unset and `TMPDIR` at `temp`; the warnings that Qt gave meanwhile.
std::vector<QString> WithoutRuntimeFolder(const QString& temp, const std::function<void()>& step)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray tmp = qgetenv("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", temp.toLocal8Bit());
    g_warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                g_warnings.push_back(text);
        });
    step();
    qInstallMessageHandler(previous);
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("TMPDIR", tmp);
    return g_warnings;
}

} // namespace

TEST(RuntimeFolder, AStartWithoutOneMakesItAsQtWantsItAndNothingWarns)
{
    const QTemporaryDir temp;
    QString runtime;
    EXPECT_THAT(WithoutRuntimeFolder(temp.path(),
                                     [&] {
                                         Paths::PrepareRuntimeFolder();
                                         runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
                                     }),
                testing::IsEmpty());
    EXPECT_TRUE(runtime.startsWith(temp.path() + "/runtime-")) << runtime.toStdString();
    struct stat status
    {
    };
    ASSERT_EQ(stat(runtime.toLocal8Bit().constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u) << "its owner's alone";

    // A folder of that name that others may enter is not ours to take: Qt is left to set it right, and to say so.
    ASSERT_EQ(chmod(runtime.toLocal8Bit().constData(), 0755), 0);
    EXPECT_THAT(WithoutRuntimeFolder(temp.path(),
                                     [] {
                                         Paths::PrepareRuntimeFolder();
                                         EXPECT_TRUE(qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"));
                                         QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
                                     }),
                testing::Not(testing::IsEmpty()));
}
