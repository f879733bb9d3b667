#pragma once

#include "companies/org/OrgQueries.h"

#include <QTreeWidget>
#include <QWidget>

/// The organisation pane: call groups, their centres, the centres' in-groups and their companies, each level read
/// when its parent is first opened. It only shows: choosing a node does nothing, and nothing reloads it.
class CPaneOrg : public QWidget
{
    Q_OBJECT
public:
    /// Loads the call groups when the signed-in user may see the tree; otherwise it stays empty.
    explicit CPaneOrg(QWidget* parent = nullptr);

    QTreeWidget& Tree() { return m_tree; }

private:
    void AddNodes(QTreeWidgetItem* parent, const std::optional<std::vector<OrgNode>>& nodes);
    void OnItemExpanding(QTreeWidgetItem* item);

    QTreeWidget m_tree;
};

/// Whether the organisation tree is for this user: one of level 0 or 1, at a company that is its own centre or heads
/// its own in-group.
bool MaySeeOrganisation();
