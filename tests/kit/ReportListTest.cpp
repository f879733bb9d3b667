/*
 * Tests ReportList as a view over records identified by key: sorting, selection, ticks, scroll
 * position, menus, saved layouts, trees and cells fetched on demand. Records are shared pointers,
 * and a new record with a known key replaces the old one while the row's state stays. Most tests
 * fill the list through Prepare, act with mouse and keys, and then compare ids, texts or geometry.
 */
#include "platform/Profile.h"
#include "support/Lists.h"
#include "support/Operator.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

#include <map>
#include <random>

namespace {

// The values are column indexes and must match the order in which Prepare sets the columns.
enum Column { Name, Amount, Tick, Number };

class Entry : public ReportRecord
{
public:
    Entry(int id, QString name, int amount) : id(id), name(std::move(name)), amount(amount) {}

    // Counts its calls, so that a test can see how many cells an update looked at. The amount is
    // passed as a number and not as text, so it sorts by value: 9 before 10.
    ReportCell Cell(int column) const override
    {
        ++cellsBuilt;
        ReportCell cell = column == Name ? ReportCell(name) : column == Amount ? ReportCell(amount) : ReportCell();
        if (column == Tick)
            cell.tick = false;
        cell.showsRowNumber = column == Number;
        return cell;
    }
    // The identity under which the list finds, replaces and keeps a row selected.
    qint64 Key() const override { return id; }

    static inline int cellsBuilt = 0;
    int id;
    QString name;
    int amount;
};

RecordPtr Row(int id, const QString& name, int amount = 0)
{
    return std::make_shared<Entry>(id, name, amount);
}

// Fills the list with ids from 1 to rows and amounts of ten times the id. Calling it again on the
// same list resets the columns and reloads the records, which some tests use as a refresh.
void Prepare(ReportList& list, int rows = 0)
{
    list.SetColumns({{"이름", 100}, {"금액", 80, Qt::AlignRight}, {"선택", 40}, {"No", 40}});
    std::vector<RecordPtr> records;
    for (int id = 1; id <= rows; ++id)
        records.push_back(Row(id, QString::number(id), id * 10));
    list.SetRecords(records);
    ShowActive(*list.window());
}

std::vector<int> Ids(const std::vector<std::shared_ptr<Entry>>& entries)
{
    std::vector<int> ids;
    for (const auto& entry : entries)
        ids.push_back(entry->id);
    return ids;
}

// Reads the row at the top of the viewport, so the answer depends on how far the list is scrolled.
QString TopName(const ReportList& list)
{
    return list.View().indexAt({5, 5}).data().toString();
}

} // namespace

TEST(ReportList, SortsByHeaderClickInKoreanOrderAndByValue)
{
    ReportList list;
    Prepare(list);
    // The extreme amounts would overflow a comparison done by subtraction.
    list.SetRecords(
        {Row(1, "하나", 900), Row(2, "b", INT_MAX), Row(3, "가나", INT_MIN), Row(4, "B", 900), Row(5, "a")});
    ClickHeader(list, Name);
    EXPECT_THAT(ColumnTexts(list, Name), ElementsAre("가나", "하나", "a", "b", "B"));
    ClickHeader(list, Amount);
    EXPECT_THAT(Ids(list.Records<Entry>()), ElementsAre(3, 5, 1, 4, 2));
    ClickHeader(list, Amount);
    // Rows 1 and 4 both hold 900 and keep their order in both directions: descending is not the
    // ascending list reversed.
    EXPECT_THAT(Ids(list.Records<Entry>()), ElementsAre(2, 1, 4, 5, 3));
    // The number column shows the position on display, so it still counts from 1 after sorting.
    EXPECT_THAT(ColumnTexts(list, Number), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(list.Selection(), IsEmpty());
}

TEST(ReportList, StaysConsistentUnderRandomChanges)
{
    for (const auto shape : {ReportList::Shape::Flat, ReportList::Shape::Tree}) {
        ReportList list(shape);
        Prepare(list);
        // Aborts as soon as the model signals a change that does not match its structure; for
        // trees this is the main check in the loop.
        const QAbstractItemModelTester tester(list.View().model(),
                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The fixed seed keeps the sequence the same from run to run, so a failure can be
        // repeated.
        std::mt19937 random(7);
        const auto pick = [&](int count) { return int(random() % count); };
        const bool flat = shape == ReportList::Shape::Flat;
        // The expected content, id to amount, kept beside the list. Together with the lowest
        // amount that the filter lets through, it says which rows must show.
        std::map<int, int> amounts;
        int least = 0;
        for (int step = 0; step < 700; ++step) {
            const int id = 1 + pick(25);
            const int amount = pick(9);
            // Taken before the change, to compare with the selection after it.
            std::vector<int> selected = Ids(list.Selection<Entry>());
            switch (pick(9)) {
            case 0:
                list.Remove(id);
                amounts.erase(id);
                break;
            // The column runs from -1 to 1: no column, Name or Amount.
            case 1: list.SortBy(pick(3) - 1, Qt::SortOrder(pick(2))); break;
            case 2:
                least = pick(3);
                list.SetFilter([=](const ReportRecord& row) { return static_cast<const Entry&>(row).amount >= least; });
                list.ExpandAll();
                break;
            case 3:
                if (const auto entry = list.Find<Entry>(id)) {
                    // The record is shared, so its amount changes in place; the list learns of it
                    // through Refresh, which must move or hide the row.
                    amounts[id] = entry->amount = amount;
                    list.Refresh(entry);
                }
                break;
            case 4:
                if (list.RowCount() > 0)
                    ClickRow(list, pick(list.RowCount()), Amount, Qt::ControlModifier);
                // A click changes the selection itself, so the copy taken above no longer applies
                // and the checks are skipped for this step.
                continue;
            default:
                // Four of the nine draws, 5 to 8, end here. Ids start at 1 and pick(25) can give
                // 0, which finds no parent and puts the row at the top. Add may create a second
                // row of one key, so it is used in the tree alone.
                if (flat || pick(2))
                    list.PutChild(flat ? nullptr : list.Find(pick(25)), Row(id, QString::number(pick(9)), amount));
                else
                    list.Add(Row(id, QString::number(pick(9)), amount), list.Find(pick(25)));
                amounts[id] = amount;
            }
            // A tree can hold several rows of one key, which the map cannot express.
            if (!flat)
                continue;
            const auto rows = list.Records<Entry>();
            ASSERT_EQ(std::ssize(rows), std::ranges::count_if(amounts, [&](auto& at) { return at.second >= least; }));
            const int sign = list.SortOrder() == Qt::AscendingOrder ? 1 : -1;
            // Negating the amounts lets one ascending check serve both directions; they lie
            // between 0 and 8, so nothing overflows.
            ASSERT_TRUE(list.SortColumn() != Amount ||
                        std::ranges::is_sorted(rows, {}, [&](auto& row) { return sign * row->amount; }));
            // A row that was removed or filtered out leaves the selection; the others must stay,
            // in the order they had in it.
            std::erase_if(selected, [&](int key) { return !amounts.contains(key) || amounts[key] < least; });
            ASSERT_EQ(Ids(list.Selection<Entry>()), selected);
            for (int position = 0; position < std::ssize(rows); ++position) {
                ASSERT_EQ(rows[position]->amount, amounts[rows[position]->id]);
                // The view's own selection has to agree with the list's, row by row.
                ASSERT_EQ(list.View().selectionModel()->isRowSelected(position),
                          std::ranges::count(selected, rows[position]->id) == 1);
            }
        }
    }
}

TEST(ReportList, KeepsTheOperatorsPlaceWhileRowsArriveMoveAndGo)
{
    ReportList list;
    Prepare(list, 5000);
    list.SortBy(Amount, Qt::AscendingOrder);
    ClickRow(list, 102);
    // Row 100 holds id 101. Ctrl adds it to the selection beside 103, and the click in the tick
    // column also ticks it.
    ClickRow(list, 100, Tick, Qt::ControlModifier);
    list.View().verticalScrollBar()->setValue(99);

    Entry::cellsBuilt = 0;
    // Amount 1 sorts above all others, 99999 below the highest, 50000, and the two removals are
    // above the view. The number of rows above changes, yet id 100 must stay on top.
    list.Put(Row(9000, "new", 1));
    list.Put(Row(101, "moved", 99999));
    list.Remove(5);
    list.Remove(6);
    EXPECT_LT(Entry::cellsBuilt, 10) << "an update looks at no other row";
    QCoreApplication::processEvents();
    EXPECT_EQ(TopName(list), "100");
    EXPECT_THAT(Ids(list.Selection<Entry>()), ElementsAre(103, 101));
    // The replacing record was never ticked itself: the tick carries over by key.
    EXPECT_THAT(Ids(list.Ticked<Entry>()), ElementsAre(101));
    EXPECT_EQ(list.CellAt(list.CurrentRow(), Name).text, "moved");

    // Reloads the list with fresh records. By amount 101 now stands before 103 again, but the
    // selection keeps the order in which the rows were picked.
    Prepare(list, 300);
    EXPECT_EQ(TopName(list), "100");
    EXPECT_THAT(Ids(list.Selection<Entry>()), ElementsAre(103, 101));

    list.SetMultipleSelection(false);
    list.SelectRow(0);
    list.Remove(1);
    EXPECT_EQ(list.Selected(), nullptr) << "the selection must not slip onto a neighbour";
}

TEST(ReportList, HandlersMayClearTheListAndStillHoldTheirRow)
{
    ReportList list;
    Prepare(list, 3);
    QStringList heard;
    const auto note = [&](const QString& what) {
        return [&, what](const ReportHit& hit) {
            // A click must not clear the list, or the second press of the double-click would find
            // no row.
            if (what != "click")
                list.Clear();
            // Reads the record after the list was cleared, so the hit has to hold the record
            // itself and not a row number.
            heard << QString("%1 %2/%3").arg(what, hit.As<Entry>()->name).arg(hit.column);
        };
    };
    QObject::connect(&list, &ReportList::Clicked, note("click"));
    QObject::connect(&list, &ReportList::DoubleClicked, note("double"));
    QObject::connect(&list, &ReportList::RightClicked, note("right"));
    DoubleClickRow(list, 1, Amount);
    Prepare(list, 3);
    RightClickRow(list, 2);
    Prepare(list, 3);
    // The list empties during the press that selects the row. No further click is heard, since its
    // row is gone by then.
    QObject::connect(&list, &ReportList::SelectionChanged, [&] { list.Clear(); });
    ClickRow(list, 0);
    EXPECT_THAT(heard, ElementsAre("click 2/1", "double 2/1", "right 3/0"));
}

TEST(ReportList, LeavesTabEnterAndLettersToItsWindow)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    ReportList list;
    QLineEdit edit;
    layout->addWidget(&list);
    layout->addWidget(&edit);
    Prepare(list, 5);
    ClickRow(list, 0);
    // A Qt item view would normally search and jump to the row that starts with 3; here the letter
    // and digit keys must leave the current row alone.
    Press(Qt::Key_3);
    EXPECT_EQ(list.CurrentRow(), 0);
    Press(Qt::Key_End);
    Press(Qt::Key_Space);
    EXPECT_THAT(Ids(list.Ticked<Entry>()), ElementsAre(5));
    Press(Qt::Key_Tab);
    EXPECT_TRUE(edit.hasFocus());
    Press(Qt::Key_Backtab);
    EXPECT_TRUE(list.View().hasFocus());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ReportList, OpensTheRowMenuOnTheSelectedRowByTheMenuKeyAndByShiftF10)
{
    ReportList list;
    Prepare(list, 5);
    QStringList heard;
    QObject::connect(&list, &ReportList::RightClicked,
                     [&](const ReportHit& hit) { heard << (hit.record ? hit.As<Entry>()->name : QString("none")); });
    ClickRow(list, 2);
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {});
    QApplication::sendEvent(&list.View(), &menuKey);
    Press(Qt::Key_F10, Qt::ShiftModifier);
    Press(Qt::Key_F10);
    Press(Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
    // With no row selected the menu is still requested, but the hit carries no record, so a
    // handler must test for that.
    list.View().selectionModel()->clearSelection();
    Press(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_THAT(heard, ElementsAre("3", "3", "none")) << "only Shift+F10 stands for the menu key";
}

TEST(ReportList, EnterOpensTheSelectedRowOnlyWhereTheListAsksForIt)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    ReportList list;
    auto* accept = new QPushButton("확인");
    accept->setDefault(true);
    layout->addWidget(&list);
    layout->addWidget(accept);
    int accepted = 0;
    QObject::connect(accept, &QPushButton::clicked, [&] { ++accepted; });
    QStringList opened;
    QObject::connect(&list, &ReportList::DoubleClicked, [&](const ReportHit& hit) {
        opened << QString("%1/%2").arg(hit.As<Entry>()->name).arg(hit.column);
    });
    Prepare(list, 5);
    ClickRow(list, 2, Amount);
    Press(Qt::Key_Return);
    EXPECT_EQ(accepted, 1) << "a list that does not ask leaves Enter to the window's default button";

    list.SetEnterOpensRow(true);
    Press(Qt::Key_Return);
    Press(Qt::Key_Down);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    // The hit names the current column, Amount, as 1, and Down keeps it while moving to row 4.
    // Both Return and the keypad's Enter count.
    EXPECT_THAT(opened, ElementsAre("3/1", "4/1"));
    EXPECT_EQ(accepted, 1);
    // With nothing to open, Enter goes on to the default button even in a list that asks for it.
    list.View().selectionModel()->clearSelection();
    Press(Qt::Key_Return);
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(opened.size(), 2);
}

TEST(ReportList, SavesItsLayoutAndIgnoresADamagedOrForeignOne)
{
    ReportList list;
    Prepare(list, 3);
    list.EnableHeaderMenu();
    // The answer is arranged first, because the header menu blocks while open. Choosing 선택 hides
    // that column.
    PickFromNextMenu("선택");
    RightClickHeader(list, Name);
    static_cast<QTableView&>(list.View()).horizontalHeader()->moveSection(1, 0);
    static_cast<QTableView&>(list.View()).setColumnWidth(Name, 133);
    list.SortBy(Amount, Qt::DescendingOrder);
    list.SaveLayout("Staff");

    ReportList next;
    Prepare(next, 3);
    next.LoadLayout("Staff");
    EXPECT_THAT(next.DisplayedColumns(), ElementsAre(Amount, Name, Number));
    // Hidden column, moved column, width and sorting all come back from the one saved state.
    EXPECT_EQ(next.RevealCell(0, Name).width(), 133);
    EXPECT_THAT(Ids(next.Records<Entry>()), ElementsAre(3, 2, 1));

    const QString saved = Profile::Read("Staff", "State").toString();
    // Three ways to be unusable: text cut off after 60 characters, a title that the list does not
    // have, and index 9 where the columns end at 3.
    for (const QString& bad : {saved.left(60), QString(saved).replace("금액", "잔액"),
                               QString(saved).replace("\"column\":1", "\"column\":9")}) {
        // Returns the columns to their defaults, so that a trace of the rejected layout, or of the
        // good one before it, would show.
        Prepare(next, 3);
        Profile::Write("Staff", "State", bad);
        next.LoadLayout("Staff");
        EXPECT_THAT(next.DisplayedColumns(), ElementsAre(Name, Amount, Tick, Number));
    }
}

TEST(ReportList, TheHeaderMenuOpensOnAColumnAndNotBesideTheColumns)
{
    ReportList list;
    Prepare(list, 1);
    list.EnableHeaderMenu();
    list.window()->resize(700, 200);
    auto& header = *static_cast<QTableView&>(list.View()).horizontalHeader();
    // Ensures that the point 10 pixels past the last column still lies inside the header.
    ASSERT_LT(header.length() + 20, header.viewport()->width());
    // Nothing waits for a menu: one that opened would fail the test.
    const QPoint beside(header.length() + 10, header.height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, beside, header.viewport()->mapToGlobal(beside));
    QApplication::sendEvent(header.viewport(), &click);

    PickFromNextMenu("왼쪽 정렬");
    RightClickHeader(list, Name);
}

TEST(ReportList, AColumnIsWideEnoughForItsUsualContentUnlessASavedLayoutSaysOtherwise)
{
    const QString phone = "010-0000-0000";
    ReportList list;
    list.SetColumns({ReportColumn{"이름", 40}.Fits(phone), ReportColumn{"금액", 40}.Fits("1", true), {"선택", 40}});
    list.SetRecords({Row(1, "010-6000-0001")});
    ShowActive(*list.window());
    const QRect cell = list.RevealCell(0, Name);
    // The stated 40 pixels are too few for the phone number, so the column grows to the text's
    // width plus at least 7 pixels.
    EXPECT_GE(cell.width(), list.View().fontMetrics().horizontalAdvance(phone) + 7);
    EXPECT_GE(list.RevealCell(0, Name).width(), list.View().fontMetrics().horizontalAdvance("010-6000-0001") + 7);
    EXPECT_EQ(list.RevealCell(0, Amount).width(), 40) << "a column wide enough keeps its width";

    // Narrower than both the stated width and the usual content: a width saved by the operator
    // wins over the fitting.
    static_cast<QTableView&>(list.View()).setColumnWidth(Name, 30);
    list.SaveLayout("Narrow");
    ReportList next;
    next.SetColumns({ReportColumn{"이름", 40}.Fits(phone), ReportColumn{"금액", 40}.Fits("1", true), {"선택", 40}});
    next.LoadLayout("Narrow");
    next.SetRecords({Row(1, "010-6000-0001")});
    EXPECT_EQ(next.RevealCell(0, Name).width(), 30);
}

TEST(ReportList, DrawsTotalsAboveShadedRowsThatFillItsWidth)
{
    ReportList list;
    Prepare(list, 30);
    list.SetFitToWidth(true);
    list.resize(520, 300);
    const int topWithoutTotals = list.View().viewport()->y();
    // 4650 is the sum of 10 to 300 in steps of ten. The totals row is neither counted nor sorted
    // among the 30 and takes one row's height from the viewport.
    list.SetTotals({Row(0, "합계", 4650)});
    list.SortBy(Amount, Qt::DescendingOrder);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.RowCount(), 30);
    EXPECT_EQ(list.View().viewport()->y() - topWithoutTotals, list.RevealCell(0, Name).height());
    // QRect::right() is the last pixel inside the cell, so one more equals the full width.
    EXPECT_EQ(list.RevealCell(0, Number).right() + 1, list.View().viewport()->width());
    // The short texts leave the middle of these cells empty, so the pixel there shows the
    // background alone.
    const QImage picture = list.View().viewport()->grab().toImage();
    EXPECT_EQ(picture.pixelColor(list.RevealCell(0, Name).center()), Qt::white);
    EXPECT_EQ(picture.pixelColor(list.RevealCell(1, Name).center()), QColor(0xF7, 0xF7, 0xF7));
}

TEST(ReportList, CountsTheUnfoldedRowsOfATree)
{
    ReportList list(ReportList::Shape::Tree);
    Prepare(list, 2);
    list.PutChild(list.Find(1), Row(11, "child"));
    EXPECT_EQ(list.RowCount(), 2);
    list.ExpandAll();
    list.SortBy(Amount, Qt::DescendingOrder);
    // Sorting works among siblings: 2 comes before 1 by amount, and the child stays under its
    // parent.
    EXPECT_THAT(ColumnTexts(list, Name), ElementsAre("2", "1", "child"));
    ClickRow(list, 2);
    EXPECT_EQ(list.Selected(), list.Find(11));
    // Removing a parent takes its child along, and the selection that was on the child becomes
    // empty.
    list.Remove(1);
    EXPECT_EQ(list.Find(11), nullptr);
    EXPECT_EQ(list.Selected(), nullptr);
}

TEST(ReportList, ATreeIndentsItsChosenColumnKeepsRowsOfOneKeyApartAndWalksFoldedRows)
{
    ReportList list(ReportList::Shape::Tree);
    Prepare(list);
    list.SetTreeColumn(Amount);
    list.Add(Row(1, "top"));
    list.Add(Row(2, "child"), list.Find(1));
    list.Add(Row(2, "twin"), list.Find(1));
    // Two rows have key 2 here; Find returns the first, so the grandchild goes under child and not
    // under twin.
    list.Add(Row(3, "grandchild"), list.Find(2));
    list.ExpandAll();
    ASSERT_THAT(ColumnTexts(list, Name), ElementsAre("top", "child", "grandchild", "twin"));
    EXPECT_GT(list.RevealCell(2, Amount).left(), list.RevealCell(1, Amount).left());
    EXPECT_GT(list.RevealCell(1, Amount).left(), list.RevealCell(0, Amount).left());
    EXPECT_EQ(list.RevealCell(2, Name).left(), list.RevealCell(0, Name).left());

    ClickRow(list, 2, Tick);
    static_cast<QTreeView&>(list.View()).collapseAll();
    EXPECT_EQ(list.RowCount(), 1);
    // RowCount gives what is unfolded, while Records and Ticked walk the folded rows as well.
    EXPECT_THAT(Ids(list.Records<Entry>()), ElementsAre(1, 2, 3, 2));
    EXPECT_THAT(Ids(list.Ticked<Entry>()), ElementsAre(3));

    // Removing by record takes this one row and its grandchild; removing by key could not tell it
    // from the twin.
    list.Remove(list.Find(2));
    EXPECT_EQ(list.Find<Entry>(2)->name, "twin");
    // The parent is not named, yet the row is replaced where it stands and no second row of key 2
    // appears.
    list.Put(Row(2, "replaced"));
    EXPECT_THAT(Ids(list.Records<Entry>()), ElementsAre(1, 2));
    EXPECT_EQ(list.Find<Entry>(2)->name, "replaced");
}

TEST(ReportList, AFlatListRefusesARowUnderAnotherInPlaceOfHidingIt)
{
    ReportList list;
    Prepare(list, 2);
    // The refusal is reported by the return value, so a caller must not assume that the row went
    // in.
    EXPECT_FALSE(list.Add(Row(11, "child"), list.Find(1)));
    EXPECT_FALSE(list.PutChild(list.Find(2), Row(12, "child")));
    EXPECT_EQ(list.Find(11), nullptr);
    EXPECT_EQ(list.Find(12), nullptr);
    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_TRUE(list.Add(Row(13, "top")));
    EXPECT_EQ(list.RowCount(), 3);
}

namespace {

/// A row that learns its name only when the list asks for it to be prepared.
class Pending : public ReportRecord
{
public:
    explicit Pending(int id) : id(id) {}

    ReportCell Cell(int column) const override
    {
        ReportCell cell = column == Name ? ReportCell(name) : ReportCell();
        if (column == Tick)
            cell.tick = false;
        return cell;
    }
    qint64 Key() const override { return id; }
    // Tells the list whether the cells can be read or the row must first go to the preparer.
    bool CellsReady() const override { return ready; }

    int id;
    QString name;
    bool ready = false;
};

} // namespace

TEST(ReportList, FetchesTheCellsOfTheRowsShownInOneGoAndOfAllOnlyToSortThem)
{
    ReportList list;
    Prepare(list);
    list.resize(400, 300);
    std::vector<std::vector<int>> batches;
    std::map<int, int> times;
    // Notes every batch and how often each row was asked for. Setting ready is part of the
    // contract here: it tells the list not to ask for the row again.
    list.SetPreparer([&](const std::vector<RecordPtr>& rows) {
        batches.emplace_back();
        for (const RecordPtr& row : rows) {
            auto& pending = static_cast<Pending&>(*row);
            // Padding to four digits makes the order of the texts equal that of the ids: 0009
            // before 0010.
            pending.name = QString("기사 %1").arg(pending.id, 4, 10, QChar('0'));
            ++times[pending.id];
            pending.ready = true;
            batches.back().push_back(pending.id);
        }
    });
    std::vector<RecordPtr> rows;
    for (int id = 1; id <= 1000; ++id)
        rows.push_back(std::make_shared<Pending>(id));
    list.SetRecords(rows);
    // Painting is what fetches the visible rows, so the grab has to come before the batches are
    // checked.
    list.View().viewport()->grab();

    // Only the rows on screen, from the top, in one batch; the painted text is the fetched one.
    ASSERT_EQ(batches.size(), 1u);
    const int shown = int(batches[0].size());
    // Loose bounds, because the number of rows in 300 pixels depends on the font and the style.
    EXPECT_GT(shown, 5);
    EXPECT_LT(shown, 30);
    EXPECT_EQ(batches[0].front(), 1);
    EXPECT_EQ(batches[0].back(), shown);
    EXPECT_EQ(TopName(list), "기사 0001");

    list.View().verticalScrollBar()->setValue(500);
    list.View().viewport()->grab();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[1].front(), 501);
    EXPECT_EQ(TopName(list), "기사 0501");

    // A tick needs no cells; the ticked rows and a found row come out ready, a row as it stands does not.
    list.View().verticalScrollBar()->setValue(0);
    // These rows were fetched by the first painting, so showing them again asks for nothing.
    list.View().viewport()->grab();
    batches.clear();
    EXPECT_FALSE(list.FindAsItStands(900)->CellsReady());
    ClickRow(list, 0);
    ReportRecord& far = *list.FindAsItStands(800);
    // Ticks a row that was never shown, directly on its record and without reading its cells.
    far.SetTick(Tick, true);
    const auto ticked = list.Ticked<Pending>();
    ASSERT_EQ(ticked.size(), 1u);
    EXPECT_EQ(ticked[0]->name, "기사 0800");
    EXPECT_EQ(list.Find<Pending>(900)->name, "기사 0900");
    EXPECT_EQ(list.Selected<Pending>()->id, 1);
    // Ticked fetched 800 and Find fetched 900, one row each; the selected row 1 was ready already.
    EXPECT_THAT(batches, ElementsAre(ElementsAre(800), ElementsAre(900)));

    // Sorting reads every row's cell: the rest are fetched in one batch first, and the order is by what they hold.
    batches.clear();
    list.SortBy(Name, Qt::DescendingOrder);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(times.size(), 1000u);
    // A count of one for all thousand shows that sorting asked only for the rows still missing.
    EXPECT_TRUE(std::ranges::all_of(times, [](const auto& entry) { return entry.second == 1; }));
    EXPECT_EQ(list.At<Pending>(0)->id, 1000);
    EXPECT_EQ(TopName(list), "기사 1000");
    EXPECT_EQ(list.RowCount(), 1000);
}

TEST(ReportList, AnOwnerThatSortsIsAskedOnAHeaderClickAndNoRowIsFetchedForIt)
{
    ReportList list;
    Prepare(list);
    list.resize(400, 300);
    std::vector<int> prepared;
    list.SetPreparer([&](const std::vector<RecordPtr>& rows) {
        for (const RecordPtr& row : rows) {
            auto& pending = static_cast<Pending&>(*row);
            pending.name = QString("기사 %1").arg(pending.id, 4, 10, QChar('0'));
            pending.ready = true;
            prepared.push_back(pending.id);
        }
    });
    // The owner keeps the rows' order where the rows are: here, by id, either way.
    std::vector<std::pair<int, Qt::SortOrder>> asked;
    // Reads the list's sort order and supplies the rows already arranged: descending, n of 1 gives
    // id 1000. Known records are reused as they stand, so names fetched earlier are kept and
    // looking them up fetches nothing.
    const auto fill = [&] {
        std::vector<RecordPtr> rows;
        for (int n = 1; n <= 1000; ++n) {
            const int id = list.SortOrder() == Qt::DescendingOrder ? 1001 - n : n;
            const RecordPtr known = list.FindAsItStands(id);
            rows.push_back(known ? known : std::make_shared<Pending>(id));
        }
        list.SetRecords(std::move(rows));
    };
    list.SetOwnerSorting([&] {
        asked.emplace_back(list.SortColumn(), list.SortOrder());
        fill();
    });
    fill();
    list.View().viewport()->grab();
    // Serves as the measure of one screen; the reversed order brings another screen of new rows,
    // which still stays below three.
    const size_t shown = prepared.size();
    ASSERT_GT(shown, 5u);

    ClickHeader(list, Name);
    ClickHeader(list, Name);
    list.View().viewport()->grab();
    EXPECT_THAT(asked,
                ElementsAre(std::pair(int(Name), Qt::AscendingOrder), std::pair(int(Name), Qt::DescendingOrder)));
    EXPECT_EQ(TopName(list), "기사 1000");
    // Only the rows that came on screen were fetched, not the thousand that a sort of the cells would read.
    EXPECT_LT(prepared.size(), 3 * shown);

    // A changed row keeps the place its owner gave it, and a new one comes last.
    auto changed = std::make_shared<Pending>(1000);
    changed->name = "가";
    changed->ready = true;
    list.Put(changed);
    list.Put(std::make_shared<Pending>(2000));
    // By name 가 would come last in descending order, and id 2000 would come first; both stay where
    // the owner's order puts them.
    EXPECT_EQ(list.At<Pending>(0)->name, "가");
    EXPECT_EQ(list.At<Pending>(list.RowCount() - 1)->id, 2000);

    // A restored layout sorts nothing by itself: the owner's next fill reads the sorting.
    list.SaveLayout("OwnerSorted");
    ReportList next;
    Prepare(next);
    int resorts = 0;
    next.SetOwnerSorting([&] { ++resorts; });
    next.LoadLayout("OwnerSorted");
    // Loading restores the column and direction without calling the owner, so the owner must fill
    // the list afterwards for the order to take effect.
    EXPECT_EQ(resorts, 0);
    EXPECT_EQ(next.SortColumn(), Name);
    EXPECT_EQ(next.SortOrder(), Qt::DescendingOrder);
}
