#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

struct ReceivedCall
{
    int callId = 0;
    int line = 0;
    QString phone;
    QString customerName;
    QDateTime time;
    QString operatorName;
    int customerId = 0;
};

/// The id of the new row; 0 or less when it was not written.
int LogReceivedCall(int line, const QString& phone, const QDateTime& at);

enum class CallRange { Minutes10, Minutes20, Minutes30, Hour1, Hours2, Hours3, Day };

/// Empty after a failure, which has been shown.
std::vector<ReceivedCall> LoadReceivedCalls(bool allOperators, const QDateTime& until, CallRange range);

/// Links a call to whom it was for: a customer, or a rider with customer id 0.
void SetCallListName(int callId, int customerId, const QString& name);

/// Whether the desks answer calls on that line.
bool IsCtiLineActive(int line);
