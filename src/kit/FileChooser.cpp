#include "kit/FileChooser.h"

#include <QApplication>
#include <QFileDialog>

namespace {

std::function<std::optional<QString>(const FileRequest&)>& Chooser()
{
    static std::function<std::optional<QString>(const FileRequest&)> chooser;
    return chooser;
}

} // namespace

std::optional<QString> ChooseFileToOpen(const FileRequest& request, QWidget* parent)
{
    if (Chooser())
        return Chooser()(request);
    const QString path =
        QFileDialog::getOpenFileName(parent ? parent : QApplication::activeWindow(), request.title, {}, request.filter);
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

void SetFileChooser(std::function<std::optional<QString>(const FileRequest&)> chooser)
{
    Chooser() = std::move(chooser);
}
