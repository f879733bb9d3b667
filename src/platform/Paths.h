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
/// The user's documents, where he looks for the files that he keeps; made when missing, as it is.
QString DocumentsFolder();

/// Gives a session without a runtime folder (a console, a display of its own) the one that Qt would choose, made
/// as Qt wants it, so that nothing warns at every start. Called before the application object exists.
void PrepareRuntimeFolder();

} // namespace Paths
