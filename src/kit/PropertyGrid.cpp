#include "kit/PropertyGrid.h"

#include "kit/PropertyEditor.h"
#include "kit/forms/Layout.h"
#include "platform/InputMethod.h"

#include <QApplication>
#include <QCollator>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

enum GridColumn { CaptionColumn, ValueColumn };

constexpr int kLineRole = Qt::UserRole;
constexpr int kDescriptionRole = Qt::UserRole + 1;
constexpr QSize kCellSize(120, 22);
constexpr int kDescriptionHeight = 56;

QString ShownValue(const PropertyItem& item)
{
    return item.kind == PropertyItem::Kind::Masked ? QString(item.value.size(), '*') : item.value;
}

} // namespace

PropertyGrid::PropertyGrid()
{
    m_tree.setColumnCount(2);
    m_tree.setHeaderHidden(true);
    m_tree.header()->setSectionResizeMode(CaptionColumn, QHeaderView::ResizeToContents);
    m_tree.setUniformRowHeights(true);
    m_tree.setIndentation(14);
    m_tree.setAlternatingRowColors(true);
    m_description.setWordWrap(true);
    m_description.setAlignment(Qt::AlignTop);
    m_description.setFrameShape(QFrame::StyledPanel);
    m_description.setMargin(3);
    Tight(Column{m_tree, Height(m_description, kDescriptionHeight)}).FillToEdges(*this);
    setFocusProxy(&m_tree);
    connect(&m_tree, &QTreeWidget::currentItemChanged, this, &PropertyGrid::Enter);
}

PropertyGrid::~PropertyGrid()
{
    m_tree.disconnect(this);
    Leave();
}

void PropertyGrid::SetCategories(std::vector<PropertyCategory> categories)
{
    Leave();
    m_lines.clear();
    m_categories = std::move(categories);
    for (PropertyCategory& category : m_categories) {
        for (PropertyItem& item : category.items)
            m_lines.push_back({&item, &category});
    }
    Rebuild();
}

void PropertyGrid::SetOrder(Order order)
{
    Leave();
    m_order = order;
    Rebuild();
}

PropertyGrid::Order PropertyGrid::CurrentOrder() const
{
    return m_order;
}

bool PropertyGrid::Has(int id) const
{
    return Find(id) != nullptr;
}

QString PropertyGrid::Text(int id) const
{
    const Line* line = Find(id);
    return line ? line->item->value : QString();
}

int PropertyGrid::Integer(int id) const
{
    return Text(id).remove(',').toInt();
}

bool PropertyGrid::YesNo(int id) const
{
    return Text(id) == PropertyItem::kYes;
}

void PropertyGrid::SetText(int id, const QString& value)
{
    const Line* line = Find(id);
    if (!line)
        return;
    const bool editing = line == m_edited;
    const bool hadFocus = editing && CloseEditor();
    Store(*line, value);
    if (editing)
        OpenEditor(*line, hadFocus);
}

void PropertyGrid::Select(int id)
{
    if (const Line* line = Find(id)) {
        m_tree.setCurrentItem(line->row);
        (m_editor ? m_editor.data() : &m_tree)->setFocus();
    }
}

QString PropertyGrid::Complaint() const
{
    return FirstComplaint().second;
}

void PropertyGrid::ShowComplaint()
{
    if (const Line* line = FirstComplaint().first)
        Select(line->item->id);
}

std::pair<const PropertyGrid::Line*, QString> PropertyGrid::FirstComplaint() const
{
    using Kind = PropertyItem::Kind;
    for (const Line& line : m_lines) {
        const Kind kind = line.item->kind;
        const bool typed =
            kind == Kind::Text || kind == Kind::Masked || kind == Kind::EditableChoice || kind == Kind::Lookup;
        if (typed && !line.item->readOnly) {
            if (QString complaint = TextComplaint(line.item->caption, line.item->value, line.item->maxLength);
                !complaint.isEmpty())
                return {&line, complaint};
        }
        if (kind != Kind::Integer || line.item->readOnly || line.item->value.isEmpty())
            continue;
        bool ok = false;
        QString(line.item->value).remove(',').toInt(&ok);
        if (!ok)
            return {&line, "정수를 입력하십시오."};
    }
    return {};
}

bool PropertyGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // Walking down the lines must not turn the drop-downs and dates on the way.
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool up = key.key() == Qt::Key_Up;
    if ((key.modifiers() & ~Qt::KeypadModifier) || !(up || key.key() == Qt::Key_Down || IsEnterKey(key)))
        return false;
    if (QTreeWidgetItem* next = up ? m_tree.itemAbove(m_tree.currentItem()) : m_tree.itemBelow(m_tree.currentItem()))
        m_tree.setCurrentItem(next);
    return true;
}

const PropertyGrid::Line* PropertyGrid::Find(int id) const
{
    const auto line = std::ranges::find(m_lines, id, [](const Line& line) { return line.item->id; });
    return line == m_lines.end() ? nullptr : &*line;
}

void PropertyGrid::Rebuild()
{
    const QSignalBlocker quiet(m_tree);
    const int scrolled = m_tree.verticalScrollBar()->value();
    m_tree.clear();
    m_description.clear();
    m_tree.setRootIsDecorated(m_order == Order::ByCategory);

    std::vector<Line*> lines;
    for (Line& line : m_lines)
        lines.push_back(&line);
    if (m_order == Order::Alphabetical) {
        const QCollator korean{QLocale(QLocale::Korean)};
        std::ranges::sort(lines, [&](Line* a, Line* b) { return korean(a->item->caption, b->item->caption); });
    }

    QTreeWidgetItem* parent = m_tree.invisibleRootItem();
    const PropertyCategory* category = nullptr;
    for (Line* line : lines) {
        if (m_order == Order::ByCategory && std::exchange(category, line->category) != line->category)
            parent = AddHeading(*category);
        line->row = new QTreeWidgetItem(parent, {line->item->caption, ShownValue(*line->item)});
        line->row->setData(CaptionColumn, kLineRole, int(line - m_lines.data()));
        line->row->setData(CaptionColumn, kDescriptionRole, line->item->description);
        line->row->setSizeHint(ValueColumn, kCellSize);
        if (line->item->readOnly)
            line->row->setForeground(ValueColumn, Qt::darkGray);
    }
    m_tree.expandAll();
    m_tree.doItemsLayout();
    m_tree.verticalScrollBar()->setValue(scrolled);
}

QTreeWidgetItem* PropertyGrid::AddHeading(const PropertyCategory& category)
{
    auto* heading = new QTreeWidgetItem(&m_tree, {category.caption});
    QFont bold = font();
    bold.setBold(true);
    heading->setFont(CaptionColumn, bold);
    heading->setBackground(CaptionColumn, palette().window());
    heading->setData(CaptionColumn, kDescriptionRole, category.description);
    heading->setSizeHint(ValueColumn, kCellSize);
    heading->setFirstColumnSpanned(true);
    return heading;
}

void PropertyGrid::Enter(QTreeWidgetItem* row)
{
    Leave();
    if (!row)
        return;
    m_description.setText(row->text(CaptionColumn) + '\n' + row->data(CaptionColumn, kDescriptionRole).toString());
    const QVariant index = row->data(CaptionColumn, kLineRole);
    if (!index.isValid())
        return;
    const Line& line = m_lines[index.toInt()];
    if (!line.item->readOnly || line.item->kind == PropertyItem::Kind::Lookup)
        OpenEditor(line, m_tree.hasFocus());
}

void PropertyGrid::Leave()
{
    if (!m_edited)
        return;
    const auto onLeave = m_edited->item->onLeave;
    CloseEditor();
    if (onLeave)
        onLeave();
}

void PropertyGrid::OpenEditor(const Line& line, bool focus)
{
    m_edited = &line;
    // A closed editor lingers until the program is idle; by then its line may be gone.
    const int turn = ++m_editorTurn;
    m_editor = MakePropertyEditor(
        *line.item,
        [this, turn](const QString& value) {
            if (m_edited && turn == m_editorTurn)
                Store(*m_edited, value);
        },
        [this] { PressLookupButton(); });
    m_editor->setAutoFillBackground(true);
    m_editor->setFixedHeight(kCellSize.height());
    m_tree.setItemWidget(line.row, ValueColumn, m_editor);
    (m_editor->focusProxy() ? m_editor->focusProxy() : m_editor.data())->installEventFilter(this);
    if (focus)
        m_editor->setFocus(Qt::TabFocusReason);
}

bool PropertyGrid::CloseEditor()
{
    const bool hadFocus = m_editor && m_editor->isAncestorOf(QApplication::focusWidget());
    if (hadFocus) {
        InputMethod::Commit();
        m_tree.setFocus();
    }
    if (m_editor)
        m_editor->hide();
    m_tree.removeItemWidget(std::exchange(m_edited, nullptr)->row, ValueColumn);
    m_editor = nullptr;
    return hadFocus;
}

void PropertyGrid::Store(const Line& line, const QString& value)
{
    line.item->value = value;
    // The view would hand a changed cell to the editor over it, which breaks a composition.
    const QSignalBlocker quiet(m_tree.model());
    line.row->setText(ValueColumn, ShownValue(*line.item));
    m_tree.viewport()->update();
}

void PropertyGrid::PressLookupButton()
{
    InputMethod::Commit();
    if (!m_edited || !m_editor || !m_edited->item->onButton || m_edited->item->readOnly)
        return;
    const PropertyItem item = *m_edited->item; // the handler may refill the grid
    const QRect row = m_tree.visualItemRect(m_edited->row);
    const QWidget& view = *m_tree.viewport();
    QWidget& edit = m_editor->focusProxy() ? *m_editor->focusProxy() : *m_editor;
    item.onButton(item.value, {view.mapToGlobal(QPoint(0, row.top())), QSize(view.width(), row.height())}, edit);
}
