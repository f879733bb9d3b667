/*
 * Runs the commands in a bash child whose output goes to the test's own, and turns a failed start,
 * timeout, crash or non-zero exit into an exception.
 */
#include "support/ServerScript.h"

#include <QProcess>

#include <stdexcept>

void RunServerScript(const QString& commands, const QStringList& args)
{
    QProcess shell;
    shell.setProcessChannelMode(QProcess::ForwardedChannels);
    // The second "bash" becomes $0, so that `args` start at $1.
    shell.start("bash", QStringList{"-c", "set -e; source scripts/lib/postgres.sh; " + commands, "bash"} + args);
    if (!shell.waitForFinished(120'000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        throw std::runtime_error("A server script failed: " + commands.toStdString());
}
