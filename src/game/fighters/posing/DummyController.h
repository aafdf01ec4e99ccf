#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/serialization/FieldTable.h"

#include <glm/vec3.hpp>

namespace Game {

// A pose handle of a fighter's rig. It remembers where it stood when the rig set it up, so
// the rig can put it back.
class DummyController : public engine::Behaviour {
public:
    void RememberStartPosition();
    void ReturnToStartPosition();

    static const engine::FieldTable<DummyController>& Fields();

private:
    glm::vec3 m_startLocalPosition{0.0f};
};

// The goals a limb handle can pull.
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// A handle that pulls one limb's IK goal, turned by an authored offset.
class AvatarIKDummy : public DummyController {
public:
    AvatarIKGoal Goal() const { return m_goal; }
    const glm::vec3& RotationEulerOffset() const { return m_rotationEulerOffset; }
    void SetRotationEulerOffset(const glm::vec3& offset) { m_rotationEulerOffset = offset; }

    static const engine::FieldTable<AvatarIKDummy>& Fields();

private:
    AvatarIKGoal m_goal = AvatarIKGoal::RightHand;
    glm::vec3 m_rotationEulerOffset{0.0f};
};

// A hand handle, which can hold on to a point (the other hand's grip on a one-weapon set).
class HandIKDummy : public AvatarIKDummy {
public:
    // Follows `target` until released.
    void Attach(engine::Transform* target);
    void TryDisableAttach();
    engine::Transform* AttachTarget() const { return m_attachTarget.Get(); }

    static const engine::FieldTable<HandIKDummy>& Fields();

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> m_attachTarget;
};

// A foot handle; bots bend their knees the other way.
class LegDummy : public AvatarIKDummy {
public:
    bool Inverse() const { return m_inverse; }
    void SetInverse(bool inverse) { m_inverse = inverse; }

    static const engine::FieldTable<LegDummy>& Fields();

private:
    bool m_inverse = false;
};

} // namespace Game
