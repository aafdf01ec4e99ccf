/*
 * Hooks camera work into the LateUpdate stage for as long as the system exists. Components
 * register themselves in three lists of plain pointers, which own nothing, so each must be removed
 * before it is destroyed. Run reads those lists in dependency order, because a camera's placement
 * may rest on its group and a brain's shot on the placed cameras.
 */
#include "engine/cameras/VirtualCameraSystem.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Device.h"

#include <algorithm>

namespace engine {

VirtualCameraSystem::VirtualCameraSystem(Engine& engine)
    : m_engine(engine)
{
    m_stageEntry = engine.Stages().Add(FrameStage::LateUpdate, StageOrder::Cameras, [this] { Run(); });
}

VirtualCameraSystem::~VirtualCameraSystem()
{
    m_engine.Stages().Remove(m_stageEntry);
}

VirtualCameraSystem& VirtualCameraSystem::Current()
{
    return Engine::Current().Extension<VirtualCameraSystem>();
}

void VirtualCameraSystem::Remove(TargetGroup& group)
{
    std::erase(m_groups, &group);
}

void VirtualCameraSystem::Add(VirtualCamera& camera)
{
    // Numbers are never reused, so a camera removed and added again gets a higher one and wins
    // ties as the newest.
    camera.m_enableOrder = ++m_enableCount;
    m_cameras.push_back(&camera);
}

void VirtualCameraSystem::Remove(VirtualCamera& camera)
{
    std::erase(m_cameras, &camera);
}

void VirtualCameraSystem::Remove(CameraBrain& brain)
{
    std::erase(m_brains, &brain);
}

VirtualCamera* VirtualCameraSystem::HighestPriority() const
{
    VirtualCamera* best = nullptr;
    // With priorities 10, 10 and 5 enabled in that order, the second camera wins: it ties with the
    // first but has the higher enable order.
    for (VirtualCamera* camera : m_cameras)
        if (!best || camera->Priority() > best->Priority()
            || (camera->Priority() == best->Priority() && camera->EnableOrder() > best->EnableOrder()))
            best = camera;
    return best;
}

float VirtualCameraSystem::ViewAspect() const
{
    if (!m_brains.empty())
        if (const Camera* camera = m_brains.front()->GetComponent<Camera>()) return camera->Aspect();
    const int height = Device::ScreenHeight();
    // A screen height of zero gives an aspect of 1 instead of a division by zero.
    return height > 0 ? static_cast<float>(Device::ScreenWidth()) / static_cast<float>(height) : 1.0f;
}

void VirtualCameraSystem::Run()
{
    // Groups, cameras and their placement run no game code, so their lists hold still here.
    for (TargetGroup* group : m_groups) group->DoUpdate();
    const float aspect = ViewAspect();
    for (VirtualCamera* camera : m_cameras) camera->Place(aspect);
    // A camera going live runs its listeners, which may switch brains on or off.
    m_runningBrains = m_brains;
    // The walk uses the copy because a listener may change m_brains. The lookup compares addresses
    // only, so a brain removed earlier in the pass is skipped without being touched; one added
    // during the pass waits for the next Run.
    for (CameraBrain* brain : m_runningBrains)
        if (std::find(m_brains.begin(), m_brains.end(), brain) != m_brains.end()) brain->ManualUpdate();
}

} // namespace engine
