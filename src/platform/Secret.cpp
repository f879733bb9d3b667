#include "platform/Secret.h"

#include "platform/Paths.h"

#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <cstdlib>
#include <cstring>

#include <qt6keychain/keychain.h>

namespace {

using namespace std::chrono_literals;

const QString kService = "Korvel";

/// What this run already knows. A secret belongs to its profile.
QHash<QString, QString> g_known;

QString KnownAs(const QString& name)
{
    return Paths::ConfigFolder() + '/' + name;
}

/// The values that the environment gave, by name. A function's static, since secrets are declared while the
/// program's statics are still being made.
QHash<QString, QString>& FromEnvironment()
{
    static QHash<QString, QString> given;
    return given;
}

bool HasKeychain()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

/// Runs a job, which deletes itself, and calls `done` if it succeeds. The wait allows for unlocking the keychain.
template <class Job, class Done>
void Await(Job* job, const QString& name, Done done)
{
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        if (job->error() == QKeychain::NoError)
            done();
        loop.quit();
    });
    QTimer::singleShot(30s, &loop, &QEventLoop::quit);
    job->setInsecureFallback(false);
    job->setKey(name);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

Secret::Secret(QString secretName) : name(std::move(secretName))
{
    const QByteArray variable = "KORVEL_" + name.toUtf8();
    if (const QString given = qEnvironmentVariable(variable.constData()); !given.isEmpty())
        FromEnvironment()[name] = given;
    char* const value = std::getenv(variable.constData());
    qunsetenv(variable.constData());
    // Taken out of the list, the text itself stays where the system put it, and /proc/<pid>/environ, which `ps e`
    // reads, still shows it: blanked, it shows nothing.
    if (value)
        std::memset(value - variable.size() - 1, 0, variable.size() + 1 + std::strlen(value));
}

QString Secret::Get() const
{
    if (const QString given = FromEnvironment().value(name); !given.isEmpty())
        return given;
    if (!g_known.contains(KnownAs(name)) && HasKeychain()) {
        QString stored;
        auto* job = new QKeychain::ReadPasswordJob(kService);
        Await(job, name, [&] { stored = job->textData(); });
        g_known[KnownAs(name)] = stored;
    }
    return g_known.value(KnownAs(name));
}

void Secret::Set(const QString& value) const
{
    g_known[KnownAs(name)] = value;
    if (!HasKeychain())
        return;
    if (value.isEmpty()) {
        Await(new QKeychain::DeletePasswordJob(kService), name, [] {});
        return;
    }
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setTextData(value);
    Await(job, name, [] {});
}

QByteArray Secret::HandedLine(const QString& value) const
{
    // Percent-encoded, so that no value can break its line or bring in another.
    return value.isEmpty() ? QByteArray() : name.toUtf8() + '=' + value.toUtf8().toPercentEncoding() + '\n';
}

void TakeHandedSecrets(const QByteArray& handed)
{
    for (const QByteArray& line : handed.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QString name = QString::fromUtf8(line.left(equals));
        if (const QString value = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(equals + 1)));
            !value.isEmpty())
            FromEnvironment()[name] = value;
        else
            FromEnvironment().remove(name);
    }
}
