#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

/// Which kinds of call-money movement the deposit list shows; none ticked shows all.
struct CallMoneyFilter
{
    bool centreReorder = false; ///< 센터재접수
    bool reorder = false;       ///< 재접
    bool callFee = false;       ///< 콜수수료
    bool centreFee = false;     ///< 센타비
    bool virtualAccount = false;
    bool other = false;
};

struct CallMoneyMove
{
    int amount = 0;
    qint64 balance = 0;
    QString memo;
    QDateTime movedAt;
    /// The other party, or the company itself when there is none.
    int companyId = 0;
};

/// The company's movements of the days from `first` to `last`, both whole; nothing when the query failed.
std::optional<std::vector<CallMoneyMove>> LoadCallMoneyMoves(int companyId, QDate first, QDate last,
                                                             const CallMoneyFilter& filter);

/// One day of the daily call-money statement: the balance it began with, then the day's movements by column.
struct CallMoneyDay
{
    int day = 0; ///< yyyymmdd
    std::array<qint64, 12> amounts{};

    /// The balance the day ended with.
    qint64 Total() const;
};

std::optional<std::vector<CallMoneyDay>> LoadCallMoneyDays(int companyId, QDate first, QDate last);

struct ReorderEntry
{
    int id = 0;
    int orderId = 0;
    int kind = 0;
    int amount = 0;
    int riderCompanyId = 0;
    QString riderCompany;
    int riderId = 0;
    int riderNumber = 0;
    QString riderName;
    int takerCompanyId = 0;
    QString takerCompany;
    int takerId = 0;
    int takerNumber = 0;
    QString takerName;
    QDateTime reorderedAt;
    QDateTime takenAt;
    /// Nobody took its copy: the two times are one, to the microsecond.
    bool settled = false;
};

/// The re-receptions of the business day that begins at 07:00 of `day`; nothing when the query failed.
std::optional<std::vector<ReorderEntry>> LoadReorderLog(QDate day);
