/*
 * Drives the boot sequence as a chain of routines, each starting the next as its last step.
 * LoadCoroutine handles the splash, LoadApp runs the waiters and then the sub-loaders, and
 * LoadingComplete brings in scene 1. UnloadStartScene then removes scene 0, and HideLoading
 * switches off the boot visuals. The waiters finish before the sub-loaders' command is even
 * created.
 */
#include "framework/loading/CoreLoader.h"

#include "engine/assets/RefCodec.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"

namespace Orvex::Modules::Core::Loading {

const engine::FieldTable<CoreLoader>& CoreLoader::Fields()
{
    static const auto table = engine::FieldTable<CoreLoader>{}
                                  .Add("m_splashScreenController", &CoreLoader::m_splashScreenController)
                                  .Add("m_loadingScreenController", &CoreLoader::m_loadingScreenController)
                                  .Add("m_camera", &CoreLoader::m_camera)
                                  .Add("m_useTallundLoadings", &CoreLoader::m_useTallundLoadings);
    return table;
}

void CoreLoader::Inject(engine::Injector& injector)
{
    injector.Get(m_waitersController);
    injector.Get(m_appSubLoadersController);
}

void CoreLoader::Start()
{
    // The first instance to start wins. The return keeps a duplicate from starting a second load
    // while it waits to be destroyed.
    if (s_instance && s_instance.Get() != this) {
        engine::Destroy(&GetSceneObject());
        return;
    }
    s_instance = this;
    engine::Engine::Current().KeepAlive(GetSceneObject());
    StartRoutine(LoadCoroutine());
}

engine::Routine CoreLoader::LoadCoroutine()
{
    // With the flag off, the splash is closed without being shown, and the loading screen is
    // initialised with false. The loading work itself is the same in both modes.
    if (!m_useTallundLoadings) {
        if (auto* splash = m_splashScreenController.Get()) splash->DeInitialize();
        if (auto* loading = m_loadingScreenController.Get()) loading->Initialize(false);
        co_await engine::NextFrame{};
        StartRoutine(LoadApp());
        co_return;
    }
    if (auto* splash = m_splashScreenController.Get()) splash->Initialize();
    while (m_splashScreenController && m_splashScreenController->IsShow()) co_await engine::NextFrame{};
    if (auto* splash = m_splashScreenController.Get()) splash->DeInitialize();
    if (auto* loading = m_loadingScreenController.Get()) loading->Initialize(true);
    co_await engine::NextFrame{};
    StartRoutine(LoadApp());
}

engine::Routine CoreLoader::LoadApp()
{
    // Captures a copy of the reference and tests it on each call, so a missing loading screen just
    // means no progress is shown.
    auto changeProgress = [loading = m_loadingScreenController](float percent) {
        if (loading) loading->ChangeProgress(percent);
    };

    changeProgress(0.25f);
    // The commands' own results are not read: start-up goes on after a failure all the same.
    if (auto waiters = m_waitersController ? m_waitersController->GetWaitersLoader() : nullptr) {
        waiters->Execute();
        while (!waiters->IsCompleted()) co_await engine::NextFrame{};
    }

    changeProgress(0.55f);
    if (auto subLoaders = m_appSubLoadersController ? m_appSubLoadersController->GetLoader() : nullptr) {
        // Maps the sub-loaders' mean onto the last part of the bar: a mean of 0.5 gives 0.55 +
        // 0.225 = 0.775.
        const engine::Subscription progress = m_appSubLoadersController->LoadingProgress().Subscribe(
            [changeProgress](float value) { changeProgress(0.55f + 0.45f * value); });
        subLoaders->Execute();
        while (!subLoaders->IsCompleted()) co_await engine::NextFrame{};
        m_appSubLoadersController->Dispose();
        // Ended before LoadingComplete starts, so no late value can overwrite the final 1.0.
        progress->Dispose();
    }
    StartRoutine(LoadingComplete());
}

engine::Routine CoreLoader::LoadingComplete()
{
    if (auto* loading = m_loadingScreenController.Get()) loading->ChangeProgress(1.0f);
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();

    // When the start scene is not loaded there is nothing to replace or unload, so boot ends here.
    if (!GetSceneByIndex(0)) {
        HideLoading();
        co_return;
    }
    if (scenes.BuildCount() == 1) co_return;
    // Scene 1 may already be loaded, in which case loading it again would add a second copy.
    if (GetSceneByIndex(1)) {
        StartRoutine(UnloadStartScene());
        co_return;
    }
    // Additive loading leaves the start scene in place until scene 1 is ready; it is unloaded only
    // afterwards.
    const auto load = scenes.LoadSceneAsync(1, engine::LoadSceneMode::Additive);
    if (!load) co_return;
    // The condition holds a raw pointer, which stays valid because the operation's handle lives in
    // this routine's frame.
    co_await engine::Until{[operation = load.get()] { return operation->IsDone(); }};
    if (!GetSceneByIndex(1)) co_return;
    StartRoutine(UnloadStartScene());
}

engine::Routine CoreLoader::UnloadStartScene()
{
    const auto unload = engine::Engine::Current().Scenes().UnloadSceneAsync(0);
    if (unload) co_await engine::Until{[operation = unload.get()] { return operation->IsDone(); }};
    co_await engine::NextFrame{};
    HideLoading();
}

void CoreLoader::HideLoading()
{
    if (engine::Camera* camera = m_camera.Get()) {
        if (auto* listener = camera->GetComponent<engine::AudioListener>()) listener->SetEnabled(true);
        camera->GetSceneObject().SetActive(false);
    }
    // Set before the early return, so that it becomes true in both loading modes.
    m_bootCompleted = true;
    if (!m_useTallundLoadings) return;
    if (auto* loading = m_loadingScreenController.Get()) {
        loading->EndProgress();
        loading->GetSceneObject().SetActive(false);
    }
}

engine::Scene* CoreLoader::GetSceneByIndex(int buildIndex)
{
    engine::Scene* scene = engine::Engine::Current().Scenes().GetSceneByBuildIndex(buildIndex);
    // A scene that is known but still loading counts as absent.
    return scene && scene->IsLoaded() ? scene : nullptr;
}

} // namespace Orvex::Modules::Core::Loading
