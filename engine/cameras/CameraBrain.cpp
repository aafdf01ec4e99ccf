/*
 * Picks the highest-priority virtual camera on each update, notifies it when it takes over, then
 * copies its pose and lens to this object. Being enabled is what keeps the brain registered with
 * the VirtualCameraSystem.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/cameras/VirtualCameraSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"

namespace engine {

void CameraBrain::ManualUpdate()
{
    VirtualCamera* live = VirtualCameraSystem::Current().HighestPriority();
    if (live && live != m_live.Get()) {
        // Stored before the listeners run, so the pointer can be fetched again afterwards in case
        // one of them destroyed the camera.
        m_live = live;
        live->GoLive();
        // Going live may have switched cameras off, this one included.
        live = m_live.Get();
        if (!live || !live->IsActiveAndEnabled()) return;
    }
    // Also stores null, so a camera that returns after a spell with none goes live again.
    m_live = live;
    if (!live) return;
    Transform& transform = GetTransform();
    const Transform& shot = live->GetTransform();
    if (transform.Position() != shot.Position()) transform.SetPosition(shot.Position());
    if (transform.Rotation() != shot.Rotation()) transform.SetRotation(shot.Rotation());
    if (Camera* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(live->FieldOfView());
        camera->SetOrthographicSize(live->OrthographicSize());
    }
}

void CameraBrain::OnEnable()
{
    VirtualCameraSystem::Current().Add(*this);
}

void CameraBrain::OnDisable()
{
    VirtualCameraSystem::Current().Remove(*this);
}

} // namespace engine
