#pragma once

#include "kit/lists/ReportRecord.h"

enum class SortType { Integer = 1, Text = 2, Date = 3, Decimal = 4 };

/// Reads the texts of a column as values of one type, for sorting.
class CSortClass
{
public:
    explicit CSortClass(SortType type) : m_type(type) {}

    /// A number is read from the start of the text, and is 0 when there is none.
    /// Plain text and unreadable dates have no key: they sort as text, after all that have one.
    std::optional<double> KeyOf(const QString& text) const;
    /// A cell that shows `text` and sorts as this type.
    ReportCell Cell(const QString& text) const;

private:
    SortType m_type;
};
