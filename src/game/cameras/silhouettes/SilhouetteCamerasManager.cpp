/*
 * Runs the preview cameras from setup to release. The two Setup methods switch followers on and
 * give them targets, SetSilhouetteCamera supplies a texture to draw into, and
 * SetIsBoundsCalculating opens the period in which Update does its framing. During that period
 * data goes round in a loop: followers frame with the current common extent, and their framed
 * boxes then produce the extent for the next frame. Dispose ends it all by switching followers off
 * and releasing the textures.
 */
#include "game/cameras/silhouettes/SilhouetteCamerasManager.h"

#include "game/cameras/silhouettes/CameraSilhouetteFollower.h"
#include "game/cameras/silhouettes/DamagingObjectsSilhouetteBounds.h"
#include "game/fighters/Enemy.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Game {
namespace {

constexpr int SilhouetteDepthBits = 8;

void SetFollowerActive(CameraSilhouetteFollower* follower, bool active)
{
    if (follower) follower->GetSceneObject().SetActive(active);
}

} // namespace

const engine::FieldTable<SilhouetteCamerasManager>& SilhouetteCamerasManager::Fields()
{
    static const auto table =
        engine::FieldTable<SilhouetteCamerasManager>{}
            .Add("m_enemySilhouetteCameras", &SilhouetteCamerasManager::m_enemySilhouetteCameras)
            .Add("m_cameraEnemySilhouetteFollowers", &SilhouetteCamerasManager::m_cameraEnemySilhouetteFollowers)
            .Add("m_damagingObjectsSilhouetteCamera", &SilhouetteCamerasManager::m_damagingObjectsSilhouetteCamera)
            .Add("m_cameraDamagingObjectsSilhouetteFollower", &SilhouetteCamerasManager::m_cameraDamagingObjectsSilhouetteFollower);
    return table;
}

void SilhouetteCamerasManager::Awake()
{
    // Followers stay inactive until a Setup method switches them on.
    m_isBoundsCalculating = false;
    DisableSilhouetteFollowers();
}

void SilhouetteCamerasManager::SetIsBoundsCalculating(bool calculating)
{
    // Framed boxes include the extent they were given, so without this reset the reach of earlier
    // targets would carry over into the new pictures.
    if (calculating) m_cmmnBoundsY = NoBoundsY;
    m_isBoundsCalculating = calculating;
}

const std::vector<engine::Ref<CameraSilhouetteFollower>>& SilhouetteCamerasManager::AllCameraSilhouetteFollower()
{
    // The list is built once, on the first call, which Awake makes through
    // DisableSilhouetteFollowers. The serialized references must be filled by then, and later
    // changes to them do not show up here. Entries can be null, so callers check each one.
    if (!m_allFollowersCached) {
        m_allCameraSilhouetteFollower = m_cameraEnemySilhouetteFollowers;
        m_allCameraSilhouetteFollower.push_back(m_cameraDamagingObjectsSilhouetteFollower);
        m_allFollowersCached = true;
    }
    return m_allCameraSilhouetteFollower;
}

void SilhouetteCamerasManager::DisableSilhouetteFollowers()
{
    for (const engine::Ref<CameraSilhouetteFollower>& follower : AllCameraSilhouetteFollower()) SetFollowerActive(follower.Get(), false);
}

void SilhouetteCamerasManager::SetupEnemies(const std::vector<engine::Ref<Enemy>>& enemies)
{
    const std::size_t count = std::min(m_cameraEnemySilhouetteFollowers.size(), enemies.size());
    for (std::size_t i = 0; i < count; ++i) {
        Enemy* enemy = enemies[i].Get();
        CameraSilhouetteFollower* follower = m_cameraEnemySilhouetteFollowers[i].Get();
        // A skipped enemy does not shift the others: if enemy 1 is hidden, enemy 2 still uses
        // follower 2. AddCameraTrajectoryLayer relies on the same numbering.
        if (!enemy || !follower || !enemy->ShowOnPreview()) continue;
        SetFollowerActive(follower, true);
        follower->SetupTargets(std::vector<engine::Ref<engine::Transform>>{&enemy->GetTransform()});
    }
}

void SilhouetteCamerasManager::SetupDamagingObjects(const std::vector<DamagingObjectsSilhouetteBounds*>& bounds)
{
    CameraSilhouetteFollower* follower = m_cameraDamagingObjectsSilhouetteFollower.Get();
    if (!follower) return;
    SetFollowerActive(follower, true);
    std::vector<engine::Bounds> boxes;
    boxes.reserve(bounds.size());
    const DamagingObjectsSilhouetteBounds* overriding = nullptr;
    for (const DamagingObjectsSilhouetteBounds* marker : bounds) {
        if (!marker) continue;
        boxes.push_back(marker->WorldBounds());
        if (!overriding && marker->IsOverrideFollowerSettings()) overriding = marker;
    }
    follower->SetupTargets(std::move(boxes));
    // Changing the offsets does not cause a new framing by itself; SetupTargets has just cleared
    // the last box, so the next update applies them. Without an overriding marker the follower
    // keeps its current settings.
    if (overriding) follower->ChangeFollowerSettings(overriding->OverrideCameraSilhouetteFollowerSettings());
}

void SilhouetteCamerasManager::AddCameraTrajectoryLayer(int index)
{
    if (index < 0 || index >= static_cast<int>(m_cameraEnemySilhouetteFollowers.size())) return;
    const CameraSilhouetteFollower* follower = m_cameraEnemySilhouetteFollowers[static_cast<std::size_t>(index)].Get();
    engine::Camera* camera = follower ? follower->Camera() : nullptr;
    // Adds the layer to the mask, so everything the camera already draws stays visible.
    if (camera) camera->SetCullingMask(camera->CullingMask() | engine::Layers::GetMask({TrajectoryLayer}));
}

void SilhouetteCamerasManager::SetSilhouetteCamera(engine::Camera* camera, int targetWidth, int targetHeight)
{
    // On an empty size the camera keeps whatever target texture it had.
    if (!camera || targetWidth <= 0 || targetHeight <= 0) return;
    auto texture = std::make_shared<engine::RenderTexture>(targetWidth, targetHeight, SilhouetteDepthBits, engine::RenderTextureFormat::DefaultHDR);
    texture->SetHideAndDontSave(true);
    camera->SetTargetTexture(texture);
    // The manager shares ownership of each texture so that Dispose can release it later, whatever
    // the camera points to by then.
    m_silhouetteRenderTextures.push_back(std::move(texture));
}

void SilhouetteCamerasManager::Dispose()
{
    DisableSilhouetteFollowers();
    // Cameras let go of their textures before the release below, so none is left with a released
    // target.
    for (const engine::Ref<engine::Camera>& camera : m_enemySilhouetteCameras)
        if (engine::Camera* live = camera.Get()) live->SetTargetTexture(nullptr);
    if (engine::Camera* camera = m_damagingObjectsSilhouetteCamera.Get()) camera->SetTargetTexture(nullptr);
    for (const std::shared_ptr<engine::RenderTexture>& texture : m_silhouetteRenderTextures)
        if (texture->IsCreated()) texture->Release();
    m_silhouetteRenderTextures.clear();
}

void SilhouetteCamerasManager::Update()
{
    if (!m_isBoundsCalculating) return;
    // Followers use the extent from the previous frame, so a shared scale takes two passes. With
    // enemies spanning y 0 to 2 and 0 to 3, the first pass frames each alone and yields (0, 3);
    // the second frames both over 0 to 3.
    for (const engine::Ref<CameraSilhouetteFollower>& follower : AllCameraSilhouetteFollower())
        if (CameraSilhouetteFollower* live = follower.Get()) live->UpdateFollower(m_cmmnBoundsY);
    UpdateCommonBounds();
}

void SilhouetteCamerasManager::UpdateCommonBounds()
{
    bool anyActive = false;
    glm::vec2 common{0.0f};
    for (const engine::Ref<CameraSilhouetteFollower>& follower : AllCameraSilhouetteFollower()) {
        const CameraSilhouetteFollower* live = follower.Get();
        if (!live || !live->GetSceneObject().ActiveSelf()) continue;
        const engine::Bounds& box = live->LastTargetBounds();
        // The first active box sets the extent instead of merging with the zero start value. Boxes
        // from 1 to 2 and 1.5 to 3 therefore give (1, 3), not (0, 3).
        common = anyActive ? glm::vec2(std::min(common.x, box.Min().y), std::max(common.y, box.Max().y)) : glm::vec2(box.Min().y, box.Max().y);
        anyActive = true;
    }
    // With no active follower the previous extent stays.
    if (anyActive) m_cmmnBoundsY = common;
}

} // namespace Game
