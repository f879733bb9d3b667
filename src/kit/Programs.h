#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

/// Starts a program that outlives this one, as `Desktop::Start` does. One that cannot be started is told to the
/// operator under `name`, as the command that starts it calls it, with the file that was tried.
bool StartProgram(const QString& name, const QString& program, const QStringList& arguments = {},
                  const QStringList& environment = {}, const QByteArray& input = {});

/// Hands a page to the desktop's browser. A page that no browser takes is told to the operator with its address, so
/// that he can open it by hand.
bool OpenPageOrSay(const QUrl& address);
