#pragma once

#include "modules/model/item/IItem.h"
#include "services/analytics/AnalyticsParameters.h"

#include "engine/serialization/FieldTable.h"

#include <memory>
#include <string>

namespace Orvex::Modules::Rewards {

// Something the player can receive: its id, which is also the id of the item it grants.
class RewardConfig {
public:
    virtual ~RewardConfig() = default;

    // "[CoinsRewardConfig: {...}]": the class and its fields as JSON.
    virtual std::string ToString() const;
    // A new item with the reward's id and amount.
    virtual std::shared_ptr<::Modules::Core::Modules::Scripts::Model::Item::IItem> GetRewardItem() const = 0;
    // {"gift_id": Id}
    virtual Orvex::Core::Analytics::AnalyticsParameters GetAnalyticsParams() const;

    static const engine::FieldTable<RewardConfig>& Fields();

    std::string Id;
};

} // namespace Orvex::Modules::Rewards
