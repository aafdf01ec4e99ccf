/*
 * Binds what the UI framework needs into a container: settings, the UI manager, the assets
 * provider, the loading awaiter, the panel command factories and the panel signals.
 * InstallBindings loads the two authored resources and passes them to the static Install, which
 * can also be called directly with a container and ready objects. Either resource may be null
 * there: settings fall back to defaults, while a missing manager template is reported when the
 * manager is made.
 */
#include "framework/ui/Installer.h"

#include "framework/assets/AssetsProvider.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/loading/UILoadingAwaiter.h"
#include "framework/ui/signals/HidePanelSignal.h"
#include "framework/ui/signals/ShowPanelSignal.h"
#include "framework/ui/signals/StartHidePanelSignal.h"
#include "framework/ui/signals/StartShowPanelSignal.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"

#include <utility>

namespace Orvex::Core::UI {

const engine::FieldTable<Installer>& Installer::Fields()
{
    static const auto table = engine::FieldTable<Installer>{}
                                  .Add("_uiManagerPrefab", &Installer::m_uiManagerPrefab)
                                  .Add("m_coreUIConfig", &Installer::m_coreUIConfig);
    return table;
}

void Installer::InstallBindings()
{
    const auto& store = engine::Engine::Current().Extension<engine::AssetStore>();
    Install(Container(), store.LoadResource<engine::Template>(m_uiManagerPrefab), store.LoadResource<CoreUIConfig>(m_coreUIConfig));
}

void Installer::Install(
    engine::DiContainer& container, std::shared_ptr<engine::Template> uiManagerPrefab, std::shared_ptr<CoreUIConfig> coreUIConfig)
{
    // The replacement keeps the field's initial value, a notification lifetime of 2 seconds.
    if (!coreUIConfig) {
        engine::Log::Error("UI Installer: no CoreUIConfig; the default settings are used");
        coreUIConfig = std::make_shared<CoreUIConfig>();
    }
    container.Bind<CoreUIConfig>().FromInstance(std::move(coreUIConfig));

    // One binding covers UIManager and its interfaces, so they share a single instance. The method
    // captures the template pointer, which keeps the template alive after Install returns.
    container.BindInterfacesAndSelfTo<UIManager>()
        .FromMethod([prefab = std::move(uiManagerPrefab)](engine::Injector& injector) -> UIManager* {
            // The template is instantiated with the resolving injector's container, so the new
            // object is built against the same bindings.
            engine::SceneObject* instance = prefab ? prefab->Instantiate(injector.Container()) : nullptr;
            UIManager* manager = instance ? instance->GetComponent<UIManager>() : nullptr;
            if (!manager) {
                // An instance without a UIManager on it is destroyed here, otherwise it would stay
                // behind with nobody holding it.
                if (instance) engine::DestroyImmediate(instance);
                engine::Log::Error("UI Installer: no UIManager: its template is missing or holds none on its root");
                return nullptr;
            }
            engine::Engine::Current().KeepAlive(*instance);
            return manager;
        })
        .AsSingle();

    // The panel commands load through it; the framework binds it once, whoever comes first.
    if (!container.HasBinding<Assets::AssetsProvider>()) container.Bind<Assets::AssetsProvider>().AsSingle();

    container.Bind<UILoadingAwaiter>().AsSingle().NonLazy();

    container.Bind<LoadPanelCommand::Factory>().AsSingle();
    container.Bind<ShowPanelCommand::Factory>().AsSingle();
    container.Bind<HidePanelCommand::Factory>().AsSingle();
    container.Bind<UnloadPanelCommand::Factory>().AsSingle();
    container.Bind<ChangePanelCommand::Factory>().AsSingle();
    container.Bind<UpdatePanelCommand::Factory>().AsSingle();

    engine::SignalBus* signalBus = container.Resolve<engine::SignalBus>();
    // The signals come last so that a container without a bus still receives every binding above
    // and only goes without the declarations.
    if (!signalBus) return;
    signalBus->DeclareSignal<ShowPanelSignal>();
    signalBus->DeclareSignal<HidePanelSignal>();
    signalBus->DeclareSignal<StartHidePanelSignal>();
    signalBus->DeclareSignal<StartShowPanelSignal>();
}

} // namespace Orvex::Core::UI
