#pragma once

#include "support/Office.h"

#include <span>

/// How a call ended: "ran", or the state of its first diagnostic ("KV403" for a refusal).
QString Outcome(const odbc::Result& result);

/// A statement that a user's desk runs, and how it must end.
struct CallOutcome
{
    QString user;
    QString call;
    QString outcome;
};

/// Runs each call on a connection of the program's role bound to its user's session, and checks how it ended.
void ExpectOutcomes(const DatabaseTest& test, std::span<const CallOutcome> cases);
