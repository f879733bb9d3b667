#pragma once

#include "platform/Secret.h"
#include "platform/odbc/Connection.h"

inline const Secret kDatabasePassword{"DATABASE_PASSWORD"};

/// The profile's section "Database", with the password.
odbc::ConnectionSettings DatabaseSettings();
/// Whether the server refused the connection for want of the right password: none was given, or a wrong one.
bool RefusedForPassword(const QString& openError);

/// What the diagnostic boxes say instead when the database refused a call for its caller: outside his reach or rights,
/// or with no open session (closed at another desk, or unused for a day).
inline const QString kNotAllowedText = "사용할 권한이 없습니다. 관리자에게 문의하십시오.";
inline const QString kSessionEndedText = "로그인이 만료되었습니다. 프로그램을 다시 시작하여 로그인하십시오.";

/// "SQLSTATE:%s, NativeError:%d, 진단정보:%s"
QString DiagnosticText(const odbc::Diagnostic& record);
/// One box for each of the first eleven records, titled "진단 정보".
void ShowDiagnostics(const odbc::Result& result);
/// The same with the error icon, as `ExecReturn` shows them.
void ShowErrorDiagnostics(const odbc::Result& result);
/// The same under the program's own title, as the loads that fill the document's caches show them.
void ShowLoadDiagnostics(const odbc::Result& result);

/// A connection with the runners that every screen's queries use. Each binds its arguments to the "?" markers, reports
/// a failure to the operator where it happens, and tells the caller whether the call ran.
class Database
{
public:
    bool ConnectDB();
    void DisconnectDB();
    odbc::Connection& Connection() { return m_connection; }

    /// A call or a statement with rows: `Query("{ call bp_GetCuTel(?,?) }", company, customer).Rows(…)`.
    template <class... Args>
    odbc::Result Query(const QString& sql, const Args&... args)
    {
        odbc::Result result = m_connection.Run(sql, args...);
        result.OnFailure(ShowDiagnostics);
        return result;
    }

    /// A statement whose failure shows the boxes of `ExecReturn`.
    template <class... Args>
    odbc::Result Lookup(const QString& sql, const Args&... args)
    {
        odbc::Result result = m_connection.Run(sql, args...);
        result.OnFailure(ShowErrorDiagnostics);
        return result;
    }

    /// A statement without rows. The number of rows it changed; nothing when it failed.
    template <class... Args>
    std::optional<int> Execute(const QString& sql, const Args&... args)
    {
        const odbc::Result result = Query(sql, args...);
        return result ? std::optional(result.RowsAffected()) : std::nullopt;
    }

    /// The return value of "{? = call …}", 0 for a plain statement; nothing when the call failed.
    template <class... Args>
    std::optional<int> ExecReturn(const QString& sql, const Args&... args)
    {
        return ReturnValueOf(m_connection.Run(sql, args...));
    }

    /// Like `ExecReturn`, for callers with a message of their own: -1 for any failure, and silent unless the link is
    /// lost.
    template <class... Args>
    int ExecReturnProc(const QString& sql, const Args&... args)
    {
        return QuietReturnValueOf(m_connection.Run(sql, args...));
    }

    /// A save that names its request (`PendingRequest`) among its arguments, which the server makes only once however
    /// often it is sent: when the link is lost it connects again and sends the same call once more. A failure is the
    /// caller's to report.
    template <class... Args>
    odbc::Result RunSave(const QString& sql, const Args&... args)
    {
        odbc::Result first = m_connection.Run(sql, args...);
        if (!first.LostLink() || !ConnectDB())
            return first;
        return m_connection.Run(sql, args...);
    }
    /// `ExecReturn` for such a save.
    template <class... Args>
    std::optional<int> SaveReturn(const QString& sql, const Args&... args)
    {
        return ReturnValueOf(RunSave(sql, args...));
    }

    /// Like `Query` for "bp_GetCallMoney(?)", without the braces. After a failure it connects afresh.
    template <class... Args>
    odbc::Result ExecProc(const QString& call, const Args&... args)
    {
        odbc::Result result = m_connection.Run("{ call " + call + "}", args...);
        result.OnFailure([this](const odbc::Result& failed) { ReportAndReconnect(failed); });
        return result;
    }

private:
    static std::optional<int> ReturnValueOf(const odbc::Result& result);
    static int QuietReturnValueOf(const odbc::Result& result);
    void ReportAndReconnect(const odbc::Result& failed);

    odbc::Connection m_connection;
};
