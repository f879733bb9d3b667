#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>

/// What the program asks of the desktop around it.
namespace Desktop {

/// Hands a page to the browser, or a file to the program that opens its kind.
bool Open(const QUrl& address);

/// Starts a program that outlives this one. No shell reads the arguments. The program reads `input`, when there is
/// any, on its standard input: what may stand in no argument, environment or file.
bool Start(const QString& program, const QStringList& arguments = {}, const QByteArray& input = {});

/// Plays one of the files of resources/sounds ("ding.wav") without waiting. Silent when there is no speaker.
void PlaySound(const QString& fileName);

bool RunsAsRoot();

struct Request
{
    enum Kind { Open, Start, PlaySound } kind;
    QString target; ///< the address, the program or the sound
    QStringList arguments;
    QByteArray input;

    bool operator==(const Request&) const = default;
};

/// Sends every request to `handler` in place of the desktop; an empty handler ends that.
void Redirect(std::function<bool(const Request&)> handler);

} // namespace Desktop
