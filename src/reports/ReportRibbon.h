#pragma once

#include "kit/commands/Ribbon.h"

#include <vector>

// The controls that every settlement's ribbon declares alike.

/// 시작일 and 종료일, each in its own stack under its caption.
void AddReportPeriod(std::vector<RibbonControl>& controls, CommandId start, CommandId end);
/// A large button of the settlements' width.
RibbonControl ReportButton(CommandId id, const QString& caption, const QString& icon);
/// The 조회 button behind its separator, saying how long a search rests the server.
RibbonControl ReportSearchButton(CommandId id, int restSeconds);
/// The 엑셀 출력 button.
RibbonControl ReportExcelButton();
