#pragma once

#include "core/Upload.h"

#include <QString>

#include <optional>

class QWidget;
class TextField;

/// The name under which a chosen image is uploaded: unique, with the file's own extension.
QString UniqueBannerImageName(const QString& chosenPath, const QString& prefix);

/// The image a banner dialog has chosen but not yet sent: picked from a file, then uploaded under a name of its own
/// just before the form is saved. The image field shows the file's name, then the uploaded name.
class BannerImage
{
public:
    /// Asks for a picture; on a choice, keeps its path and shows its file name in `field`.
    void Choose(TextField& field, QWidget* parent);
    /// Forgets a chosen file, as when the form is filled from a row.
    void Clear() { m_strPath.clear(); }
    bool Chosen() const { return !m_strPath.isEmpty(); }
    /// Sends the chosen file as `kind` under a unique name starting with `prefix` and shows that name in `field`;
    /// nothing (after telling the user) when the file could not be sent. An unreadable file is a failure as much as a
    /// refused one: nothing is saved without its image.
    std::optional<QString> Upload(UploadKind kind, const QString& prefix, TextField& field);

private:
    QString m_strPath;
};
