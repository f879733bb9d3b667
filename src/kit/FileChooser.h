#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

/// What the operator is asked to pick: "이미지파일(*.jpg *.png)" style filters, one per line.
struct FileRequest
{
    QString title;
    QString filter;
};

/// The path of an existing file that the operator picked; nothing when he cancelled.
std::optional<QString> ChooseFileToOpen(const FileRequest& request, QWidget* parent = nullptr);

/// Where the chooser opens: the folder of the last file picked in this run, else the user's documents (else home),
/// never the folder the program happened to start in.
QString StartingFolder();

/// The one seam that every file chooser passes: `chooser` answers in place of the operator. An empty one ends that.
void SetFileChooser(std::function<std::optional<QString>(const FileRequest&)> chooser);
