#pragma once

#include "kit/forms/Fields.h"

#include <span>

/// A drop-down list of the order colours, each as a named swatch. An item's value is its place in the palette.
class CIconComboBox : public ChoiceField
{
public:
    /// Shows the palette's first nine colours.
    explicit CIconComboBox(std::span<const QColor> colours);
};
