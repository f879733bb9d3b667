#pragma once

#include "kit/lists/ReportRecord.h"

#include <QAbstractItemModel>
#include <QCollator>
#include <QStringList>

#include <functional>
#include <unordered_map>

/// The rows of a `ReportList`. Those on display are always in one total order, by stored sort key and then by
/// arrival, so a row's position is a binary search away and no index has to be rebuilt when another row moves.
class ReportModel : public QAbstractItemModel
{
public:
    using Filter = std::function<bool(const ReportRecord&)>;
    using KeyRule = std::function<std::optional<double>(const ReportCell&, int column)>;
    using Preparer = std::function<void(const std::vector<RecordPtr>&)>;

    explicit ReportModel(KeyRule keyRule);
    ~ReportModel() override;

    /// Ends any sorting.
    void SetCaptions(QStringList captions);
    void sort(int column, Qt::SortOrder order) override;
    /// The rows keep the order they were given in, whatever the sorting says: their owner sorts them.
    void SetSortedByOwner(bool byOwner);
    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }

    void SetRecords(std::vector<RecordPtr> records);
    /// Makes the cells of rows that are not ready, before the model reads them: one row as it is asked for a cell, all
    /// of them as it sorts or filters. It must not change the model.
    void SetPreparer(Preparer prepare) { m_prepare = std::move(prepare); }
    bool HasPreparer() const { return bool(m_prepare); }
    /// Hands those of the rows whose cells are not ready to the preparer, in one go.
    void Prepare(const std::vector<RecordPtr>& records) const;
    void SetFilter(Filter filter);
    /// Adds a row, under `parent` when there is one, or replaces the row of the same key where it stands.
    void Put(RecordPtr record, const RecordPtr& parent = {});
    /// Adds a row, under `parent` when there is one, beside any row of the same key.
    void Add(RecordPtr record, const RecordPtr& parent = {});
    void Refresh(const RecordPtr& record);
    /// With all rows under it.
    void Remove(const RecordPtr& record);

    /// The first column in which the row has a check box; -1 when none.
    int TickColumn(const ReportRecord& record) const;
    /// Whether that changed anything. The row stays where it is, under the operator's mouse.
    bool SetTick(const RecordPtr& record, int column, bool ticked);

    /// Of several rows of one key, the one that came first.
    RecordPtr Find(qint64 key) const;
    /// Every row that passes the filter under parents that pass it, top to bottom, a tree's folded ones too.
    std::vector<RecordPtr> Rows() const;
    /// `record`, or the row that has replaced it; null when it has gone.
    RecordPtr Latest(const RecordPtr& record) const;
    RecordPtr RecordOf(const QModelIndex& index) const;
    /// Of the latest form of `record`; invalid when that is hidden or gone.
    QModelIndex IndexOf(const RecordPtr& record) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Place
    {
        std::optional<double> number;
        std::optional<QCollatorSortKey> text;
        qint64 arrival = 0;
    };
    struct Node
    {
        RecordPtr record;
        Node* parent = nullptr;
        Place place;
        bool passesFilter = false;
        int tickedColumn = -1;       ///< ticked since the row came
        std::vector<Node*> children; ///< hidden ones too; not kept for the root
        std::vector<Node*> rows;     ///< the children that pass the filter, in order
    };

    Node* NodeOf(const RecordPtr& record) const;
    const Node& NodeOf(const QModelIndex& index) const;
    Node& Adopt(RecordPtr record, Node& parent);
    void Replace(Node& node, RecordPtr record);
    void Forget(Node& node);

    Place PlaceOf(const ReportRecord& record, qint64 arrival) const;
    bool Precedes(const Place& left, const Place& right) const;
    int RowFor(const Node& parent, const Place& place) const;
    bool IsShown(const Node& node) const;
    QModelIndex IndexOf(const Node& node, int column = 0) const;

    void Update(Node& node);
    void Show(Node& node);
    void Hide(Node& node);
    void Move(Node& node, Place place);
    void FilterAll();
    void SortAll();
    void PrepareAll() const;

    KeyRule m_keyRule;
    Preparer m_prepare;
    Filter m_filter;
    QCollator m_collator;
    QStringList m_captions;
    int m_sortColumn = -1;
    bool m_sortedByOwner = false;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    qint64 m_arrivals = 0;
    Node m_root;
    std::unordered_map<const ReportRecord*, Node> m_nodes;
    std::unordered_map<qint64, std::vector<Node*>> m_byKey; ///< in order of arrival
};
