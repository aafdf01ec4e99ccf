#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/serialization/FieldTable.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Game {

class CameraSilhouetteFollower;
class DamagingObjectsSilhouetteBounds;
class Enemy;

// The preview cameras of the pose screen: one per previewed enemy and one for the level's
// damaging objects, with their followers. While a picture has just been shown, every frame all
// followers frame their targets over the vertical extent they share, so enemies preview at one
// scale.
class SilhouetteCamerasManager : public engine::Behaviour {
public:
    static constexpr const char* TrajectoryLayer = "TrajectoryLine";
    static constexpr glm::vec2 NoBoundsY{1000.0f, -1000.0f};

    const std::vector<engine::Ref<engine::Camera>>& EnemySilhouetteCameras() const { return m_enemySilhouetteCameras; }
    engine::Camera* DamagingObjectsSilhouetteCamera() const { return m_damagingObjectsSilhouetteCamera.Get(); }
    // x the lowest, y the highest y every preview reaches.
    const glm::vec2& CommonBoundsY() const { return m_cmmnBoundsY; }
    bool IsBoundsCalculating() const { return m_isBoundsCalculating; }
    // Starting a calculation forgets the common extent.
    void SetIsBoundsCalculating(bool calculating);
    // The enemy followers in order, then the damaging-objects follower.
    const std::vector<engine::Ref<CameraSilhouetteFollower>>& AllCameraSilhouetteFollower();
    const std::vector<std::shared_ptr<engine::RenderTexture>>& SilhouetteRenderTextures() const { return m_silhouetteRenderTextures; }

    void DisableSilhouetteFollowers();
    // Previews the first enemies, as many as there are followers, that are marked for it.
    void SetupEnemies(const std::vector<engine::Ref<Enemy>>& enemies);
    // The first marker that overrides the follower's settings gives them.
    void SetupDamagingObjects(const std::vector<DamagingObjectsSilhouetteBounds*>& bounds);
    // The enemy's preview also shows the aim lines.
    void AddCameraTrajectoryLayer(int index);
    // A new picture of that size for the camera; none for an empty size.
    void SetSilhouetteCamera(engine::Camera* camera, int targetWidth, int targetHeight);
    // Followers off, pictures taken from the cameras and released.
    virtual void Dispose();

    static const engine::FieldTable<SilhouetteCamerasManager>& Fields();

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateCommonBounds();

    std::vector<engine::Ref<engine::Camera>> m_enemySilhouetteCameras;
    std::vector<engine::Ref<CameraSilhouetteFollower>> m_cameraEnemySilhouetteFollowers;
    engine::Ref<engine::Camera> m_damagingObjectsSilhouetteCamera;
    engine::Ref<CameraSilhouetteFollower> m_cameraDamagingObjectsSilhouetteFollower;
    glm::vec2 m_cmmnBoundsY = NoBoundsY;
    std::vector<std::shared_ptr<engine::RenderTexture>> m_silhouetteRenderTextures;
    bool m_isBoundsCalculating = false;
    std::vector<engine::Ref<CameraSilhouetteFollower>> m_allCameraSilhouetteFollower;
    bool m_allFollowersCached = false;
};

} // namespace Game
