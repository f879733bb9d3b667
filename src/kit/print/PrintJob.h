#pragma once

#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QWidget;

/// Pages drawn at a fixed scale, whatever the printer's resolution: `unitsPerMillimetre` units of the painter make
/// one millimetre of paper.
struct PrintJob
{
    QString title;
    int pageCount = 0;
    double unitsPerMillimetre = 23;
    /// Draws page `page`, counted from 1, with the painter at the job's scale and its origin at the paper's corner.
    std::function<void(QPainter& painter, int page)> paintPage;
};

/// Shows the print dialog for the job's pages and prints those chosen. False when there was nothing to print, the
/// operator cancelled or the printer failed; a failure says so in a box.
bool Print(const PrintJob& job, QWidget* parent = nullptr);

/// Prints the pages from `first` to `last` on a printer that is set up already (a PDF file in tests). False when the
/// printer could not start.
bool PrintPages(const PrintJob& job, QPrinter& printer, int first, int last);

/// The one seam that the print dialog passes: `presenter` sets the printer up in place of the operator and answers
/// whether to print. An empty one ends that.
void SetPrintDialogPresenter(std::function<bool(QPrinter&)> presenter);
