#pragma once

#include "messaging/office/Workbook.h"

#include <QString>

#include <vector>

/// The number that a workbook's column A holds, as the list shows and sends it: brackets, dashes, colons, quotes and
/// blanks taken out, anything from a "." on dropped, a leading zero put back (a workbook that keeps a mobile number
/// as a number loses it), laid out as a phone number. Numbers count as whole numbers. Empty for an empty cell.
QString NumberOfCell(const WorkbookCell& cell);
/// Column B of the list: the cell's text, "0" for a number or anything but text.
QString NoteOfCell(const WorkbookCell& cell);

/// The numbers of a pasted text: every line, the last one too, without the carriage return that ends a Windows
/// line and without dashes, that begins with "01". A text of one line (a copied cell) gives at most its first 11
/// characters, and only into an empty list.
std::vector<QString> NumbersOfPaste(const QString& text, bool intoEmptyList);

/// A number that a sending takes: more than 9 characters as the list shows it.
inline bool IsSendableNumber(const QString& shown)
{
    return shown.size() > 9;
}

/// Why a row of the list, showing `shown` for the cell or line it came from, can never be sent; empty when it can.
/// A row is refused before it is ticked, so that what is counted is what goes out.
QString RefusalOfNumber(const QString& shown);
/// The text a refused cell is shown by: what the workbook holds, not the number made of it ("abc", not "0abc").
QString ShownRefusedCell(const WorkbookCell& cell);
