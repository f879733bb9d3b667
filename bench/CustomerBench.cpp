#include "bench/Figures.h"
#include "customers/list/RecordAddToList.h"
#include "customers/view/CustomerTab.h"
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
    view.Searches().ShowCustomers(customers);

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
            view.Searches().ShowCustomers(customers);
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

namespace {

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// An office of 1,000 customers, which `Grow` takes to a million, with a group "단골" of 50 of company 1's customers
/// and one caller whose last four digits are 5432 in either size.
class CustomerSearchBench : public OfficeTest
{
protected:
    CustomerSearchBench() : OfficeTest({"customers=1000", "orders=200", "past_orders=800"})
    {
        Sql("INSERT INTO tbCustomer (CoID, CName, CHp, GroupName, CNSms, CUseCnt) "
            "SELECT 1, '단골' || n, '010-77' || to_char(n, 'FM00') || '-1111', '단골', 0, n FROM generate_series(1, "
            "50) n");
        Sql("INSERT INTO tbCustomer (CoID, CName, CHp, CNSms) VALUES (1, '찾는손님', '010-8765-5432', 0)");
    }

    /// The customers added end in 00, so that the four digits keep finding the one caller.
    void Grow(int customers)
    {
        Sql("SET session_replication_role = replica");
        Sql("INSERT INTO tbCustomer (CoID, CName, CHp, GroupName, CNSms, CUseCnt, CLastUse) "
            "SELECT (ARRAY[1, 1, 1, 1, 1, 1, 4, 6, 7, 8])[n % 10 + 1], '손님' || n, '011' || n || '00', "
            "       (ARRAY['', '일반', 'VIP', '업소'])[n % 4 + 1], n % 2, n % 40, "
            "       localtimestamp - make_interval(mins => n % 50000) "
            "FROM generate_series(1, ? - (SELECT count(*)::integer FROM tbCustomer)) n",
            customers);
        Sql("SET session_replication_role = DEFAULT");
        Sql("VACUUM ANALYZE tbCustomer");
    }

    /// The median seconds of the plain search of the group, and of the four digits over every group, each from the
    /// button to the rows on screen.
    std::pair<double, double> Measure(CViewCustomer& view)
    {
        using namespace CustomerTab;
        RibbonTab& tab = Frame().Tab();
        ChoiceField& groups = tab.Combo(CustomerGroup);
        std::vector<double> byGroup;
        std::vector<double> byLastFour;
        for (int round = 0; round < 60; ++round) {
            view.Searches().FillGroupCombo();
            groups.setCurrentIndex(groups.findText("단골 ( 50 명)"));
            tab.Edit(SearchWord).SetValue("");
            byGroup.push_back(Seconds([&] {
                Frame().Router().Run(Search);
                Paint(view.List().View());
            }));
            EXPECT_EQ(view.List().RowCount(), 50);
            groups.setCurrentIndex(0);
            tab.Edit(SearchWord).SetValue("5432");
            byLastFour.push_back(Seconds([&] {
                Frame().Router().Run(Search);
                Paint(view.List().View());
            }));
            EXPECT_EQ(view.List().RowCount(), 1);
        }
        return {Median(byGroup), Median(byLastFour)};
    }
};

} // namespace

// An operator searches a group, or a caller by four digits, while the company's customers keep growing: the search
// reaches them by their indexes, so it costs what it finds, not what the office holds.
TEST_F(CustomerSearchBench, customer_search_1m_vs_1k)
{
    CViewCustomer& view = Frame().ShowView<CViewCustomer>();
    Frame().Window().resize(1366, 768);
    Measure(view);
    const auto [fewGroup, fewLastFour] = Measure(view);
    Grow(1'000'000);
    ASSERT_EQ(Number("SELECT count(*) FROM tbCustomer"), 1'000'000);
    Measure(view);
    const auto [manyGroup, manyLastFour] = Measure(view);
    std::printf("group search %.2f ms against %.2f ms, four digits %.2f ms against %.2f ms\n", manyGroup * 1000,
                fewGroup * 1000, manyLastFour * 1000, fewLastFour * 1000);
    Report("customer_search_1m_vs_1k", std::max(manyGroup / fewGroup, manyLastFour / fewLastFour), 2);
}
