#include "platform/Profile.h"

#include "platform/Paths.h"

#include <QSettings>

namespace {

QString ProfilePath()
{
    return Paths::ConfigFolder() + "/korvel.ini";
}

/// The name as the file already spells it, so that a hand-written key is found and not written twice.
QString StoredName(const QSettings& settings, const QString& section, const QString& key)
{
    const QString name = section + '/' + key;
    if (!settings.contains(name)) {
        for (const QString& stored : settings.allKeys())
            if (stored.compare(name, Qt::CaseInsensitive) == 0)
                return stored;
    }
    return name;
}

} // namespace

QVariant Profile::Read(const QString& section, const QString& key)
{
    const QSettings settings(ProfilePath(), QSettings::IniFormat);
    const QVariant value = settings.value(StoredName(settings, section, key));
    // QSettings takes a hand-written value with a comma in it for a list.
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(',') : value;
}

void Profile::Write(const QString& section, const QString& key, const QVariant& value)
{
    QSettings settings(ProfilePath(), QSettings::IniFormat);
    settings.setValue(StoredName(settings, section, key), value);
}
