#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QSoundEffect>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

std::function<bool(const Desktop::Request&)> g_redirect;

// Starts the program with a pipe for its standard input that already holds the input, so that nothing waits on the
// program and nothing breaks when it ends before reading. A second child runs it, so that no zombie waits for us.
bool StartFed(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    std::vector<QByteArray> texts{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    if (access(argv.front(), X_OK) != 0)
        return false;

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return false;
    // A pipe holds far more than the short texts that pass this way.
    const bool written = write(ends[1], input.constData(), size_t(input.size())) == input.size();
    close(ends[1]);
    if (!written) {
        close(ends[0]);
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        // Only what is safe between a fork and an exec.
        if (fork() == 0) {
            dup2(ends[0], STDIN_FILENO);
            execv(argv.front(), argv.data());
            _exit(127);
        }
        _exit(0);
    }
    close(ends[0]);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool Desktop::Open(const QUrl& address)
{
    if (g_redirect)
        return g_redirect({Request::Open, address.isLocalFile() ? address.toLocalFile() : address.toString()});
    return !address.isEmpty() && QDesktopServices::openUrl(address);
}

bool Desktop::Start(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    if (g_redirect)
        return g_redirect({Request::Start, program, arguments, input});
    if (!input.isEmpty())
        return StartFed(program, arguments, input);
    return QProcess::startDetached(program, arguments);
}

void Desktop::PlaySound(const QString& fileName)
{
    if (g_redirect) {
        g_redirect({Request::PlaySound, fileName});
        return;
    }
    auto* effect = qApp->findChild<QSoundEffect*>(fileName, Qt::FindDirectChildrenOnly);
    if (!effect) {
        effect = new QSoundEffect(qApp);
        effect->setObjectName(fileName);
        effect->setSource(QUrl("qrc:/sounds/" + fileName));
    }
    effect->play();
}

bool Desktop::RunsAsRoot()
{
    return geteuid() == 0;
}

void Desktop::Redirect(std::function<bool(const Request&)> handler)
{
    g_redirect = std::move(handler);
}
