#pragma once

#include "controls/grid/CustomItemPost.h"
#include "kit/PropertyGrid.h"
#include "riders/view/RiderListQueries.h"

#include <optional>

/// The lines of the rider registration form in the property grid, by id.
namespace RiderItem {

enum : int {
    Serial = 600,
    Company = 620,
    Name = 601,
    Number = 602,
    Terminal = 603,
    Mobile = 604,
    Telephone = 605,
    Dong = 606,
    LicenceNumber = 617,
    LicenceKind = 607,
    Address = 608,
    Location = 615,
    IdentityNumber = 616,
    Joined = 609,
    Resigned = 610,
    Left = 611,
    CashScheme = 619,
    Restricted = 612,
    CallDelay = 613,
    InsuranceKind = 147,
    InsuranceNumber = 618,
    Premium = 129,
    Memo = 614,
    Call = 150,
    Cover = 131,
    Grade = 133,
    Score = 134,
    PayScheme = 141,
    Gender = 145,
    ProgramFee = 149,
    ManagementFee = 151,
    Car = 152,
    CompanyText = 148,
};

} // namespace RiderItem

/// A company that the form offers, as the view's company chooser lists it.
struct RiderCompanyChoice
{
    QString name;
    int companyId = 0;
};

struct RiderFormOptions
{
    /// The chooser's companies; "전체" (id 0) is left out.
    std::vector<RiderCompanyChoice> companies;
    /// The view's company, which the form starts with; 0 for all.
    int selectedCompanyId = 0;
    QStringList insuranceKinds;
    bool hasGradeLine = false;
    bool hasCompanyTextLine = false;
    MakePostLookup postLookup;
};

/// The empty form "기사 정보", dated today.
std::vector<PropertyCategory> RiderFormCategories(const RiderFormOptions& options);

/// The grade that the save sends: -1 without the grade line, 0 for "1등급", 1 for "2등급", else 2.
int GradeOfText(const QString& text, bool hasGradeLine);
/// 1 for "주급제", else 0.
int PaySchemeOfText(const QString& text);
/// 2 for "여성", else 1.
int GenderOfText(const QString& text);
/// The last position of the text among the kinds; 0 when none is equal.
int InsuranceKindOfText(const QString& text, const QStringList& kinds);
/// Digits of a resident number, dashes and blanks dropped.
QString CleanIdentityNumber(const QString& typed);

/// The form's values, or the first complaint about them as the save shows it. The company, the number and the
/// resident number are checked here, before any call.
struct RiderFormReading
{
    std::optional<RiderRegistration> rider;
    QString complaint;
};
RiderFormReading ReadRiderForm(const PropertyGrid& grid, const RiderFormOptions& options);
