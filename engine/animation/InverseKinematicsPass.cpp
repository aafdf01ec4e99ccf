/*
 * Runs from a stage entry: Schedule queues an animator for one run only, while constraints stay
 * registered until removed. Animators go first so that constraints read the solved pose.
 */
#include "engine/animation/InverseKinematicsPass.h"

#include "engine/animation/Animator.h"
#include "engine/animation/RotationConstraint.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

InverseKinematicsPass::InverseKinematicsPass(Engine& engine)
    : m_engine(engine)
{
    m_stageEntry = engine.Stages().Add(FrameStage::InverseKinematics, 0, [this] { Run(); });
}

InverseKinematicsPass::~InverseKinematicsPass()
{
    // The stage entry's callback captures this object, so the entry must go before the object
    // does.
    m_engine.Stages().Remove(m_stageEntry);
}

InverseKinematicsPass& InverseKinematicsPass::Current()
{
    return Engine::Current().Extension<InverseKinematicsPass>();
}

void InverseKinematicsPass::Schedule(Animator& animator)
{
    m_due.emplace_back(&animator);
}

void InverseKinematicsPass::Add(RotationConstraint& constraint)
{
    m_constraints.push_back(&constraint);
}

void InverseKinematicsPass::Remove(RotationConstraint& constraint)
{
    std::erase(m_constraints, &constraint);
}

void InverseKinematicsPass::Run()
{
    // Swapping leaves an empty queue, so an animator scheduled during the run waits for the next
    // one instead of growing the list being walked.
    m_running.swap(m_due);
    for (const Ref<Animator>& animator : m_running)
        if (Animator* live = animator.Get(); live && live->IsActiveAndEnabled()) live->RunIKPass();
    m_running.clear();
    // A constraint's Apply may not add or remove constraints; copy for safety all the same.
    const std::vector<RotationConstraint*> constraints = m_constraints;
    for (RotationConstraint* constraint : constraints)
        if (std::find(m_constraints.begin(), m_constraints.end(), constraint) != m_constraints.end()) constraint->Apply();
}

} // namespace engine
