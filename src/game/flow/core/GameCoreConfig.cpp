/*
 * Connects the main loop's settings to the container and to remote values. Binding registers the
 * config and its catalogue, but queues only the config for injection; the catalogue gets its
 * dependencies when the config's Inject passes the injector on. A config without a catalogue skips
 * both steps.
 */
#include "game/flow/core/GameCoreConfig.h"

#include "framework/remoteconfig/RemoteFieldTable.h"

#include "engine/di/DiContainer.h"

namespace Orvex::GameCore {

void GameCoreConfig::Inject(engine::Injector& injector)
{
    if (m_levelsConfig) m_levelsConfig->Inject(injector);
}

void GameCoreConfig::BindInstance(engine::DiContainer& container, const std::shared_ptr<IConfigAsset>& self)
{
    // The cast is unchecked, so self must be the pointer that owns this very object: the catalogue
    // bound below is read from this, not from instance.
    auto instance = std::static_pointer_cast<GameCoreConfig>(self);
    container.Bind<GameCoreConfig, Orvex::Core::RemoteConfigs::RemoteConfig>().FromInstance(instance);
    container.QueueForInject(*instance);
    if (m_levelsConfig) container.Bind<LevelsConfig, Orvex::Core::RemoteConfigs::RemoteConfig>().FromInstance(m_levelsConfig);
}

const Orvex::Core::RemoteConfigs::RemoteFieldList& GameCoreConfig::RemoteFields() const
{
    // Built from Fields() on the first call and then shared by all instances, so it describes
    // members rather than holding any one config's values.
    static const Orvex::Core::RemoteConfigs::RemoteFieldTable<GameCoreConfig> table(Fields());
    return table;
}

const engine::FieldTable<GameCoreConfig>& GameCoreConfig::Fields()
{
    static const auto table = engine::FieldTable<GameCoreConfig>{}
                                  .Add("UnloadLevelBeforeResult", &GameCoreConfig::UnloadLevelBeforeResult)
                                  .Add("LevelPreLoads", &GameCoreConfig::LevelPreLoads)
                                  .Add("ShowMenu", &GameCoreConfig::ShowMenu)
                                  .Add("ShowLevelOnMenu", &GameCoreConfig::ShowLevelOnMenu)
                                  .Add("ShowRateUs", &GameCoreConfig::ShowRateUs)
                                  .Add("Restarts", &GameCoreConfig::Restarts)
                                  .Add("m_levelsConfig", &GameCoreConfig::m_levelsConfig)
                                  .Add("m_levelsConfigAddressable", &GameCoreConfig::m_levelsConfigAddressable);
    return table;
}

} // namespace Orvex::GameCore
