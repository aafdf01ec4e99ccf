#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>

namespace engine {

// Position, rotation and scale of a scene object relative to its parent. The world frame is
// x right, y up, z forward; Euler angles are in degrees and apply in the order Z, X, Y.
//
// The world pose is worked out when first read and kept until this transform or one above it
// changes or is re-parented, so reading a still skeleton costs nothing. Followers (kinematic bodies,
// cameras) keep the ChangeCount they last synced at and compare it with the current one.
class Transform final : public Component {
public:
    static glm::quat Euler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);
    // Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

    const glm::vec3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const glm::vec3& scale);
    glm::vec3 LocalEulerAngles() const { return ToEuler(m_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Euler(degrees)); }

    glm::vec3 Position() const { return glm::vec3(World().matrix[3]); }
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const { return World().rotation; }
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }
    // World scale, ignoring any skew that rotated parents with uneven scale would give.
    glm::vec3 LossyScale() const { return World().lossyScale; }

    // Goes up when the world pose changes: this transform moved, turned or scaled, was
    // re-parented, or one above it changed. Changes between two reads of the count or of the
    // world pose count once.
    std::uint32_t ChangeCount() const;
    // Raised on this transform and every one below it once its parent has changed.
    Event<> ParentChanged;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});

    glm::mat4 LocalToWorldMatrix() const { return World().matrix; }
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    // Vectors take rotation and scale; directions take rotation only.
    glm::vec3 TransformVector(const glm::vec3& vector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& vector) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const { return glm::inverse(Rotation()) * direction; }

    Transform* Parent() const;
    // With worldPositionStays the object keeps its world pose; otherwise its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;

private:
    struct WorldPose {
        glm::mat4 matrix{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 lossyScale{1.0f};
    };

    const WorldPose& World() const
    {
        if (m_worldDirty) UpdateWorld();
        return m_world;
    }
    void UpdateWorld() const;
    // Everything below a dirty transform is dirty too, so the walk stops at the first one already dirty.
    void Invalidate()
    {
        if (!m_worldDirty) InvalidateSubtree();
    }
    void InvalidateSubtree();
    void NotifyParentChanged();

    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    mutable WorldPose m_world;
    mutable glm::mat4 m_worldToLocal{1.0f};
    mutable bool m_worldDirty = true;
    mutable bool m_inverseDirty = true;
    std::uint32_t m_changeCount = 0;
};

} // namespace engine
