#pragma once

#include "kit/commands/Ribbon.h"

/// A declared control brought to life: its widget, the label before a combo or an edit, and its tie to its command.
struct RibbonItem
{
    RibbonItem(const RibbonControl& control, CommandRouter& router, QWidget* parent);

    void SetCaption(const QString& caption);
    /// Takes on the command's enable and check rules.
    void Follow(const CommandRouter& router) const;

    bool IsLarge() const { return control.kind == RibbonControl::Kind::LargeButton; }
    /// With the gap that follows it; 0 without a label.
    int LabelWidth() const;
    /// Without the label.
    int WidgetWidth() const;

    RibbonControl control;
    /// Whether its screen's mode uses it; a control left out takes no room.
    bool shown = true;
    QWidget* widget = nullptr;
    QLabel* label = nullptr;
};
