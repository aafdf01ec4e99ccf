#pragma once

#include "features/shop/configs/AbstractShopItemConfig.h"
#include "features/shop/configs/ShopItemsConfigBase.h"

#include "engine/serialization/FieldTable.h"

#include <memory>
#include <vector>

namespace Orvex::Modules::Shop::Configs::Items {

// One entry of an album: the item and its place in the unlock order. Several entries may share
// an OpenIndex, and the indexes need not follow on.
class AlbumItemConfig {
public:
    const std::shared_ptr<AbstractShopItemConfig>& ShopItemConfig() const { return m_shopItemConfig; }

    static const engine::FieldTable<AlbumItemConfig>& Fields();

    std::shared_ptr<AbstractShopItemConfig> m_shopItemConfig;
    int OpenIndex = 0;
};

} // namespace Orvex::Modules::Shop::Configs::Items

namespace Orvex::Modules::Shop::Configs {

// A shop tab whose items unlock one after another; the fight's random weapon offer draws from one.
class AlbumItemsConfig : public ShopItemsConfigBase {
public:
    AlbumItemsConfig() { m_isAlbum = true; }

    const std::vector<Items::AlbumItemConfig>& AlbumItemConfigs() const { return m_items; }
    // One element per entry, in list order: an item listed twice comes twice.
    std::vector<std::shared_ptr<Orvex::Modules::Rewards::RewardConfig>> Items() const override;
    // The first entry with this OpenIndex; nullptr when none has it.
    const Items::AlbumItemConfig* GetConfig(int index) const;
    // The entries whose OpenIndex is at least `index`, in list order.
    std::vector<const Items::AlbumItemConfig*> GetAvailableConfigs(int index) const;

    static const engine::FieldTable<AlbumItemsConfig>& Fields();

private:
    std::vector<Items::AlbumItemConfig> m_items;
};

} // namespace Orvex::Modules::Shop::Configs
