/*
 * Delivers a template either from the reference's own finished handle or through a load from the
 * asset store. Callbacks wait in a static map under the load's key, and OnLoadCompleted empties
 * that entry when the load ends.
 */
#include "framework/assets/AssetReferenceExtension.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"

namespace Orvex::Core::Assets {

void AssetReferenceExtension::LoadAssetReferenceAsync(const engine::AssetReference& assetReference, Loaded eventLoaded)
{
    // An invalid reference ends here, and its callback is not called.
    if (!assetReference.IsValid()) return;
    const engine::AssetHandle<engine::Template> own = assetReference.Handle().As<engine::Template>();
    if (own.IsValid() && own.Result()) {
        if (eventLoaded) eventLoaded(own.Result());
        return;
    }
    // File first, then subscribe: a load that is done already answers inside AddCompleted.
    engine::AssetHandle<engine::Template> load = engine::Engine::Current().Extension<engine::AssetStore>().Load<engine::Template>(assetReference.Id());
    m_eventLoadedDictionary[load.Key()].push_back(std::move(eventLoaded));
    load.AddCompleted(OnLoadCompleted);
}

void AssetReferenceExtension::OnLoadCompleted(const engine::AssetHandle<engine::Template>& handle)
{
    const auto filed = m_eventLoadedDictionary.find(handle.Key());
    // Each request subscribes separately, but the first completion answers all callbacks filed so
    // far, so later ones may find nothing.
    if (filed == m_eventLoadedDictionary.end()) return;
    // Taken out and erased before the calls, so a callback that requests the same asset again
    // files into a new entry and does not disturb this loop.
    const std::vector<Loaded> callbacks = std::move(filed->second);
    m_eventLoadedDictionary.erase(filed);
    for (const Loaded& callback : callbacks)
        if (callback) callback(handle.Result());
}

} // namespace Orvex::Core::Assets
