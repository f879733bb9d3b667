#pragma once

#include "platform/odbc/Argument.h"
#include "platform/odbc/Result.h"

#include <span>

class QMutex;

// The handles behind Connection and Result. Nothing outside this folder includes this file.
namespace odbc {

inline constexpr char kLostLink[] = "08S01";

/// An environment and a connection handle. Statements share it, so a reconnect never pulls it from under one.
struct Link
{
    Link();
    ~Link();
    Q_DISABLE_COPY_MOVE(Link)

    void* environment = nullptr;
    void* connection = nullptr;
    bool lost = false;
};

/// Held while a link connects or disconnects: the driver manager's loader of drivers loses memory when threads load
/// or unload a driver at the same moment. A thread connects once and keeps its connection, so the turns cost little.
QMutex& DriverLoaderTurn();

std::vector<Diagnostic> ReadDiagnostics(short handleType, void* handle);

class Statement
{
public:
    /// Without a link the statement has failed already.
    explicit Statement(std::shared_ptr<Link> link);
    ~Statement();
    Q_DISABLE_COPY_MOVE(Statement)

    void Execute(const QString& sql, std::span<const Argument> arguments);

    bool Fetch();
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    /// Valid until the next call.
    std::string_view Text(int column);

    int ReturnValue() const { return m_returnValue; }
    int RowsAffected() const;
    const std::vector<Diagnostic>& Diagnostics() const { return m_diagnostics; }
    void AddDiagnostic(Diagnostic record) { m_diagnostics.push_back(std::move(record)); }

private:
    struct BoundColumn
    {
        std::array<char, 256> text;
        long length;
    };

    bool Check(short code);
    void Run(const QString& sql);
    void BindColumns();

    std::shared_ptr<Link> m_link;
    void* m_handle = nullptr;
    int m_returnValue = 0;
    long m_returnLength = 0;
    std::vector<BoundColumn> m_columns;
    std::string m_longText;
    std::vector<Diagnostic> m_diagnostics;
};

} // namespace odbc
