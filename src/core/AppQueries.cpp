#include "core/AppQueries.h"

#include <algorithm>

using odbc::Skip;

std::optional<SignedInUser> ReadUserInfo(odbc::Result result)
{
    using U = SignedInUser;
    return result.Row(&U::m_nCompanyID, &U::m_nRight2, &U::m_nRight3, &U::m_nRight4, &U::m_nRight5, &U::m_nRight6,
                      &U::m_nRight7, &U::m_nRight8, &U::m_nRight9, &U::m_nRight10, &U::m_nRight11, &U::m_nUserScope,
                      &U::m_nUserKind, &U::m_bFlag14, &U::m_bFlag15, &U::m_bFlag16, &U::m_bFlag17, &U::m_nLevel18,
                      &U::m_bFlag19, &U::m_bFlag20, &U::m_bFlag21, &U::m_bFlag22, &U::m_bFlag23, &U::m_bFlag24,
                      &U::m_bFlag25);
}

std::optional<std::array<int, 5>> ReadPermissions(odbc::Result result)
{
    const auto entry = [](int index) { return [index](std::array<int, 5>& all) -> int& { return all[index]; }; };
    std::array<int, 5> permissions{};
    if (!result.RowInto(permissions, Skip{24}, entry(1), Skip{7}, entry(0), Skip{}, entry(3), entry(4), entry(2)))
        return std::nullopt;
    return permissions;
}

std::optional<CompanySettings> ReadCompanySettings(odbc::Result result)
{
    using S = CompanySettings;
    S settings;
    std::array<int, 8> colours{};
    if (!result.RowInto(
            settings, Skip{}, &S::m_bSetting2, &S::m_bSetting3, &S::m_nCenterID, &S::m_nSetting5, &S::m_bSetting6,
            &S::m_bSetting7, &S::m_bSetting8, &S::m_nGroupID, &S::m_nOrgLevel, &S::m_nSetting11, &S::m_nReserveMinutes,
            &S::m_nSetting13, &S::m_nSetting14, &S::m_nSetting15, &S::m_nSetting16, &S::m_nSetting17,
            &S::m_strCompanyTel, [&](S&) -> auto& { return colours; }, &S::m_nInGroupID, &S::m_nSmsCount,
            &S::m_strAreaCode, &S::m_nSetting30, &S::m_nSetting31, &S::m_nSetting32, &S::m_nSetting33, &S::m_nSetting34,
            &S::m_nSetting35, &S::m_nCallMoney, &S::m_CallGroup, &S::m_nSetting38, &S::m_nSetting39, &S::m_nSetting40,
            &S::m_nSetting41, &S::m_strSetting42, &S::m_bSetting43, &S::m_bShowHomeFirst, &S::m_fSmsUnitPrice,
            &S::m_bSetting46, &S::m_nHeadCompanyID, &S::m_strSetting48, &S::m_nLogCompanyID))
        return std::nullopt;

    settings.m_strCompanyTel.remove('-').remove(')').remove(' ');
    std::ranges::copy(colours, settings.m_arrStateColour.begin());
    settings.m_arrStateColour[static_cast<int>(OrderState::Charged)] = colours[static_cast<int>(OrderState::Reordered)];
    return settings;
}

std::optional<std::vector<COST>> ReadCostTable(odbc::Result result)
{
    auto rows = result.Rows(&COST::Cost, &COST::Receipts, &COST::CoID);
    return result ? std::optional(std::move(rows)) : std::nullopt;
}
