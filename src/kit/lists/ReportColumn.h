#pragma once

#include <QString>

#include <optional>

struct ReportColumn
{
    QString caption;
    /// Widened when the caption needs more. A column declared 0 wide starts hidden.
    int width = 80;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool visible = true;
    /// That of the cells unless given.
    std::optional<Qt::Alignment> headerAlignment;
    Qt::Alignment iconAlignment = Qt::AlignLeft;
};
