#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orvex::Core::Assets {

// Loads the template a reference names and answers every request made before it arrives with
// the one load; a failed load answers with none.
class AssetReferenceExtension {
public:
    using Loaded = std::function<void(const engine::Template*)>;

    static void LoadAssetReferenceAsync(const engine::AssetReference& assetReference, Loaded eventLoaded);

private:
    static void OnLoadCompleted(const engine::AssetHandle<engine::Template>& handle);
    static inline std::map<std::string, std::vector<Loaded>> m_eventLoadedDictionary;
};

// Hands the reference's own load to the callback once it is done (at once when it already is).
class AssetRefLoadExtension {
public:
    template <class T>
    static void TryLoadOrCallback(engine::AssetReference& assetReference, std::function<void(const engine::AssetHandle<T>&)> callback);
};

template <class T>
void AssetRefLoadExtension::TryLoadOrCallback(
    engine::AssetReference& assetReference, std::function<void(const engine::AssetHandle<T>&)> callback)
{
    auto deliver = [callback](const engine::AssetHandle<T>& handle) {
        if (callback) callback(handle);
    };
    if (assetReference.Handle().IsValid()) {
        const engine::AssetHandle<T> handle = assetReference.Handle().template As<T>();
        if (handle.IsDone()) deliver(handle);
        else handle.AddCompleted(deliver);
        return;
    }
    assetReference.Load<T>(engine::Engine::Current().Extension<engine::AssetStore>()).AddCompleted(deliver);
}

} // namespace Orvex::Core::Assets
