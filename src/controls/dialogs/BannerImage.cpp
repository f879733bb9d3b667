#include "controls/dialogs/BannerImage.h"

#include "kit/Boxes.h"
#include "kit/FileChooser.h"
#include "kit/forms/Fields.h"

#include <QFileInfo>
#include <QUuid>

QString UniqueBannerImageName(const QString& chosenPath, const QString& prefix)
{
    const QString suffix = QFileInfo(chosenPath).suffix().toLower();
    const QString unique = prefix + QUuid::createUuid().toString(QUuid::Id128);
    return suffix.isEmpty() ? unique : unique + "." + suffix;
}

void BannerImage::Choose(TextField& field, QWidget* parent)
{
    const auto path =
        ChooseFileToOpen({.title = "이미지 선택", .filter = "이미지파일(*.jpg, *.png) (*.jpg *.jpeg *.png)"}, parent);
    if (!path)
        return;
    m_strPath = *path;
    field.SetValue(QFileInfo(*path).fileName());
}

std::optional<QString> BannerImage::Upload(UploadKind kind, const QString& prefix, TextField& field)
{
    // Each upload gets a name of its own, so one banner's image never replaces another's on the server.
    const QString name = UniqueBannerImageName(m_strPath, prefix);
    if (UploadFile(kind, name, m_strPath) <= 0) {
        ShowBox({.text = "이미지 파일 전송이 실패했습니다. 다시시도하세요!"});
        return std::nullopt;
    }
    field.SetValue(name);
    m_strPath.clear();
    return name;
}
