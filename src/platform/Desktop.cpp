#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QSoundEffect>

#include <unistd.h>

namespace {

std::function<bool(const Desktop::Request&)> g_redirect;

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

bool Desktop::Start(const QString& program, const QStringList& arguments, const QStringList& environment)
{
    if (g_redirect)
        return g_redirect({Request::Start, program, arguments, environment});
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!environment.isEmpty()) {
        QStringList inherited = QProcess::systemEnvironment();
        for (const QString& variable : environment)
            inherited.removeIf(
                [name = variable.section('=', 0, 0) + '='](const QString& given) { return given.startsWith(name); });
        process.setEnvironment(inherited + environment);
    }
    return process.startDetached();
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
