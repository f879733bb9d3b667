/*
 * Carries the app's banners, item kinds and shop items between their structs and stored
 * procedures. The loads read columns by position and give nothing on failure, so an empty list
 * means there are none. The saves and deletions hand the procedure's return value to the dialogs
 * unjudged.
 */
#include "riders/app/RiderAppQueries.h"

#include "core/App.h"

std::optional<std::vector<RiderBanner>> LoadRiderBanners()
{
    using B = RiderBanner;
    odbc::Result result = theApp.ExecProc("bp_SearchRiderBannerList()");
    auto banners = result.Rows(&B::bannerId, &B::title, &B::image, &B::link, &B::region, &B::kind, &B::shown);
    return result ? std::optional(std::move(banners)) : std::nullopt;
}

std::optional<int> SaveRiderBanner(const RiderBanner& b)
{
    // The parameters follow the procedure's order, not the struct's: `shown` comes second and the
    // kind last, after the signed-in user's number. Swapping two numbers would still compile.
    return theApp.ExecReturn("{? = call bp_SetRiderAppBanner(?,?,?,?,?,?,?,?) }", b.bannerId, b.shown, b.title,
                             b.region, b.link, b.image, theApp.m_nUserNo, b.kind);
}

std::optional<int> DeleteRiderBanner(int bannerId)
{
    return theApp.ExecReturn("{? = call bp_DelRiderAppBanner(?) }", bannerId);
}

std::optional<std::vector<GameItemKind>> LoadGameItemKinds()
{
    // Kinds and shop items are asked for by the signed-in company; the banners take no company.
    odbc::Result result = theApp.ExecProc("bp_GetGameItem(?)", theApp.m_nCompanyID);
    auto kinds = result.Rows(&GameItemKind::kindId, &GameItemKind::picture, &GameItemKind::name);
    return result ? std::optional(std::move(kinds)) : std::nullopt;
}

std::optional<std::vector<ShopItem>> LoadShopItems()
{
    using S = ShopItem;
    odbc::Result result = theApp.ExecProc("bp_GetShopItem(?)", theApp.m_nCompanyID);
    auto items = result.Rows(&S::itemId, &S::kindId, &S::kindName, &S::name, &S::purpose, &S::level, &S::days,
                             &S::price, &S::description);
    return result ? std::optional(std::move(items)) : std::nullopt;
}

std::optional<int> SaveShopItem(const ShopItem& s)
{
    // The purpose goes before the name here, though the load reads them the other way round. The
    // kind goes by id alone; its name is not sent.
    return theApp.ExecReturn("{? = call bp_SaveShopItem(?,?,?,?,?,?,?,?) }", s.itemId, s.kindId, s.purpose, s.name,
                             s.level, s.days, s.price, s.description);
}

std::optional<int> DeleteShopItem(int itemId)
{
    return theApp.ExecReturn("{? = call bp_DelShopItem(?)}", itemId);
}
