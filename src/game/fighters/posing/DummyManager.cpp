/*
 * Turns one finger's touch into the drag of one pose handle. Init collects the rig's handles, and
 * AddFingerEventListeners must be called before touches have an effect. A finger going down casts
 * a ray and selects the handle it hits, updates move that handle at the distance fixed when it was
 * picked, and lifting the finger deselects it. Switching the held handle off ends the drag early.
 */
#include "game/fighters/posing/DummyManager.h"

#include "game/cameras/CamerasManager.h"
#include "game/fighters/posing/DummyController.h"
#include "game/fighters/posing/IKController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/input/TouchGestures.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/rendering/Camera.h"

namespace Game {
namespace {

// The point `distance` from the camera along the ray through the screen point.
glm::vec3 WorldPointAlongRay(const engine::Camera& camera, const glm::vec2& screen, float distance)
{
    return camera.GetTransform().Position() + camera.ScreenPointToRay(screen).direction * distance;
}

} // namespace

void DummyManager::Inject(engine::Injector& injector)
{
    injector.GetOptional(m_camerasManager);
}

void DummyManager::Init(IKController* controller)
{
    m_controller = controller;
    m_controllers = controller ? controller->DummyControllers() : std::vector<engine::Ref<DummyController>>{};
    m_fingerIndex = FINGER_INDEX_DEFAULT;
    for (const auto& handle : m_controllers) {
        if (DummyController* live = handle.Get()) {
            live->SetDummyManager(this);
            // Takes the handle's present place as its home offset, so handles must stand in their
            // resting places when Init runs. A null controller leaves the list empty.
            live->CalculateOffset();
        }
    }
}

DummyController* DummyManager::SelectedDummy() const
{
    return m_selectedDummy.Get();
}

void DummyManager::DeInit()
{
    RemoveFingerEventListeners();
}

void DummyManager::AddFingerEventListeners()
{
    // Calling this again replaces the listeners, so no touch is handled twice.
    RemoveFingerEventListeners();
    auto& gestures = engine::TouchGestures::Current();
    // Tied to the manager: a scene torn down without DeInit leaves no listener behind.
    m_fingerDown = gestures.OnFingerDown.Connect(*this, [this](const engine::Finger& finger) { OnFingerDown(finger); });
    m_fingerUpdate = gestures.OnFingerUpdate.Connect(*this, [this](const engine::Finger& finger) { OnFingerUpdate(finger); });
    m_fingerUp = gestures.OnFingerUp.Connect(*this, [this](const engine::Finger& finger) { OnFingerUp(finger); });
}

void DummyManager::RemoveFingerEventListeners()
{
    m_fingerDown.Release();
    m_fingerUpdate.Release();
    m_fingerUp.Release();
}

engine::Camera* DummyManager::GameCamera() const
{
    return m_camerasManager ? m_camerasManager->GameCamera() : nullptr;
}

void DummyManager::OnFingerDown(const engine::Finger& finger)
{
    // The first finger holds the drag until it lifts, even when it picked nothing.
    if (m_fingerIndex != FINGER_INDEX_DEFAULT) return;
    m_fingerIndex = finger.Index;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::PhysicsWorld::Current().Raycast(camera->ScreenPointToRay(finger.ScreenPosition), hit, MaxPickDistance, m_hitMask))
        return;
    const engine::Collider* collider = hit.GetCollider();
    // The component is looked for on the hit collider's own object; hitting anything else selects
    // nothing.
    if (DummyController* handle = collider ? collider->GetSceneObject().GetComponent<DummyController>() : nullptr) Select(*handle);
}

void DummyManager::Select(DummyController& handle)
{
    m_selectedDummy = &handle;
    const engine::Ref<DummyController> picked(&handle);
    // Connected before SetIsSelected, so a handle switched off by something reacting to the
    // selection already ends the drag.
    m_activeChange = handle.OnActiveChanged.Connect(*this, [this, picked](bool active) {
        if (const DummyController* live = picked.Get()) OnDummyActiveChange(*live, active);
    });
    handle.SetIsSelected(true);
    const engine::Camera* camera = GameCamera();
    const glm::vec3 eye = camera ? camera->GetTransform().Position() : glm::vec3(0.0f);
    // The drag keeps this distance along the finger's ray. With the camera at (0, 1, -5), a
    // distance of 5 and a ray along (0, 0, 1), the drag point is (0, 1, 0).
    m_distance = glm::distance(eye, handle.GetTransform().Position());
}

void DummyManager::OnDummyActiveChange(const DummyController& handle, bool active)
{
    // Only the held handle's own switch ends its drag.
    if (active || m_selectedDummy.Get() != &handle) return;
    m_activeChange.Release();
    m_selectedDummy = nullptr;
}

void DummyManager::OnFingerUpdate(const engine::Finger& finger)
{
    DummyController* handle = m_selectedDummy.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (finger.Index != m_fingerIndex || !handle || !camera) return;
    const glm::vec3 point = WorldPointAlongRay(*camera, finger.ScreenPosition, m_distance);
    // The ray point is only a wish: the virtual call lets each kind of handle apply its own plane,
    // clamp and lowest height.
    handle->GetTransform().SetPosition(handle->CalculateMovePosition(point));
}

void DummyManager::OnFingerUp(const engine::Finger& finger)
{
    if (finger.Index != m_fingerIndex) return;
    m_fingerIndex = FINGER_INDEX_DEFAULT;
    // The connection and the selection are cleared before the handle is told, so whatever reacts
    // to the release finds no selected handle and the next finger can start afresh. The handle is
    // null here if nothing was picked or it was switched off during the drag.
    m_activeChange.Release();
    DummyController* handle = m_selectedDummy.Get();
    m_selectedDummy = nullptr;
    if (handle) handle->SetIsSelected(false);
}

const engine::FieldTable<DummyManager>& DummyManager::Fields()
{
    // Only the pick mask is listed; the handles, finger and selection are filled in at run time.
    static const auto table = engine::FieldTable<DummyManager>{}.Add("m_hitMask", &DummyManager::m_hitMask);
    return table;
}

} // namespace Game
