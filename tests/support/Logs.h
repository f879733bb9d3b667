#pragma once

#include <QString>
#include <QStringList>

class DatabaseTest;

/// What a desk leaves in the logs while it lives: the database server's log, with every statement of the program's
/// role in the test's database, and the messages of every logging category, debug ones included. Only connections
/// opened after it log their statements.
class LogCapture
{
public:
    explicit LogCapture(DatabaseTest& test);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Everything logged since it began.
    QString Text() const;

private:
    DatabaseTest& m_test;
    qint64 m_serverLogStart = 0;
};

/// The profile's file as it stands.
QString ProfileText();
