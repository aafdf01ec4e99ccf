/*
 * Lists the timing fields by name and member pointer, so that generic code can reach them in any
 * settings object.
 */
#include "tools/eyes/EyesMovementSettings.h"

#include "engine/serialization/codecs/AnimationCurveCodec.h"

namespace Orvex::TechArt::Tools::Eyes {

const engine::FieldTable<EyesMovementSettings>& EyesMovementSettings::Fields()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto table = engine::FieldTable<EyesMovementSettings>{}
                                  .Add("startDuration", &EyesMovementSettings::startDuration)
                                  .Add("startCurve", &EyesMovementSettings::startCurve)
                                  .Add("movementDuration", &EyesMovementSettings::movementDuration)
                                  .Add("movementCurve", &EyesMovementSettings::movementCurve);
    return table;
}

} // namespace Orvex::TechArt::Tools::Eyes
