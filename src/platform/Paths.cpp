/*
 * Works out the folders afresh at every call, so a changed KORVEL_HOME counts from the next call
 * on. The three private folders share one helper, while the documents folder is made with default
 * permissions. The runtime folder is handed on through the environment, where Qt looks for it.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QStandardPaths>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// With KORVEL_HOME=/tmp/k the config folder is /tmp/k/config; without it, "/korvel" is appended to
// the standard location. A folder that already exists keeps its permissions.
QString PrivateFolder(QStandardPaths::StandardLocation location, const char* nameUnderHome)
{
    const QString home = qEnvironmentVariable("KORVEL_HOME");
    const QString path =
        home.isEmpty() ? QStandardPaths::writableLocation(location) + "/korvel" : home + '/' + nameUnderHome;
    if (!QDir(path).exists()) {
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return path;
}

} // namespace

QString Paths::ConfigFolder()
{
    return PrivateFolder(QStandardPaths::GenericConfigLocation, "config");
}

QString Paths::ProgramFolder()
{
    return PrivateFolder(QStandardPaths::GenericDataLocation, "data");
}

QString Paths::CacheFolder()
{
    return PrivateFolder(QStandardPaths::GenericCacheLocation, "cache");
}

QString Paths::DocumentsFolder()
{
    const QString home = qEnvironmentVariable("KORVEL_HOME");
    const QString path =
        home.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : home + "/documents";
    QDir().mkpath(path);
    return path;
}

void Paths::PrepareRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const passwd* account = getpwuid(getuid());
    const QByteArray user = account ? QByteArray(account->pw_name) : QByteArray::number(getuid());
    const QByteArray folder = QDir::tempPath().toLocal8Bit() + "/runtime-" + user;
    // Only a folder of our own, for us alone; anything else is left for Qt to complain about.
    struct stat status
    {
    };
    if (mkdir(folder.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return;
    // lstat does not follow links, so a symbolic link under this name fails the directory test; a
    // folder of mode 0755 fails the last one.
    if (lstat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != getuid() ||
        (status.st_mode & 0777) != S_IRWXU)
        return;
    qputenv("XDG_RUNTIME_DIR", folder);
}
