#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/di/Factory.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Asset;
class Injector;
} // namespace engine

namespace Orvex::GameCore {

class GameCoreConfig;

// Loads and releases the asset of one sub-level id: a level template, or a level config.
class LevelResourceLoader : public std::enable_shared_from_this<LevelResourceLoader> {
public:
    enum class State { None = 0, Loading = 1, Loaded = 2, Unloading = 3 };
    using Callback = std::function<void(LevelResourceLoader& loader)>;
    using Factory = engine::Factory<LevelResourceLoader, std::string>;

    // How long a load asked for while an unload runs waits before it looks again, in seconds.
    static constexpr float UnloadPollInterval = 0.1f;

    explicit LevelResourceLoader(std::string id);
    virtual ~LevelResourceLoader();

    void Inject(engine::Injector& injector);

    const std::string Id;
    // The loaded asset; none until loaded and after a failed load.
    engine::Asset* Asset() const { return m_asset; }
    // True exactly while the state is Loaded.
    const engine::ReadOnlyReactiveProperty<bool>& IsLoaded() const { return m_isLoaded; }
    const engine::ReadOnlyReactiveProperty<State>& CurState() const { return m_curState; }

    // Calls back when the asset is loaded, at once when it already is. A load that cannot
    // start or fails is logged, ends in None without an asset, and still calls back.
    virtual void Load(Callback callback);
    // Calls back once the asset is released; an unload asked for while loading completes after
    // the load has finished.
    virtual void Unload(Callback callback);
    // Registers the callback; when already loaded, runs every registered callback at once.
    void SubscribeLoaded(Callback callback);

private:
    void StartLoading();
    void OnAssetLoaded();
    void SetState(State state);
    void Release();
    void CallLoadCallbacks();

    engine::Asset* m_asset = nullptr;
    engine::ReactiveProperty<bool> m_isLoaded{false};
    engine::ReactiveProperty<State> m_curState{State::None};
    std::vector<Callback> m_loadCallbacks;
    engine::AssetReference m_targetLoadingAsset;
    engine::Subscription m_unloadWait;
    GameCoreConfig* GameConfig = nullptr;
};

} // namespace Orvex::GameCore
