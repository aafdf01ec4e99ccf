#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/FieldTable.h"

namespace Game {

class SilhouetteCamerasManager;

// The game scene's cameras, bound for the level and the HUD: the camera the player sees the
// fight through, which picks pose handles and places their markers, and the silhouette
// preview cameras of the pose screen.
class CamerasManager : public engine::Behaviour {
public:
    engine::Camera* GameCamera() const { return m_gameCamera.Get(); }
    Game::SilhouetteCamerasManager* SilhouetteCamerasManager() const;

    static const engine::FieldTable<CamerasManager>& Fields();

private:
    engine::Ref<engine::Camera> m_gameCamera;
    engine::Ref<Game::SilhouetteCamerasManager> m_silhouetteCamerasManager;
};

} // namespace Game
