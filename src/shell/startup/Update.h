#pragma once

#include "kit/forms/Dialog.h"

#include <QProgressBar>
#include <QTimer>

/// The program file in the program folder, and the new one that waits beside it.
inline constexpr char kProgramFile[] = "Korvel";
inline constexpr char kWaitingUpdateFile[] = "Korvel.dat";

enum class SwapResult {
    NothingWaiting,
    Started, ///< the new program runs, and this one is to end
    Failed,  ///< this program goes on as it is
};

/// Puts a waiting update in the program file's place, in one rename, and starts it. Only a file named exactly
/// "Korvel.dat" counts.
SwapResult SwapUpdatedProgram(const QString& programFolder);

/// How many copies of the program run, counting no further than 2.
int CountProcesses(const QString& fileName);

/// Where the installer of that version is served; invalid while no update server is set.
QUrl InstallerAddress(int version);

/// Starts a downloaded installer, from a folder of this user's alone, only when its SHA-256 is the one that the
/// database holds for the version. An empty expected hash matches nothing. False when it did not start.
bool RunInstaller(const QByteArray& installer, const QString& expectedSha256, const QString& fileName);

/// Fetches the installer of the database's version and runs it. On failure it sends the user to the maker's web site.
class CDlgUpdate : public Dialog
{
    Q_OBJECT
public:
    CDlgUpdate(int version, QString expectedSha256, QWidget* parent = nullptr);

    /// False after the box that says so.
    bool DownloadAndRun();

protected:
    bool OnCancel() override { return false; }

private:
    const int m_version;
    const QString m_expectedSha256;
    QProgressBar m_bar;
    QTimer m_start;
};
