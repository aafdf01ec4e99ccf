/*
 * Answers whether a shop item can be equipped and lists the fields that shop items share for
 * serialization. Concrete item configs start their own tables from this one.
 */
#include "features/shop/configs/AbstractShopItemConfig.h"

#include "modules/model/item/IItem.h"

namespace Orvex::Modules::Shop::Configs {

bool AbstractShopItemConfig::CanEquip() const
{
    const auto item = GetRewardItem();
    // No reward item counts as not equipable, so callers need no null check of their own.
    return item && item->IsEquipable();
}

const engine::FieldTable<AbstractShopItemConfig>& AbstractShopItemConfig::Fields()
{
    // Seeded with RewardConfig's table so that inherited fields stay included, and built once, on
    // the first call.
    static const auto table = engine::FieldTable<AbstractShopItemConfig>{RewardConfig::Fields()}
                                  .Add("PrefabReference", &AbstractShopItemConfig::PrefabReference)
                                  .Add("PriceType", &AbstractShopItemConfig::PriceType)
                                  .Add("Price", &AbstractShopItemConfig::Price)
                                  .Add("UnlockLevel", &AbstractShopItemConfig::UnlockLevel)
                                  .Add("Icon", &AbstractShopItemConfig::Icon)
                                  .Add("LockedIcon", &AbstractShopItemConfig::LockedIcon)
                                  .Add("IsDefault", &AbstractShopItemConfig::IsDefault);
    return table;
}

} // namespace Orvex::Modules::Shop::Configs
