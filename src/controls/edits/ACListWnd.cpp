/*
 * Filters a caller's suggestions against the typed text and shows the matches in a popup list
 * worked by key, by pointer or by dragging its corner. Search refills the rows and stores the
 * typed text on each one, where the delegate reads it to colour the matching part. Hovering and
 * SelectByKey both move the list's current row, and the two getters read that same row. A size set
 * by dragging outlives later searches.
 */
#include "controls/edits/ACListWnd.h"

#include "controls/edits/HangulMatch.h"
#include "kit/Theme.h"

#include <QCollator>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr QColor kTypedColour = Bgr(0xC68000);
constexpr QColor kSelectedBackground = Bgr(0xFAE680);
constexpr int kMostRows = 8;
constexpr int kFontHeight = 16;
constexpr int kRowPadding = 6;
constexpr int kGripSize = 12;
constexpr int kDataRole = Qt::UserRole;
constexpr int kTypedRole = Qt::UserRole + 1;

// In the viewport's coordinates. The mark is placed and the press is tested by this one rectangle,
// so the drawn corner and the active corner stay together.
QRect GripOf(const QWidget& viewport)
{
    return {viewport.width() - kGripSize, viewport.height() - kGripSize, kGripSize, kGripSize};
}

/// Draws a suggestion with the typed part in blue.
class SuggestionPainter : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data().toString();
        const QString typed = index.data(kTypedRole).toString();
        // A text matched only through an unfinished last syllable does not contain the typed one,
        // so the search gives -1 and the comparison starts at 0.
        const auto start = std::max<qsizetype>(text.indexOf(typed, 0, Qt::CaseInsensitive), 0);
        auto length = typed.size();
        // Shortens the coloured part until it agrees: 서우 against 서울 drops from two characters to
        // one and colours 서. At length 0 two empty strings compare equal, which ends the loop.
        while (text.mid(start, length).compare(typed.left(length), Qt::CaseInsensitive) != 0)
            --length;

        painter->save();
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, kSelectedBackground);
        painter->setFont(option.font);
        QRect room = option.rect.adjusted(2, 0, 0, 0);
        const auto draw = [&](const QString& piece, const QColor& colour) {
            painter->setPen(colour);
            painter->drawText(room, Qt::AlignVCenter | Qt::TextSingleLine, piece);
            room.setLeft(room.left() + option.fontMetrics.horizontalAdvance(piece));
        };
        draw(text.left(start), option.palette.text().color());
        draw(text.mid(start, length), kTypedColour);
        draw(text.mid(start + length), option.palette.text().color());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // The same sum as CACListWnd::RowHeight, which sizes the popup and counts a page; change
        // both together.
        return {1, option.fontMetrics.height() + kRowPadding};
    }
};

/// The mark on the corner by which the list is sized. The list's viewport takes the mouse.
class GripMark : public QWidget
{
public:
    explicit GripMark(QListWidget& list) : QWidget(&list), m_list(list)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        list.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The list has no frame, so the viewport's coordinates also serve for this child of the
        // list.
        if (event->type() == QEvent::Resize)
            setGeometry(GripOf(*m_list.viewport()));
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().dark().color());
        for (int at = 2; at < kGripSize; at += 3)
            painter.drawLine(at, kGripSize, kGripSize, at);
    }

private:
    QListWidget& m_list;
};

} // namespace

std::vector<CAData> MatchingSuggestions(const std::vector<CAData>& all, const QString& typed)
{
    std::vector<CAData> matches;
    if (typed.isEmpty())
        return matches;
    // FindWithHangulTail compares case-sensitively, so both sides are raised to upper case.
    const QString wanted = typed.toUpper();
    std::ranges::copy_if(all, std::back_inserter(matches),
                         [&](const CAData& entry) { return FindWithHangulTail(entry.text.toUpper(), wanted) >= 0; });
    const QCollator korean{QLocale(QLocale::Korean)};
    std::ranges::sort(matches, [&](const CAData& a, const CAData& b) { return korean(a.text, b.text); });
    return matches;
}

CACListWnd::CACListWnd(QWidget& edit) : Popup(&edit)
{
    m_rows.setFont(Theme::Font("굴림체", kFontHeight));
    m_rows.setFrameShape(NoFrame);
    m_rows.setItemDelegate(new SuggestionPainter(&m_rows));
    m_rows.setUniformItemSizes(true);
    m_rows.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, itemEntered would come only while a button is held, and hovering would not
    // select.
    m_rows.setMouseTracking(true);
    m_rows.setMinimumSize(1, 1);
    m_rows.viewport()->installEventFilter(this);
    new GripMark(m_rows);
    SetBody(m_rows);

    connect(&m_rows, &QListWidget::itemEntered, this, [this](QListWidgetItem* row) { m_rows.setCurrentItem(row); });
    connect(&m_rows, &QListWidget::itemClicked, this, &CACListWnd::Clicked);
}

void CACListWnd::Search(const std::vector<CAData>& all, const QString& typed)
{
    m_rows.clear();
    for (const CAData& match : MatchingSuggestions(all, typed)) {
        auto* row = new QListWidgetItem(match.text);
        row->setData(kDataRole, match.data);
        row->setData(kTypedRole, typed);
        m_rows.addItem(row);
    }
    if (m_rows.count() == 0)
        return hide();
    m_rows.setCurrentRow(0);
    // Three matches make three rows; twenty make eight, and the rest scroll.
    const int height = std::min(m_rows.count(), kMostRows) * RowHeight() + 2 * frameWidth();
    ShowBelow(*parentWidget(), m_userSize.value_or(QSize(0, height)));
}

bool CACListWnd::SelectByKey(int key)
{
    // The arrows wrap round the ends, while the page keys stop there: with ten rows and a viewport
    // eight rows high, Page Down from row 3 gives min(11, 9) = 9.
    const int last = m_rows.count() - 1;
    const int page = m_rows.viewport()->height() / RowHeight();
    int row = m_rows.currentRow();
    switch (key) {
    case Qt::Key_Down: row = row < last ? row + 1 : 0; break;
    case Qt::Key_Up: row = row > 0 ? row - 1 : last; break;
    case Qt::Key_PageDown: row = std::min(row + page, last); break;
    case Qt::Key_PageUp: row = std::max(row - page, 0); break;
    case Qt::Key_Home: row = 0; break;
    case Qt::Key_End: row = last; break;
    default: return false;
    }
    m_rows.setCurrentRow(row);
    return true;
}

QString CACListWnd::GetSelectedText() const
{
    return m_rows.currentItem() ? m_rows.currentItem()->text() : QString();
}

int CACListWnd::GetSelectedData() const
{
    return m_rows.currentItem() ? m_rows.currentItem()->data(kDataRole).toInt() : -1;
}

bool CACListWnd::eventFilter(QObject* watched, QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || watched != m_rows.viewport())
        return Popup::eventFilter(watched, event);

    const QPoint pointer = mouse->globalPosition().toPoint();
    if (mouse->button() == Qt::RightButton) {
        hide();
    } else if (event->type() == QEvent::MouseButtonPress && GripOf(*m_rows.viewport()).contains(mouse->pos())) {
        // Holds the corner at its first distance from the pointer, so the popup does not jump. A
        // corner at (249, 289) pressed at (245, 285) gives (4, 4).
        m_gripOffset = geometry().bottomRight() - pointer;
    } else if (!m_gripOffset) {
        // Outside a drag the list handles the event itself, for hovering and clicks.
        return false;
    } else if (event->type() == QEvent::MouseMove) {
        const QSize least(parentWidget()->width(), RowHeight() + 2 * frameWidth());
        // The rectangle includes both corners, as geometry() does: from (100, 200), a pointer
        // moved to (255, 285) puts the corner at (259, 289) and the size at 160 by 90.
        m_userSize = QRect(pos(), pointer + *m_gripOffset).size().expandedTo(least);
        setFixedSize(*m_userSize);
    } else {
        m_gripOffset.reset();
    }
    // Swallowed, so the list does not take a drag for a click on a row.
    return true;
}

int CACListWnd::RowHeight() const
{
    return m_rows.fontMetrics().height() + kRowPadding;
}
