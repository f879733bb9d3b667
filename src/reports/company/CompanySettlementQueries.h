#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <numeric>
#include <optional>
#include <vector>

/// One day of one company's call money: the balance it began with, its movements by kind (가상계좌, 입출금, 사용료,
/// 수수료, 센타비, SMS, 재접비, 카바비, 기타) and the orders it completed.
struct CompanyCallMoneyDay
{
    QString company;
    int companyId = 0;
    int day = 0; ///< yyyymmdd
    std::array<qint64, 11> values{};

    /// The balance the day ended with: the opening balance and the movements, not the completed orders.
    qint64 Total() const { return std::accumulate(values.begin(), values.end() - 1, qint64(0)); }
};

/// The days of the companies within `companyId`'s reach, each company's days together; nothing when the call failed.
std::optional<std::vector<CompanyCallMoneyDay>> LoadCompanyCallMoneyDays(int companyId, QDate first, QDate last);
