#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>

/// What the program asks of the desktop around it.
namespace Desktop {

/// Hands a page to the browser, or a file to the program that opens its kind. False when there is no such program.
bool Open(const QUrl& address);

/// Starts a program that outlives this one. No shell reads the arguments. `environment` ("NAME=value") is added to
/// what the program inherits: for what it must know but no other user may read, as the command line could be.
bool Start(const QString& program, const QStringList& arguments = {}, const QStringList& environment = {});

/// Plays one of the files of resources/sounds ("ding.wav") without waiting. Silent when there is no speaker.
void PlaySound(const QString& fileName);

bool RunsAsRoot();

struct Request
{
    enum Kind { Open, Start, PlaySound } kind;
    QString target; ///< the address, the program or the sound
    QStringList arguments;
    QStringList environment;

    bool operator==(const Request&) const = default;
};

/// Sends every request to `handler` in place of the desktop; an empty handler ends that.
void Redirect(std::function<bool(const Request&)> handler);

} // namespace Desktop
