#pragma once

#include "modules/rewards/RewardConfig.h"

#include "engine/serialization/FieldTable.h"

#include <memory>
#include <vector>

namespace Orvex::Modules::Shop::Configs {

// One tab of the shop: the reward configs it lists, and whether they unlock in album order.
class ShopItemsConfigBase {
public:
    virtual ~ShopItemsConfigBase() = default;

    virtual std::vector<std::shared_ptr<Orvex::Modules::Rewards::RewardConfig>> Items() const = 0;
    bool IsAlbum() const { return m_isAlbum; }

    static const engine::FieldTable<ShopItemsConfigBase>& Fields();

protected:
    bool m_isAlbum = false;
};

} // namespace Orvex::Modules::Shop::Configs
