#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QSoundEffect>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::function<bool(const Desktop::Request&)> g_redirect;

constexpr int kReapEveryMs = 2000;

/// A detached program is handed to the system's reaper, unless this program is the one that reaps orphans below it
/// (a session manager or the browser engine may make it so): then, once ended, it would stay a zombie for as long as
/// the desk runs. Only that one process is waited for, so that no other child's end is taken from its owner.
void ReapWhenEnded(pid_t started)
{
    if (started <= 0 || !QCoreApplication::instance())
        return;
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, started] {
        // 0: still running under us; anything else: ended and reaped now, or another process's child.
        if (waitpid(started, nullptr, WNOHANG) != 0)
            timer->deleteLater();
    });
    timer->start(kReapEveryMs);
}

/// Whether the desktop names a program for files of this one's kind. Without one the browser is handed the file, or
/// nothing opens it at all, and neither is told back to us.
bool HasProgramFor(const QString& path)
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", QMimeDatabase().mimeTypeForFile(path).name()});
    constexpr int kQueryLimitMs = 3000;
    if (!query.waitForFinished(kQueryLimitMs)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool Desktop::Open(const QUrl& address)
{
    if (g_redirect)
        return g_redirect({Request::Open, address.isLocalFile() ? address.toLocalFile() : address.toString()});
    if (address.isLocalFile() && !HasProgramFor(address.toLocalFile()))
        return false;
    return !address.isEmpty() && QDesktopServices::openUrl(address);
}

bool Desktop::Start(const QString& program, const QStringList& arguments, const QStringList& environment,
                    const QByteArray& input)
{
    if (g_redirect)
        return g_redirect({Request::Start, program, arguments, environment, input});
    if (input.size() > kMostInput)
        return false;
    // The whole input fits in the pipe's buffer, so it is written and closed before the program starts; the program
    // then gets the reading end as its standard input, and no other process holds either end.
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    const bool written = write(pipeEnds[1], input.constData(), size_t(input.size())) == input.size();
    close(pipeEnds[1]);
    if (!written) {
        close(pipeEnds[0]);
        return false;
    }
    QProcess process;
    // A detached start runs no child modifier here; the reading end is opened anew as the program's input instead.
    process.setStandardInputFile(QString("/proc/self/fd/%1").arg(pipeEnds[0]));
    process.setProgram(program);
    process.setArguments(arguments);
    if (!environment.isEmpty()) {
        QStringList inherited = QProcess::systemEnvironment();
        for (const QString& variable : environment)
            inherited.removeIf(
                [name = variable.section('=', 0, 0) + '='](const QString& given) { return given.startsWith(name); });
        process.setEnvironment(inherited + environment);
    }
    qint64 id = 0;
    const bool started = process.startDetached(&id);
    close(pipeEnds[0]);
    if (started)
        ReapWhenEnded(pid_t(id));
    return started;
}

QByteArray Desktop::ReadHandedInput()
{
    if (isatty(STDIN_FILENO))
        return {};
    constexpr int kWaitMs = 5000;
    QByteArray input;
    char buffer[512];
    pollfd waiting{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    while (input.size() <= kMostInput && poll(&waiting, 1, kWaitMs) > 0) {
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0)
            break;
        input.append(buffer, got);
    }
    return input.size() <= kMostInput ? input : QByteArray();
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

std::function<bool(const Desktop::Request&)> Desktop::Redirect(std::function<bool(const Request&)> handler)
{
    return std::exchange(g_redirect, std::move(handler));
}
