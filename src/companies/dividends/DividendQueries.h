#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

/// The parties of a dividend, in the order in which the database keeps their shares.
enum class DividendParty { Company, Centre, Head, Pick, SecondHead, District, Branch, Customer, Kin, Vip, Donation };
inline constexpr int kDividendParties = 11;

/// A unit stored as neither is shown without a label, as it stands.
enum class ShareUnit { Won = 0, Percent = 1 };

struct DividendShare
{
    int value = 0;
    ShareUnit unit = ShareUnit::Won;
};

/// A dividend setting of the signed-in company: for one region, each party's share.
struct DividendSetting
{
    int dividendId = 0; ///< 0 for a new one
    QString region;
    std::array<DividendShare, kDividendParties> shares{};

    DividendShare& Share(DividendParty party) { return shares[size_t(party)]; }
    const DividendShare& Share(DividendParty party) const { return shares[size_t(party)]; }
};

/// Nothing after a failure that has shown its boxes.
std::optional<std::vector<DividendSetting>> LoadDividends(int companyId);
/// The setting's id; nothing after a failure (a refused share among them) that has shown its boxes.
std::optional<int> SaveDividend(int companyId, const DividendSetting& setting);
bool DeleteDividend(int companyId, int dividendId);
