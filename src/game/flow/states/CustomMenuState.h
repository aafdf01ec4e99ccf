#pragma once

#include "game/flow/states/MenuState.h"

namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}

namespace Orvex::GameCore {

// The game's menu state: a new player's first level starts without the menu, and the game
// data learns whether the level was entered from the menu.
class CustomMenuState : public MenuState {
public:
    void Inject(engine::Injector& injector) override;
    void BindInstance(engine::DiContainer& container) override { BindSelf<CustomMenuState>(container); }

protected:
    void OnEnter() override;

    ::Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* GameDataModel = nullptr;
};

} // namespace Orvex::GameCore
