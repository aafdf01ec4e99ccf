#pragma once

#include "game/flow/states/LevelCompleteState.h"
#include "game/flow/states/MenuReturn.h"

namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}
namespace Orvex::Core::Ads {
class IAds;
}

namespace Orvex::GameCore {

// The game's won level: progress saved, the next level's first sub-level preloaded, the
// result screen opened; the return to the menu runs an interstitial with the sound muted.
class CustomLevelCompleteState : public LevelCompleteState {
public:
    void Inject(engine::Injector& injector) override;
    void BindInstance(engine::DiContainer& container) override { BindSelf<CustomLevelCompleteState>(container); }

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnReturnToMenu() override;
    void OnTrackEvent() override;

    Core::Ads::IAds* Ads = nullptr;
    ::Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* GameDataModel = nullptr;

private:
    void PreloadNextLevel();

    MenuReturn m_menuReturn;
};

} // namespace Orvex::GameCore
