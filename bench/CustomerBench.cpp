#include "bench/Figures.h"
#include "customers/list/RecordAddToList.h"
#include "customers/view/ViewCustomer.h"
#include "support/Office.h"
#include "support/TestWorkspace.h"

#include <QAbstractItemView>
#include <QTableWidget>

namespace {

constexpr int kCustomers = 20'000;

void Paint(QAbstractItemView& view)
{
    view.viewport()->repaint();
}

} // namespace

class CustomerBench : public OfficeTest
{
};

// A search may list a whole group of a big company: the rows keep the customers and make their cells only when they
// are painted, so the list costs far less than the plain way of showing the same cells.
TEST_F(CustomerBench, customer_list_vs_tablewidget)
{
    Sql("INSERT INTO tbCustomer (CoID, CName, CHp, GroupName, CNSms, CUseCnt, CAdd1, CPriMemo) "
        "SELECT 1, '고객' || n, '010' || (70000000 + n), '대량', 0, n % 40, '전주시 덕진구 ' || n, '메모 ' || n "
        "FROM generate_series(1, ?) n",
        kCustomers);
    CViewCustomer& view = Frame().ShowView<CViewCustomer>();
    Frame().Window().resize(1366, 768);
    const auto customers =
        FindCustomers({.companyId = 1, .group = QString("대량"), .kind = 0}).value_or(std::vector<CustomerListRow>());
    ASSERT_EQ(std::ssize(customers), kCustomers);
    view.ShowCustomers(customers);

    const ReportList& list = view.List();
    std::vector<std::array<QString, CustomerColumn::kCount>> cells(customers.size());
    for (int row = 0; row < kCustomers; ++row) {
        const auto record = list.At(row);
        for (int column = 0; column < CustomerColumn::kCount; ++column)
            cells[static_cast<size_t>(row)][static_cast<size_t>(column)] = record->Cell(column).text;
    }

    QTableWidget table(kCustomers, CustomerColumn::kCount);
    table.resize(view.size());
    table.show();
    const auto fillList = [&] {
        return Seconds([&] {
            view.ShowCustomers(customers);
            Paint(view.List().View());
        });
    };
    const auto fillTable = [&] {
        return Seconds([&] {
            table.clearContents();
            for (int row = 0; row < kCustomers; ++row)
                for (int column = 0; column < CustomerColumn::kCount; ++column)
                    table.setItem(row, column,
                                  new QTableWidgetItem(cells[static_cast<size_t>(row)][static_cast<size_t>(column)]));
            Paint(table);
        });
    };
    Report("customer_list_vs_tablewidget", Ratio(5, fillList, fillTable), 0.25);
}
