/*
 * Makers that fill in just the fields their kind of control uses, and modifiers to chain onto
 * them. The result is plain data; the widget comes into being when a `RibbonItem` is made from it.
 */
#include "kit/commands/Ribbon.h"

RibbonControl RibbonControl::Large(CommandId id, QString caption, QString icon)
{
    return {.kind = Kind::LargeButton, .id = id, .caption = std::move(caption), .icon = std::move(icon)};
}

RibbonControl RibbonControl::Small(CommandId id, QString caption, QString icon)
{
    return {.kind = Kind::SmallButton, .id = id, .caption = std::move(caption), .icon = std::move(icon)};
}

RibbonControl RibbonControl::Combo(CommandId id, QString caption, int width, QStringList items)
{
    return {.kind = Kind::Combo, .id = id, .caption = std::move(caption), .items = std::move(items), .width = width};
}

RibbonControl RibbonControl::Edit(CommandId id, QString caption, int width)
{
    return {.kind = Kind::Edit, .id = id, .caption = std::move(caption), .width = width};
}

RibbonControl RibbonControl::Check(CommandId id, QString caption)
{
    return {.kind = Kind::Check, .id = id, .caption = std::move(caption)};
}

RibbonControl RibbonControl::Radio(CommandId id, QString caption)
{
    return {.kind = Kind::Radio, .id = id, .caption = std::move(caption)};
}

RibbonControl RibbonControl::Text(QString caption)
{
    // The id stays 0, and `RibbonItem::Follow` leaves labels alone for that reason among others.
    return {.kind = Kind::Label, .caption = std::move(caption)};
}

RibbonControl RibbonControl::Date(CommandId id, QString toolTip)
{
    // The text serves twice: as the caption it becomes the field's accessible name, as the
    // description its tool tip.
    return {.kind = Kind::Date, .id = id, .caption = toolTip, .description = toolTip};
}

// The modifiers take only a temporary and move it along, as in
// `Small(...).Separated().Described(...)`.
RibbonControl RibbonControl::Separated() &&
{
    separated = true;
    return std::move(*this);
}

RibbonControl RibbonControl::Described(QString text) &&
{
    description = std::move(text);
    return std::move(*this);
}

RibbonControl RibbonControl::ReadOnly() &&
{
    readOnly = true;
    return std::move(*this);
}
