#pragma once

#include <QList>
#include <QString>

#include <vector>

class ReportList;

/// The columns, numbered as declared, whose cells stay text even when they read as numbers.
/// In the others too, a cell that is no number is exported as text.
class TextColumns
{
public:
    /// These columns.
    TextColumns(std::initializer_list<int> columns = {}) : m_listed(columns) {}
    static TextColumns All() { return AllBut({}); }
    static TextColumns AllBut(std::initializer_list<int> columns)
    {
        TextColumns result(columns);
        result.m_inverted = true;
        return result;
    }

    bool Contains(int column) const { return m_listed.contains(column) != m_inverted; }

private:
    QList<int> m_listed;
    bool m_inverted = false;
};

/// What the payment list takes from a ticked customer.
struct PayListEntry
{
    QString account;
    QString carName;
    int paidThousands = 0;
};

/// The screen whose list the next export writes: a workbook that no program opens is kept under its name. The export
/// gate gives it, with the title that it logs.
void NameNextExport(const QString& screen);

// Each writes a workbook and opens it in the desktop's spreadsheet program, or tells the operator why not; one that no
// program opens goes into the user's documents, named by its screen and its time, and he is told where.
// Events keep arriving during a long export. The caller has checked the right to export, and logged it.

/// The visible columns as they stand; the total rows, then the rows on display.
void ExportReportToExcel(const ReportList& list, const TextColumns& textColumns = {});
/// For the plain lists: every column as declared, hidden ones too.
void ExportListToExcel(const ReportList& list, const TextColumns& textColumns = {});
/// Does nothing without entries. Flag 0 gives the account and the plate the text format; flag 1 exports the amount
/// as the list shows it, in place of a number of won.
void ExportPayListToExcel(const std::vector<PayListEntry>& entries, const TextColumns& flags = {0});
