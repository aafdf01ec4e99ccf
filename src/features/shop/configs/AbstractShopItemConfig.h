#pragma once

#include "modules/rewards/RewardConfig.h"

#include "engine/assets/AssetReference.h"
#include "engine/serialization/FieldTable.h"

namespace Orvex::Modules::Shop::Configs {

enum class ShopPriceType { Free = 0, Coins = 1, Rewarded = 2 };

// A shop item: a reward with a price, an unlock level and its icons.
class AbstractShopItemConfig : public Orvex::Modules::Rewards::RewardConfig {
public:
    // Makes a throw-away record on every read.
    bool CanEquip() const;

    static const engine::FieldTable<AbstractShopItemConfig>& Fields();

    engine::AssetReference PrefabReference;
    ShopPriceType PriceType = ShopPriceType::Coins;
    double Price = 0.0;
    int UnlockLevel = 0;
    engine::AssetReference Icon;
    engine::AssetReference LockedIcon;
    bool IsDefault = false;
};

} // namespace Orvex::Modules::Shop::Configs
