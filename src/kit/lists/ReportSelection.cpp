/*
 * Carries a list's selection across changes of its model by holding records instead of positions.
 * When rows are about to move, go or be laid out afresh, `PutAside` notes the current row, empties
 * the view's selection and raises `m_aside`; while that is up, `ReadFromView` ignores the view.
 * `Restore` looks the records up again, selects their rows and lowers the flag, and until it runs
 * no new selection is taken in.
 */
#include "kit/lists/ReportSelection.h"

#include <QAbstractItemView>

#include <unordered_set>

ReportSelection::ReportSelection(ReportModel& model, QAbstractItemView& view, std::function<void()> changed)
    : m_model(model), m_view(view), m_changed(std::move(changed))
{
    // Connected before the view has the model, so as to hear of a change before it does.
    connect(&model, &ReportModel::rowsAboutToBeRemoved, this, &ReportSelection::PutAside);
    connect(&model, &ReportModel::rowsAboutToBeMoved, this, &ReportSelection::PutAside);
    connect(&model, &ReportModel::layoutAboutToBeChanged, this, &ReportSelection::PutAside);
    connect(&model, &ReportModel::modelAboutToBeReset, this, &ReportSelection::PutAside);
    view.setModel(&model);
    // `setModel` gives the view a new selection model, so this connection has to come after it.
    connect(view.selectionModel(), &QItemSelectionModel::selectionChanged, this, &ReportSelection::ReadFromView);
}

std::vector<RecordPtr> ReportSelection::Records() const
{
    std::vector<RecordPtr> records;
    for (const RecordPtr& record : m_records)
        if (RecordPtr latest = m_model.Latest(record))
            records.push_back(std::move(latest));
    return records;
}

bool ReportSelection::Restore()
{
    if (!m_aside)
        return false;
    const size_t countBefore = m_records.size();
    std::vector<QModelIndex> rows;
    std::vector<RecordPtr> kept;
    // Rows that the filter now hides drop out here along with removed ones, and replaced rows are
    // swapped for their latest form.
    for (const RecordPtr& record : m_records)
        if (const QModelIndex index = m_model.IndexOf(record); index.isValid()) {
            rows.push_back(index);
            kept.push_back(m_model.RecordOf(index));
        }
    m_records = std::move(kept);

    // Sorting brings neighbours together, so that each run becomes one range: rows 2, 3, 4 and 7
    // give 2 to 4 and 7. `siblingAtRow` stays under one parent, so a run cannot cross into another
    // branch.
    std::sort(rows.begin(), rows.end());
    QItemSelection selection;
    for (size_t first = 0, last = 0; first < rows.size(); first = ++last) {
        while (last + 1 < rows.size() && rows[last + 1] == rows[last].siblingAtRow(rows[last].row() + 1))
            ++last;
        selection.select(rows[first], rows[last].siblingAtColumn(m_model.columnCount() - 1));
    }
    const QModelIndex current = m_model.IndexOf(std::exchange(m_current, nullptr));
    // With auto-scroll on, setting the current row would scroll the list to it.
    m_view.setAutoScroll(false);
    m_view.selectionModel()->setCurrentIndex(
        current.siblingAtColumn(std::min(m_currentColumn, m_model.columnCount() - 1)), QItemSelectionModel::NoUpdate);
    m_view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_view.setAutoScroll(true);
    // Lowered only now, because the calls above emit `selectionChanged`, which `ReadFromView`
    // would otherwise report as a new choice.
    m_aside = false;
    return m_records.size() != countBefore;
}

void ReportSelection::PutAside()
{
    // One change can send several signals. Only the first may save the current row, since the view
    // has none after `clear`.
    if (std::exchange(m_aside, true))
        return;
    m_current = m_model.RecordOf(m_view.currentIndex());
    m_currentColumn = m_view.currentIndex().column();
    m_view.selectionModel()->clear();
}

void ReportSelection::ReadFromView()
{
    if (m_aside)
        return;
    std::vector<RecordPtr> inView;
    for (const QItemSelectionRange& range : m_view.selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            inView.push_back(m_model.RecordOf(m_model.index(row, 0, range.parent())));

    const std::vector<RecordPtr> before = Records();
    // Records selected earlier keep their order and new ones follow in view order: with C, A
    // before and A, B, C in the view, the result is C, A, B. Erasing from the set admits each
    // record once and drops those no longer selected.
    std::unordered_set<RecordPtr> unplaced(inView.begin(), inView.end());
    m_records.clear();
    for (const auto* records : {&before, &std::as_const(inView)})
        for (const RecordPtr& record : *records)
            if (unplaced.erase(record))
                m_records.push_back(record);
    if (m_records != before)
        m_changed();
}
