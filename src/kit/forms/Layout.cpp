#include "kit/forms/Layout.h"

#include "kit/forms/Fields.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPointer>

struct LayoutItem::Node
{
    enum class Kind { Empty, Widget, Text, Stretch, Space, Row, Column, Form, Group };

    Kind kind = Kind::Empty;
    QWidget* widget = nullptr;
    bool isMember = false;
    QString text;
    std::vector<Node> children; ///< a form's children are its lines
    int pixels = 0;
    int shares = 0;
    int span = 1;
    int width = 0;
    int height = 0;
    bool tight = false;
};

struct LayoutAccess
{
    static const LayoutItem::Node& Of(const LayoutItem& item) { return *item.m_node; }
    static LayoutItem Make(LayoutItem::Node node)
    {
        return LayoutItem(std::make_shared<const LayoutItem::Node>(std::move(node)));
    }
};

namespace {

using Node = LayoutItem::Node;
using Kind = Node::Kind;

constexpr int kMargin = 10;
constexpr int kSpacing = 6;
constexpr int kTightSpacing = 2;
constexpr int kButtonPadding = 12;
constexpr int kLabelDrop = 3; // brings a label level with the first line of a memo beside it

/// How much something wants spare room. Only the keenest of a row or column get any.
enum class Appetite { None, Field, List };

const char* AppetiteProperty(Qt::Orientation direction)
{
    return direction == Qt::Horizontal ? "horizontalAppetite" : "verticalAppetite";
}

Appetite AppetiteOf(const QWidget& widget, Qt::Orientation direction)
{
    if (direction == Qt::Horizontal ? widget.minimumWidth() == widget.maximumWidth()
                                    : widget.minimumHeight() == widget.maximumHeight())
        return Appetite::None;
    Qt::Orientations expands = widget.sizePolicy().expandingDirections();
    if (const QVariant known = widget.property(AppetiteProperty(direction)); known.isValid() && !(expands & direction))
        return static_cast<Appetite>(known.toInt());
    if (widget.layout())
        expands |= widget.layout()->expandingDirections();
    if (!(expands & direction))
        return Appetite::None;
    return expands & Qt::Vertical ? Appetite::List : Appetite::Field;
}

Appetite AppetiteOf(const Node& node, Qt::Orientation direction)
{
    if ((direction == Qt::Horizontal ? node.width : node.height) > 0 && node.shares == 0)
        return Appetite::None;
    if (node.kind == Kind::Widget)
        return AppetiteOf(*node.widget, direction);

    const Kind along = direction == Qt::Horizontal ? Kind::Row : Kind::Column;
    auto appetite = node.kind == Kind::Group && direction == Qt::Horizontal ? Appetite::Field : Appetite::None;
    for (const Node& child : node.children) {
        appetite = std::max(appetite, AppetiteOf(child, direction));
        if (node.kind == along && (child.kind == Kind::Stretch || child.shares > 0))
            appetite = std::max(appetite, Appetite::Field);
    }
    return appetite;
}

/// The least width that shows a caption whole.
int CaptionWidth(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QPushButton*>(&widget))
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + kButtonPadding;
    const auto* label = qobject_cast<const QLabel*>(&widget);
    const bool captioned = label ? !label->wordWrap() : qobject_cast<const QAbstractButton*>(&widget) != nullptr;
    return captioned ? widget.sizeHint().width() : 0;
}

void ApplySize(const Node& node, QWidget& widget)
{
    if (node.width > 0) {
        widget.setMinimumWidth(std::max(node.width, CaptionWidth(widget)));
        if (node.shares == 0)
            widget.setMaximumWidth(widget.minimumWidth());
    }
    if (node.height > 0) {
        widget.setMinimumHeight(node.height);
        if (node.shares == 0)
            widget.setMaximumHeight(node.height);
    }
}

/// The widget that a label before `node` names: the node's own, or the first of the row it starts.
QWidget* FirstWidget(const Node& node)
{
    if (node.kind == Kind::Widget)
        return node.widget;
    if (node.kind == Kind::Row && !node.children.empty())
        return FirstWidget(node.children.front());
    return nullptr;
}

/// The text of a label cell; empty for anything else.
QString LabelText(const Node& node)
{
    if (node.kind == Kind::Text)
        return node.text;
    const auto* label = node.kind == Kind::Widget ? qobject_cast<const QLabel*>(node.widget) : nullptr;
    return label ? label->text() : QString();
}

/// Gives each field that follows a label in a line or row that label as its name, for the complaints about it.
void NameFields(const Node& line)
{
    for (size_t at = 0; at + 1 < line.children.size(); ++at) {
        const Node& cell = line.children[at];
        const QString label = LabelText(cell);
        QWidget* field = label.isEmpty() ? nullptr : FirstWidget(line.children[at + 1]);
        if (!field || qobject_cast<QLabel*>(field) || !FieldLabel(*field).isEmpty())
            continue;
        if (cell.kind == Kind::Widget)
            SetFieldLabel(*field, *qobject_cast<QLabel*>(cell.widget));
        else
            SetFieldLabel(*field, label);
    }
}

/// Turns nodes into Qt layouts inside one parent widget.
class Builder
{
public:
    Builder(QWidget& parent, bool tight) : m_parent(parent), m_tight(tight) {}

    void Install(const Node& node, int margin)
    {
        QLayout* layout = MakeLayout(IsLayout(node) ? node : Node{.kind = Kind::Column, .children = {node}});
        layout->setContentsMargins(margin, margin, margin, margin);
        delete m_parent.layout();
        m_parent.setLayout(layout);
    }

private:
    static bool IsLayout(const Node& node)
    {
        const bool container = node.kind == Kind::Row || node.kind == Kind::Column || node.kind == Kind::Form;
        return container && node.width == 0 && node.height == 0;
    }

    static bool IsBlank(const Node& node)
    {
        return node.kind == Kind::Empty || node.kind == Kind::Stretch || node.kind == Kind::Space;
    }

    QLayout* MakeLayout(const Node& node)
    {
        Builder inner(m_parent, m_tight || node.tight);
        QLayout* layout = node.kind == Kind::Form ? inner.MakeGrid(node) : inner.MakeBox(node);
        layout->setSpacing(inner.m_tight ? kTightSpacing : kSpacing);
        return layout;
    }

    QLayout* MakeBox(const Node& node)
    {
        const bool isRow = node.kind == Kind::Row;
        const auto direction = isRow ? Qt::Horizontal : Qt::Vertical;
        const auto appetite = [&](const Node& child) {
            return child.kind == Kind::Stretch || child.shares > 0 ? Appetite::List : AppetiteOf(child, direction);
        };
        auto keenest = Appetite::None;
        for (const Node& child : node.children)
            keenest = std::max(keenest, appetite(child));
        const bool tallRow = isRow && AppetiteOf(node, Qt::Vertical) == Appetite::List;

        if (isRow)
            NameFields(node);
        auto* box = new QBoxLayout(isRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        for (const Node& child : node.children) {
            const int shares = keenest != Appetite::None && appetite(child) == keenest ? std::max(child.shares, 1) : 0;
            if (child.kind == Kind::Space) {
                box->addSpacing(child.pixels);
            } else if (IsBlank(child)) {
                box->addStretch(shares);
            } else if (IsLayout(child)) {
                box->addLayout(MakeLayout(child), shares);
            } else {
                Qt::Alignment alignment = tallRow ? TopUnlessTall(child) : Qt::Alignment();
                if (!isRow && child.width > 0 && child.shares == 0)
                    alignment |= Qt::AlignLeft;
                box->addWidget(MakeWidget(child), shares, alignment);
            }
        }
        if (keenest == Appetite::None)
            box->addStretch(1);
        return box;
    }

    QLayout* MakeGrid(const Node& form)
    {
        int columns = 0;
        for (const Node& line : form.children) {
            int cells = 0;
            for (const Node& cell : line.children)
                cells += cell.span;
            columns = std::max(columns, cells);
        }

        auto* grid = new QGridLayout;
        std::vector<std::pair<int, int>> wideCells; // first and last column of the spanning cells that want room
        bool anyTall = false;
        int row = 0;
        for (const Node& line : form.children) {
            const bool tall = AppetiteOf(line, Qt::Vertical) == Appetite::List;
            anyTall |= tall;
            grid->setRowStretch(row, tall);
            NameFields(line);
            int column = 0;
            for (const Node& cell : line.children) {
                const int span = &cell == &line.children.back() && cell.span == 1 ? columns - column : cell.span;
                AddCell(*grid, cell, row, column, span, tall);
                if (cell.kind == Kind::Stretch || cell.shares > 0 ||
                    AppetiteOf(cell, Qt::Horizontal) != Appetite::None) {
                    if (span == 1)
                        grid->setColumnStretch(column, std::max({grid->columnStretch(column), cell.shares, 1}));
                    else
                        wideCells.emplace_back(column, column + span - 1);
                }
                column += span;
            }
            ++row;
        }

        const auto stretches = [&](int first, int last) {
            while (first <= last && grid->columnStretch(first) == 0)
                ++first;
            return first <= last;
        };
        for (const auto& [first, last] : wideCells) {
            if (!stretches(first, last))
                grid->setColumnStretch(last, 1);
        }
        if (!stretches(0, columns - 1))
            grid->setColumnStretch(columns, 1);
        if (!anyTall)
            grid->setRowStretch(row, 1);
        return grid;
    }

    void AddCell(QGridLayout& grid, const Node& cell, int row, int column, int span, bool tallLine)
    {
        if (IsBlank(cell)) {
            if (cell.kind == Kind::Space)
                grid.addItem(new QSpacerItem(cell.pixels, cell.pixels), row, column, 1, span);
        } else if (IsLayout(cell)) {
            grid.addLayout(MakeLayout(cell), row, column, 1, span);
        } else {
            QWidget* widget = MakeWidget(cell);
            Qt::Alignment alignment = tallLine ? TopUnlessTall(cell) : Qt::Alignment();
            if (tallLine && cell.kind == Kind::Text)
                widget->setContentsMargins(0, kLabelDrop, 0, 0);
            const bool compact =
                qobject_cast<QAbstractSpinBox*>(widget) || (span > 1 && qobject_cast<QPushButton*>(widget));
            if (cell.shares == 0 && (compact || widget->maximumWidth() < QWIDGETSIZE_MAX))
                alignment |= Qt::AlignLeft;
            grid.addWidget(widget, row, column, 1, span, alignment);
        }
    }

    static Qt::Alignment TopUnlessTall(const Node& node)
    {
        const bool fills = node.kind == Kind::Group || AppetiteOf(node, Qt::Vertical) != Appetite::None;
        return fills ? Qt::Alignment() : Qt::AlignTop;
    }

    QWidget* MakeWidget(const Node& node)
    {
        QWidget* widget = nullptr;
        const bool tight = m_tight || node.tight;
        if (node.kind == Kind::Widget) {
            widget = Adopt(node);
        } else if (node.kind == Kind::Text) {
            widget = new Label(node.text);
            widget->setParent(&m_parent);
        } else if (node.kind == Kind::Group) {
            widget = new QGroupBox(node.text, &m_parent);
            const Node& content = node.children.front();
            if (QWidget* alone = FirstWidget(content);
                alone && content.kind == Kind::Widget && FieldLabel(*alone).isEmpty())
                SetFieldLabel(*alone, node.text);
            Builder(*widget, tight).Install(content, tight || content.tight ? kTightSpacing : kSpacing);
        } else { // only a widget can hold a row, column or form to a size
            widget = new QWidget(&m_parent);
            Builder(*widget, tight).Install({.kind = node.kind, .children = node.children}, 0);
        }
        ApplySize(node, *widget);
        return widget;
    }

    QWidget* Adopt(const Node& node)
    {
        QWidget* widget = node.widget;
        const bool hadOwner = widget->parent() != nullptr;
        // A widget that enters a window joins the end of its Tab chain, inner order intact.
        if (hadOwner)
            widget->setParent(nullptr);
        widget->setParent(&m_parent);

        // A page that is itself a member may die before the members on it, and must not delete them.
        if (node.isMember && !hadOwner) {
            QObject::connect(&m_parent, &QObject::destroyed, widget, [widget](QObject* parent) {
                if (widget->parent() == parent)
                    widget->setParent(nullptr);
            });
        }
        return widget;
    }

    QWidget& m_parent;
    bool m_tight;
};

template <class Items>
Node Container(Kind kind, const Items& items)
{
    Node node{.kind = kind};
    for (const LayoutItem& item : items)
        node.children.push_back(LayoutAccess::Of(item));
    return node;
}

template <class Lines>
Node FormOf(const Lines& lines)
{
    Node form{.kind = Kind::Form};
    for (const auto& line : lines)
        form.children.push_back(Container(Kind::Row, line));
    return form;
}

template <class T>
LayoutItem With(const LayoutItem& item, T Node::*member, T value)
{
    Node node = LayoutAccess::Of(item);
    node.*member = value;
    return LayoutAccess::Make(std::move(node));
}

void FillHost(QWidget& host, const Node& node, int margin)
{
    // Kept for the layout that the host itself may be put in.
    for (const auto direction : {Qt::Horizontal, Qt::Vertical})
        host.setProperty(AppetiteProperty(direction), static_cast<int>(AppetiteOf(node, direction)));
    Builder(host, false).Install(node, margin);
}

} // namespace

const LayoutItem Stretch = LayoutAccess::Make({.kind = Kind::Stretch});

LayoutItem::LayoutItem(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}

LayoutItem::LayoutItem() : LayoutItem(LayoutAccess::Make({})) {}

LayoutItem::LayoutItem(QWidget& widget)
    : LayoutItem(LayoutAccess::Make({.kind = Kind::Widget, .widget = &widget, .isMember = true}))
{
}

LayoutItem::LayoutItem(QWidget* widget)
    : LayoutItem(LayoutAccess::Make({.kind = widget ? Kind::Widget : Kind::Empty, .widget = widget}))
{
}

LayoutItem::LayoutItem(const char* text) : LayoutItem(QString(text)) {}

LayoutItem::LayoutItem(const QString& text) : LayoutItem(LayoutAccess::Make({.kind = Kind::Text, .text = text})) {}

void LayoutItem::Fill(QWidget& host) const
{
    FillHost(host, *m_node, kMargin);
}

void LayoutItem::FillToEdges(QWidget& host) const
{
    FillHost(host, *m_node, 0);
}

Column::Column(std::initializer_list<LayoutItem> items) : Column(std::vector<LayoutItem>(items)) {}

Column::Column(const std::vector<LayoutItem>& items) : LayoutItem(LayoutAccess::Make(Container(Kind::Column, items))) {}

Row::Row(std::initializer_list<LayoutItem> items) : Row(std::vector<LayoutItem>(items)) {}

Row::Row(const std::vector<LayoutItem>& items) : LayoutItem(LayoutAccess::Make(Container(Kind::Row, items))) {}

Form::Form(std::initializer_list<std::vector<LayoutItem>> lines) : LayoutItem(LayoutAccess::Make(FormOf(lines))) {}

Form::Form(const std::vector<std::vector<LayoutItem>>& lines) : LayoutItem(LayoutAccess::Make(FormOf(lines))) {}

LayoutItem Space(int pixels)
{
    return LayoutAccess::Make({.kind = Kind::Space, .pixels = pixels});
}

LayoutItem Group(const QString& title, const LayoutItem& content)
{
    return LayoutAccess::Make({.kind = Kind::Group, .text = title, .children = {LayoutAccess::Of(content)}});
}

LayoutItem Grow(const LayoutItem& item, int shares)
{
    return With(item, &Node::shares, shares);
}

LayoutItem Span(const LayoutItem& item, int columns)
{
    return With(item, &Node::span, columns);
}

LayoutItem Width(const LayoutItem& item, int pixels)
{
    return With(item, &Node::width, pixels);
}

LayoutItem Height(const LayoutItem& item, int pixels)
{
    return With(item, &Node::height, pixels);
}

LayoutItem Tight(const LayoutItem& item)
{
    return With(item, &Node::tight, true);
}
