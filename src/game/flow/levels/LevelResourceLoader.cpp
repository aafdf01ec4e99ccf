/*
 * Moves one asset through None, Loading, Loaded and Unloading, with m_loadCallbacks holding
 * whoever waits for the outcome. Load registers its callback first and then acts on the state,
 * starting the store's load only from None. OnAssetLoaded settles the state before it runs the
 * callbacks. An unload requested during a load joins the same queue and runs again once that load
 * has completed.
 */
#include "game/flow/levels/LevelResourceLoader.h"

#include "game/flow/core/GameCoreConfig.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/reactive/Observables.h"

namespace Orvex::GameCore {
namespace {

engine::AssetStore& Store()
{
    return engine::Engine::Current().Extension<engine::AssetStore>();
}

} // namespace

LevelResourceLoader::LevelResourceLoader(std::string id)
    : Id(std::move(id))
{
    m_loadCallbacks.reserve(1);
}

LevelResourceLoader::~LevelResourceLoader()
{
    // The timer's closure holds a weak pointer, so disposing here only ends a wait that has nobody
    // left to serve.
    if (m_unloadWait) m_unloadWait->Dispose();
    // A loader dropped with its asset loaded (its level loader destroyed) still gives it back.
    if (m_targetLoadingAsset.Handle().IsValid() && engine::Engine::HasCurrent()) m_targetLoadingAsset.Release(Store());
}

void LevelResourceLoader::Inject(engine::Injector& injector)
{
    injector.Get(GameConfig);
}

void LevelResourceLoader::Load(Callback callback)
{
    if (callback) SubscribeLoaded(std::move(callback));
    switch (m_curState.Value()) {
    case State::Loaded: // the callback has run already
    case State::Loading: // the running load calls it
        return;
    case State::Unloading:
        if (m_unloadWait) return;
        m_unloadWait = engine::Observables::TimerRealtime(UnloadPollInterval).Subscribe([weak = weak_from_this()](const engine::Unit&) {
            const auto self = weak.lock();
            if (!self) return;
            // Cleared before Load runs again: if the unload is still going, Load returns early
            // while a wait is set, and no further timer would start. The null callback keeps the
            // original one, already queued, from being registered twice.
            self->m_unloadWait = nullptr;
            self->Load(nullptr);
        });
        return;
    case State::None:
        StartLoading();
        return;
    }
}

void LevelResourceLoader::StartLoading()
{
    SetState(State::Loading);
    if (!m_targetLoadingAsset.IsValid()) {
        LevelsConfigAddressable* addressable = GameConfig ? GameConfig->GetLevelsConfigAddressable() : nullptr;
        const engine::AssetReference* level = addressable ? addressable->GetLevel(Id) : nullptr;
        if (!level) {
            engine::Log::Error("LevelResourceLoader: Load(): the level '{}' has no template to load", Id);
            // Back to None before the callbacks run, so one of them can call Load again and get a
            // fresh attempt.
            SetState(State::None);
            CallLoadCallbacks();
            return;
        }
        m_targetLoadingAsset = engine::AssetReference(level->Id());
    }
    const engine::AssetHandle<engine::Asset> handle = m_targetLoadingAsset.Load(Store());
    // The completion may arrive after the loader is gone, hence the weak pointer instead of a
    // captured this.
    handle.AddCompleted([weak = weak_from_this()](const engine::AssetHandle<engine::Asset>&) {
        if (const auto self = weak.lock()) self->OnAssetLoaded();
    });
}

void LevelResourceLoader::OnAssetLoaded()
{
    const engine::AssetHandle<engine::Asset>& handle = m_targetLoadingAsset.Handle();
    m_asset = handle.Result();
    if (!m_asset) {
        engine::Log::Error("LevelResourceLoader: Load(): the level '{}' failed to load: {}", Id, handle.Error());
        Release();
        // An unload waiting for this load finishes it.
        if (m_curState.Value() == State::Loading) SetState(State::None);
    } else if (m_curState.Value() == State::Loading) {
        SetState(State::Loaded);
    }
    CallLoadCallbacks();
}

void LevelResourceLoader::Unload(Callback callback)
{
    // Read before SetState overwrites it. While loading, the request is parked in the queue with
    // its callback; the second call then finds Unloading instead of Loading and goes on to
    // release.
    const bool wasLoading = m_curState.Value() == State::Loading;
    SetState(State::Unloading);
    if (wasLoading) {
        m_loadCallbacks.push_back([callback = std::move(callback)](LevelResourceLoader& loader) { loader.Unload(callback); });
        return;
    }
    Release();
    SetState(State::None);
    if (callback) callback(*this);
}

void LevelResourceLoader::SubscribeLoaded(Callback callback)
{
    m_loadCallbacks.push_back(std::move(callback));
    if (m_curState.Value() == State::Loaded) CallLoadCallbacks();
}

void LevelResourceLoader::SetState(State state)
{
    m_curState.SetValue(state);
    // Set after m_curState, so code reacting to IsLoaded already finds the matching CurState.
    m_isLoaded.SetValue(state == State::Loaded);
}

void LevelResourceLoader::Release()
{
    m_asset = nullptr;
    m_targetLoadingAsset.Release(Store());
    // With the reference emptied, the next StartLoading looks the template up by Id again.
    m_targetLoadingAsset = {};
}

void LevelResourceLoader::CallLoadCallbacks()
{
    // A callback may register more (an unload that waited for this load runs Unload again).
    const auto self = weak_from_this().lock();
    // Swapping empties the member first, so each callback runs once, and one registered meanwhile
    // lands in the member without disturbing this loop. The strong reference above keeps the
    // loader alive if a callback drops its last owner.
    std::vector<Callback> callbacks;
    callbacks.swap(m_loadCallbacks);
    for (const Callback& callback : callbacks)
        if (callback) callback(*this);
}

} // namespace Orvex::GameCore
