#pragma once

#include "kit/forms/Fields.h"

/// A centred line of text on a colour of its own; `SetColours` changes them.
class CColorStatic : public Label
{
public:
    explicit CColorStatic(const QString& text = {}, const QColor& background = {}, const QColor& textColour = {})
        : Label(text)
    {
        setAlignment(Qt::AlignCenter);
        SetColours(background, textColour);
    }
};
