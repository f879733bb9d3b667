#include "reports/ReportSearch.h"

#include "controls/excel/ExportGate.h"
#include "controls/search/SearchGate.h"
#include "controls/workspace/Workspace.h"
#include "kit/commands/Ribbon.h"
#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"

#include <QKeySequence>

void SearchOnEnter(const RibbonTab& tab, CommandId start, CommandId end, CommandId search)
{
    CommandRouter& router = Workspace::Current().Router();
    for (const CommandId picker : {start, end})
        router.AddKey(tab.Date(picker), QKeySequence(Qt::Key_Return), search);
}

std::optional<PassedSearch> PassSearch(SearchGate& gate, const DateField& from, const DateField& to,
                                       const QString& description)
{
    const QDate first = from.Value();
    const QDate last = to.Value();
    if (!gate.Pass(first, last, description))
        return std::nullopt;
    return std::optional<PassedSearch>(std::in_place, first, last);
}

void ExportReport(const ReportList& list, const QString& title, const TextColumns& textColumns)
{
    const WaitCursor wait;
    if (PassExportGate(list.RowCount(), title))
        ExportReportToExcel(list, textColumns);
}
