/*
 * Finds a reward by id with a linear walk over groups and their entries, and builds and loads
 * model templates by key. Configs and icons come from the stored entries, but model keys are made
 * from the id alone, so a model can be asked for even when no entry has that id. Loads share one
 * provider pointer, which the first load may fill in.
 */
#include "modules/rewards/RewardsResources.h"

#include "modules/rewards/RewardAssetKeys.h"

namespace Orvex::Modules::Rewards {
namespace {

// The manager passes no suffix, so the same id gives different keys: "Models/gem.prefab" here and
// "Models/gem" there.
constexpr std::string_view TemplateSuffix = ".prefab";

} // namespace

const RewardConfig* RewardsResources::GetRewardConfig(std::string_view rewardName) const
{
    // The empty-id test keeps an empty name from matching a config that has no id. The returned
    // pointer stays owned by the entry.
    for (const RewardsResourcesGroup& group : m_rewardsResourcesGroups)
        for (const RewardResourcesData& entry : group.m_rewardResourcesDatas)
            if (entry.m_rewardConfig && !entry.m_rewardConfig->Id.empty() && entry.m_rewardConfig->Id == rewardName) return entry.m_rewardConfig.get();
    return nullptr;
}

// The result points into a group's vector, so adding or removing entries or groups can leave it
// dangling.
RewardResourcesData* RewardsResources::FindEntry(std::string_view itemId)
{
    // Without this, an empty id would match the first config whose own id is empty.
    if (RewardAssetKeys::IsBlank(itemId)) return nullptr;
    for (RewardsResourcesGroup& group : m_rewardsResourcesGroups)
        for (RewardResourcesData& entry : group.m_rewardResourcesDatas)
            if (entry.m_rewardConfig && entry.m_rewardConfig->Id == itemId) return &entry;
    return nullptr;
}

engine::AssetReference* RewardsResources::GetItemIconSprite(std::string_view itemId)
{
    RewardResourcesData* entry = FindEntry(itemId);
    return entry ? entry->IconSprite() : nullptr;
}

engine::AssetReference* RewardsResources::GetItemSmallIconSprite(std::string_view itemId)
{
    RewardResourcesData* entry = FindEntry(itemId);
    return entry ? entry->SmallIconSprite() : nullptr;
}

std::optional<std::string> RewardsResources::GetItemModelPrefabPath(std::string_view itemId)
{
    return RewardAssetKeys::ModelKey(itemId, TemplateSuffix);
}

std::optional<std::string> RewardsResources::GetItemModelForUIPrefabPath(std::string_view itemId)
{
    return RewardAssetKeys::UIModelKey(itemId, TemplateSuffix);
}

engine::AssetHandle<engine::Template> RewardsResources::GetItemModelPrefab(std::string_view itemId)
{
    // The provider member is passed by reference, so a default one set during this load is kept
    // for the next.
    return RewardAssetKeys::LoadTemplate(m_assetsProvider, GetItemModelPrefabPath(itemId));
}

engine::AssetHandle<engine::Template> RewardsResources::GetItemModelForUIPrefab(std::string_view itemId)
{
    return RewardAssetKeys::LoadTemplate(m_assetsProvider, GetItemModelForUIPrefabPath(itemId));
}

const engine::FieldTable<RewardsResources>& RewardsResources::Fields()
{
    static const auto table = engine::FieldTable<RewardsResources>{}.Add("m_rewardsResourcesGroups", &RewardsResources::m_rewardsResourcesGroups);
    return table;
}

} // namespace Orvex::Modules::Rewards
