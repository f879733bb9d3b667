/*
 * Lets the user put together the extra tool bar from the offered commands. The left list shows the
 * offered commands of one category, the right list the chosen ones in tool bar order. Each item
 * carries its command number, and the right list itself is the state: the buttons edit it
 * directly, and Chosen reads the numbers back from it. The caller's own vector of chosen commands
 * is not changed.
 */
#include "shell/ribbon/DlgCustomize.h"

#include "kit/Theme.h"

#include <QPushButton>

namespace {

// Both the box's first entry and the value that ShowCategory compares with, so the two cannot
// drift apart.
const QString kEveryCommand = "모든 명령";

} // namespace

CDlgCustomize::CDlgCustomize(std::vector<CommandChoice> offered, const std::vector<CommandId>& chosen, QWidget* parent)
    : Dialog("사용자 정의", parent), m_offered(std::move(offered))
{
    QStringList categories{kEveryCommand};
    for (const CommandChoice& choice : m_offered) {
        // Each category is added once, in the order in which the commands first name it.
        if (!categories.contains(choice.category))
            categories << choice.category;
    }
    m_category.SetItems(categories);
    for (const CommandId id : chosen) {
        // A chosen number that is not among the offered commands gets no item, and so is also
        // absent from what Chosen returns.
        if (const auto found = std::ranges::find(m_offered, id, &CommandChoice::id); found != m_offered.end())
            m_chosen.addItem(MakeItem(*found));
    }
    for (QListWidget* list : {&m_available, &m_chosen}) {
        list->setMinimumSize(220, 300);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setIconSize({16, 16});
    }

    auto* add = new QPushButton("추가 >");
    auto* remove = new QPushButton("< 제거");
    auto* up = new QPushButton("위로");
    auto* down = new QPushButton("아래로");
    connect(add, &QPushButton::clicked, this, &CDlgCustomize::AddCurrent);
    connect(remove, &QPushButton::clicked, this, &CDlgCustomize::RemoveCurrent);
    connect(up, &QPushButton::clicked, this, [this] { MoveCurrent(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveCurrent(1); });
    connect(&m_available, &QListWidget::itemDoubleClicked, this, &CDlgCustomize::AddCurrent);
    connect(&m_chosen, &QListWidget::itemDoubleClicked, this, &CDlgCustomize::RemoveCurrent);
    // Connected after the box is filled; the call at the end of the constructor makes the first
    // fill.
    m_category.OnChange([this] { ShowCategory(); });

    SetBody(Column{Form{{"범주", m_category}},
                   Row{Column{"명령", m_available}, Column{Stretch, add, remove, Space(12), up, down, Stretch},
                       Column{"도구 모음", m_chosen}},
                   Row{Stretch, AcceptButton(), RejectButton()}});
    ShowCategory();
}

std::vector<CommandId> CDlgCustomize::Chosen() const
{
    std::vector<CommandId> ids;
    for (int row = 0; row < m_chosen.count(); ++row)
        ids.push_back(m_chosen.item(row)->data(Qt::UserRole).toInt());
    return ids;
}

void CDlgCustomize::ShowCategory()
{
    const QString category = m_category.currentText();
    m_available.clear();
    for (const CommandChoice& choice : m_offered) {
        if (category == kEveryCommand || choice.category == category)
            m_available.addItem(MakeItem(choice));
    }
    // Selects the first row, so that the add button has a command to work on straight away.
    m_available.setCurrentRow(0);
}

void CDlgCustomize::AddCurrent()
{
    const QListWidgetItem* current = m_available.currentItem();
    if (!current)
        return;
    const std::vector<CommandId> chosen = Chosen();
    const CommandId id = current->data(Qt::UserRole).toInt();
    const auto already = std::ranges::find(chosen, id);
    if (already == chosen.end()) {
        // An item belongs to one list at a time, so a copy goes to the right and the original
        // stays on offer. The copy keeps the command number.
        m_chosen.addItem(current->clone());
        m_chosen.setCurrentRow(m_chosen.count() - 1);
    } else {
        // A command already chosen is not added again; its existing row is selected instead.
        m_chosen.setCurrentRow(static_cast<int>(already - chosen.begin()));
    }
}

void CDlgCustomize::RemoveCurrent()
{
    // takeItem hands the item over to the caller, who must delete it. With no row selected it
    // returns null, and deleting null does nothing.
    delete m_chosen.takeItem(m_chosen.currentRow());
}

void CDlgCustomize::MoveCurrent(int step)
{
    const int row = m_chosen.currentRow();
    const int target = row + step;
    // Row -1 means that nothing is selected; the first row cannot go up, nor the last one down.
    if (row < 0 || target < 0 || target >= m_chosen.count())
        return;
    // The item is taken out before the insertion, so `target` counts in the shortened list. Moving
    // A down in A, B, C leaves B, C, and inserting at 1 gives B, A, C.
    m_chosen.insertItem(target, m_chosen.takeItem(row));
    m_chosen.setCurrentRow(target);
}

// The new item has no owner until the caller adds it to a list.
QListWidgetItem* CDlgCustomize::MakeItem(const CommandChoice& choice) const
{
    auto* item = new QListWidgetItem(Theme::Icon(choice.icon), choice.text);
    item->setData(Qt::UserRole, choice.id);
    return item;
}
