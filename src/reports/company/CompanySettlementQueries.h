#pragma once

#include <QDate>
#include <QDateTime>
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

/// An order of the period as 접수 내역 조회 lists it (the call group, car and region that the call also gives are
/// not read). An order outside the signed-in company's organisation comes
/// without its customer's number, name, memo and use count, which the server keeps back.
struct SettlementOrder
{
    int orderId = 0;
    int state = 0;
    int share = 0;
    int callSide = 0;
    int customerId = 0;
    int riderId = 0;
    int companyId = 0;
    int fare = 0;
    int fee = 0;
    int useCount = 0;
    QString phone;
    QString customerName;
    QString start;
    QString destination;
    QString remarks;
    QString userId;
    int customerKind = 0;
    int chargeKind = 0;
    QString cancelReason;
    /// As the server gives them, "yyyy-MM-dd HH:mm:ss": a month of a big office holds hundreds of thousands of
    /// orders, and a list shows only the minutes of most of them, so a time is read as one only where it is needed.
    QString orderTime, reserveTime, receiveTime, dispatchTime, progressTime, endTime;
    QString riderName;
    int riderNumber = 0;
    QString riderPhone;
    int riderCompanyId = 0;
    int childId = 0;
    int payKind = 0;
    QString customerMemo;
    int riderPaidWeekly = 0;
    int points = 0;
    int inOrganisation = 0;
    int takenByCompanyId = 0;
    int cardFee = 0;

    bool InOrganisation() const { return inOrganisation != 0; }
    static QDateTime TimeOf(const QString& stamp) { return QDateTime::fromString(stamp, "yyyy-MM-dd HH:mm:ss"); }
    /// "HH:mm" of such a time; empty for none.
    static QString ClockOf(const QString& stamp) { return stamp.mid(11, 5); }
    /// The mask that stands for a number the user may not see.
    bool PhoneMasked() const { return phone.startsWith('*'); }
    bool operator==(const SettlementOrder&) const = default;
};

/// What the ribbon narrows 접수 내역 조회 to; -1 (or 0 for the masks) leaves a choice out.
struct SettlementOrderFilter
{
    int companyId = 0;
    QDate first, last;
    int states = 0; ///< a bit for each state, 0 for all
    bool coverOnly = false;
    int payKind = -1;
    int customerKind = -1;
    int riderPaidWeekly = -1;
    int searchKind = 0; ///< 연락처, 기사, 접수자, 출발정보, 접수회사, 고객명, 적요
    QString word;
};

/// A month of a big office is hundreds of thousands of orders: they are fetched in this many parts at once.
inline constexpr int kSettlementOrderParts = 3;

/// Newest first; nothing when the call failed or was refused. The orders are read in `parts` parts over as many
/// connections that share one snapshot (`ReadInParts`), and merged into the order that one call gives.
std::optional<std::vector<SettlementOrder>> LoadSettlementOrders(const SettlementOrderFilter& filter,
                                                                 int parts = kSettlementOrderParts);

/// A rider's counts, fees and balances over the period, as 기사건수 조회 lists them.
struct RiderCallCount
{
    QString company;
    int riderNumber = 0;
    QString riderName;
    /// 완료건, 취소건, 총건수, 카바완료, 카바취소, 카바총건수, 합계건수, then 전일충전금, 입금한충전금, 현잔액, then
    /// 콜수수료, 카바수수료, 프로그램사용료, 관리비: the result's columns 4 to 17.
    std::array<qint64, 14> values{};
};

std::optional<std::vector<RiderCallCount>> LoadRiderCallCounts(int companyId, QDate first, QDate last);
