#pragma once

class QPoint;
class ReportHeader;

/// Lets the operator show and hide columns, and align the text and icons of `column`.
void ShowReportHeaderMenu(ReportHeader& header, int column, const QPoint& screenPos);
