#include "companies/dividends/DividendQueries.h"

#include "core/App.h"

std::optional<std::vector<DividendSetting>> LoadDividends(int companyId)
{
    odbc::Result result = theApp.ExecProc("bp_SearchDividendData(?)", companyId);
    if (!result)
        return std::nullopt;
    struct Row
    {
        int id = 0;
        QString region;
        std::array<int, 2 * kDividendParties> pairs{};
    };
    std::vector<DividendSetting> settings;
    for (const Row& row : result.Rows(&Row::id, &Row::region, &Row::pairs)) {
        DividendSetting& setting = settings.emplace_back(DividendSetting{row.id, row.region, {}});
        for (int i = 0; i < kDividendParties; ++i)
            setting.shares[i] = {row.pairs[2 * i], ShareUnit(row.pairs[2 * i + 1])};
    }
    return settings;
}

std::optional<int> SaveDividend(int companyId, const DividendSetting& s)
{
    const auto v = [&](int i) { return s.shares[i].value; };
    const auto u = [&](int i) { return int(s.shares[i].unit); };
    return theApp.ExecReturn("{? = call bp_SaveDividend(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                             "?, ?, ?, ?)}",
                             companyId, s.dividendId, s.region, v(0), u(0), v(1), u(1), v(2), u(2), v(3), u(3), v(4),
                             u(4), v(5), u(5), v(6), u(6), v(7), u(7), v(8), u(8), v(9), u(9), v(10), u(10));
}

bool DeleteDividend(int companyId, int dividendId)
{
    return theApp.ExecReturn("{? = call bp_DelDividend(?, ?)}", companyId, dividendId).value_or(0) > 0;
}
