/*
 * Keeps records as a tree of nodes and presents to Qt the rows that pass the filter, in sorted
 * order. m_nodes owns the nodes by record pointer and m_byKey finds them by key. Rows are located
 * by binary search on each node's stored place, so places and row order must change together. Bulk
 * changes reset the model and rebuild the row lists with FilterAll and SortAll; single changes
 * pass through Update, which shows, hides or moves one row.
 */
#include "kit/lists/ReportModel.h"

#include <algorithm>
#include <cmath>

ReportModel::ReportModel(KeyRule keyRule)
    : m_keyRule(std::move(keyRule)), m_collator(QLocale(QLocale::Korean, QLocale::SouthKorea))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

ReportModel::~ReportModel() = default;

void ReportModel::SetCaptions(QStringList captions)
{
    beginResetModel();
    m_captions = std::move(captions);
    m_sortColumn = -1;
    m_sortOrder = Qt::AscendingOrder;
    SortAll();
    endResetModel();
}

void ReportModel::sort(int column, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    m_sortColumn = column >= 0 && column < m_captions.size() ? column : -1;
    m_sortOrder = order;
    SortAll();
    // Nodes do not move in memory, so the old indexes still lead to them, and IndexOf works out
    // each new row from the fresh places.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& index : before)
        after.append(IndexOf(NodeOf(index), index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, VerticalSortHint);
}

void ReportModel::SetSortedByOwner(bool byOwner)
{
    beginResetModel();
    m_sortedByOwner = byOwner;
    SortAll();
    endResetModel();
}

void ReportModel::SetRecords(std::vector<RecordPtr> records)
{
    beginResetModel();
    // m_root.rows still points at the dropped nodes until FilterAll rebuilds it, so no row may be
    // looked up in between.
    m_byKey.clear();
    m_nodes.clear();
    m_nodes.reserve(records.size());
    // A fill shows every row it is given, even two of one key: the first is the one that key finds.
    for (RecordPtr& record : records)
        if (record && !m_nodes.contains(record.get()))
            Adopt(std::move(record), m_root);
    FilterAll();
    SortAll();
    endResetModel();
}

void ReportModel::SetFilter(Filter filter)
{
    beginResetModel();
    m_filter = std::move(filter);
    FilterAll();
    SortAll();
    endResetModel();
}

void ReportModel::Put(RecordPtr record, const RecordPtr& parent)
{
    // A record is known by its pointer or else by its key. A known row keeps its parent and
    // arrival number, and the parent passed in is ignored; a new row whose parent is unknown is
    // dropped.
    if (Node* known = NodeOf(record)) {
        Replace(*known, std::move(record));
        Update(*known);
    } else if (Node* owner = parent ? NodeOf(parent) : &m_root; owner && record) {
        Update(Adopt(std::move(record), *owner));
    }
}

void ReportModel::Add(RecordPtr record, const RecordPtr& parent)
{
    // Only the pointer is compared, so a second record with a key already present gets a row of
    // its own.
    if (!record || m_nodes.contains(record.get()))
        return;
    if (Node* owner = parent ? NodeOf(parent) : &m_root)
        Update(Adopt(std::move(record), *owner));
}

void ReportModel::Refresh(const RecordPtr& record)
{
    if (Node* node = NodeOf(record))
        Update(*node);
}

void ReportModel::Remove(const RecordPtr& record)
{
    Node* node = NodeOf(record);
    if (!node)
        return;
    // Hiding needs the node's parent and place, and the parent must let go of the node before
    // Forget frees it.
    if (node->passesFilter)
        Hide(*node);
    std::erase(node->parent->children, node);
    Forget(*node);
}

int ReportModel::TickColumn(const ReportRecord& record) const
{
    for (int column = 0; column < m_captions.size(); ++column)
        if (record.Cell(column).tick)
            return column;
    return -1;
}

bool ReportModel::SetTick(const RecordPtr& record, int column, bool ticked)
{
    Node* node = NodeOf(record);
    // A cell without a tick box falls back to the wanted value, so it counts as nothing to change,
    // as does a tick already in that state.
    if (!node || column < 0 || node->record->ShownCell(column).tick.value_or(ticked) == ticked)
        return false;
    node->record->SetTick(column, ticked);
    node->tickedColumn = ticked ? column : -1;
    return true;
}

RecordPtr ReportModel::Find(qint64 key) const
{
    const auto found = m_byKey.find(key);
    return found == m_byKey.end() ? nullptr : found->second.front()->record;
}

std::vector<RecordPtr> ReportModel::Rows() const
{
    std::vector<RecordPtr> records;
    const auto add = [&](const auto& self, const Node& parent) -> void {
        for (const Node* row : parent.rows) {
            records.push_back(row->record);
            self(self, *row);
        }
    };
    add(add, m_root);
    return records;
}

RecordPtr ReportModel::Latest(const RecordPtr& record) const
{
    const Node* node = NodeOf(record);
    return node ? node->record : nullptr;
}

RecordPtr ReportModel::RecordOf(const QModelIndex& index) const
{
    return NodeOf(index).record;
}

QModelIndex ReportModel::IndexOf(const RecordPtr& record) const
{
    const Node* node = NodeOf(record);
    // A hidden node has no row, yet RowFor would still return a number for it.
    return node && IsShown(*node) ? IndexOf(*node) : QModelIndex();
}

QModelIndex ReportModel::index(int row, int column, const QModelIndex& parent) const
{
    return hasIndex(row, column, parent) ? createIndex(row, column, NodeOf(parent).rows[row]) : QModelIndex();
}

QModelIndex ReportModel::parent(const QModelIndex& child) const
{
    return child.isValid() ? IndexOf(*NodeOf(child).parent) : QModelIndex();
}

int ReportModel::rowCount(const QModelIndex& parent) const
{
    return parent.column() > 0 ? 0 : int(NodeOf(parent).rows.size());
}

int ReportModel::columnCount(const QModelIndex&) const
{
    // Rows may come before their columns, and need an index meanwhile.
    return std::max(1, int(m_captions.size()));
}

QVariant ReportModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const RecordPtr& record = NodeOf(index).record;
    // The view fetches the rows on screen before it paints them; this is for anything else that asks.
    if (!record->CellsReady())
        Prepare({record});
    const ReportCell cell = record->Cell(index.column());
    if (role == Qt::DisplayRole)
        return cell.showsRowNumber ? QString::number(index.row() + 1) : cell.text;
    // Qt would take a memo that looks like markup for markup.
    return cell.toolTip.isEmpty() ? QVariant()
                                  : "<p style='white-space:pre-wrap'>" + cell.toolTip.toHtmlEscaped() + "</p>";
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? m_captions.value(section) : QVariant();
}

ReportModel::Node* ReportModel::NodeOf(const RecordPtr& record) const
{
    if (!record)
        return nullptr;
    // The pointer goes first so that each of several records sharing a key finds its own node; by
    // key alone the first one wins.
    if (const auto same = m_nodes.find(record.get()); same != m_nodes.end())
        return const_cast<Node*>(&same->second);
    const auto found = m_byKey.find(record->Key());
    return found == m_byKey.end() ? nullptr : found->second.front();
}

const ReportModel::Node& ReportModel::NodeOf(const QModelIndex& index) const
{
    return index.isValid() ? *static_cast<const Node*>(index.constInternalPointer()) : m_root;
}

// The new node is not in its parent's rows yet; the caller follows with Update or FilterAll. Other
// nodes, m_byKey and Qt indexes hold its address, so m_nodes must not move its elements.
ReportModel::Node& ReportModel::Adopt(RecordPtr record, Node& parent)
{
    Node& node = m_nodes[record.get()];
    node.record = std::move(record);
    node.parent = &parent;
    node.place.arrival = ++m_arrivals;
    if (&parent != &m_root)
        parent.children.push_back(&node);
    // Key 0 stands for no key, so such records are found by pointer only.
    if (const qint64 key = node.record->Key())
        m_byKey[key].push_back(&node);
    return node;
}

void ReportModel::Replace(Node& node, RecordPtr record)
{
    // Rekeying the extracted entry keeps the node at its address, so indexes and parent links stay
    // good.
    auto entry = m_nodes.extract(node.record.get());
    entry.key() = record.get();
    m_nodes.insert(std::move(entry));
    // A tick set through the model is carried to the new record, provided that record has a tick
    // box in the same column.
    if (record != node.record && node.tickedColumn >= 0 && record->Cell(node.tickedColumn).tick)
        record->SetTick(node.tickedColumn, true);
    node.record = std::move(record);
}

void ReportModel::Forget(Node& node)
{
    for (Node* child : node.children)
        Forget(*child);
    if (const auto found = m_byKey.find(node.record->Key()); found != m_byKey.end()) {
        std::erase(found->second, &node);
        if (found->second.empty())
            m_byKey.erase(found);
    }
    m_nodes.erase(node.record.get());
}

ReportModel::Place ReportModel::PlaceOf(const ReportRecord& record, qint64 arrival) const
{
    Place place{.arrival = arrival};
    if (m_sortColumn < 0 || m_sortedByOwner)
        return place;
    const ReportCell cell = record.ShownCell(m_sortColumn);
    // NaN compares as equal to every number, which would break the ordering, so such a cell is
    // sorted by its text.
    if (const auto number = m_keyRule(cell, m_sortColumn); number && !std::isnan(*number))
        place.number = number;
    else
        place.text = m_collator.sortKey(cell.text);
    return place;
}

// Compares numbers with numbers and text with text; in a mixed pair the number comes first when
// ascending. For 3 against 5 the order is 0 - 1 = -1, so 3 precedes when ascending and follows
// when descending. Ties, and unsorted rows, go by arrival in both directions, which leaves no two
// rows equal.
bool ReportModel::Precedes(const Place& left, const Place& right) const
{
    int order = 0;
    if (left.number && right.number)
        order = (*left.number > *right.number) - (*left.number < *right.number);
    else if (left.text && right.text)
        order = left.text->compare(*right.text);
    else
        order = right.number.has_value() - left.number.has_value();
    if (order == 0)
        return left.arrival < right.arrival;
    return (order < 0) == (m_sortOrder == Qt::AscendingOrder);
}

// A binary search, valid only while the rows are sorted by their stored places. With arrivals 1, 4
// and 7, place 4 gives row 1, where it stands, and place 5 gives row 2, where it would be
// inserted.
int ReportModel::RowFor(const Node& parent, const Place& place) const
{
    const auto before = [&](const Node* row) { return Precedes(row->place, place); };
    return int(std::ranges::partition_point(parent.rows, before) - parent.rows.begin());
}

// Passing the filter is not enough: a row under a filtered-out parent stays in that parent's rows
// but is unseen.
bool ReportModel::IsShown(const Node& node) const
{
    return &node == &m_root || (node.passesFilter && IsShown(*node.parent));
}

QModelIndex ReportModel::IndexOf(const Node& node, int column) const
{
    return &node == &m_root ? QModelIndex() : createIndex(RowFor(*node.parent, node.place), column, &node);
}

void ReportModel::Update(Node& node)
{
    if (m_filter || (m_sortColumn >= 0 && !m_sortedByOwner))
        Prepare({node.record});
    if (m_filter && !m_filter(*node.record)) {
        if (node.passesFilter)
            Hide(node);
        return;
    }
    Place place = PlaceOf(*node.record, node.place.arrival);
    if (node.passesFilter) {
        Move(node, std::move(place));
        if (IsShown(node))
            emit dataChanged(IndexOf(node), IndexOf(node, columnCount() - 1));
    } else {
        node.place = std::move(place);
        Show(node);
    }
}

void ReportModel::Show(Node& node)
{
    Node& parent = *node.parent;
    const int row = RowFor(parent, node.place);
    const bool seen = IsShown(parent);
    // Under an unseen parent the lists are still kept up, but Qt must not be told, as it has no
    // index for that parent.
    if (seen)
        beginInsertRows(IndexOf(parent), row, row);
    parent.rows.insert(parent.rows.begin() + row, &node);
    node.passesFilter = true;
    if (seen)
        endInsertRows();
}

void ReportModel::Hide(Node& node)
{
    Node& parent = *node.parent;
    // The stored place is used, not one from the record's present cells, since the row still
    // stands where the old values put it.
    const int row = RowFor(parent, node.place);
    const bool seen = IsShown(parent);
    if (seen)
        beginRemoveRows(IndexOf(parent), row, row);
    parent.rows.erase(parent.rows.begin() + row);
    node.passesFilter = false;
    if (seen)
        endRemoveRows();
}

void ReportModel::Move(Node& node, Place place)
{
    Node& parent = *node.parent;
    const int from = RowFor(parent, node.place);
    const int before = RowFor(parent, place);
    // Qt refuses a move to the row's own place, which is both from and from + 1. The target counts
    // the row before it is taken out: from 2 to 5, rotating 2, 3, 5 leaves it at row 4.
    const bool seen = before != from && before != from + 1 && IsShown(parent);
    if (seen)
        beginMoveRows(IndexOf(parent), from, from, IndexOf(parent), before);
    const auto rows = parent.rows.begin();
    if (before > from)
        std::rotate(rows + from, rows + from + 1, rows + before);
    else
        std::rotate(rows + before, rows + from, rows + from + 1);
    node.place = std::move(place);
    if (seen)
        endMoveRows();
}

void ReportModel::FilterAll()
{
    if (m_filter)
        PrepareAll();
    m_root.rows.clear();
    // All lists are emptied before any is filled, as a parent can come after its children in the
    // map.
    for (auto& [record, node] : m_nodes)
        node.rows.clear();
    for (auto& [record, node] : m_nodes) {
        node.passesFilter = !m_filter || m_filter(*record);
        // Pushed in map order, so SortAll must follow.
        if (node.passesFilter)
            node.parent->rows.push_back(&node);
    }
}

void ReportModel::SortAll()
{
    if (m_sortColumn >= 0 && !m_sortedByOwner)
        PrepareAll();
    const auto sortRows = [this](Node& parent) {
        // Places are renewed before sorting; a hidden node gets its own when Update shows it.
        for (Node* row : parent.rows)
            row->place = PlaceOf(*row->record, row->place.arrival);
        std::ranges::sort(parent.rows, [this](Node* left, Node* right) { return Precedes(left->place, right->place); });
    };
    sortRows(m_root);
    for (auto& [record, node] : m_nodes)
        sortRows(node);
}

void ReportModel::Prepare(const std::vector<RecordPtr>& records) const
{
    if (!m_prepare)
        return;
    std::vector<RecordPtr> waiting;
    for (const RecordPtr& record : records)
        if (record && !record->CellsReady())
            waiting.push_back(record);
    if (!waiting.empty())
        m_prepare(waiting);
}

void ReportModel::PrepareAll() const
{
    if (!m_prepare)
        return;
    std::vector<RecordPtr> waiting;
    for (const auto& [record, node] : m_nodes)
        if (!record->CellsReady())
            waiting.push_back(node.record);
    // In the order the rows came, so that a preparer that fetches in parts sees them as they were listed.
    std::ranges::sort(waiting, {}, [this](const RecordPtr& record) { return m_nodes.at(record.get()).place.arrival; });
    // All missing records go to the preparer in one call, and none is made if nothing is missing.
    if (!waiting.empty())
        m_prepare(waiting);
}
