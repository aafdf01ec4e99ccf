#include "game/cameras/CameraTypes.h"

#include "game/cameras/CamerasManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"

namespace Game {

void RegisterCameraTypes()
{
    engine::ComponentRegistry::Global().Register<CamerasManager, engine::Behaviour>("Game.CamerasManager", "Pinfray");
}

} // namespace Game
