#pragma once

#include "kit/lists/ReportHeader.h"
#include "kit/lists/ReportModel.h"

/// What the view of a list tells its owner.
class ReportViewListener
{
public:
    virtual ~ReportViewListener() = default;

    /// Qt is about to handle a mouse or key event.
    virtual void BeforeInput() = 0;
    /// Qt is done with the event, so anything may now happen to the list.
    virtual void AfterInput(QEvent& event) = 0;
    /// Whether Enter, which otherwise goes to the window, stays with the list.
    virtual bool TakesEnter() const = 0;
};

/// A Qt view dressed as a list. The view owns the header.
struct ReportView
{
    QAbstractItemView& view;
    ReportHeader& header;

    static ReportView Table(QWidget& parent, ReportViewListener& listener);
    static ReportView Tree(QWidget& parent, ReportViewListener& listener);

    /// Call once the view has its model.
    void Finish(const ReportModel& model) const;
    void SetMetrics(const QFont& font, int rowHeight) const;
};
