/*
 * Keeps a scene object's pose relative to its parent and derives its world pose from that on
 * demand. Setters store local values and mark the subtree dirty; the first read afterwards climbs
 * to the nearest clean ancestor and rebuilds the matrices on the way back down. World-space
 * setters convert into the parent's space and go through the local setters, so the dirty marking
 * happens in one place. Hierarchy changes are carried out by the scene object, after which the
 * pose is invalidated and listeners are told.
 */
#include "engine/core/Transform.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Maps an angle into 0 up to 360: -90 becomes 270 and 725 becomes 5. fmod keeps the sign of its
// input, hence the correction for negative results.
float WrapDegrees(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Values a hair under 360 print and compare as 0.
    return wrapped >= 359.9999f ? 0.0f : wrapped;
}

// A zero divisor gives 0 on that axis, so a parent flattened to zero scale does not put infinities
// into the child's local scale.
glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b)
{
    return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f, b.z != 0.0f ? a.z / b.z : 0.0f};
}

} // namespace

glm::quat Transform::Euler(const glm::vec3& degrees)
{
    const glm::vec3 radians = glm::radians(degrees);
    const glm::quat x = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    return y * x * z; // z first, then x, then y
}

glm::vec3 Transform::ToEuler(const glm::quat& rotation)
{
    // m[column][row] of R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the element slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: only y + z is defined, so z takes none of it.
        y = std::atan2(-m[0][2], m[0][0]);
        // With z at 0, the first column of R is (cos y, 0, -sin y), which is what the atan2 above
        // reads.
        z = 0.0f;
    }
    const glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

// Builds an orthonormal basis whose columns are the images of x, y and z. The order of the cross
// products matters: up (0,1,0) and forward (0,0,1) give right (1,0,0), matching the world frame. A
// forward of almost no length gives the identity.
glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up)
{
    if (glm::length(forward) < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) {
        // Up is parallel to forward: any right will do; take the one nearest the world's.
        right = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, -1), f);
    }
    right = glm::normalize(right);
    const glm::vec3 trueUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

void Transform::SetLocalPosition(const glm::vec3& position)
{
    m_localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(const glm::quat& rotation)
{
    // Normalized on entry because UpdateWorld builds the matrix straight from this quaternion.
    m_localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(const glm::vec3& scale)
{
    m_localScale = scale;
    Invalidate();
}

void Transform::SetPosition(const glm::vec3& position)
{
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation)
{
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse has to be applied on the left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

std::uint32_t Transform::ChangeCount() const
{
    // Bringing the pose up to date first makes the next change count again.
    World();
    return m_changeCount;
}

// Composes translation, rotation and scale, in that order from the left, then puts the parent's
// pose in front. Reading the parent through World() cleans it first, so a clean transform has
// clean ancestors, which Invalidate relies on when it stops early. The matrix keeps any skew from
// the parents, while lossyScale is a plain product per axis.
void Transform::UpdateWorld() const
{
    glm::mat4 local = glm::mat4_cast(m_localRotation);
    local[0] *= m_localScale.x;
    local[1] *= m_localScale.y;
    local[2] *= m_localScale.z;
    local[3] = glm::vec4(m_localPosition, 1.0f);
    if (const Transform* parent = Parent()) {
        const WorldPose& above = parent->World();
        m_world = {above.matrix * local, above.rotation * m_localRotation, above.lossyScale * m_localScale};
    } else {
        m_world = {local, m_localRotation, m_localScale};
    }
    m_worldDirty = false;
}

// Reached through Invalidate when the pose was clean, so several setter calls without a read
// between them add one to the count.
void Transform::InvalidateSubtree()
{
    m_worldDirty = true;
    m_inverseDirty = true;
    ++m_changeCount;
    for (const auto& child : GetSceneObject().Children()) child->GetTransform().Invalidate();
}

glm::mat4 Transform::WorldToLocalMatrix() const
{
    // World() must run even if the inverse is current: it clears the world flag, and the inverse
    // is taken from its matrix. UpdateWorld leaves the inverse flag set, so a pose that is read
    // but never inverted costs no matrix inverse.
    const WorldPose& world = World();
    if (m_inverseDirty) {
        m_worldToLocal = glm::inverse(world.matrix);
        m_inverseDirty = false;
    }
    return m_worldToLocal;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up)
{
    const glm::vec3 forward = target - Position();
    // A target at this very position gives no direction, so the rotation stays as it is.
    if (glm::length(forward) < 1e-6f) return;
    SetRotation(LookRotation(forward, up));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const
{
    return glm::vec3(World().matrix * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const
{
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const
{
    return glm::vec3(World().matrix * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const
{
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(vector, 0.0f));
}

Transform* Transform::Parent() const
{
    const SceneObject* parent = GetSceneObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    SceneObject& self = GetSceneObject();
    if (parent == Parent()) return;
    // Without this check the parent chain would become a loop, and walks up it such as IsChildOf
    // and Root would not end.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("Cannot parent '{}' under its own child '{}'", self.Name(), parent->GetSceneObject().Name());
        return;
    }
    // World values and the active state depend on the ancestors, so they are taken before the
    // move. Reading the pose also leaves it clean, which lets the Invalidate after the move get
    // past its early stop.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    const bool wasActive = self.ActiveInHierarchy();

    if (parent) self.MoveTo(&parent->GetSceneObject(), nullptr, parent->ChildCount());
    else self.MoveTo(nullptr, self.GetScene(), self.GetScene()->RootCount());
    Invalidate();

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // Local scale is the old world scale over the new parent's: 2 under a parent of 4 becomes
        // 0.5.
        SetLocalScale(parent ? SafeDivide(scale, parent->LossyScale()) : scale);
    }
    // Activation may run code that destroys this object, so the notification depends on it still
    // being there.
    const Ref<Transform> alive(this);
    if (self.ActiveInHierarchy() != wasActive) self.PropagateActivation(!wasActive);
    if (alive) NotifyParentChanged();
}

void Transform::NotifyParentChanged()
{
    // A listener may destroy objects at once; stop when this one is gone.
    const Ref<Transform> alive(this);
    ParentChanged.Raise();
    const auto& children = GetSceneObject().Children();
    for (std::size_t i = 0; alive && i < children.size(); ++i) children[i]->GetTransform().NotifyParentChanged();
}

int Transform::ChildCount() const
{
    return static_cast<int>(GetSceneObject().Children().size());
}

// Gives null for an index outside the children, negative ones included.
Transform* Transform::GetChild(int index) const
{
    const auto& children = GetSceneObject().Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<std::size_t>(index)]->GetTransform();
}

// "Arm/Hand" looks for Arm among the children, then for Hand among Arm's. Among siblings of the
// same name the first is taken, with no return to try the others if the rest of the path fails. An
// empty path gives this transform.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->GetSceneObject().Children()) {
            if (child->Name() == name) {
                next = &child->GetTransform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const
{
    SceneObject& self = GetSceneObject();
    const auto& siblings = self.Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &self) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index)
{
    SceneObject& self = GetSceneObject();
    // Parent and scene are passed unchanged, so only the place among the siblings differs.
    self.MoveTo(self.m_parent, self.m_scene, index);
}

void Transform::SetAsLastSibling()
{
    SceneObject& self = GetSceneObject();
    // The count includes this object, so with four siblings the last index is 3.
    SetSiblingIndex(static_cast<int>(self.Siblings().size()) - 1);
}

Transform& Transform::Root()
{
    SceneObject* root = &GetSceneObject();
    while (root->Parent()) root = root->Parent();
    return root->GetTransform();
}

// Counts a transform as a child of itself, since the walk starts here and not at the parent.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* current = this; current; current = current->Parent())
        if (current == &ancestor) return true;
    return false;
}

} // namespace engine
