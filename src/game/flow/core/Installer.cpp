/*
 * Registers the services of the game loop in the container, after the base installer has added its
 * own.
 */
#include "game/flow/core/Installer.h"

#include "game/flow/StateManagerProxy.h"
#include "game/flow/levels/LevelResourceLoader.h"
#include "game/flow/session/MainDataModel.h"
#include "game/flow/session/SessionArgs.h"

#include "engine/di/SignalBus.h"

namespace Orvex::GameCore {

void Installer::InstallBindings(engine::DiContainer& container)
{
    ScriptableModuleInstaller::InstallBindings(container);
    BindData<Main::DataModel>();
    container.Bind<LevelResourceLoader::Factory>().AsSingle();
    // One StateManagerProxy answers for itself and for the five interfaces, so whoever reports a
    // result and whoever listens share the same state.
    container.Bind<StateManagerProxy, IStateComplete, ILevelResult, ILevelExit, IGameState, IGameStateListener>()
        .To<StateManagerProxy>()
        .AsSingle();
    // Subscribers are optional: the result screens may not be there.
    if (auto* signals = container.TryResolve<engine::SignalBus>()) signals->DeclareSignal<std::shared_ptr<SessionArgs>>();
}

} // namespace Orvex::GameCore
