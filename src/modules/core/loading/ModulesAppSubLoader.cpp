/*
 * Runs the module system's share of start-up as two routines in a row. GetLoader wraps Load in a
 * command; Load sets up language and frame rate, then WaitResources preloads assets and hands over
 * to LoadModules. That one loads the modules, waits for those that need the loading screen, shows
 * the main module and unloads the boot scene. Progress moves through 0.45, 0.75 and 0.95 to 1.
 */
#include "modules/core/loading/ModulesAppSubLoader.h"

#include "modules/core/Module.h"
#include "modules/core/ModulesContainer.h"
#include "modules/core/ModulesController.h"
#include "modules/core/loading/IModuleLoadingWaiter.h"
#include "modules/core/loading/LoadingModuleConfig.h"

#include "engine/core/Engine.h"
#include "engine/di/Injector.h"
#include "engine/localization/Localization.h"

#include <algorithm>

namespace Orvex::Modules::Core::Loading {

ModulesAppSubLoader::~ModulesAppSubLoader()
{
    // The routines use this object's members, so the current one must not run on after it is
    // destroyed.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().Routines().Stop(m_routine);
}

void ModulesAppSubLoader::Inject(engine::Injector& injector)
{
    injector.Get(m_modulesController);
    injector.Get(m_preloadAssetsCommandFactory);
    injector.Get(m_commandFactory);
    injector.GetOptional(m_localization);
}

std::shared_ptr<Orvex::Core::Commands::AbstractCommand> ModulesAppSubLoader::GetLoader()
{
    // The command completes when Load's callback is called, at the very end of LoadModules. The
    // lambda captures this, so the sub-loader has to outlive the command.
    return m_commandFactory->Create([this](auto complete) { Load(complete); });
}

void ModulesAppSubLoader::Load(std::function<void(bool)> callback)
{
    m_completeCallback = std::move(callback);
    InitLocalization();
    engine::Time& time = engine::Engine::Current().Time();
    // Vertical sync goes off so that the target of 60 sets the pace, not the display's refresh
    // rate.
    time.SetVSyncCount(0);
    time.SetTargetFrameRate(TargetFrameRate);
    Run(WaitResources());
}

void ModulesAppSubLoader::InitLocalization()
{
    // Localization is optional; without it start-up goes on with no language chosen.
    if (!m_localization) return;
    // The extra texts lie in a folder under the first source, so at least one source must be
    // registered by now.
    const std::filesystem::path parameters = m_localization->Sources().front() / ParametersSource;
    const auto& sources = m_localization->Sources();
    // Added only when absent, so running Load again does not list the folder twice.
    if (std::find(sources.begin(), sources.end(), parameters) == sources.end()) m_localization->AddSource(parameters);
    m_localization->Reload();

    const std::string device = engine::Localization::DeviceLanguage();
    // A device language without translations gives way to the fallback; the check follows Reload
    // so that it sees the languages of the added source too.
    const std::string language = m_localization->HasLanguage(device) ? device : std::string(engine::Localization::FallbackLanguage);
    m_localization->SetLanguage(language);
}

engine::Routine ModulesAppSubLoader::WaitResources()
{
    m_loadingProgress.SetValue(0.45f);
    auto preload = m_preloadAssetsCommandFactory->Create();
    preload->Execute();
    while (!preload->IsCompleted()) co_await engine::NextFrame{};
    m_loadingProgress.SetValue(0.75f);
    // From here m_routine refers to LoadModules, which makes that the stage the destructor stops.
    Run(LoadModules());
}

engine::Routine ModulesAppSubLoader::LoadModules()
{
    // Its result is not looked at: start-up goes on after a failed load all the same.
    auto loader = m_modulesController->GetModulesLoader(true);
    bool loaded = false;
    // Subscribed before Execute so a loader that completes at once is not missed; the loop below
    // would otherwise wait forever.
    loader->AddCompleted([&loaded](Orvex::Core::Commands::ICommand&, bool) { loaded = true; });
    loader->Execute();
    while (!loaded) co_await engine::NextFrame{};

    // Held as references that are tested again each frame: a module whose reference turns empty
    // during the wait no longer holds the screen.
    std::vector<engine::Ref<Module>> waiters;
    for (IModuleLoadingWaiter* waiter : m_modulesController->Container().GetModulesRealisation<IModuleLoadingWaiter>())
        waiters.emplace_back(dynamic_cast<Module*>(waiter));
    // Modules are waited for one after another. One that got ready meanwhile costs no extra frame,
    // and one already passed is not asked again.
    for (const auto& waiter : waiters)
        while (waiter && dynamic_cast<IModuleLoadingWaiter*>(waiter.Get())->NeedWaitLoadingScreen()) co_await engine::NextFrame{};

    m_loadingProgress.SetValue(0.95f);
    // With no matching main config nothing is shown, and start-up still finishes.
    if (const LoadingModuleConfig* main = m_modulesController->MainModuleConfig()) m_modulesController->TryShowModule(main->Name());

    co_await engine::NextFrame{};
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    const engine::Scene* boot = scenes.GetSceneByBuildIndex(0);
    // The boot scene goes only when another scene is loaded beside it: a count of 2 unloads it, a
    // count of 1 keeps it.
    if (boot && boot->IsLoaded() && scenes.SceneCount() > 1) {
        const auto unload = scenes.UnloadSceneAsync(0);
        // A null operation means no unload was started, so there is nothing to wait for.
        if (unload) co_await engine::Until{[operation = unload.get()] { return operation->IsDone(); }};
    }
    co_await engine::NextFrame{};

    m_loadingProgress.SetValue(1.0f);
    // Comes last, after progress has reached 1, and passes true even when a module failed to load.
    if (m_completeCallback) m_completeCallback(true);
}

void ModulesAppSubLoader::Run(engine::Routine routine)
{
    m_routine = engine::Engine::Current().Routines().Start(std::move(routine));
}

} // namespace Orvex::Modules::Core::Loading
