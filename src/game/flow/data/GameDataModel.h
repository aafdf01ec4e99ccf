#pragma once

#include "game/flow/controllers/AbstractCustomLevelInfo.h"
#include "game/flow/data/GameData.h"

#include "modules/model/common/DataModel.h"
#include "modules/model/common/IAutoBindDataModel.h"

#include "engine/core/Object.h"
#include "engine/serialization/codecs/TimeSpanCodec.h"

#include <set>
#include <string>
#include <vector>

namespace Modules::Core::Modules::Scripts::Model::GameData {

// Stores the GameData record and carries the run-time state of the level being played, which
// is never stored and starts anew with every start of the application.
class GameDataModel final : public Common::DataModel<GameData>, public Common::IAutoBindDataModel {
public:
    // Out of line, so whoever makes the model links the file that adds it to the auto-bound models.
    ~GameDataModel() override;

    // The level controller now playing, set and cleared by the controller itself; held weakly,
    // so a destroyed level reads as none.
    engine::Ref<Game::AbstractCustomLevelInfo> AbstractCustomLevelInfo;
    // Bot nicknames already given, so names do not repeat.
    std::set<std::string> IgnoreNames;
    int EarnedCoins = 0;
    std::vector<int> SelectedWeaponSlotIndexes;
    // The level was entered from the menu.
    bool IsFirstSublevelRun = true;
    // The final stage of the level was lost; true until a level clears it.
    bool IsFinalFailed = true;
    engine::TimeSpan WaitingTime = engine::TimeSpan::zero();
    int CollectedCoins = 0;
};

} // namespace Modules::Core::Modules::Scripts::Model::GameData
