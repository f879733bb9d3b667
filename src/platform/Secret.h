#pragma once

#include <QString>

/// A password or key, declared once by name: `inline const Secret kDatabasePassword{"DATABASE_PASSWORD"};`
/// It comes from the environment variable KORVEL_<name>, else from the desktop's keychain. It is never written in the
/// clear: without a keychain it is kept only until the program ends. For the user-interface thread.
///
/// A value given in the environment is taken out of it as the secret is declared, before `main`, so that neither
/// the browser engine's helper processes nor any program the desk starts inherit it.
struct Secret
{
    explicit Secret(QString secretName);

    QString name;

    /// Empty when there is none.
    QString Get() const;
    /// An empty value forgets it.
    void Set(const QString& value) const;
};
