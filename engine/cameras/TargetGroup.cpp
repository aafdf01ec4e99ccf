/*
 * Keeps a weighted centre and an enclosing radius for a set of transforms, and moves its own
 * transform to that centre. Members whose target is gone or whose weight is not positive stay in
 * the list but count for nothing, in IsEmpty as in DoUpdate.
 */
#include "engine/cameras/TargetGroup.h"

#include "engine/cameras/VirtualCameraSystem.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

void TargetGroup::AddMember(Transform& target, float weight, float radius)
{
    if (FindMember(target) >= 0) return;
    m_targets.push_back({&target, weight, radius});
}

void TargetGroup::RemoveMember(const Transform& target)
{
    if (const int index = FindMember(target); index >= 0) m_targets.erase(m_targets.begin() + index);
}

// Compares addresses, so an entry whose target is gone matches nothing.
int TargetGroup::FindMember(const Transform& target) const
{
    for (std::size_t i = 0; i < m_targets.size(); ++i)
        if (m_targets[i].target.Get() == &target) return static_cast<int>(i);
    return -1;
}

bool TargetGroup::IsEmpty() const
{
    return std::none_of(m_targets.begin(), m_targets.end(),
        [](const Target& member) { return member.weight > 0.0f && member.target; });
}

void TargetGroup::DoUpdate()
{
    glm::vec3 weighted(0.0f);
    float totalWeight = 0.0f;
    for (const Target& member : m_targets) {
        const Transform* target = member.target.Get();
        if (!target || member.weight <= 0.0f) continue;
        weighted += target->Position() * member.weight;
        totalWeight += member.weight;
    }
    // With nothing to weigh, the last centre and radius stand, and the division below is never by
    // zero.
    if (totalWeight <= 0.0f) return;
    m_center = weighted / totalWeight;
    m_radius = 0.0f;
    // A second pass is needed because distances are measured from the finished centre. Members at
    // x = 0 (weight 1, radius 1) and x = 10 (weight 3, radius 2) give a centre of 7.5; they reach
    // 8.5 and 4.5, so the radius is 8.5.
    for (const Target& member : m_targets) {
        const Transform* target = member.target.Get();
        if (!target || member.weight <= 0.0f) continue;
        m_radius = std::max(m_radius, glm::distance(target->Position(), m_center) + std::max(member.radius, 0.0f));
    }
    // Only a move counts as a change, so followers of a still group stay in sync for free.
    if (GetTransform().Position() != m_center) GetTransform().SetPosition(m_center);
}

void TargetGroup::OnEnable()
{
    VirtualCameraSystem::Current().Add(*this);
}

void TargetGroup::OnDisable()
{
    VirtualCameraSystem::Current().Remove(*this);
}

} // namespace engine
