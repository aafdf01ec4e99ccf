/*
 * Fills the container with the framework's basic services. The factories bound here are the ones
 * the loading code asks its injector for: waiters take the ActionCommand factory, and the
 * sub-loader controller takes MacroCommandsFactory. Storage, ads and analytics are bound by
 * interface, so their users don't depend on the concrete class.
 */
#include "framework/installers/CoreInstaller.h"

#include "framework/commands/ActionCommand.h"
#include "framework/commands/MacroCommandsFactory.h"
#include "framework/commands/ParallelCommand.h"
#include "framework/commands/SequenceCommand.h"

#include "framework/storage/Storage.h"
#include "services/ads/OrvexAdsSimulationConfig.h"
#include "services/ads/OrvexAdsSimulator.h"
#include "services/analytics/OrvexAnalitycsDummy.h"

#include "engine/core/BuildInfo.h"
#include "engine/core/Engine.h"
#include "engine/debug/DebugConsole.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"

namespace Orvex::Core::Installers {

void CoreInstaller::InstallBindings()
{
    using namespace ::Modules::Core::Modules::Scripts::Commands;
    Container().Bind<engine::SignalBus>().AsSingle();
    Container().Bind<MacroCommandsFactory>().AsSingle();
    Container().Bind<SequenceCommand::Factory>().AsSingle();
    Container().Bind<ParallelCommand::Factory>().AsSingle();
    // Unlike its neighbours, the configuration is created right here, while bindings are being
    // installed, and starts with its default values.
    Container().Bind<Orvex::Core::Ads::OrvexAdsSimulationConfig>().FromInstance(std::make_shared<Orvex::Core::Ads::OrvexAdsSimulationConfig>());
    Container().Bind<Orvex::Storage::IStorage>().To<Orvex::Storage::Storage>().AsSingle();
    Container().Bind<Orvex::Core::Commands::custom::ActionCommand::Factory>().AsSingle();
    // Defaults until the project's ad and analytics installers bind the real services.
    Container().Bind<Orvex::Core::Ads::IAds>().To<Orvex::Core::Ads::OrvexAdsSimulator>().AsCached();
    Container().Bind<Orvex::Core::Analytics::IAnalytics>().To<Modules::Core::Scripts::OrvexAnalitycsDummy>().AsCached();
}

void CoreInstaller::InitDebug()
{
    // The returned extension is not needed, since asking for it is what starts the console. In
    // other builds the condition is a compile-time false and the call is dropped.
    if constexpr (engine::IsDevelopmentBuild) engine::Engine::Current().Extension<engine::DebugConsole>();
}

} // namespace Orvex::Core::Installers
