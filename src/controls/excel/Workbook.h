#pragma once

#include <QString>

#include <atomic>
#include <optional>
#include <variant>
#include <vector>

/// A table cut loose from the list it came from.
struct ExportTable
{
    using Value = std::variant<QString, double, bool>;

    std::vector<bool> textColumns; ///< one for each column
    std::vector<Value> cells;      ///< row after row, the captions first

    int RowCount() const { return textColumns.empty() ? 0 : int(cells.size() / textColumns.size()); }
};

/// The value of "-1,234" or "2.5". Nothing for any other text, nor for digits that a number would not give back:
/// those with a leading zero, and more than fifteen.
std::optional<double> ExportedNumber(QStringView text);

/// Writes one bordered sheet with fitted columns, counting in `rowsWritten`. Safe on any thread.
/// With `rowsReady`, the cells are still being filled in on another thread, which counts the rows that are complete
/// there and notifies each change; the writer waits for them. Returns why it failed; an empty text when it did not.
QString WriteWorkbook(const ExportTable& table, const QString& path, std::atomic<int>& rowsWritten,
                      const std::atomic<int>* rowsReady = nullptr);
