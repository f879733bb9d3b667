#include "shell/startup/Update.h"

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Processes.h"
#include "platform/net/Http.h"
#include "shell/startup/WebAddresses.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>

using namespace std::chrono_literals;

SwapResult SwapUpdatedProgram(const QString& programFolder)
{
    const QDir folder(programFolder);
    // The folder is listed so that the name is compared exactly, whatever the file system does with case.
    if (!folder.entryList({"*.dat"}, QDir::Files, QDir::NoSort).contains(kWaitingUpdateFile))
        return SwapResult::NothingWaiting;
    const QString waiting = folder.filePath(kWaitingUpdateFile);
    const QString program = folder.filePath(kProgramFile);
    QFile::setPermissions(waiting, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // One rename replaces the old file: there is never a moment without a program to start.
    std::error_code error;
    std::filesystem::rename(waiting.toStdString(), program.toStdString(), error);
    if (error)
        return SwapResult::Failed;
    return Desktop::Start(program) ? SwapResult::Started : SwapResult::Failed;
}

int CountProcesses(const QString& fileName)
{
    return static_cast<int>(std::min<size_t>(FindProcessIds(fileName).size(), 2));
}

QUrl InstallerAddress(int version)
{
    return AddressOn(kUpdateServer, Format("/Apps/pc/ZUNOUpgrade_%d.exe", version));
}

bool RunInstaller(const QByteArray& installer, const QString& expectedSha256, const QString& fileName)
{
    const QByteArray sha256 = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
    if (expectedSha256.isEmpty() || sha256 != expectedSha256.trimmed().toLower().toLatin1())
        return false;
    QTemporaryDir folder(QDir(Paths::CacheFolder()).filePath("update-XXXXXX"));
    if (!folder.isValid())
        return false;
    // The installer outlives this program; the folder is its own and nobody else may write there.
    folder.setAutoRemove(false);
    QFile file(folder.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(installer) != installer.size() || !file.flush())
        return false;
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return Desktop::Start(file.fileName());
}

CDlgUpdate::CDlgUpdate(int version, QString expectedSha256, QWidget* parent)
    : Dialog("프로그램을 업데이트 합니다.", parent), m_version(version), m_expectedSha256(std::move(expectedSha256))
{
    m_bar.setRange(0, 100);
    m_bar.setValue(0);
    SetBody(Column{Width(m_bar, 360)});
    m_start.setSingleShot(true);
    m_start.callOnTimeout([this] {
        DownloadAndRun();
        done(Accepted);
    });
    m_start.start(500ms);
}

bool CDlgUpdate::DownloadAndRun()
{
    const QDateTime now = Clock::Now();
    const QString fileName = Format("KVL%d_%d%d%d%d%d", m_version, now.date().year(), now.time().minute(),
                                    now.time().hour(), now.time().minute(), now.time().second());
    const QUrl address = InstallerAddress(m_version);
    if (address.isValid()) {
        const HttpReply reply = Fetch({.address = address.toString(QUrl::FullyEncoded),
                                       .timeLimit = 10min,
                                       .sizeLimit = qint64(1) << 30,
                                       .onProgress = [this](qint64 received, qint64 expected) {
                                           if (expected > 0) {
                                               m_bar.setValue(static_cast<int>(received * 100 / expected));
                                               m_bar.repaint();
                                           }
                                       }});
        if (reply.Succeeded() && RunInstaller(reply.body, m_expectedSha256, fileName))
            return true;
    }
    const QUrl site = AddressOn(kMakerWebSite);
    ShowBox({.text = Format("업데이트 파일을 찾을수 없습니다.\n오르반 홈페이지(%s)에서 새 버전을 받아 설치하십시오.",
                            site.toString()),
             .title = "업그레이드",
             .icon = Box::Icon::Warning});
    OpenPage(site);
    return false;
}
