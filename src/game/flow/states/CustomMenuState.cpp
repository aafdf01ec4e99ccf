/*
 * Either opens the menu or completes at once, recording which in IsFirstSublevelRun before going
 * on.
 */
#include "game/flow/states/CustomMenuState.h"

#include "game/flow/IGameState.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/states/CustomLevelCompleteState.h"

#include "modules/model/user/User.h"

#include "engine/di/Injector.h"

namespace Orvex::GameCore {

void CustomMenuState::Inject(engine::Injector& injector)
{
    MenuState::Inject(injector);
    injector.Get(GameDataModel);
}

void CustomMenuState::OnEnter()
{
    // Level index 0 skips the menu even when ShowMenu is on.
    if (GameConfig->ShowMenu && Profile().CurrentLevelIndex.Value() != 0) {
        GameDataModel->IsFirstSublevelRun = true;
        // ShowMenu is told whether PreviewState() is a won level's state.
        ShowMenu(dynamic_cast<CustomLevelCompleteState*>(GameState->PreviewState()) != nullptr);
        return;
    }
    GameDataModel->IsFirstSublevelRun = false;
    OnStateComplete();
}

} // namespace Orvex::GameCore
