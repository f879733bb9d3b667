#pragma once

#include "kit/lists/ReportColumn.h"
#include "kit/lists/ReportRecord.h"

#include <QHeaderView>

/// The columns of a list. It draws the total rows too, under the captions, so that they follow every move of a
/// column and never scroll away.
class ReportHeader : public QHeaderView
{
public:
    explicit ReportHeader(QAbstractItemView& view);

    const std::vector<ReportColumn>& Columns() const { return m_columns; }
    /// `order` names every column, left to right. The model must have as many columns already.
    void Arrange(std::vector<ReportColumn> columns, const std::vector<int>& order);
    std::vector<int> Order() const;
    std::vector<int> Displayed() const;
    /// Does nothing for a column that is not there.
    void ChangeColumn(int column, const std::function<void(ReportColumn&)>& change);
    int CaptionWidth(const QString& caption) const;
    /// What the column's usual content needs; 0 when it names none.
    int ContentWidth(const ReportColumn& column) const;
    /// Of the visible columns, before any fitting.
    int NaturalWidth() const;

    void SetFitToWidth(bool fit);
    void SetCaptionsVisible(bool visible);
    void SetRowHeight(int height);
    int RowHeight() const { return m_rowHeight; }
    void SetTotals(std::vector<RecordPtr> totals);
    const std::vector<RecordPtr>& Totals() const { return m_totals; }
    void ShowSorting(int column, Qt::SortOrder order);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override;
    bool viewportEvent(QEvent* event) override;

private:
    int CaptionHeight() const;
    void PaintCaption(QPainter& painter, const QRect& rect, int column) const;
    void ApplyWidths();
    void Share(const std::vector<int>& columns, int width);
    void OnOperatorResized(int column, int width);
    void OnHeightChanged();

    QAbstractItemView& m_view;
    std::vector<ReportColumn> m_columns;
    std::vector<RecordPtr> m_totals;
    int m_rowHeight = 0;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_fitsToWidth = false;
    bool m_showsCaptions = true;
    bool m_applying = false;
};
