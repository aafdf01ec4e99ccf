#pragma once

#include "engine/core/FrameStages.h"

#include <cstdint>
#include <vector>

namespace engine {

class CameraBrain;
class Engine;
class TargetGroup;
class VirtualCamera;

// The camera step of a frame, after the behaviours' late update: target groups move to their
// centres, then every virtual camera places itself, then every brain hands on its live shot;
// each in the order the components were enabled.
class VirtualCameraSystem {
public:
    explicit VirtualCameraSystem(Engine& engine);
    ~VirtualCameraSystem();
    VirtualCameraSystem(const VirtualCameraSystem&) = delete;
    VirtualCameraSystem& operator=(const VirtualCameraSystem&) = delete;

    static VirtualCameraSystem& Current();

    void Add(TargetGroup& group) { m_groups.push_back(&group); }
    void Remove(TargetGroup& group);
    // The camera counts as enabled after every camera enabled before it.
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain) { m_brains.push_back(&brain); }
    void Remove(CameraBrain& brain);

    const std::vector<VirtualCamera*>& Cameras() const { return m_cameras; }
    // The enabled camera of highest priority, the newest among equals; none when none is enabled.
    VirtualCamera* HighestPriority() const;

    void Run();

private:
    // The aspect virtual cameras frame for: the first brain's camera's, else the screen's.
    float ViewAspect() const;

    Engine& m_engine;
    std::vector<TargetGroup*> m_groups;
    std::vector<VirtualCamera*> m_cameras;
    std::vector<CameraBrain*> m_brains;
    std::uint64_t m_enableCount = 0;
    std::vector<CameraBrain*> m_runningBrains; // kept to spare an allocation each frame
    StageEntryId m_stageEntry = 0;
};

} // namespace engine
