#pragma once

#include "platform/Profile.h"
#include "platform/Secret.h"

// Starting the rider map viewer, a program of its own. It is installed beside Korvel; where it is not, it is fetched
// once from the office's FTP server into the map folder, and kept only when its SHA-256 is the configured one.

inline const Setting<QString> kViewerFtpHost{"MapViewer", "FtpHost", ""};
inline const Setting<QString> kViewerFtpUser{"MapViewer", "FtpUser", ""};
inline const Secret kViewerFtpPassword{"MAP_VIEWER_FTP_PASSWORD"};
/// Of the file on the server, in hexadecimal. Without it nothing fetched is run.
inline const Setting<QString> kViewerSha256{"MapViewer", "Sha256", ""};

/// This program's own folder.
QString ProgramFolder();
/// The viewer installed in `programFolder`, else the one fetched into the map folder; the latter when neither is there.
QString MapViewerProgram(const QString& programFolder);
/// Starts the viewer with the company and the user, fetching it first when it is missing, and hands it the desk's
/// session and database password on its standard input. A start that fails is told to the operator.
void LaunchMapViewer(int companyId, int userNo, const QString& programFolder = ProgramFolder());
/// Whether the bytes have that SHA-256, in hexadecimal of either case. Never for an empty one.
bool HasSha256(const QByteArray& bytes, const QString& expected);

/// Fetches the viewer into `target`. Tells the operator why it could not, and then leaves no file.
bool DownloadMapViewer(const QString& target);
