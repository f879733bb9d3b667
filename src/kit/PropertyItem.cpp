#include "kit/PropertyGrid.h"

#include <QDate>

PropertyItem PropertyItem::Text(int id, QString caption, QString value)
{
    return {Kind::Text, id, std::move(caption), std::move(value)};
}

PropertyItem PropertyItem::Integer(int id, QString caption, qint64 value)
{
    return {Kind::Integer, id, std::move(caption), QString::number(value)};
}

PropertyItem PropertyItem::YesNo(int id, QString caption, bool value)
{
    return {Kind::YesNo, id, std::move(caption), value ? kYes : kNo, {}, {kYes, kNo}};
}

PropertyItem PropertyItem::Masked(int id, QString caption, QString value)
{
    return {Kind::Masked, id, std::move(caption), std::move(value)};
}

PropertyItem PropertyItem::Choice(int id, QString caption, QStringList choices, QString value)
{
    return {Kind::Choice, id, std::move(caption), std::move(value), {}, std::move(choices)};
}

PropertyItem PropertyItem::EditableChoice(int id, QString caption, QStringList choices, QString value)
{
    return {Kind::EditableChoice, id, std::move(caption), std::move(value), {}, std::move(choices)};
}

PropertyItem PropertyItem::Date(int id, QString caption, QDate value)
{
    return {Kind::Date, id, std::move(caption), value.toString(Qt::ISODate)};
}

PropertyItem PropertyItem::Lookup(int id, QString caption, QString value,
                                  std::function<void(const QString&, QRect, QWidget&)> onButton,
                                  std::function<void()> onLeave)
{
    PropertyItem item{Kind::Lookup, id, std::move(caption), std::move(value)};
    item.onButton = std::move(onButton);
    item.onLeave = std::move(onLeave);
    return item;
}

PropertyItem PropertyItem::Described(QString text) &&
{
    description = std::move(text);
    return std::move(*this);
}

PropertyItem PropertyItem::ReadOnly(bool value) &&
{
    readOnly = value;
    return std::move(*this);
}

PropertyItem PropertyItem::Limited(int characters) &&
{
    maxLength = characters;
    return std::move(*this);
}
