/*
 * Turns a column arrangement into compact JSON and back. Saved writes the entries left to right,
 * each with the declared index of its column, so their sequence is the order. Restored fills in a
 * copy of its own columns, which keeps what is not saved, such as the usual content, and gives
 * back nothing as soon as something does not match.
 */
#include "kit/lists/ReportLayout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Within this bound the product in ReportHeader::Share stays far inside an int: 4,000 pixels times
// 10,000 is 40 million.
constexpr int kWidestColumn = 10'000;

std::optional<Qt::Alignment> AlignmentOf(const QJsonValue& saved)
{
    const auto alignment = Qt::Alignment::fromInt(saved.toInt(-1));
    // A missing or non-numeric value has become -1, which has every bit set and so fails this
    // test.
    if (alignment & ~(Qt::AlignLeft | Qt::AlignRight | Qt::AlignCenter))
        return std::nullopt;
    return alignment;
}

} // namespace

QString ReportLayout::Saved() const
{
    QJsonArray entries;
    for (const int index : order) {
        const ReportColumn& column = columns[index];
        entries.append(QJsonObject{{"column", index},
                                   {"caption", column.caption},
                                   {"width", column.width},
                                   {"visible", column.visible},
                                   {"text", int(column.alignment.toInt())},
                                   {"icon", int(column.iconAlignment.toInt())}});
    }
    const QJsonObject root{
        {"columns", entries}, {"sort", sortColumn}, {"descending", sortOrder == Qt::DescendingOrder}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

std::optional<ReportLayout> ReportLayout::Restored(const QString& saved) const
{
    const QJsonObject root = QJsonDocument::fromJson(saved.toUtf8()).object();
    const QJsonArray entries = root["columns"].toArray();
    ReportLayout layout{
        columns, {}, root["sort"].toInt(-1), root["descending"].toBool() ? Qt::DescendingOrder : Qt::AscendingOrder};
    if (entries.size() != std::ssize(columns) || layout.sortColumn < -1 || layout.sortColumn >= entries.size())
        return std::nullopt;

    for (const QJsonValue entry : entries) {
        const int index = entry["column"].toInt(-1);
        // With as many entries as columns and no index twice, order ends up naming every column
        // once, as ReportHeader::Arrange needs.
        if (index < 0 || index >= entries.size() || std::ranges::count(layout.order, index) > 0)
            return std::nullopt;
        ReportColumn& column = layout.columns[index];
        const int width = entry["width"].toInt();
        const auto text = AlignmentOf(entry["text"]);
        const auto icon = AlignmentOf(entry["icon"]);
        if (entry["caption"].toString() != column.caption || width <= 0 || width > kWidestColumn || !text || !icon)
            return std::nullopt;
        column.width = width;
        column.visible = entry["visible"].toBool(true);
        column.alignment = *text;
        column.iconAlignment = *icon;
        layout.order.push_back(index);
    }
    // This is also true of no columns at all, so a layout restored before the columns are set
    // changes nothing.
    if (std::ranges::none_of(layout.columns, &ReportColumn::visible))
        return std::nullopt;
    return layout;
}
