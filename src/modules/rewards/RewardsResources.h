#pragma once

#include "modules/rewards/RewardsResourcesGroup.h"

#include "framework/assets/AssetsProvider.h"

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Template.h"
#include "engine/serialization/FieldTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Modules::Rewards {

// One catalogue of rewards in groups, with their icons and the keys of their models. Lookups walk
// every group and entry in order; the first match wins.
class RewardsResources {
public:
    virtual ~RewardsResources() = default;

    const std::vector<RewardsResourcesGroup>& RewardsResourcesGroups() const { return m_rewardsResourcesGroups; }
    std::vector<RewardsResourcesGroup>& RewardsResourcesGroups() { return m_rewardsResourcesGroups; }

    void Initialize(Orvex::Core::Assets::AssetsProvider* assetsProvider) { m_assetsProvider = assetsProvider; }

    // By exact id; entries without a config and configs without an id never match.
    const RewardConfig* GetRewardConfig(std::string_view rewardName) const;
    // The entry whose config has this id, or nullptr; nullptr for a blank id.
    RewardResourcesData* FindEntry(std::string_view itemId);

    // The sprite assets of the entry, to load; nullptr when there is none.
    engine::AssetReference* GetItemIconSprite(std::string_view itemId);
    // The small icon, or the icon when the entry has no small one.
    engine::AssetReference* GetItemSmallIconSprite(std::string_view itemId);

    // "Models/<id>.prefab" and "Gifts/ui_<id>.prefab"; none for a blank id.
    static std::optional<std::string> GetItemModelPrefabPath(std::string_view itemId);
    static std::optional<std::string> GetItemModelForUIPrefabPath(std::string_view itemId);
    // Loads through the asset provider; release them through the asset store. Not valid for a blank id.
    engine::AssetHandle<engine::Template> GetItemModelPrefab(std::string_view itemId);
    engine::AssetHandle<engine::Template> GetItemModelForUIPrefab(std::string_view itemId);

    static const engine::FieldTable<RewardsResources>& Fields();

private:
    std::vector<RewardsResourcesGroup> m_rewardsResourcesGroups;
    Orvex::Core::Assets::AssetsProvider* m_assetsProvider = nullptr;
};

} // namespace Orvex::Modules::Rewards
