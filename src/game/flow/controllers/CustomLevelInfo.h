#pragma once

#include "game/flow/controllers/FightLevelInfo.h"

#include <vector>

namespace Game {

// The controller of the main game's fight sub-levels: finishes a fight by letting the winners
// celebrate, bringing the game back to normal speed and accepting the result.
class CustomLevelInfo : public FightLevelInfo {
protected:
    void ShowLevelResult(bool isWin, float delay1, float delay2, Persons persons) override;

private:
    void FinishCelebration(bool isWin, float delay2, const Persons& persons);

    engine::RoutineHandle m_finishCameraDelayRoutine;
};

} // namespace Game
