#pragma once

#include "engine/core/FrameStages.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Animator;
class Engine;
class RotationConstraint;

// The IK stage of a frame: every humanoid animator that evaluated in the animation stage runs
// its IK pass, in the order they evaluated; then every rotation constraint applies.
class InverseKinematicsPass {
public:
    explicit InverseKinematicsPass(Engine& engine);
    ~InverseKinematicsPass();
    InverseKinematicsPass(const InverseKinematicsPass&) = delete;
    InverseKinematicsPass& operator=(const InverseKinematicsPass&) = delete;

    static InverseKinematicsPass& Current();

    void Schedule(Animator& animator);
    void Add(RotationConstraint& constraint);
    void Remove(RotationConstraint& constraint);
    void Run();

private:
    Engine& m_engine;
    std::vector<Ref<Animator>> m_due;
    std::vector<Ref<Animator>> m_running;
    std::vector<RotationConstraint*> m_constraints;
    StageEntryId m_stageEntry = 0;
};

} // namespace engine
