#pragma once

#include "framework/configs/IConfigAsset.h"
#include "framework/remoteconfig/RemoteConfig.h"

#include "engine/serialization/FieldTable.h"

namespace Orvex::GameCore {

// The main loop's switches. None of its own fields is tuned remotely.
class GameCoreConfig : public Core::RemoteConfigs::RemoteConfig, public Core::Configs::ConfigAssetOf<GameCoreConfig> {
public:
    static const engine::FieldTable<GameCoreConfig>& Fields();
    const Core::RemoteConfigs::RemoteFieldList& RemoteFields() const override;

    // Hide the won level before the result screen.
    bool UnloadLevelBeforeResult = false;
    // Preload the target sub-level at start and when a level is won.
    bool LevelPreLoads = true;
    // Show the menu between levels.
    bool ShowMenu = true;
    // Show the target sub-level behind the menu.
    bool ShowLevelOnMenu = false;
    // Let the framework's plain menu open the review prompt after a won level.
    bool ShowRateUs = true;
    // Free restarts per level.
    int Restarts = 0;
};

} // namespace Orvex::GameCore
