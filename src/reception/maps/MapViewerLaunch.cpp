#include "reception/maps/MapViewerLaunch.h"

#include "core/ViewerSession.h"
#include "core/database/Database.h"
#include "kit/Boxes.h"
#include "kit/Programs.h"
#include "platform/Paths.h"
#include "platform/net/Http.h"
#include "platform/odbc/Connection.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr auto kProgramName = "Lumaris";
constexpr auto kFetchedName = "Lumaris.dat";

} // namespace

bool HasSha256(const QByteArray& bytes, const QString& expected)
{
    const QByteArray hex = expected.trimmed().toLower().toLatin1();
    return !hex.isEmpty() && QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() == hex;
}

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString MapViewerProgram(const QString& programFolder)
{
    const QString beside = QDir(programFolder).filePath(kProgramName);
    if (QFileInfo(beside).isExecutable())
        return beside;
    const QString folder = QDir(Paths::ProgramFolder()).filePath("Map");
    QDir().mkpath(folder);
    return QDir(folder).filePath(kFetchedName);
}

bool DownloadMapViewer(const QString& target)
{
    HttpRequest request{.address = "ftp://" + kViewerFtpHost.Get() + "/" + kFetchedName,
                        .user = kViewerFtpUser.Get(),
                        .password = kViewerFtpPassword.Get(),
                        .timeLimit = std::chrono::minutes(2),
                        .sizeLimit = qint64(512) << 20,
                        .activeFtp = true};
    const HttpReply reply = Fetch(request);
    if (!reply.error.isEmpty()) {
        Warn(reply.error);
        return false;
    }
    if (!HasSha256(reply.body, kViewerSha256.Get())) {
        Warn("받은 기사 관제 프로그램이 등록된 것과 다릅니다. 실행하지 않습니다.");
        return false;
    }
    // Written under a temporary name and renamed when whole, so that a broken transfer leaves nothing to run.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(reply.body) != reply.body.size() || !file.commit()) {
        Warn(file.errorString());
        return false;
    }
    return QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void LaunchMapViewer(int companyId, int userNo, const QString& programFolder)
{
    const QString program = MapViewerProgram(programFolder);
    if (!QFileInfo::exists(program))
        DownloadMapViewer(program);
    if (QFileInfo::exists(program))
        // The viewer's calls act for this desk's session, and it signs in to the server as the desk did. Both are
        // handed over its standard input: its command line and its environment can be read while it runs.
        StartProgram("기사 관제", program, {QString::number(companyId), QString::number(userNo)}, {},
                     kViewerSession.HandedLine(odbc::DeskSession()) +
                         kDatabasePassword.HandedLine(kDatabasePassword.Get()));
}
