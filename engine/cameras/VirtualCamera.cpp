/*
 * Places a virtual camera from its follow and look-at targets and notifies its listeners when it
 * goes live. Place sets the position first, through FollowPosition, and then turns the camera from
 * where it now stands. Enabling and disabling register it with the VirtualCameraSystem and remove
 * it again.
 */
#include "engine/cameras/VirtualCamera.h"

#include "engine/assets/RefCodec.h"
#include "engine/serialization/codecs/GlmCodecs.h"
#include "engine/cameras/ICameraLiveListener.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/cameras/VirtualCameraSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/math/VectorMath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Closer than this a followed group is not framed: the camera would sit inside it.
constexpr float MinimumGroupDistance = 1.0f;

} // namespace

const FieldTable<VirtualCamera>& VirtualCamera::Fields()
{
    static const auto table = FieldTable<VirtualCamera>{}
                                  .Add("m_priority", &VirtualCamera::m_priority)
                                  .Add("m_follow", &VirtualCamera::m_follow)
                                  .Add("m_lookAt", &VirtualCamera::m_lookAt)
                                  .Add("m_followOffset", &VirtualCamera::m_followOffset)
                                  .Add("m_groupFramingSize", &VirtualCamera::m_groupFramingSize)
                                  .Add("m_fieldOfView", &VirtualCamera::m_fieldOfView)
                                  .Add("m_orthographicSize", &VirtualCamera::m_orthographicSize)
                                  .Add("m_onCameraLive", &VirtualCamera::m_onCameraLive);
    return table;
}

void VirtualCamera::AddLiveListener(Behaviour& listener)
{
    // Refused here so the mistake shows up when the listener is added and not at the first cut.
    if (!dynamic_cast<ICameraLiveListener*>(&listener)) {
        Log::Error("{}: {} does not listen for a camera going live", GetSceneObject().Name(), FullTypeNameOf(listener));
        return;
    }
    m_onCameraLive.emplace_back(&listener);
}

void VirtualCamera::GoLive()
{
    // A listener may add more; those hear of the next time.
    const std::size_t count = m_onCameraLive.size();
    // Goes by index because a listener that adds another can reallocate the vector, which would
    // invalidate an iterator.
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* listener = m_onCameraLive[i].Get();
        // The type is checked again because the list can also be filled from content through
        // Fields, which bypasses AddLiveListener. Entries whose listener is gone are skipped
        // without a message.
        if (auto* live = dynamic_cast<ICameraLiveListener*>(listener)) live->OnCameraLive();
        else if (listener) Log::Error("{}: {} does not listen for a camera going live", GetSceneObject().Name(), FullTypeNameOf(*listener));
    }
}

// A plain target, or a group that is disabled or empty, gets the full offset. For an active group
// only the offset's direction counts, and the distance comes from the group's radius.
glm::vec3 VirtualCamera::FollowPosition(Transform& follow, float aspect) const
{
    const TargetGroup* group = follow.GetComponent<TargetGroup>();
    if (!group || !group->IsActiveAndEnabled() || group->IsEmpty()) return follow.Position() + m_followOffset;
    // Back off from the group's centre along the offset until its sphere fills the framing
    // share of the narrower half-angle of the view.
    const float halfVertical = glm::radians(m_fieldOfView) * 0.5f;
    // The aspect scales the tangent, not the angle. At 60 degrees and an aspect of 0.5 the halves
    // are 30 and about 16.1 degrees, so the width is what limits a tall view.
    const float halfHorizontal = std::atan(std::tan(halfVertical) * aspect);
    // The floor of 0.01 keeps the angle above zero, so a framing size of 0 or less does not lead
    // to a division by zero below.
    const float halfAngle = std::atan(std::tan(std::min(halfVertical, halfHorizontal)) * std::max(m_groupFramingSize, 0.01f));
    // Sine, not tangent, because the edge of the view touches the sphere's side. At 60 degrees, a
    // wide aspect and a framing size of 0.8, the half-angle is about 24.8 degrees, so a radius of
    // 2 needs a distance of about 4.77.
    const float distance = std::max(group->Radius() / std::sin(halfAngle), MinimumGroupDistance);
    const glm::vec3 away = VectorMath::Normalized(m_followOffset);
    // A zero offset has no direction, so the camera backs off against its own current view
    // direction.
    const glm::vec3 direction = away == glm::vec3(0.0f) ? -GetTransform().Forward() : away;
    return group->Center() + direction * distance;
}

void VirtualCamera::Place(float aspect)
{
    Transform& transform = GetTransform();
    if (Transform* follow = m_follow.Get()) {
        const glm::vec3 position = FollowPosition(*follow, aspect);
        if (position != transform.Position()) transform.SetPosition(position);
    }
    if (const Transform* lookAt = m_lookAt.Get()) {
        // Uses the position just set above; turning first would aim from the previous place.
        const glm::vec3 forward = lookAt->Position() - transform.Position();
        // A target at the camera's own position gives no direction to look in, so the rotation
        // stays as it is.
        if (glm::length(forward) < VectorMath::ZeroLength) return;
        const glm::quat rotation = Transform::LookRotation(forward);
        if (rotation != transform.Rotation()) transform.SetRotation(rotation);
    }
}

void VirtualCamera::OnEnable()
{
    VirtualCameraSystem::Current().Add(*this);
}

void VirtualCamera::OnDisable()
{
    VirtualCameraSystem::Current().Remove(*this);
}

} // namespace engine
