#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Transform;

// Transforms a camera frames together. Every frame, before the virtual cameras place
// themselves, the group's own transform moves to the weighted centre of its members; a camera
// that follows the group backs off until every member's sphere is in view.
class TargetGroup : public Behaviour {
public:
    struct Target {
        Ref<Transform> target;
        float weight = 1.0f;
        float radius = 0.0f;
    };

    // A target already in the group keeps its one entry as it is.
    void AddMember(Transform& target, float weight, float radius);
    // Nothing happens for a target that is not a member.
    void RemoveMember(const Transform& target);
    // The member's index, or -1.
    int FindMember(const Transform& target) const;
    // Members may be rewritten in place (weight, radius) through this.
    std::vector<Target>& Targets() { return m_targets; }
    const std::vector<Target>& Targets() const { return m_targets; }

    // True when no member with a live target has weight above 0.
    bool IsEmpty() const;
    // The sphere around the weighted members' spheres, centred on their weighted centre; as of
    // the last update (or the last DoUpdate).
    const glm::vec3& Center() const { return m_center; }
    float Radius() const { return m_radius; }

    // Works out the centre and radius now and moves the group's transform to the centre. An
    // empty group stays where it is.
    void DoUpdate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Target> m_targets;
    glm::vec3 m_center{0.0f};
    float m_radius = 0.0f;
};

} // namespace engine
