/*
 * Looks the settings up as an extension of the engine that is current at the call.
 */
#include "engine/rendering/RenderSettings.h"

#include "engine/core/Engine.h"

namespace engine {

RenderSettings& RenderSettings::Current()
{
    return Engine::Current().Extension<RenderSettings>();
}

} // namespace engine
