#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

/// One customer as the customer record shows and stores him.
struct CustomerRecord
{
    QString name;
    QString phone;
    QString dong;
    QString address;
    int kind = 0; ///< 0 개인, 1 업소, 2 법인
    int useCount = 0;
    int cancelCount = 0;
    int pointsPerUse = 0;
    qint64 points = 0; ///< the pay balance, which only its ledger moves
    bool smsRefused = false;
    int companyId = 0;
    QDateTime firstUse;
    QDateTime lastUse;
    QString memo;
    QString carName;
    QString account;
    int unused17 = 0;
    int recommenderId = 0;   ///< 0 for none
    QString recommenderCode; ///< the recommender's phone
    QString recommender;
    int volumeA = 0, volumeB = 0, volumeC = 0;
    QString uniqueNumber; ///< nine digits, or empty
    int grade = 0;        ///< 0 우수, 1 VIP, 2 지사, 3 지부, 4 본부, 5 콜센타
};

/// Nothing for a customer that is not stored, or when the call failed (`failed` then says which).
std::optional<CustomerRecord> ReadCustomerRecord(int customerId, bool& failed);

/// What the store answered.
struct CustomerSaveAnswer
{
    enum class Outcome { Saved, UniqueNumberTaken, Failed } outcome;
    int customerId = 0;
};
/// A new customer when `customerId` is 0. The unique number goes as nine digits.
CustomerSaveAnswer StoreCustomerRecord(int customerId, const CustomerRecord& record);

struct RecordPhone
{
    int id = 0;
    QString number; ///< digits only
};
std::optional<std::vector<RecordPhone>> LoadRecordPhones(int companyId, int customerId);
/// The new number's id, -2 when the company has it already; nothing when the call failed.
std::optional<int> AddRecordPhone(int companyId, int customerId, const QString& number);
/// 1 when changed, 0 when the number is no longer his, -2 when the company has the new one already.
std::optional<int> EditRecordPhone(int companyId, int customerId, int phoneId, const QString& number);
/// 1 when removed.
std::optional<int> DeleteRecordPhone(int companyId, int customerId, int phoneId);

/// A customer whom this one recommended.
struct RecommendedCustomer
{
    int customerId = 0;
    int companyId = 0;
    int grade = 0;
    int useCount = 0;
    QString name;
    QString phone;
    QString recommender;
    QString recommenderCode;
    QString recommendedOn;
    QString lastUse;
    int vip = 0;
};
std::optional<std::vector<RecommendedCustomer>> LoadRecommendedCustomers(int customerId);

/// Whom the recommender search offers.
struct RecommenderCandidate
{
    int customerId = 0;
    QString name;
    QString nickname;
    QString phone;
};
enum class RecommenderSearchKind { Name, Phone };
std::optional<std::vector<RecommenderCandidate>> FindRecommenders(int customerId, const QString& customerPhone,
                                                                  RecommenderSearchKind kind, const QString& text);
struct RecommenderAnswer
{
    bool stored = false;
    QString message;
};
/// Nothing when the call failed.
std::optional<RecommenderAnswer> SetRecommender(int customerId, int candidateId);
