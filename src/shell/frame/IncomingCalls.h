#pragma once

#include <QString>

/// A caller's number as the line or a list gives it: the phone, then perhaps "#" and a customer id.
struct CallerText
{
    QString phone; ///< without blanks
    int customerId = 0;
};

CallerText SplitCaller(const QString& caller);
