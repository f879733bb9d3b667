/*
 * Times the order board, filled with 50,000 orders, against a database. One test weighs a whole
 * rebuild against a QTableWidget given the same texts; the other weighs one order's update on the
 * full board against the same update once few orders are left. Both begin with Show, which loads
 * the orders and opens the board, and both end the timed work in Paint, so that drawing is
 * counted. Report then checks the resulting ratio against its limit.
 */
#include "bench/Figures.h"
#include "board/ViewMain.h"
#include "support/Office.h"
#include "support/TestWorkspace.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableWidget>

namespace {

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values: of 200, the 101st smallest. There must be at least one value.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void Paint(QAbstractItemView& view)
{
    // repaint() draws before it returns, where update() would only queue the drawing and leave it
    // outside the measured time.
    view.viewport()->repaint();
}

} // namespace

class BoardBench : public OfficeTest
{
public:
    BoardBench() : OfficeTest({"orders=50000"}) {}

protected:
    CViewMain& Show()
    {
        theApp.Doc().LoadAllOrders();
        CViewMain& board = Frame().ShowView<CViewMain>();
        Frame().Window().resize(1366, 768);
        return board;
    }
};

// A rebuild follows every filter change and every reload of the night's orders, so it must cost far less than the
// plain way of showing the same cells.
TEST_F(BoardBench, board_rebuild_vs_tablewidget)
{
    CViewMain& board = Show();
    ASSERT_TRUE(Frame().Router().Run(BoardTab::FirstState + 7)); // 재접 and 부과 too
    const ReportList& list = board.List();
    const int rows = list.RowCount();
    ASSERT_GT(rows, 40'000);

    // The texts are gathered before any timing, so the table is charged for its items and not for
    // making their contents.
    std::vector<std::array<QString, BoardColumn::kCount>> cells(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const auto record = list.At(row);
        for (int column = 0; column < BoardColumn::kCount; ++column)
            cells[static_cast<size_t>(row)][static_cast<size_t>(column)] = record->Cell(column).text;
    }

    QTableWidget table(rows, BoardColumn::kCount);
    table.resize(board.size());
    table.show();
    const auto rebuild = [&] {
        return Seconds([&] {
            board.RebuildRows();
            Paint(board.List().View());
        });
    };
    const auto fillTable = [&] {
        return Seconds([&] {
            // With sorting on, setItem could move a row while it is still being filled, and later
            // cells would land in other rows.
            table.setSortingEnabled(false);
            table.clearContents();
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < BoardColumn::kCount; ++column)
                    table.setItem(row, column,
                                  new QTableWidgetItem(cells[static_cast<size_t>(row)][static_cast<size_t>(column)]));
            table.sortItems(0, Qt::DescendingOrder);
            Paint(table);
        });
    };
    Report("board_rebuild_vs_tablewidget", Ratio(5, rebuild, fillTable), 0.25);
}

// One changed order costs the same however many orders the board holds: from the change log's notice to the row
// painted anew.
TEST_F(BoardBench, board_update_50k_vs_500)
{
    CViewMain& board = Show();
    odbc::Connection writer = Connect(true);
    const auto updates = [&](int orderId, int count) {
        std::vector<double> seconds;
        for (int round = 0; round < count; ++round) {
            // The write stays outside the timer; reading the order back, updating its row and
            // painting are inside.
            EXPECT_TRUE(writer.Run("UPDATE tbOrder SET Fare = Fare + 1000 WHERE OrderID = ?", orderId));
            seconds.push_back(Seconds([&] {
                board.UpdateOrderRow(theApp.Doc().LoadOrder(orderId), orderId);
                Paint(board.List().View());
            }));
            EXPECT_TRUE(board.List().Find(orderId));
        }
        return Median(seconds);
    };

    const int orderId = Sample::kReceivedOrder;
    ASSERT_GT(board.List().RowCount(), 40'000);
    updates(orderId, 20);
    const double many = updates(orderId, 200);

    // The same office with the night's other orders long closed.
    Sql("UPDATE tbOrder SET State = 5, EndTime = localtimestamp - interval '3 days' WHERE OrderID > 500");
    // The UPDATE reached only the database, so the orders are loaded again before the rows are
    // rebuilt.
    theApp.Doc().LoadAllOrders();
    board.RebuildRows();
    ASSERT_LE(board.List().RowCount(), 500);
    updates(orderId, 20);
    const double few = updates(orderId, 200);
    Report("board_update_50k_vs_500", many / few, 1.5);
}
