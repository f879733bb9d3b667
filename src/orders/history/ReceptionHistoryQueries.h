#pragma once

#include "core/model/ObjOrder.h"

#include <QString>

#include <optional>
#include <vector>

/// The customer's last orders that the company sees, newest first. Nothing when the call failed.
std::optional<std::vector<CObjOrder>> LoadCustomerPastOrders(int companyId, int customerId);

struct CustomerSms
{
    QString sentAt;
    QString customerName;
    QString outcome;
    QString message;
};
/// The texts the company sent to the customer. Nothing when the call failed.
std::optional<std::vector<CustomerSms>> LoadCustomerSms(int companyId, int customerId);

/// One movement of the customer's Z페이, as texts: the amount signed, the balance before and after.
struct CustomerPayMovement
{
    QString movedAt;
    QString customerName;
    QString amount;
    QString balanceBefore;
    QString balanceAfter;
    QString memo;
};
/// Nothing when the call failed.
std::optional<std::vector<CustomerPayMovement>> LoadCustomerPayMovements(int companyId, int customerId);
