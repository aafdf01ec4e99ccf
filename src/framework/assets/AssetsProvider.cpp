/*
 * Forwards loads to the engine's asset store and runs the labelled preload. PreloadAssets collects
 * the handles first, then subscribes to each, and a shared counter decides when to raise one of
 * the two closing events.
 */
#include "framework/assets/AssetsProvider.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <memory>
#include <vector>

namespace Orvex::Core::Assets {

engine::AssetStore& AssetsProvider::Store()
{
    return engine::Engine::Current().Extension<engine::AssetStore>();
}

std::optional<engine::AssetHandle<engine::Asset>> AssetsProvider::LoadAsset(std::string_view location)
{
    const engine::AssetEntry* entry = Store().Catalogue().Find(location);
    // Unknown locations and configs yield nothing, so the preload leaves them out of its count.
    if (!entry || entry->kind == engine::AssetKind::Config) return std::nullopt;
    return Store().Load(location);
}

void AssetsProvider::PreloadAssets()
{
    // Counts the loads still running; the last one to finish decides how the preload ends.
    struct Preload {
        int pending = 0;
        bool failed = false;
    };
    // Shared ownership keeps the counter alive for callbacks that run after this function has
    // returned.
    auto preload = std::make_shared<Preload>();
    std::vector<engine::AssetHandle<engine::Asset>> handles;
    for (const engine::AssetEntry* entry : Store().Catalogue().WithLabel(PRELOAD_LABEL))
        if (auto handle = LoadAsset(entry->id)) handles.push_back(std::move(*handle));

    // Set before the first subscription, because a finished load can answer inside AddCompleted.
    // Counting up while subscribing could reach zero after the first of three loads.
    preload->pending = static_cast<int>(handles.size());
    // With no handles no callback would ever run, so completion is raised directly.
    if (handles.empty()) {
        PreloadCompleted.Raise();
        return;
    }
    for (const auto& handle : handles) {
        // The callback captures this, so the provider must outlive the loads it started.
        handle.AddCompleted([this, preload](const engine::AssetHandle<engine::Asset>& loaded) {
            if (loaded.Status() != engine::AssetStatus::Succeeded) {
                engine::Log::Error("AssetsProvider: PreloadAssets(): '{}' failed: {}", loaded.Key(), loaded.Error());
                preload->failed = true;
            }
            // If the second of three loads fails, the count still goes 2, 1, 0, and PreloadFailed
            // is raised once, at the end.
            if (--preload->pending > 0) return;
            if (preload->failed) PreloadFailed.Raise();
            else PreloadCompleted.Raise();
        });
    }
}

} // namespace Orvex::Core::Assets
