#pragma once

#include "tools/eyes/BaseEyesMovement.h"

namespace Orvex::TechArt::Tools::Eyes {

// Moves the focus point from where it is to the target over one movement duration.
class EyesStraightMovement : public BaseEyesMovement {
protected:
    void OnStart() override;
    void OnStop() override { StopRoutine(m_movement); }

private:
    engine::RoutineHandle m_movement;
};

} // namespace Orvex::TechArt::Tools::Eyes
