#pragma once

#include <QString>
#include <QVariant>

/// This desk's settings, kept in `korvel.ini`. Section and key names ignore case.
/// Passwords and keys belong in `Secret`, never here.
namespace Profile {

/// An invalid variant when the key is not there.
QVariant Read(const QString& section, const QString& key);
void Write(const QString& section, const QString& key, const QVariant& value);

} // namespace Profile

/// One value of the profile, declared once with its default:
///
///     inline const Setting<int> kColHeight{"SETTING", "COLHEIGHT", 23};
///
/// Every setting is listed in docs/settings.md.
template <class T>
struct Setting
{
    QString section;
    QString key;
    T fallback{};

    /// The default when the key is missing or holds something that is no `T`.
    T Get() const
    {
        QVariant stored = Profile::Read(section, key);
        return stored.isValid() && stored.convert(QMetaType::fromType<T>()) ? stored.value<T>() : fallback;
    }

    void Set(const T& value) const { Profile::Write(section, key, QVariant::fromValue(value)); }
};
