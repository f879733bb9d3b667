/*
 * Collects what is logged while a LogCapture lives. The constructor notes the size of the server's
 * log, turns on statement logging and installs a Qt message handler; Text reads the log from that
 * offset and appends the messages; the destructor undoes the settings. Qt takes a plain function
 * as handler, so the messages and the previous handler are globals, and only one capture may live
 * at a time.
 */
#include "support/Logs.h"

#include "platform/Paths.h"
#include "support/Office.h"

#include <QFile>
#include <QLoggingCategory>

namespace {

QStringList g_messages;
QtMessageHandler g_previous = nullptr;

void Keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_messages.append(message);
    // Debug messages are kept but not passed on, so switching on every category does not flood the
    // test's output.
    if (type != QtDebugMsg && g_previous)
        g_previous(type, context, message);
}

QString ServerLog()
{
    return qEnvironmentVariable("KORVEL_TEST_SERVER") + "/server.log";
}

} // namespace

LogCapture::LogCapture(DatabaseTest& test) : m_test(test), m_serverLogStart(QFile(ServerLog()).size())
{
    m_test.Sql("ALTER ROLE korvel IN DATABASE " + m_test.DatabaseName() + " SET log_statement = 'all'");
    g_messages.clear();
    g_previous = qInstallMessageHandler(Keep);
    QLoggingCategory::setFilterRules("*.debug=true");
}

LogCapture::~LogCapture()
{
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(g_previous);
    m_test.Sql("ALTER ROLE korvel IN DATABASE " + m_test.DatabaseName() + " RESET log_statement");
}

QString LogCapture::Text() const
{
    // Finding this statement in the log proves that logging works; without it, a test that expects
    // some text to be absent would pass on an empty log.
    const QString marker = "SELECT 'logged in " + m_test.DatabaseName() + "'";
    m_test.Connect().Run(marker);
    QFile server(ServerLog());
    EXPECT_TRUE(server.open(QIODevice::ReadOnly)) << "Cannot read " << ServerLog().toStdString();
    server.seek(m_serverLogStart);
    const QString logged = QString::fromUtf8(server.readAll());
    EXPECT_THAT(logged, HasText(marker)) << "The server logged no statement of the program's role";
    return logged + '\n' + g_messages.join('\n');
}

QString ProfileText()
{
    QFile profile(Paths::ConfigFolder() + "/korvel.ini");
    // A profile that cannot be opened reads as an empty text.
    return profile.open(QIODevice::ReadOnly) ? QString::fromUtf8(profile.readAll()) : QString();
}
