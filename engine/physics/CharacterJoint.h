#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class Rigidbody;
namespace detail {
struct JointState;
}

// A rag-doll joint: holds this object's body to the connected body (or to the world) at the
// anchor, letting it twist about `axis` and swing in a cone. Joined bodies never collide.
// Limits are in degrees; the joint is made at the first step where both bodies are simulated.
class CharacterJoint final : public Behaviour {
public:
    CharacterJoint();
    ~CharacterJoint() override;

    Rigidbody* ConnectedBody() const { return m_connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body) { m_connectedBody = body; }
    // In this object's own space.
    const glm::vec3& Anchor() const { return m_anchor; }
    void SetAnchor(const glm::vec3& anchor) { m_anchor = anchor; }
    const glm::vec3& Axis() const { return m_axis; }
    void SetAxis(const glm::vec3& axis) { m_axis = axis; }
    const glm::vec3& SwingAxis() const { return m_swingAxis; }
    void SetSwingAxis(const glm::vec3& axis) { m_swingAxis = axis; }
    void SetTwistLimits(float low, float high);
    void SetSwingLimits(float swing1, float swing2);

    static const FieldTable<CharacterJoint>& Fields();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Ref<Rigidbody> m_connectedBody;
    glm::vec3 m_anchor{0.0f};
    glm::vec3 m_axis{1.0f, 0.0f, 0.0f};
    glm::vec3 m_swingAxis{0.0f, 1.0f, 0.0f};
    float m_lowTwistLimit = -20.0f;
    float m_highTwistLimit = 70.0f;
    float m_swing1Limit = 40.0f;
    float m_swing2Limit = 40.0f;
    std::unique_ptr<detail::JointState> m_state;
};

} // namespace engine
