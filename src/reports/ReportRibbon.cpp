#include "reports/ReportRibbon.h"

#include "controls/workspace/CommonCommands.h"

void AddReportPeriod(std::vector<RibbonControl>& controls, CommandId start, CommandId end)
{
    controls.push_back(RibbonControl::Text("시작일").Separated());
    controls.push_back(RibbonControl::Date(start, "시작일"));
    controls.push_back(RibbonControl::Text());
    controls.push_back(RibbonControl::Text("종료일").Separated());
    controls.push_back(RibbonControl::Date(end, "종료일"));
    controls.push_back(RibbonControl::Text());
}

RibbonControl ReportButton(CommandId id, const QString& caption, const QString& icon)
{
    RibbonControl control = RibbonControl::Large(id, caption, icon);
    control.width = 50;
    return control;
}

RibbonControl ReportSearchButton(CommandId id, int restSeconds)
{
    return ReportButton(id, "조회", "edit-find")
        .Separated()
        .Described(QString("서버에 과부하를 막기 위해 검색후 %1초간 제한합니다").arg(restSeconds));
}

RibbonControl ReportExcelButton()
{
    return ReportButton(ViewCommand::ExportExcel, "엑셀 출력", "application-vnd.ms-excel");
}
