/*
 * Blends the world rotations of its sources and turns its object from its rest rotation towards
 * the result. Enabling registers it with the IK pass, which then calls Apply; Awake must have
 * stored the rest rotation by then.
 */
#include "engine/animation/RotationConstraint.h"

#include "engine/animation/InverseKinematicsPass.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/serialization/codecs/GlmCodecs.h"

namespace engine {

const FieldTable<RotationConstraint::Source>& RotationConstraint::Source::Fields()
{
    static const auto table = FieldTable<Source>{}.Add("sourceTransform", &Source::transform).Add("weight", &Source::weight);
    return table;
}

const FieldTable<RotationConstraint>& RotationConstraint::Fields()
{
    static const auto table = FieldTable<RotationConstraint>{}
                                  .Add("m_Weight", &RotationConstraint::m_weight)
                                  .Add("m_Active", &RotationConstraint::m_constraintActive)
                                  .Add("m_RotationOffset", &RotationConstraint::m_rotationOffset)
                                  .Add("m_Sources", &RotationConstraint::m_sources);
    return table;
}

void RotationConstraint::Awake()
{
    m_rotationAtRest = GetTransform().LocalRotation();
}

void RotationConstraint::OnEnable()
{
    InverseKinematicsPass::Current().Add(*this);
}

void RotationConstraint::OnDisable()
{
    InverseKinematicsPass::Current().Remove(*this);
}

void RotationConstraint::Apply()
{
    if (!m_constraintActive) return;
    Transform& transform = GetTransform();
    glm::quat blended(1.0f, 0.0f, 0.0f, 0.0f);
    float total = 0.0f;
    for (const Source& source : m_sources) {
        const Transform* from = source.transform.Get();
        if (!from || source.weight <= 0.0f) continue;
        total += source.weight;
        // A running weighted mean: with weights 1 and 3, the first step has factor 1 and drops the
        // identity start, the second has 3/4, leaving shares of 1/4 and 3/4.
        blended = VectorMath::Lerp(blended, from->Rotation(), total > 0.0f ? source.weight / total : 0.0f);
    }
    // Without a usable source the object keeps its present rotation rather than going back to
    // rest.
    if (total <= 0.0f) return;
    const glm::quat target = blended * Transform::Euler(m_rotationOffset);
    const Transform* parent = transform.Parent();
    // The rest rotation is local, so it is carried along by the parent's current rotation before
    // the blend in world space.
    const glm::quat rest = parent ? parent->Rotation() * m_rotationAtRest : m_rotationAtRest;
    transform.SetRotation(glm::slerp(rest, target, m_weight));
}

} // namespace engine
