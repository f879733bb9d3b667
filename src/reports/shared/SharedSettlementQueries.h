#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The shared settlement's reports, each over the business days from `first` to `last` of the companies within the
// reach of `companyId`; nothing when the call failed. Counts: 전체, 완료, 취소, 문의, 재접 of all orders; 개인, 업소,
// 법인 and the amounts of the completed ones.

/// 회사별 정산 조회: one company.
struct SharedCompanyRow
{
    enum Value {
        Total,
        Completed,
        Cancelled,
        Reordered,
        Rate,
        Private,
        Business,
        Corporate,
        OrderAmount,
        Fee,
        RiderOrders,
        RiderAmount,
        RiderFee,
        CallMoney,
        Sms,
        kValues
    };
    QString company;
    std::array<qint64, kValues> values{};
    QString virtualAccount;
};
std::optional<std::vector<SharedCompanyRow>> LoadSharedCompanies(int companyId, QDate first, QDate last);

/// 내부공유 정산: one day of the company's own call money and orders.
struct IngroupDay
{
    enum Value {
        Opening,
        Completed,
        Fee,
        OwnDriven,
        OwnDrivenFee,
        RiderDriven,
        RiderDrivenFee,
        Deposits,
        CentreReorder,
        RiderReorder,
        Other,
        Closing,
        Corrected,
        kValues
    };
    QString dayText; ///< yyyy-MM-dd
    int day = 0;     ///< yyyymmdd
    std::array<qint64, kValues> values{};
};
std::optional<std::vector<IngroupDay>> LoadIngroupDays(int companyId, QDate first, QDate last);

/// The counts and amounts of one receptionist, or of one company's day.
namespace Sales {
enum Value {
    Total,
    Completed,
    Cancelled,
    Inquiries,
    Reordered,
    Rate,
    Private,
    Business,
    Corporate,
    OrderAmount,
    Fee,
    CentreFee,
    kValues
};
}
using SalesValues = std::array<qint64, Sales::kValues>;

/// 접수자별 정산: the orders that one receptionist took for one company: every value but 센타비.
struct ReceptionistRow
{
    int companyId = 0;
    QString company;
    QString userId;
    std::array<qint64, Sales::CentreFee> values{};
};
std::optional<std::vector<ReceptionistRow>> LoadReceptionists(int companyId, QDate first, QDate last);

/// 일자별영업통계: one company's business day.
struct CompanySalesDay
{
    int companyId = 0;
    QString company;
    int day = 0; ///< yyyymmdd
    SalesValues values{};
};
std::optional<std::vector<CompanySalesDay>> LoadCompanySalesDays(int companyId, QDate first, QDate last);
