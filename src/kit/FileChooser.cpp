/*
 * Asks for a file to open, through the chooser that was set or else Qt's dialog, and remembers its
 * folder for the next time. Both ways pass through `Picked`, so both move the starting folder.
 */
#include "kit/FileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

std::function<std::optional<QString>(const FileRequest&)>& Chooser()
{
    static std::function<std::optional<QString>(const FileRequest&)> chooser;
    return chooser;
}

QString& LastFolder()
{
    static QString folder;
    return folder;
}

// A cancelled choice leaves the remembered folder alone; picking /a/b/c.png sets it to /a/b.
std::optional<QString> Picked(std::optional<QString> path)
{
    if (path)
        LastFolder() = QFileInfo(*path).absolutePath();
    return path;
}

} // namespace

std::optional<QString> ChooseFileToOpen(const FileRequest& request, QWidget* parent)
{
    if (Chooser())
        return Picked(Chooser()(request));
    const QString path = QFileDialog::getOpenFileName(parent ? parent : QApplication::activeWindow(), request.title,
                                                      StartingFolder(), request.filter);
    return Picked(path.isEmpty() ? std::nullopt : std::optional(path));
}

QString StartingFolder()
{
    // The folder is tested each time, since it may have been deleted or unplugged since the last
    // choice.
    if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir())
        return LastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void SetFileChooser(std::function<std::optional<QString>(const FileRequest&)> chooser)
{
    Chooser() = std::move(chooser);
}
