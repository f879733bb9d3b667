#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>

/// What the program asks of the desktop around it.
namespace Desktop {

/// Hands a page to the browser, or a file to the program that opens its kind. False when there is no such program.
bool Open(const QUrl& address);

/// Starts a program that outlives this one. No shell reads the arguments. `environment` ("NAME=value") is added to
/// what the program inherits. `input` is all the program reads on its standard input, over a pipe that is closed
/// behind it: for what it must know but nobody else may read, since its command line and its environment stay
/// readable for as long as it runs (`ps`). At most `kMostInput` bytes.
bool Start(const QString& program, const QStringList& arguments = {}, const QStringList& environment = {},
           const QByteArray& input = {});
inline constexpr qsizetype kMostInput = 4096;

/// What the program that started this one handed on its standard input, up to its end; nothing from a terminal or
/// when nothing comes within a few seconds.
QByteArray ReadHandedInput();

/// Plays one of the files of resources/sounds ("ding.wav") without waiting. Silent when there is no speaker.
void PlaySound(const QString& fileName);

bool RunsAsRoot();

struct Request
{
    enum Kind { Open, Start, PlaySound } kind;
    QString target; ///< the address, the program or the sound
    QStringList arguments;
    QStringList environment;
    QByteArray input;

    bool operator==(const Request&) const = default;
};

/// Sends every request to `handler` in place of the desktop; an empty handler ends that. Returns the one before.
std::function<bool(const Request&)> Redirect(std::function<bool(const Request&)> handler);

} // namespace Desktop
