#include "platform/Paths.h"

#include <QDir>
#include <QStandardPaths>

namespace {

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
