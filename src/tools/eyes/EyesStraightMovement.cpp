/*
 * Eases the focus once from its position at the start to the target, then clears the routine
 * handle.
 */
#include "tools/eyes/EyesStraightMovement.h"

#include "tools/eyes/EyesHandler.h"
#include "tools/eyes/ProgressRoutine.h"

#include <algorithm>

namespace Orvex::TechArt::Tools::Eyes {

void EyesStraightMovement::OnStart()
{
    StopRoutine(m_movement);
    const glm::vec3 from = Handler().FocusPos();
    // The start is copied but the target is read at each step, so a target changed midway
    // redirects the move.
    auto step = [this, from](float p) {
        m_currFocusPos = from + (m_targetFocusPos - from) * std::clamp(Settings().movementCurve.Evaluate(p), 0.0f, 1.0f);
    };
    m_movement = StartRoutine(ProgressRoutine(Settings().movementDuration, std::move(step), [this] { m_movement = {}; }));
}

} // namespace Orvex::TechArt::Tools::Eyes
