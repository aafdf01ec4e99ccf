#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/serialization/FieldTable.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// One shot the game camera can take. Every frame, live or not, it places itself after the
// behaviours' late update: it stands at its follow target plus the follow offset (backing off
// along that offset until a followed target group's spheres fit the view) and turns to its
// look-at target. The brain gives the live camera's pose and lens to the real camera; the live
// one is the enabled camera of highest priority, the one enabled last among equals.
class VirtualCamera : public Behaviour {
public:
    int Priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }
    Transform* Follow() const { return m_follow.Get(); }
    void SetFollow(Transform* target) { m_follow = target; }
    Transform* LookAt() const { return m_lookAt.Get(); }
    void SetLookAt(Transform* target) { m_lookAt = target; }
    const glm::vec3& FollowOffset() const { return m_followOffset; }
    void SetFollowOffset(const glm::vec3& offset) { m_followOffset = offset; }
    // The share of the view's narrower half-angle a followed group's sphere fills.
    float GroupFramingSize() const { return m_groupFramingSize; }

    // The lens the brain hands on: vertical field of view in degrees, orthographic half height.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }

    // Told, in order, each time this camera goes live; a behaviour that is not an
    // ICameraLiveListener is refused with an error.
    void AddLiveListener(Behaviour& listener);

    // Moves this camera as the frame would, for the given view aspect (width / height).
    void Place(float aspect);

    static const FieldTable<VirtualCamera>& Fields();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrain;
    friend class VirtualCameraSystem;

    // Tells the listeners; the brain calls it when this camera takes over.
    void GoLive();
    glm::vec3 FollowPosition(Transform& follow, float aspect) const;
    // Counts up each time a camera is enabled, so ties of priority go to the newest.
    std::uint64_t EnableOrder() const { return m_enableOrder; }

    int m_priority = 10;
    Ref<Transform> m_follow;
    Ref<Transform> m_lookAt;
    glm::vec3 m_followOffset{0.0f, 0.0f, -10.0f};
    float m_groupFramingSize = 0.8f;
    float m_fieldOfView = 60.0f;
    float m_orthographicSize = 5.0f;
    std::vector<Ref<Behaviour>> m_onCameraLive;
    std::uint64_t m_enableOrder = 0;
};

} // namespace engine
