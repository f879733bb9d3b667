#include "bench/Figures.h"
#include "riders/view/RiderListQueries.h"
#include "riders/view/RiderTab.h"
#include "riders/view/ViewRider.h"
#include "support/Office.h"
#include "support/TestWorkspace.h"

#include <QAbstractItemView>

namespace {

constexpr int kCentreRiders = 10'000;
constexpr int kCompanyRiders = 100;
/// 덕진지부, which has no riders of the sample's own, under centre 3.
constexpr int kSmallCompany = 5;

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void Paint(QAbstractItemView& view)
{
    view.viewport()->repaint();
}

} // namespace

/// Centre 3 with 10,000 riders among its companies, 100 of them company 5's, and its administrator at the rider screen
/// with the centre's scope, listing them all.
class RiderBench : public OfficeTest
{
protected:
    RiderBench()
    {
        // Names of three syllables, as varied as people's: a family name and two of the 11,172 syllables.
        Sql("CREATE FUNCTION pg_temp.name(n integer) RETURNS text LANGUAGE sql IMMUTABLE AS $$ "
            "SELECT (ARRAY['김', '이', '박', '최', '정', '강', '조', '윤', '장', '임'])[n % 10 + 1] "
            "|| chr(44032 + (n * 7919) % 11172) || chr(44032 + (n * 104729) % 11172) $$");
        const int sampleRiders = Number("SELECT count(*) FROM tbRider r JOIN tbCompany c ON c.CoID = r.RCoID "
                                        "WHERE c.CenterID = 3");
        Sql("INSERT INTO tbRider (RCoID, RNum, RName, RHPNum, RPdaNum, Jumin, RAddress) "
            "SELECT (ARRAY[3, 4, 6, 7])[n % 4 + 1], 1000 + n / 4, pg_temp.name(n), '010' || (60000000 + n), "
            "'010' || (70000000 + n), '800101' || (1000000 + n), '전주시 덕진구 ' || n "
            "FROM generate_series(1, ?) n",
            kCentreRiders - kCompanyRiders - sampleRiders);
        Sql("INSERT INTO tbRider (RCoID, RNum, RName, RHPNum) "
            "SELECT ?, n, pg_temp.name(n + 20000), '010' || (80000000 + n) FROM generate_series(1, ?) n",
            kSmallCompany, kCompanyRiders);
        Sql("UPDATE tbCompany SET RiderScope = 3 WHERE CoID = 3");
        // An office's rider table as autovacuum leaves it, not as it stands a moment after ten thousand inserts.
        Sql("VACUUM ANALYZE tbRider");
        SignIn("admin3");
        m_centreName = Text("SELECT pg_temp.name(1234)");
        m_companyName = Text("SELECT pg_temp.name(20012)");
    }

    QString m_centreName, m_companyName;

    CViewRider& Show()
    {
        CViewRider& view = Frame().ShowView<CViewRider>();
        Frame().Window().resize(1366, 768);
        return view;
    }

    /// Lists the riders of that company (0 for the whole scope) as the company chooser does.
    void Choose(CViewRider& view, int companyId)
    {
        ChoiceField& companies = Frame().Tab().Combo(RiderTab::Company);
        companies.setCurrentIndex(companies.findData(companyId));
        ASSERT_TRUE(Frame().Router().Run(RiderTab::Company));
        ASSERT_EQ(view.SelectedCompanyId(), companyId);
    }

    /// The seconds of one search of the screen, from the call to the painted list.
    static double SearchAndPaint(CViewRider& view)
    {
        return Seconds([&] {
            view.OnSearch();
            Paint(view.List().View());
        });
    }
};

// The screen's search as it opens and as the operator picks a company: every rider of the chosen scope, from the call
// to the painted list, for a centre of ten thousand riders against a company of a hundred. The screen lists every
// rider's id and fetches the rows that come on screen. Beside it, without limits: the whole rows' search on the
// server alone and with the fetch of every row's 67 columns (what the screen no longer does), the listing of the ids
// on the server alone and with their fetch, the whole search without its painting, and the painting, which fetches
// the rows shown.
TEST_F(RiderBench, rider_search_10k_vs_100)
{
    CViewRider& view = Show();
    const auto list = [&](int companyId, int expected) {
        Choose(view, companyId);
        Frame().Tab().Edit(RiderTab::SearchWord).SetValue({});
        const double seconds = SearchAndPaint(view);
        EXPECT_EQ(view.List().RowCount(), expected);
        return seconds;
    };
    Report("rider_search_10k_vs_100",
           Ratio(
               7, [&] { return list(0, kCentreRiders); }, [&] { return list(kSmallCompany, kCompanyRiders); }),
           3);

    Choose(view, 0);
    odbc::Connection other = Connect(Bound::As("admin3"));
    std::vector<double> server, query, idsServer, ids, fill, paint;
    for (int round = 0; round < 5; ++round) {
        server.push_back(Seconds(
            [&] { EXPECT_TRUE(other.Run("SELECT count(*) FROM bp_RiderSearchTypeGroup2(0, 0, 0, 0, 0, 0, 0, '')")); }));
        query.push_back(Seconds([&] {
            const auto rows = SearchRiderList({.companyId = 0});
            EXPECT_EQ(rows ? rows->size() : 0u, size_t(kCentreRiders));
        }));
        idsServer.push_back(
            Seconds([&] { EXPECT_TRUE(other.Run("SELECT length(Riders) FROM bp_RiderSearchIds(0, 0, 0, '')")); }));
        ids.push_back(Seconds([&] {
            const auto listed = SearchRiderIds({.companyId = 0});
            EXPECT_EQ(listed ? listed->size() : 0u, size_t(kCentreRiders));
        }));
        fill.push_back(Seconds([&] { view.OnSearch(); }));
        paint.push_back(Seconds([&] { Paint(view.List().View()); }));
    }
    Report("rider_list_10k_server_ms", Median(server) * 1000, std::nullopt);
    Report("rider_list_10k_call_and_fetch_ms", Median(query) * 1000, std::nullopt);
    Report("rider_list_10k_ids_server_ms", Median(idsServer) * 1000, std::nullopt);
    Report("rider_list_10k_ids_ms", Median(ids) * 1000, std::nullopt);
    Report("rider_list_10k_search_unpainted_ms", Median(fill) * 1000, std::nullopt);
    Report("rider_list_10k_paint_ms", Median(paint) * 1000, std::nullopt);
}

// The same search with the list sorted by 이름, as a layout saved sorted brings it back: the server gives the ids in
// the list's order, so the screen still fetches only the rows that come on screen.
TEST_F(RiderBench, rider_search_sorted_10k_vs_100)
{
    CViewRider& view = Show();
    view.List().SortBy(RiderColumn::Name, Qt::AscendingOrder);
    const auto list = [&](int companyId, int expected) {
        Choose(view, companyId);
        Frame().Tab().Edit(RiderTab::SearchWord).SetValue({});
        const double seconds = SearchAndPaint(view);
        EXPECT_EQ(view.List().RowCount(), expected);
        EXPECT_EQ(view.List().SortColumn(), RiderColumn::Name);
        return seconds;
    };
    Report("rider_search_sorted_10k_vs_100",
           Ratio(
               7, [&] { return list(0, kCentreRiders); }, [&] { return list(kSmallCompany, kCompanyRiders); }),
           3);
}

// A search for a rider by part of his name, with a caller waiting: the server keeps the matching rows through the
// name's trigram index, so a centre of ten thousand riders answers about as fast as a company of a hundred.
TEST_F(RiderBench, rider_name_search_10k_vs_100)
{
    CViewRider& view = Show();
    const auto search = [&](int companyId, const QString& name) {
        Choose(view, companyId);
        Frame().Tab().Combo(RiderTab::SearchKind).setCurrentIndex(static_cast<int>(RiderSearchField::Name));
        Frame().Tab().Edit(RiderTab::SearchWord).SetValue(name);
        const double seconds = SearchAndPaint(view);
        EXPECT_EQ(view.List().RowCount(), 1) << name.toStdString();
        return seconds;
    };
    Report("rider_name_search_10k_vs_100",
           Ratio(
               9, [&] { return search(0, m_centreName); }, [&] { return search(kSmallCompany, m_companyName); }),
           3);
}

// One rider's change, from the change log's notice to his row painted anew, costs the same however many riders are
// listed.
TEST_F(RiderBench, rider_update_10k_vs_100)
{
    CViewRider& view = Show();
    odbc::Connection writer = Connect(true);
    const int riderId = Number("SELECT min(RiderID) FROM tbRider WHERE RCoID = ?", kSmallCompany);
    const auto updates = [&](int count) {
        std::vector<double> seconds;
        for (int round = 0; round < count; ++round) {
            EXPECT_TRUE(writer.Run("UPDATE tbRider SET RMemo = ? WHERE RiderID = ?", QString::number(round), riderId));
            seconds.push_back(Seconds([&] {
                view.UpdateRiderRow(riderId);
                Paint(view.List().View());
            }));
        }
        return Median(seconds);
    };

    Choose(view, 0);
    ASSERT_EQ(view.List().RowCount(), kCentreRiders);
    view.List().SortBy(RiderColumn::Name, Qt::AscendingOrder);
    updates(20);
    const double many = updates(200);
    Choose(view, kSmallCompany);
    ASSERT_EQ(view.List().RowCount(), kCompanyRiders);
    view.List().SortBy(RiderColumn::Name, Qt::AscendingOrder);
    updates(20);
    const double few = updates(200);
    Report("rider_update_10k_vs_100", many / few, 1.5);
}
