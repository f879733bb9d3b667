#pragma once

#include "platform/odbc/Result.h"

#include <optional>
#include <vector>

/// The rows a call read, or nothing when it failed: `Rows` gives none after a failure, and this keeps a failed call
/// apart from an empty answer.
template <class Row>
std::optional<std::vector<Row>> Answered(const odbc::Result& result, std::vector<Row> rows)
{
    if (!result)
        return std::nullopt;
    return rows;
}
