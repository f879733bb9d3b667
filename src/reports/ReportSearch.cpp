#include "reports/ReportSearch.h"

#include "controls/excel/ExportGate.h"
#include "controls/search/SearchGate.h"
#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"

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
