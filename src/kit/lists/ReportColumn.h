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
    /// What the column usually shows, as "000-0000-0000": it is made wide enough to show that whole in the list's font,
    /// which the widths above, measured in another, may not be. A saved layout still wins.
    QString usual;
    /// The usual content comes after an icon of the row.
    bool usualWithIcon = false;

    ReportColumn Fits(QString text, bool afterIcon = false) const
    {
        ReportColumn wider = *this;
        wider.usual = std::move(text);
        wider.usualWithIcon = afterIcon;
        return wider;
    }
};
