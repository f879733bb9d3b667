#pragma once

#include <QString>

#include <optional>
#include <vector>

struct RiderBanner
{
    int bannerId = 0;
    QString title;
    QString image; ///< the file name under which the upload server keeps it
    QString link;
    QString region;
    int kind = 0; ///< 0 메인, else 출금
    int shown = 0;
};

/// Nothing when the call failed.
std::optional<std::vector<RiderBanner>> LoadRiderBanners();
/// Adds (id 0) or changes a banner: its id, 0 when nothing was saved; nothing when the call failed.
std::optional<int> SaveRiderBanner(const RiderBanner& banner);
std::optional<int> DeleteRiderBanner(int bannerId);

struct GameItemKind
{
    int kindId = 0;
    int picture = 0; ///< the number of its icon, 0 or less for none
    QString name;
};

struct ShopItem
{
    int itemId = 0;
    int kindId = 0;
    QString kindName;
    QString name;
    int purpose = 0; ///< 0 attack, else defence
    int level = 0;
    int days = 0;
    int price = 0;
    QString description;
};

std::optional<std::vector<GameItemKind>> LoadGameItemKinds();
std::optional<std::vector<ShopItem>> LoadShopItems();
std::optional<int> SaveShopItem(const ShopItem& item);
/// 1 deleted, 0 none, -1 while riders own it.
std::optional<int> DeleteShopItem(int itemId);
