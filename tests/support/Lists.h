#pragma once

#include "kit/lists/ReportList.h"

// Reading and working a list as the operator does. Columns are numbered as they were declared.

/// Every column of a row, hidden ones too.
std::vector<QString> RowTexts(const ReportList& list, int position);
std::vector<QString> ColumnTexts(const ReportList& list, int column);
/// The texts of `column` that its width cuts short, with the icon before them. The column is scrolled into view.
std::vector<std::string> CutTexts(ReportList& list, int column);
/// The position of the first row that shows `text` in `column`; -1 when none does.
int RowOf(const ReportList& list, int column, const QString& text);

// These throw when there is no such row. A hidden column stands for the first one on display.
void ClickRow(ReportList& list, int position, int column = 0, Qt::KeyboardModifiers modifiers = {});
void DoubleClickRow(ReportList& list, int position, int column = 0);
void RightClickRow(ReportList& list, int position, int column = 0);

void ClickHeader(ReportList& list, int column);
void RightClickHeader(ReportList& list, int column);
