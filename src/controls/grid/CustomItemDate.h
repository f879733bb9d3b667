#pragma once

#include "kit/PropertyGrid.h"

#include <QDate>

/// Reads "2024-03-05" and refuses nothing: numbers out of range are clamped, a day past the month's end rolls over,
/// and a text that is not ten characters long gives today.
QDate ParseDateText(const QString& text);

/// A date line of the property grid, from a stored text.
PropertyItem CCustomItemDate(int id, const QString& caption, const QString& value);
