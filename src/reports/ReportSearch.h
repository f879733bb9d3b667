#pragma once

#include "controls/excel/ExcelExport.h"
#include "kit/Boxes.h"
#include "kit/commands/Commands.h"

#include <QDate>

#include <optional>

class DateField;
class ReportList;
class RibbonTab;
class SearchGate;

// The steps that every settlement view takes alike before a search and for an export.

/// A search that the view's gate let through: the period of its pickers, with the wait cursor shown while it lives.
class PassedSearch
{
public:
    PassedSearch(QDate from, QDate to) : from(from), to(to) {}

    const QDate from;
    const QDate to;

private:
    WaitCursor m_wait;
};

/// Enter in either picker of the tab's period runs `search`, as its button would: the ribbon's buttons take no
/// keyboard focus, and the pickers are where a keyboard user sets a search up.
void SearchOnEnter(const RibbonTab& tab, CommandId start, CommandId end, CommandId search);

/// The period that the pickers hold, when `gate` lets the search run (logged under `description`); nothing when it
/// refuses, and a box has said why.
std::optional<PassedSearch> PassSearch(SearchGate& gate, const DateField& from, const DateField& to,
                                       const QString& description);

/// The list into a workbook under `title`, through the export gate, totals first.
void ExportReport(const ReportList& list, const QString& title, const TextColumns& textColumns);
