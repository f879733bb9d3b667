#include "core/database/Database.h"

#include "core/MoneyLimits.h"
#include "kit/Boxes.h"
#include "platform/Format.h"
#include "platform/Profile.h"

#include <algorithm>
#include <ranges>

namespace {

const Setting<QString> kDriver{"Database", "Driver", "PostgreSQL Unicode"};
const Setting<QString> kHost{"Database", "Host", "/var/run/postgresql"};
const Setting<int> kPort{"Database", "Port", 5432};
const Setting<QString> kName{"Database", "Name", "korvel"};
const Setting<QString> kUser{"Database", "User", "korvel"};
const Setting<QString> kSslMode{"Database", "SslMode", "require"};
const Setting<QString> kSslRootCert{"Database", "SslRootCert", ""};
const Setting<QString> kSslCert{"Database", "SslCert", ""};
const Setting<QString> kSslKey{"Database", "SslKey", ""};

constexpr int kMostBoxes = 11;

const QString kDiagnosticTitle = "진단 정보";

// What the operator reads when the database refused the call, in place of the diagnostics: for its caller, or with a
// reason that the server gives (too little balance, too large an amount, a request made already with other values).
std::optional<QString> RefusalText(const odbc::Result& result)
{
    const auto& records = result.Diagnostics();
    if (records.empty())
        return std::nullopt;
    const QString& state = records.front().state;
    if (state == odbc::kNotAllowed)
        return kNotAllowedText;
    if (state == odbc::kNotSignedIn)
        return kSessionEndedText;
    if (state == "KV402")
        return "잔액이 부족합니다.";
    if (state == "KV413")
        return kLargestMovementText;
    if (state == "KV409")
        return "이 요청은 이미 다른 내용으로 처리되었습니다. 처리된 내용을 확인한 뒤 다시 입력하십시오.";
    return std::nullopt;
}

void ShowRecords(const odbc::Result& result, int most, Box::Icon icon, const QString& title = kDiagnosticTitle)
{
    // A desk that holds no session has signed out to quit (or not signed in yet): a call that a window still makes
    // meanwhile, a map's refresh of its riders say, is refused for want of one, and a box would only hold the quitting
    // up.
    if (!result.Diagnostics().empty() && result.Diagnostics().front().state == odbc::kNotSignedIn &&
        odbc::DeskSession().isEmpty())
        return;
    if (const auto refusal = RefusalText(result)) {
        ShowBox({*refusal, "알림", Box::Icon::Warning});
        return;
    }
    for (const odbc::Diagnostic& record : result.Diagnostics() | std::views::take(most))
        ShowBox({DiagnosticText(record), title, icon});
}

} // namespace

odbc::ConnectionSettings DatabaseSettings()
{
    return {.driver = kDriver.Get(),
            .host = kHost.Get(),
            .port = kPort.Get(),
            .database = kName.Get(),
            .user = kUser.Get(),
            .password = kDatabasePassword.Get(),
            .sslMode = kSslMode.Get(),
            .sslRootCert = kSslRootCert.Get(),
            .sslCert = kSslCert.Get(),
            .sslKey = kSslKey.Get()};
}

bool RefusedForPassword(const QString& openError)
{
    return openError.contains("password authentication failed") || openError.contains("no password supplied");
}

QString DiagnosticText(const odbc::Diagnostic& record)
{
    return Format("SQLSTATE:%s, NativeError:%d, 진단정보:%s", record.state, record.nativeError, record.message);
}

void ShowDiagnostics(const odbc::Result& result)
{
    ShowRecords(result, kMostBoxes, Box::Icon::None);
}

void ShowErrorDiagnostics(const odbc::Result& result)
{
    ShowRecords(result, kMostBoxes, Box::Icon::Error);
}

void ShowLoadDiagnostics(const odbc::Result& result)
{
    ShowRecords(result, kMostBoxes, Box::Icon::None, {});
}

bool Database::ConnectDB()
{
    return m_connection.Open(DatabaseSettings());
}

void Database::DisconnectDB()
{
    m_connection.Close();
}

std::optional<int> Database::ReturnValueOf(const odbc::Result& result)
{
    if (result)
        return result.ReturnValue();
    ShowErrorDiagnostics(result);
    return std::nullopt;
}

int Database::QuietReturnValueOf(const odbc::Result& result)
{
    if (result.LostLink()) {
        ShowRecords(result, 1, Box::Icon::None);
        Say("서버와의 연결이 끊어 졌습니다. 재연결 후 사용 하세요");
    }
    return result ? result.ReturnValue() : -1;
}

void Database::ReportAndReconnect(const odbc::Result& failed)
{
    ShowRecords(failed, 3, Box::Icon::None);
    ConnectDB();
}
