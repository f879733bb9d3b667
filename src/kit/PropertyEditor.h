#pragma once

#include "kit/PropertyGrid.h"

/// The widget in which a line of the property grid is edited. `onChange` hears of every step, so that nothing is
/// ever left to commit; `onButton` is for a lookup's button.
QWidget* MakePropertyEditor(const PropertyItem& item, const std::function<void(const QString&)>& onChange,
                            const std::function<void()>& onButton);
