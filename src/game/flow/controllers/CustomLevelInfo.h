#pragma once

#include "game/flow/controllers/FightLevelInfo.h"

#include <vector>

namespace Game {

class FinalController;

// The controller of the main game's fight sub-levels: finishes a fight by letting the winners
// celebrate, bringing the game back to normal speed and accepting the result.
class CustomLevelInfo : public FightLevelInfo {
public:
    // The template's final stage, looked up among the level's children on the first read;
    // none on plain fight templates.
    Game::FinalController* GetFinalController();

protected:
    void ShowLevelResult(bool isWin, float delay1, float delay2, Persons persons) override;

private:
    void FinishCelebration(bool isWin, float delay2, const Persons& persons);

    engine::RoutineHandle m_finishCameraDelayRoutine;
    engine::Ref<Game::FinalController> m_finalController;
    bool m_finalControllerLookedUp = false;
};

} // namespace Game
