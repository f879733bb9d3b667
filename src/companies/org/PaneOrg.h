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
    void OnItemExpanding(QTreeWidgetItem* item);
    /// Each puts the nodes of its level under `item`, the node that was opened; the call groups go at the top.
    void LoadCallGroups();
    void LoadCentres(QTreeWidgetItem* item, const OrgNode& node);
    void LoadInGroups(QTreeWidgetItem* item, const OrgNode& node);
    void LoadCompanies(QTreeWidgetItem* item, const OrgNode& node);
    /// Tells the operator of a failed load; inserts nothing then.
    void InsertNodes(QTreeWidgetItem* parent, const std::optional<std::vector<OrgNode>>& nodes);
    /// Last among its siblings; under no parent it is a call group at the top.
    void InsertNode(QTreeWidgetItem* parent, const OrgNode& node);

    QTreeWidget m_tree;
};

/// Whether the organisation tree is for this user: one of level 0 or 1, at a company that is its own centre or heads
/// its own in-group.
bool MaySeeOrganisation();
