#pragma once

#include <QString>

#include <optional>
#include <vector>

/// One company of the company list, in the order of `bp_SearchCompany3`.
struct CompanyListRow
{
    int companyId = 0;
    QString name;
    QString representative;
    QString phone;
    QString fax;
    QString mobile;
    QString cancelPhone;
    QString account;
    QString holder;
    int bankCode = 0;
    QString ctiNumber;
    double coin = 0;
    double donation = 0;
    int payBalance = 0;
    int parentId = 0; ///< 0 for the head of the list
    int orgKind = 0;
    int districtParent = 0;
    int branchParent = 0;
    QString virtualAccount;
    QString memo;
    int roomParent = 0;
    int headParent = 0;
    int centreParent = 0;
    QString mainNumber;
    QString remittanceName;
    int withdrawalLimit = 0;
};

/// The subtree of `companyId` whose names contain `name`, parents before their children; nothing when the call failed.
std::optional<std::vector<CompanyListRow>> SearchCompanies(int companyId, const QString& name);

/// One company's record as the company dialog shows and saves it.
struct CompanyRecord
{
    int companyId = 0;
    QString name;
    QString representative;
    QString adminId;
    /// What the database shows for a stored password; sent back, it means "unchanged".
    QString password;
    QString phone;
    QString fax;
    QString mobile;
    QString cancelPhone;
    int callGroup = 0;
    QString startPrefix;
    int unused14 = 0;
    int defaultPoints = 0;
    int sendsRiderSms = 0;
    int sendsCustomerSms = 0;
    int usesCarInfo = 0;
    int orderOption = 20;
    int reserveMinutes = 0;
    int defaultFare = 0;
    int defaultFee = 0;
    int defaultState = 1;
    int defaultShare = 0;
    int defaultCallOption = 1;
    QString account;
    QString holder;
    int bankCode = 0;
    int accountEditable = 1;
    QString ctiNumber;
    int cardFeePercent = 0;
    QString introduction;
    QString dialPrefix;
    QString businessNumber;
    QString businessName;
    QString businessOwner;
    QString businessType;
    QString businessItem;
    QString businessAddress;
    QString businessPhone;
    QString businessEmail;
    QString residentNo;
    int dividendId = 0;
    QString virtualAccount;
    int orgKind = 0;
    int parentId = 0;
    QString mainNumber;
    int remittanceCode = 0;
    int payBalance = 0;
    int withdrawalLimit = 0;
    int remittanceEditable = 1;
};

/// Nothing when the call failed (its boxes are shown); an empty record, with id 0, when there is no such company.
std::optional<CompanyRecord> LoadCompanyRecord(int companyId);

/// What a save answers besides the company's id.
enum class CompanySaveRefusal { DuplicateLogin = -2, DuplicateMobile = -3, CodeTaken = -4, LineTaken = -5 };
/// The company's id, or a refusal below 0; nothing when the call failed (its boxes are shown).
std::optional<int> SaveCompanyRecord(const CompanyRecord& record);

/// 0 when a new company may take the code; nothing when the call failed.
enum class CompanyCode { Free = 0, Taken = 1, OutOfRange = 2 };
std::optional<CompanyCode> CheckCompanyCode(int code);

struct CompanyChoice
{
    int companyId = 0;
    QString name;
};
/// The companies that a company of that kind may stand under.
std::optional<std::vector<CompanyChoice>> LoadParentChoices(int kind);
/// The dividend settings that a record may choose, by id and region.
std::optional<std::vector<CompanyChoice>> LoadDividendChoices();

/// The company's deposit account, as issued now or before; empty when the pool has none. Nothing when the call failed.
std::optional<QString> IssueVirtualAccount(int companyId);

enum class PasswordChange { Changed = 0, NoAdministrator = 1, Duplicate = 2, Refused = 3 };
/// The procedure's answer; nothing when the call failed.
std::optional<int> UpdateAdminPassword(int companyId, const QString& current, const QString& next);
