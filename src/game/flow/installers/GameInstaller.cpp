#include "game/flow/installers/GameInstaller.h"

#include "features/shop/CustomDefaultItemsInstaller.h"
#include "game/fighters/Player.h"
#include "game/flow/installers/FightSignals.h"

#include "modules/model/user/User.h"

#include "engine/di/SignalBus.h"

namespace Game {

void GameInstaller::InstallBindings()
{
    ConfigsInstaller::InstallBindings();
    // A container of configs alone (a tool's) has no signal bus, and needs none.
    if (auto* signalBus = Container().TryResolve<engine::SignalBus>()) DeclareSignals(*signalBus);
    if (m_playerPrefabReference.IsValid()) BindLoadedTemplateComponent<Player>(Container(), m_playerPrefabReference);
    // Run once, when the application's container starts; a container without the profile has
    // nothing to grant to.
    if (Container().HasBinding<Modules::Core::Modules::Scripts::Model::User::User>())
        Container().BindInterfacesAndSelfTo<CustomDefaultItemsInstaller, engine::IInitializable>().AsSingle().NonLazy();
}

void GameInstaller::DeclareSignals(engine::SignalBus& signalBus)
{
    using namespace FightSignals;
    signalBus.DeclareSignal<int>(OnPush);
    signalBus.DeclareSignal<int>(OnProjectionPromptLook);
    signalBus.DeclareSignal<int>(OnReview);
    signalBus.DeclareSignal<bool>(OnNearWall);
    signalBus.DeclareSignal<PersonKilledPayload>(PersonKilled);
    signalBus.DeclareSignal<DummySignalData>();
    signalBus.DeclareSignal<OnSelectedPayload>(OnSelected);
    signalBus.DeclareSignal<float>(CatapultPower);
}

const engine::FieldTable<GameInstaller>& GameInstaller::Fields()
{
    static const auto table = engine::FieldTable<GameInstaller>{ConfigsInstaller::Fields()}.Add(
        "m_playerPrefabReference", &GameInstaller::m_playerPrefabReference);
    return table;
}

} // namespace Game
