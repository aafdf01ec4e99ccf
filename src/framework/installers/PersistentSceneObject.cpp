/*
 * Asks the engine to keep the component's scene object once Start runs.
 */
#include "framework/installers/PersistentSceneObject.h"

#include "engine/core/Engine.h"

namespace Orvex::Core::Installers {

void PersistentSceneObject::Start()
{
    engine::Engine::Current().KeepAlive(GetSceneObject());
}

} // namespace Orvex::Core::Installers
