/*
 * Runs statements as given users and compares how each ended; a mismatch is reported without
 * stopping the remaining cases.
 */
#include "support/Outcomes.h"

QString Outcome(const odbc::Result& result)
{
    return result ? QString("ran") : result.Diagnostics().front().state;
}

void ExpectOutcomes(const DatabaseTest& test, std::span<const CallOutcome> cases)
{
    for (const auto& [user, call, outcome] : cases)
        EXPECT_EQ(Outcome(test.Connect(Bound::As(user)).Run(call)), outcome)
            << user.toStdString() << ": " << call.toStdString();
}
