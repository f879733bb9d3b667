#pragma once

#include "core/model/ObjCustomer.h"

#include <optional>
#include <vector>

/// The customers of a company whose phone, registered number or name fits the key of the mode (see
/// `CustomerSearchMode`).
std::vector<CObjCustomer> SearchCustomers(int mode, int companyId, const QString& key);
/// The customers whose phone or registered number is the caller's, whole.
std::vector<CObjCustomer> SearchCustomersByPhone(int companyId, const QString& number);
/// Nothing when there is no such customer or the load failed (which has been shown).
std::optional<CObjCustomer> LoadCustomerRecord(int customerId);

/// The stored customer's id; nothing when he was not stored (which has been shown).
std::optional<int> SaveCustomerRecord(const CObjCustomer& customer);
/// The same, as an order's save stores its caller.
std::optional<int> SaveOrderCustomerRecord(const CObjCustomer& customer);

struct CustomerPhone
{
    int id = 0;
    QString number; ///< digits only
};
/// Empty after a failure, too.
std::vector<CustomerPhone> LoadCustomerPhones(int companyId, int customerId);

/// The answer of a registration: the new number's id, or why there is none.
struct PhoneRegistration
{
    enum Outcome { Added, AlreadyRegistered, Failed } outcome = Failed;
    int id = 0;
};
PhoneRegistration AddCustomerPhone(int companyId, int customerId, const QString& number);
/// True when the number was removed.
bool DeleteCustomerPhone(int companyId, int customerId, int phoneId);

/// The live balance; nothing when it could not be read.
std::optional<qint64> LoadCustomerPay(int customerId);

struct PostCodeRow
{
    QString postCode;
    QString address;
    QString lotNumber;
};
std::vector<PostCodeRow> SearchPostCodes(const QString& dong);
