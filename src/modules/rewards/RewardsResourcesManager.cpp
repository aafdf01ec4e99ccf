/*
 * Answers reward lookups across several catalogues, asking each in list order until one has the
 * id. Paths and catalogues sit in two parallel lists, where the same index means the same
 * catalogue, so adding and removing must change both. Model templates are loaded by the manager
 * itself, with its own provider pointer and keys, without asking the catalogues.
 */
#include "modules/rewards/RewardsResourcesManager.h"

#include "modules/rewards/RewardAssetKeys.h"

#include <algorithm>

namespace Orvex::Modules::Rewards {

void RewardsResourcesManager::Inject(engine::Injector& injector)
{
    // The provider is optional: null may be passed on, because LoadTemplate sets a default one
    // when there is none.
    Orvex::Core::Assets::AssetsProvider* assetsProvider = nullptr;
    injector.GetOptional(assetsProvider);
    Initialize(assetsProvider);
}

// Reaches the catalogues listed at the time of the call; one added later keeps the provider it
// already has.
void RewardsResourcesManager::Initialize(Orvex::Core::Assets::AssetsProvider* assetsProvider)
{
    m_assetsProvider = assetsProvider;
    for (const auto& catalogue : m_rewardsResourcesConfigs)
        if (catalogue) catalogue->Initialize(assetsProvider);
}

void RewardsResourcesManager::AddRewardsResources(const std::string& path, std::shared_ptr<RewardsResources> giftsResources)
{
    // The path alone identifies a catalogue, so a second one under a listed path is dropped, even
    // if it is a different object.
    if (std::find(m_rewardsResourcesPathes.begin(), m_rewardsResourcesPathes.end(), path) != m_rewardsResourcesPathes.end()) return;
    m_rewardsResourcesPathes.push_back(path);
    m_rewardsResourcesConfigs.push_back(std::move(giftsResources));
}

bool RewardsResourcesManager::RemoveRewardsResources(std::string_view path)
{
    const auto found = std::find(m_rewardsResourcesPathes.begin(), m_rewardsResourcesPathes.end(), path);
    if (found == m_rewardsResourcesPathes.end()) return false;
    // Taken before the erase, which invalidates the iterator. With paths a, b, c, removing b gives
    // index 1, and element 1 then leaves both lists.
    const auto index = found - m_rewardsResourcesPathes.begin();
    m_rewardsResourcesPathes.erase(found);
    // The two lists are separate serialized fields and may differ in length, so a path can be
    // without a catalogue at its index. Erasing may drop the last owner of the catalogue, and with
    // it the configs and entries handed out earlier.
    if (index < static_cast<std::ptrdiff_t>(m_rewardsResourcesConfigs.size())) m_rewardsResourcesConfigs.erase(m_rewardsResourcesConfigs.begin() + index);
    return true;
}

const RewardConfig* RewardsResourcesManager::GetGiftConfig(std::string_view itemId) const
{
    // A null catalogue can be in the list, since adding does not check for one.
    for (const auto& catalogue : m_rewardsResourcesConfigs)
        if (catalogue)
            if (const RewardConfig* config = catalogue->GetRewardConfig(itemId)) return config;
    return nullptr;
}

// Each catalogue refuses a blank id itself, so a blank id falls through to nullptr here.
RewardResourcesData* RewardsResourcesManager::FindEntry(std::string_view itemId)
{
    for (const auto& catalogue : m_rewardsResourcesConfigs)
        if (catalogue)
            if (RewardResourcesData* entry = catalogue->FindEntry(itemId)) return entry;
    return nullptr;
}

engine::AssetReference* RewardsResourcesManager::GetItemIconSprite(std::string_view itemId)
{
    // The entry is chosen before its icon is looked at: if the first match has no icon the result
    // is nullptr, even when a later catalogue has one for the same id.
    RewardResourcesData* entry = FindEntry(itemId);
    return entry ? entry->IconSprite() : nullptr;
}

engine::AssetReference* RewardsResourcesManager::GetItemSmallIconSprite(std::string_view itemId)
{
    RewardResourcesData* entry = FindEntry(itemId);
    return entry ? entry->SmallIconSprite() : nullptr;
}

std::optional<std::string> RewardsResourcesManager::GetItemModelPrefabPath(std::string_view itemId)
{
    return RewardAssetKeys::ModelKey(itemId, {});
}

std::optional<std::string> RewardsResourcesManager::GetItemModelForUIPrefabPath(std::string_view itemId)
{
    return RewardAssetKeys::UIModelKey(itemId, {});
}

engine::AssetHandle<engine::Template> RewardsResourcesManager::GetItemModelPrefab(std::string_view itemId)
{
    // A default provider set here stays with the manager; the catalogues' own pointers are not
    // changed.
    return RewardAssetKeys::LoadTemplate(m_assetsProvider, GetItemModelPrefabPath(itemId));
}

engine::AssetHandle<engine::Template> RewardsResourcesManager::GetItemModelForUIPrefab(std::string_view itemId)
{
    return RewardAssetKeys::LoadTemplate(m_assetsProvider, GetItemModelForUIPrefabPath(itemId));
}

const engine::FieldTable<RewardsResourcesManager>& RewardsResourcesManager::Fields()
{
    static const auto table = engine::FieldTable<RewardsResourcesManager>{}
        .Add("m_rewardsResourcesPathes", &RewardsResourcesManager::m_rewardsResourcesPathes)
        .Add("m_rewardsResourcesConfigs", &RewardsResourcesManager::m_rewardsResourcesConfigs);
    return table;
}

} // namespace Orvex::Modules::Rewards
