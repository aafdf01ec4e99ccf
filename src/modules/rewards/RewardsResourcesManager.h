#pragma once

#include "modules/rewards/RewardsResources.h"

#include "framework/assets/AssetsProvider.h"
#include "framework/configs/IConfigAsset.h"

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Template.h"
#include "engine/di/Injector.h"
#include "engine/serialization/FieldTable.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Modules::Rewards {

// The catalogue of catalogues: reward configs, icons and model keys by reward id, over every
// catalogue in list order (absent ones skipped); the first match wins. Nothing is indexed.
// One instance is bound application-wide, from the "ConfigsInstaller" resource.
class RewardsResourcesManager : public Orvex::Core::Configs::ConfigAssetOf<RewardsResourcesManager> {
public:
    void Inject(engine::Injector& injector);
    void Initialize(Orvex::Core::Assets::AssetsProvider* assetsProvider);

    const std::vector<std::string>& RewardsResourcesPathes() const { return m_rewardsResourcesPathes; }
    const std::vector<std::shared_ptr<RewardsResources>>& RewardsResourcesConfigs() const { return m_rewardsResourcesConfigs; }

    // Appends the catalogue under `path`, unless that path is listed already.
    void AddRewardsResources(const std::string& path, std::shared_ptr<RewardsResources> giftsResources);
    // False when the path is not listed.
    bool RemoveRewardsResources(std::string_view path);

    const RewardConfig* GetGiftConfig(std::string_view itemId) const;
    template <class T>
    const T* GetGiftConfig(std::string_view itemId) const
    {
        return dynamic_cast<const T*>(GetGiftConfig(itemId));
    }
    // Every config that is a T, in catalogue, group and entry order; one listed twice comes twice.
    template <class T>
    std::vector<const T*> GetGiftConfigs() const;

    // Sprite assets to load; nullptr for a blank id or one no entry has.
    engine::AssetReference* GetItemIconSprite(std::string_view itemId);
    // The icon when the entry has no small one.
    engine::AssetReference* GetItemSmallIconSprite(std::string_view itemId);

    // "Models/<id>" and "Gifts/ui_<id>"; none for a blank id.
    static std::optional<std::string> GetItemModelPrefabPath(std::string_view itemId);
    static std::optional<std::string> GetItemModelForUIPrefabPath(std::string_view itemId);
    // Loads through the asset provider; release them through the asset store. Not valid for a blank id.
    engine::AssetHandle<engine::Template> GetItemModelPrefab(std::string_view itemId);
    engine::AssetHandle<engine::Template> GetItemModelForUIPrefab(std::string_view itemId);

    static const engine::FieldTable<RewardsResourcesManager>& Fields();

private:
    RewardResourcesData* FindEntry(std::string_view itemId);

    std::vector<std::string> m_rewardsResourcesPathes;
    std::vector<std::shared_ptr<RewardsResources>> m_rewardsResourcesConfigs;
    Orvex::Core::Assets::AssetsProvider* m_assetsProvider = nullptr;
};

template <class T>
std::vector<const T*> RewardsResourcesManager::GetGiftConfigs() const
{
    std::vector<const T*> found;
    for (const auto& catalogue : m_rewardsResourcesConfigs) {
        if (!catalogue) continue;
        for (const RewardsResourcesGroup& group : catalogue->RewardsResourcesGroups())
            for (const RewardResourcesData& entry : group.m_rewardResourcesDatas)
                if (const T* config = dynamic_cast<const T*>(entry.m_rewardConfig.get())) found.push_back(config);
    }
    return found;
}

} // namespace Orvex::Modules::Rewards
