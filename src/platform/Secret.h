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

    /// `value` under this secret's name, as one line of what a program hands to one that it starts on its standard
    /// input (`Desktop::Start`), which `TakeHandedSecrets` reads. Empty for an empty value.
    QByteArray HandedLine(const QString& value) const;
};

/// Takes the secrets in `handed`, lines of `Secret::HandedLine`. They serve this run as those of the environment do,
/// and are never stored; one without a value takes its secret's away. Lines of no such form are passed over.
void TakeHandedSecrets(const QByteArray& handed);
