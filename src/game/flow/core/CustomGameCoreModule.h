#pragma once

#include "game/flow/core/GameCoreModule.h"

namespace Orvex::GameCore {

// The game's game-core module: the framework's one, under the game's name.
class CustomGameCoreModule : public GameCoreModule {
protected:
    void BindOwnContracts(engine::DiContainer& container) override
    {
        BindContracts<CustomGameCoreModule, GameCoreModule, Modules::Core::Loading::IModuleLoadingWaiter>(container);
    }
};

} // namespace Orvex::GameCore
