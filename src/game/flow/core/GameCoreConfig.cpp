#include "game/flow/core/GameCoreConfig.h"

#include "framework/remoteconfig/RemoteFieldTable.h"

namespace Orvex::GameCore {

const engine::FieldTable<GameCoreConfig>& GameCoreConfig::Fields()
{
    static const auto table = engine::FieldTable<GameCoreConfig>{}
                                  .Add("UnloadLevelBeforeResult", &GameCoreConfig::UnloadLevelBeforeResult)
                                  .Add("LevelPreLoads", &GameCoreConfig::LevelPreLoads)
                                  .Add("ShowMenu", &GameCoreConfig::ShowMenu)
                                  .Add("ShowLevelOnMenu", &GameCoreConfig::ShowLevelOnMenu)
                                  .Add("ShowRateUs", &GameCoreConfig::ShowRateUs)
                                  .Add("Restarts", &GameCoreConfig::Restarts);
    return table;
}

const Core::RemoteConfigs::RemoteFieldList& GameCoreConfig::RemoteFields() const
{
    static const Core::RemoteConfigs::RemoteFieldTable<GameCoreConfig> table(Fields());
    return table;
}

} // namespace Orvex::GameCore
