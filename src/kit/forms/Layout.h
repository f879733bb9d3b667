#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QWidget;

/// A window's layout is one nested expression:
///
///     SetBody(Column{Group("고객", Form{{"이름", m_name}, {"전화", m_phone}}),
///                    m_list,
///                    Row{Stretch, AcceptButton(), RejectButton()}});
///
/// The Tab order is the order of the expression. Lists and multi-line edits take the spare room.
class LayoutItem
{
public:
    /// An empty cell.
    LayoutItem();
    /// A member widget, or a new one that the window will own.
    LayoutItem(QWidget& widget);
    LayoutItem(QWidget* widget);
    /// A plain-text label.
    LayoutItem(const char* text);
    LayoutItem(const QString& text);

    /// Gives `host` this layout, with the usual margins or with none.
    void Fill(QWidget& host) const;
    void FillToEdges(QWidget& host) const;

    struct Node;

protected:
    explicit LayoutItem(std::shared_ptr<const Node> node);

private:
    friend struct LayoutAccess;
    std::shared_ptr<const Node> m_node;
};

struct Column : LayoutItem
{
    Column(std::initializer_list<LayoutItem> items);
    explicit Column(const std::vector<LayoutItem>& items);
};

struct Row : LayoutItem
{
    Row(std::initializer_list<LayoutItem> items);
    explicit Row(const std::vector<LayoutItem>& items);
};

/// Lines of cells whose columns line up: `Form{{"이름", m_name, "전화", m_phone}, {"메모", m_memo}}`.
/// The last cell of a short line spans the rest. Labels keep their width and fields share what is left.
struct Form : LayoutItem
{
    Form(std::initializer_list<std::vector<LayoutItem>> lines);
    explicit Form(const std::vector<std::vector<LayoutItem>>& lines);
};

/// Empty room that takes all it can.
extern const LayoutItem Stretch;

LayoutItem Space(int pixels);
/// A titled frame.
LayoutItem Group(const QString& title, const LayoutItem& content);
/// `item` takes `shares` shares of the spare room of its row or column.
LayoutItem Grow(const LayoutItem& item, int shares = 1);
/// `item` takes `columns` cells of its form.
LayoutItem Span(const LayoutItem& item, int columns);
LayoutItem Width(const LayoutItem& item, int pixels);
LayoutItem Height(const LayoutItem& item, int pixels);
/// A row, column or form with the least spacing, for crowded windows.
LayoutItem Tight(const LayoutItem& item);
