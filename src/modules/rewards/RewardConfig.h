#pragma once

#include "modules/model/item/IItem.h"
#include "services/analytics/AnalyticsParameters.h"

#include "engine/serialization/FieldTable.h"

#include <memory>
#include <string>
#include <string_view>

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

    // Authoring: a config checked without an id takes its asset's name (SetIdFromName).
    void OnValidate(std::string_view assetName);
    // Logs "SetIdFromName " with the config's text, then takes the asset's name as its id.
    void SetIdFromName(std::string_view assetName);

    static const engine::FieldTable<RewardConfig>& Fields();

    std::string Id;
};

} // namespace Orvex::Modules::Rewards
