/*
 * Binds the services the module system shares across the application. LoaderConfigs installs it
 * after the module configs have made their bindings, so it can look at what is already bound, as
 * it does for the data models and the asset provider. Command and operation factories are bound as
 * singles, signals are declared on the bus, and the ad and analytics interfaces get decorators.
 */
#include "modules/core/loading/MetaCoreInstaller.h"

#include "modules/coins/CoinsAwaiter.h"
#include "modules/core/loading/LoadModuleByConfigCommand.h"
#include "modules/core/loading/LoadModulePrefabCommand.h"
#include "modules/core/loading/LoadModuleSceneCommand.h"
#include "modules/core/loading/LoadSceneCommand.h"
#include "modules/core/loading/ModulesAppSubLoader.h"
#include "modules/core/loading/PreloadAssetsCommand.h"
#include "modules/core/operations/HideLoadingOperation.h"
#include "modules/core/operations/HideModuleOperation.h"
#include "modules/core/operations/ShowModuleOperation.h"
#include "modules/core/signals/HideModuleSignal.h"
#include "modules/core/signals/ShowModuleSignal.h"
#include "modules/model/common/AutoBindDataModels.h"
#include "modules/model/common/LoadDataCommand.h"
#include "modules/model/common/SaveDataCommand.h"
#include "modules/model/user/User.h"
#include "modules/proxy/OrvexAdsProxy.h"
#include "modules/proxy/OrvexAnalyticsProxy.h"

#include "framework/assets/AssetsProvider.h"

#include "engine/context/ContainerSceneLoader.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"

namespace Orvex::Modules::Core::Loading {

void MetaCoreInstaller::InstallBindings()
{
    using namespace ::Modules::Core::Modules::Scripts::Model;
    engine::DiContainer& container = Container();

    Common::DataModel<>::BindData<User::User>(container);
    // Optional: without this object in the container, only the User model above is bound.
    if (const auto* autoBound = container.TryResolve<Common::AutoBindDataModels>()) autoBound->BindAll(container);
    // Start-up code asks for IAppSubLoader and gets the module system's loader through this
    // binding.
    container.Bind<IAppSubLoader>().To<ModulesAppSubLoader>().AsSingle();

    container.Bind<Common::LoadDataCommand::Factory>().AsSingle();
    container.Bind<Common::SaveDataCommand::Factory>().AsSingle();
    // LoadSceneCommand fails without this loader, and LoadModuleSceneCommand inherits that need.
    container.Bind<engine::ContainerSceneLoader>().AsSingle();
    container.Bind<LoadSceneCommand::Factory>().AsSingle();
    // LoadModuleByConfigCommand injects this factory and the prefab one below, so the three belong
    // together; removing one breaks module loading.
    container.Bind<LoadModuleSceneCommand::Factory>().AsSingle();
    container.Bind<LoadModulePrefabCommand::Factory>().AsSingle();
    container.Bind<LoadModuleByConfigCommand::Factory>().AsSingle();
    container.Bind<HideModuleOperation::Factory>().AsSingle();
    container.Bind<ShowModuleOperation::Factory>().AsSingle();
    container.Bind<HideLoadingOperation::Factory>().AsSingle();

    // Resolved while bindings are still being made, so the bus has to be bound by an earlier
    // installer. With a null bus the signals are left undeclared and the other bindings go ahead.
    engine::SignalBus* signalBus = container.Resolve<engine::SignalBus>();
    if (signalBus) {
        signalBus->DeclareSignal<ShowModuleSignal>();
        signalBus->DeclareSignal<HideModuleSignal>();
    }

    // Checked first so that a provider bound earlier, for example by a module's own installer, is
    // kept and not bound twice.
    if (!container.HasBinding<Orvex::Core::Assets::AssetsProvider>()) container.Bind<Orvex::Core::Assets::AssetsProvider>().AsSingle();
    container.Bind<PreloadAssetsCommand::Factory>().AsSingle();

    // A decorator wraps the existing service, so consumers go on asking for IAds or IAnalytics and
    // receive the proxy around it.
    container.Decorate<Orvex::Core::Ads::IAds>().With<Proxy::OrvexAdsProxy>();
    container.Decorate<Orvex::Core::Analytics::IAnalytics>().With<Proxy::OrvexAnalyticsProxy>();

    if (signalBus) signalBus->DeclareSignal<Orvex::Modules::Coins::CoinsAwaiter>();
}

} // namespace Orvex::Modules::Core::Loading
