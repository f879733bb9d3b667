#pragma once

#include "platform/odbc/Connection.h"

#include <functional>
#include <optional>
#include <vector>

/// Reads one answer in parts over several connections at once, so that the server's work, the driver's conversion of
/// every cell and our building of the rows run side by side. All the parts read one snapshot: `own` begins a
/// `REPEATABLE READ` transaction and exports its snapshot, the other connections import it, so together the parts see
/// exactly what one call on `own` would have seen at that moment. The extra connections are opened from `extra` for
/// this read only; a part whose connection cannot open is read on `own`, in the same transaction, after its own part.
///
/// `read(connection, part)` reads part `part` of `parts` and keeps its rows where only that part writes (a slot per
/// part); it runs on a thread of its own for every part but 0, and answers the failed result, or nothing when its part
/// was read. The whole read answers the first failure, or nothing when every part was read.
using ReadPart = std::function<std::optional<odbc::Result>(odbc::Connection& connection, int part)>;
std::optional<odbc::Result> ReadInParts(odbc::Connection& own, const odbc::ConnectionSettings& extra, int parts,
                                        const ReadPart& read);

/// Merges parts that each come in one order into that order, as one call would have given the rows. `before(a, b)`
/// is that order, which no two rows tie in (it ends with a key of their own).
template <class T, class Before>
std::vector<T> MergeParts(std::vector<std::vector<T>> parts, const Before& before)
{
    size_t count = 0;
    for (const auto& part : parts)
        count += part.size();
    std::vector<T> rows;
    rows.reserve(count);
    std::vector<size_t> next(parts.size(), 0);
    while (rows.size() < count) {
        size_t first = parts.size();
        for (size_t part = 0; part < parts.size(); ++part)
            if (next[part] < parts[part].size() &&
                (first == parts.size() || before(parts[part][next[part]], parts[first][next[first]])))
                first = part;
        rows.push_back(std::move(parts[first][next[first]++]));
    }
    return rows;
}
