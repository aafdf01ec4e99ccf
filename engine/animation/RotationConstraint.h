#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {

class Transform;

// Turns its object towards the weighted rotation of its sources, by `Weight`, after the IK pass
// of each frame. At weight 0 the object keeps the rotation it had when the constraint woke.
class RotationConstraint final : public Behaviour {
public:
    struct Source {
        Ref<Transform> transform;
        float weight = 1.0f;

        static const FieldTable<Source>& Fields();
    };

    float Weight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight); }
    bool ConstraintActive() const { return m_constraintActive; }
    void SetConstraintActive(bool active) { m_constraintActive = active; }
    void AddSource(Transform& source, float weight = 1.0f) { m_sources.push_back({&source, weight}); }
    // Applied on top of the sources' rotation.
    void SetRotationOffset(const glm::vec3& euler) { m_rotationOffset = euler; }

    // Called by the IK pass.
    void Apply();

    static const FieldTable<RotationConstraint>& Fields();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_weight = 1.0f;
    bool m_constraintActive = true;
    glm::vec3 m_rotationOffset{0.0f};
    std::vector<Source> m_sources;
    glm::quat m_rotationAtRest{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace engine
