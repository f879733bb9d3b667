#pragma once

#include "kit/commands/Commands.h"

#include <QWidget>

class Printable;
class ReportList;

/// A main screen. The frame makes it on first use and keeps it. A view with controls on the ribbon declares them in a
/// static `RibbonGroups()` and is given their `RibbonTab` when it is made.
class View : public QWidget
{
    Q_OBJECT
public:
    /// Asked before the frame's while this view is on display.
    const CommandTarget& Commands() const { return m_commands; }

    /// Each time it comes on display.
    virtual void OnShowView() {}
    /// The keyboard, come down from the ribbon: to the first list on display, on its current row or else its first.
    virtual void TakeKeyboard();
    /// The property grid's "신규" and "저장".
    virtual void FillPropertyGrid() {}
    virtual void SavePropertyGrid() {}

    /// The print command: the print dialog, then the view's pages. Nothing for a view that does not print.
    void OnFilePrint();
    /// The view's pages in the preview window.
    void OnFilePrintPreview();

protected:
    /// 설정 저장 and 설정 초기화 for the view's list, whose layout is kept under `section`. `resetColumns` puts the
    /// columns back as they first came and fills the list again.
    void DeclareLayoutCommands(ReportList& list, const QString& section, std::function<void()> resetColumns);
    /// The same for a view of several lists, one shown at a time: each command acts on the list shown, kept under
    /// its own section.
    void DeclareLayoutCommands(std::function<ReportList&()> shownList, std::function<QString()> section,
                               std::function<void()> resetColumns);
    /// 설정 저장 once the operator agrees: `save` keeps the layout, and the operator is told so.
    static void SaveLayoutIfAgreed(const std::function<void()>& save);
    /// 설정 초기화 once the operator agrees: `reset` puts the columns back as they first came, fills the list again
    /// and keeps that layout.
    static void ResetLayoutIfAgreed(const std::function<void()>& reset);

    /// 인쇄 and 인쇄 미리 보기 for a view that prints: both run the print loop over `printable`'s hooks. A view
    /// without them leaves both disabled.
    void DeclarePrintCommands(Printable& printable);

    CommandTarget m_commands;

private:
    Printable* m_printable = nullptr;
};
