#pragma once

#include "kit/lists/ReportModel.h"

class QAbstractItemView;

/// The selection of a list as records, in the order selected. Qt's own is by position: it is put aside while rows
/// move or go, so that it can never slip onto a neighbour, and built again from the records afterwards.
class ReportSelection : public QObject
{
public:
    /// Gives `view` its model. `changed` is called for what the operator or a screen selects.
    ReportSelection(ReportModel& model, QAbstractItemView& view, std::function<void()> changed);

    std::vector<RecordPtr> Records() const;
    /// Call after every change of the model. True when selected rows have gone.
    [[nodiscard]] bool Restore();

private:
    void PutAside();
    void ReadFromView();

    ReportModel& m_model;
    QAbstractItemView& m_view;
    std::function<void()> m_changed;
    std::vector<RecordPtr> m_records;
    RecordPtr m_current;
    int m_currentColumn = 0;
    bool m_aside = false;
};
