#pragma once

#include "controls/excel/ExcelExport.h"
#include "kit/Boxes.h"

#include <QDate>

#include <optional>

class DateField;
class ReportList;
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

/// The period that the pickers hold, when `gate` lets the search run (logged under `description`); nothing when it
/// refuses, and a box has said why.
std::optional<PassedSearch> PassSearch(SearchGate& gate, const DateField& from, const DateField& to,
                                       const QString& description);

/// The list into a workbook under `title`, through the export gate, totals first.
void ExportReport(const ReportList& list, const QString& title, const TextColumns& textColumns);
