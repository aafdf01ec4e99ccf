#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Event.h"

#include <optional>
#include <string_view>

namespace Orvex::Core::Assets {

// The framework's service over the asset store: the start-up preload of everything labelled
// "Preload", and single loads by id or address. It keeps no handles and releases nothing.
class AssetsProvider {
public:
    static constexpr std::string_view PRELOAD_LABEL = "Preload";

    engine::Event<> PreloadCompleted;
    // Raised instead of PreloadCompleted when a preloaded asset fails, so start-up need not wait for good.
    engine::Event<> PreloadFailed;

    // Starts the preload and returns at once.
    void PreloadAssets();

    // A load by the kind of the asset at the location: templates, sounds, sprites and texts;
    // none for any other kind.
    std::optional<engine::AssetHandle<engine::Asset>> LoadAsset(std::string_view location);
    template <class T>
    engine::AssetHandle<T> LoadAsset(std::string_view location)
    {
        return Store().Load<T>(location);
    }
    template <class T>
    engine::AssetHandle<T> LoadByGuid(std::string_view assetGuid)
    {
        return Store().Load<T>(assetGuid);
    }
    template <class T>
    engine::AssetHandle<T> LoadByName(std::string_view assetName)
    {
        return Store().Load<T>(assetName);
    }

private:
    static engine::AssetStore& Store();
};

} // namespace Orvex::Core::Assets
