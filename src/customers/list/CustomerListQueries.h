#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

/// One customer as every search of the customer screen gives him. The dates are "YYYY-MM-DD", or empty for none.
struct CustomerListRow
{
    int customerId = 0;
    QString name;
    QString phone;
    QString businessPhone;
    QString dong;
    QString postCode;
    QString address;
    int kind = 0;
    int finishedCount = 0;
    int paidAmount = 0;
    qint64 payBalance = 0;
    double coin = 0;
    double donations = 0;
    bool smsRefused = false;
    QString firstUse;
    QString lastUse;
    QString usualPlace; ///< a business's start, anyone else's destination
    QString sketch;
    QString memo;
    QString carName;
    QString account;
    int cancelledCount = 0;
    QString groupName;
    int smsCount = 0;
    QString lastSms;
    QString appCustomer;
    int recommenderId = 0; ///< 0 for none
    QString recommendedOn;
    QString recommender;
    QString recommenderCode; ///< the recommender's phone
    int companyId = 0;
    int volumeA = 0, volumeB = 0, volumeC = 0;
    QString uniqueNumber;
    int grade = 0;
    int withdrawalLimit = 0;
};

/// What the plain search of the customer list asks for.
struct CustomerSearch
{
    int companyId = 0;
    /// The group's own name; nothing for every group.
    std::optional<QString> group;
    int kind = 0; ///< 0 고객HP, 1 고객명, 2 업소HP, 3 이용횟수, 4 적립금
    QString text;
    int low = 0, high = 0;  ///< the bounds of kinds 3 and 4, both included
    int smsChoice = 0;      ///< 0 all, 1 those who take SMS, 2 those who refuse them
    int customerChoice = 0; ///< 0 all, 1 개인, 2 업소
};

/// Nothing when the call failed.
std::optional<std::vector<CustomerListRow>> FindCustomers(const CustomerSearch& search);

/// What the condition search asks for. A kind of -1 leaves its condition out.
struct CustomerConditions
{
    int companyId = 0;
    std::optional<QString> group; ///< the group's own name; nothing for every group
    enum DateKind { NoDate = -1, Registered, LastUsed, FinishedOrder } dateKind = Registered;
    QDate from, to; ///< business days, both included
    enum CountKind { NoCount = -1, AtLeast, AtMost, Between } countKind = AtLeast;
    int low = 0, high = 0;
    enum Match { NoWord = -1, StartsWith, Contains };
    Match addressMatch = NoWord;
    QString address;
    Match memoMatch = NoWord;
    QString memo;
    bool withPay = false;
    int smsChoice = 0;      ///< 0 all, 1 those who take SMS, 2 those who refuse them
    int phoneKind = 1;      ///< 0 all, 1 mobiles, 2 the others
    int customerChoice = 0; ///< 0 all, 1 개인, 2 업소
};
std::optional<std::vector<CustomerListRow>> FindCustomersByCondition(const CustomerConditions& conditions);

/// The company's customers who share a phone with another of its customers. Nothing when the call failed.
std::optional<std::vector<CustomerListRow>> FindDuplicateCustomers(int companyId);

/// The company's customers whose number that sending reached with one of the results asked for.
struct SmsResultFilter
{
    int companyId = 0;
    int messageId = 0;
    QString month; ///< "yyyyMM" of the sending
    bool success = true, timeout = true, otherFailure = true;
};
std::optional<std::vector<CustomerListRow>> FindCustomersBySmsResult(const SmsResultFilter& filter);

struct CustomerGroupCount
{
    QString name;
    int customers = 0;
};
/// Nothing, and no box, when the call failed.
std::optional<std::vector<CustomerGroupCount>> LoadCustomerGroups(int companyId);
