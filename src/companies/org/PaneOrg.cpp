/*
 * Fills a tree widget level by level as the user opens nodes. Each item carries its `OrgNode` and
 * a loaded mark; `OnItemExpanding` reads both and picks the loader for the next level, and the
 * loaders pass their answers to `InsertNodes`. The first level is loaded by the constructor, and
 * only for users whom `MaySeeOrganisation` admits.
 */
#include "companies/org/PaneOrg.h"

#include "core/App.h"
#include "kit/Boxes.h"
#include "kit/forms/Layout.h"

namespace {

constexpr int kNodeRole = Qt::UserRole;
constexpr int kLoadedRole = Qt::UserRole + 1;
constexpr int kNameLength = 30;

} // namespace

// Lets an `OrgNode` travel in a `QVariant`, which is how tree items store their data.
Q_DECLARE_METATYPE(OrgNode)

bool MaySeeOrganisation()
{
    // Both parts must hold: the user's level, and the company being a centre or heading its
    // in-group.
    return theApp.IsAdminOrDeputy() && (theApp.IsCentre() || theApp.HeadsInGroup());
}

CPaneOrg::CPaneOrg(QWidget* parent) : QWidget(parent)
{
    m_tree.setHeaderHidden(true);
    m_tree.setColumnCount(1);
    m_tree.setRootIsDecorated(true);
    Tight(Column{m_tree}).FillToEdges(*this);
    connect(&m_tree, &QTreeWidget::itemExpanded, this, &CPaneOrg::OnItemExpanding);
    if (MaySeeOrganisation())
        LoadCallGroups();
}

void CPaneOrg::OnItemExpanding(QTreeWidgetItem* item)
{
    // Each node asks once: a collapse and a second opening, or a load that failed, send nothing again.
    if (item->data(0, kLoadedRole).toBool())
        return;
    // Marked before the load and whatever its outcome, which is why a failed load is not repeated.
    item->setData(0, kLoadedRole, true);
    const OrgNode node = item->data(0, kNodeRole).value<OrgNode>();
    switch (node.level) {
    case OrgTreeLevel::CallGroup: LoadCentres(item, node); break;
    case OrgTreeLevel::Centre: LoadInGroups(item, node); break;
    case OrgTreeLevel::InGroup: LoadCompanies(item, node); break;
    case OrgTreeLevel::Company: return;
    }
    // A node that turned out to have no children loses its open button.
    if (item->childCount() == 0)
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void CPaneOrg::LoadCallGroups()
{
    const WaitCursor wait;
    // The `::` reaches the query function; without it the name would mean this member, which
    // returns nothing to insert.
    InsertNodes(nullptr, ::LoadCallGroups());
}

void CPaneOrg::LoadCentres(QTreeWidgetItem* item, const OrgNode& node)
{
    const WaitCursor wait;
    InsertNodes(item, LoadCentresOf(node));
}

void CPaneOrg::LoadInGroups(QTreeWidgetItem* item, const OrgNode& node)
{
    const WaitCursor wait;
    InsertNodes(item, LoadInGroupsOf(node));
}

void CPaneOrg::LoadCompanies(QTreeWidgetItem* item, const OrgNode& node)
{
    const WaitCursor wait;
    InsertNodes(item, LoadCompaniesOf(node));
}

void CPaneOrg::InsertNodes(QTreeWidgetItem* parent, const std::optional<std::vector<OrgNode>>& nodes)
{
    // An empty list is no failure: it shows no box and simply adds no items.
    if (!nodes) {
        ShowError("현재 장애가 발생했습니다. 시스템 관리자에게 연략해 주십시오.", "오류");
        return;
    }
    for (const OrgNode& node : *nodes)
        InsertNode(parent, node);
}

void CPaneOrg::InsertNode(QTreeWidgetItem* parent, const OrgNode& node)
{
    // Only the shown text is cut to 30 characters; the node stored below keeps its whole name.
    auto* item = new QTreeWidgetItem({node.name.left(kNameLength)});
    item->setData(0, kNodeRole, QVariant::fromValue(node));
    // Until its children are known, every node above a company shows that it can be opened.
    if (node.level != OrgTreeLevel::Company)
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    // Adding the item hands its ownership to the parent or the tree, so nothing here deletes it.
    if (parent)
        parent->addChild(item);
    else
        m_tree.addTopLevelItem(item);
}
