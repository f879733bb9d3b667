#pragma once

#include <QStringList>

/// Runs bash commands with the server functions of scripts/lib/postgres.sh, from the checkout's root, with `args` as
/// $1, $2 ... Waits up to two minutes; a failure throws, which fails the test.
void RunServerScript(const QString& commands, const QStringList& args);
