#pragma once

#include <QString>

/// Where the program keeps its files: the XDG folders, or folders under $KORVEL_HOME when that is set.
/// Each folder is created, for its owner alone, when it is asked for.
namespace Paths {

QString ConfigFolder();
/// The program folder: waiting updates, fetched tools and their data.
QString ProgramFolder();
/// Exports, downloads and other files that may be thrown away.
QString CacheFolder();

} // namespace Paths
