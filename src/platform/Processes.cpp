#include "platform/Processes.h"

#include <QDir>

#include <algorithm>

std::vector<int> FindProcessIds(const QString& fileName)
{
    std::vector<int> ids;
    for (const QString& entry : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        // A program whose file has been replaced since it started still counts.
        const QString program = QFile::symLinkTarget("/proc/" + entry + "/exe").remove(" (deleted)");
        if (QFileInfo(program).fileName() == fileName)
            ids.push_back(entry.toInt());
    }
    std::ranges::sort(ids);
    return ids;
}
