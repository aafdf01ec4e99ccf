#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/serialization/FieldTable.h"

namespace Orvex::TechArt::Tools::Eyes {

// Timing of eye movements: the weight fade on start and stop, and one change of focus.
// Both curves are authored and read at a progress in 0..1.
class EyesMovementSettings {
public:
    static const engine::FieldTable<EyesMovementSettings>& Fields();

    float startDuration = 0.5f;
    engine::AnimationCurve startCurve;
    float movementDuration = 0.3f;
    engine::AnimationCurve movementCurve;
};

} // namespace Orvex::TechArt::Tools::Eyes
