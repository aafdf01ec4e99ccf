/*
 * Builds tweens that move, turn, scale, shake or lead one transform along a path. Changes to a
 * fixed end value go through Tweens::To with a getter and setter pair; the others create a
 * TransformAction through Run. An action captures its starting state in StartOn and works from it
 * in ApplyTo, so Start has to come before Apply. MoveByAction adds changes to the current value,
 * while the other actions write a value worked out from the start and so overwrite what anything
 * else did to the same property.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAction.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Tween work on one transform, which it reads and writes only while it lives.
class TransformAction : public TweenAction {
public:
    explicit TransformAction(Transform& transform)
        : m_transform(&transform)
    {
    }

    // Start and Apply are final so that a derived action cannot bypass the check for a live
    // transform; once the transform is gone both do nothing.
    void Start() final
    {
        if (Transform* transform = m_transform.Get()) StartOn(*transform);
    }

    void Apply(float eased, int loopsDone) final
    {
        if (Transform* transform = m_transform.Get()) ApplyTo(*transform, eased, loopsDone);
    }

protected:
    // Derived actions implement these two hooks and may use the reference without a check, but
    // should not keep it beyond the call.
    virtual void StartOn(Transform& transform) = 0;
    virtual void ApplyTo(Transform& transform, float eased, int loopsDone) = 0;

private:
    Ref<Transform> m_transform;
};

// Adds only the difference since the last step, which lets other movers of the same transform add
// theirs. With an offset of 10, eased values 0.3 and then 0.5 move it by 3 and then by 2.
class MoveByAction final : public TransformAction {
public:
    MoveByAction(Transform& transform, const glm::vec3& offset)
        : TransformAction(transform)
        , m_offset(offset)
    {
    }

private:
    void StartOn(Transform&) override { m_applied = 0.0f; }

    void ApplyTo(Transform& transform, float eased, int loopsDone) override
    {
        // Finished loops count as whole offsets, so eased 0.25 with loopsDone 1 gives 1.25. When
        // progress falls, the difference below is negative and that part of the move is taken
        // back.
        const float progress = eased + static_cast<float>(loopsDone);
        transform.SetLocalPosition(transform.LocalPosition() + m_offset * (progress - m_applied));
        m_applied = progress;
    }

    glm::vec3 m_offset;
    float m_applied = 0.0f;
};

// Sets the rotation afresh from m_start on each step instead of turning the current one further,
// so rounding errors do not build up over the tween.
class RotateByAction final : public TransformAction {
public:
    RotateByAction(Transform& transform, const glm::vec3& euler, TweenSpace space)
        : TransformAction(transform)
        , m_euler(euler)
        , m_space(space)
    {
    }

private:
    void StartOn(Transform& transform) override
    {
        m_start = m_space == TweenSpace::World ? transform.Rotation() : transform.LocalRotation();
    }

    void ApplyTo(Transform& transform, float eased, int loopsDone) override
    {
        // The angles are scaled before they become a quaternion, so 720 degrees really turns
        // twice; blending between two quaternions would lose the whole turns.
        const glm::quat turn = Transform::Euler(m_euler * (eased + static_cast<float>(loopsDone)));
        // The side of the product picks the axes: a turn on the left acts about the world axes,
        // one on the right about the transform's own axes as they were at the start.
        if (m_space == TweenSpace::World)
            transform.SetRotation(turn * m_start);
        else
            transform.SetLocalRotation(m_start * turn);
    }

    glm::vec3 m_euler;
    TweenSpace m_space;
    glm::quat m_start{1.0f, 0.0f, 0.0f, 0.0f};
};

class JumpAction final : public TransformAction {
public:
    // A jump count of 0 or less becomes 1, since with no hops the lift would stay 0 throughout.
    JumpAction(Transform& transform, const glm::vec3& end, float height, int jumps, TweenSpace space)
        : TransformAction(transform)
        , m_end(end)
        , m_height(height)
        , m_jumps(std::max(1, jumps))
        , m_space(space)
    {
    }

private:
    void StartOn(Transform& transform) override
    {
        m_start = m_space == TweenSpace::World ? transform.Position() : transform.LocalPosition();
    }

    void ApplyTo(Transform& transform, float eased, int) override
    {
        // Each hop is a parabola, highest halfway through it and back to 0 at its end.
        const float hops = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(m_jumps);
        // The fraction is the position within the current hop. With 2 jumps, eased 0.25 gives hop
        // 0.5 and a lift of 4 * 0.5 * 0.5 = 1 times the height; at eased 0.5 and 1 the fraction is
        // 0, so the transform is back on the straight line.
        const float hop = hops - std::floor(hops);
        const float lift = 4.0f * m_height * hop * (1.0f - hop);
        // The straight part uses the unclamped eased value, so an ease that overshoots still
        // slides past the end, while the hops stay within their count.
        const glm::vec3 position = m_start + (m_end - m_start) * eased + glm::vec3(0.0f, lift, 0.0f);
        if (m_space == TweenSpace::World)
            transform.SetPosition(position);
        else
            transform.SetLocalPosition(position);
    }

    glm::vec3 m_end;
    float m_height;
    int m_jumps;
    TweenSpace m_space;
    glm::vec3 m_start{0.0f};
};

// Follows the points by distance travelled rather than by point index, so long and short segments
// are covered at the same speed under a linear ease.
class PathAction final : public TransformAction {
public:
    PathAction(Transform& transform, std::span<const glm::vec3> points, TweenSpace space)
        : TransformAction(transform)
        , m_space(space)
    {
        // Slot 0 takes the position at the start.
        m_points.reserve(points.size() + 1);
        // This placeholder also keeps both lists from being empty, so back() is valid even when no
        // points are given; the transform then simply stays at its start.
        m_points.emplace_back(0.0f);
        m_points.insert(m_points.end(), points.begin(), points.end());
        m_distances.resize(m_points.size());
    }

private:
    void StartOn(Transform& transform) override
    {
        // The first segment depends on where the transform is now, so the running distances can
        // only be measured here and not in the constructor.
        m_points[0] = m_space == TweenSpace::World ? transform.Position() : transform.LocalPosition();
        m_distances[0] = 0.0f;
        for (std::size_t i = 1; i < m_points.size(); ++i)
            m_distances[i] = m_distances[i - 1] + glm::distance(m_points[i - 1], m_points[i]);
    }

    void ApplyTo(Transform& transform, float eased, int) override
    {
        // Clamping keeps an overshooting ease on the path: it waits at an end instead of running
        // past it.
        const glm::vec3 position = PointAt(std::clamp(eased, 0.0f, 1.0f) * m_distances.back());
        if (m_space == TweenSpace::World)
            transform.SetPosition(position);
        else
            transform.SetLocalPosition(position);
    }

    glm::vec3 PointAt(float distance) const
    {
        // Finds the first point lying further along than the distance. With distances 0, 3 and 7,
        // a distance of 5 gives i = 2 and along = (5 - 3) / 4 = 0.5. The first entry is 0 and the
        // distance is not negative, so i is at least 1 and i - 1 is valid. Repeated points share a
        // distance and are stepped over.
        const auto next = std::upper_bound(m_distances.begin(), m_distances.end(), distance);
        if (next == m_distances.end()) return m_points.back();
        const std::size_t i = static_cast<std::size_t>(next - m_distances.begin());
        const float length = m_distances[i] - m_distances[i - 1];
        const float along = length > 0.0f ? (distance - m_distances[i - 1]) / length : 1.0f;
        return m_points[i - 1] + (m_points[i] - m_points[i - 1]) * along;
    }

    TweenSpace m_space;
    std::vector<glm::vec3> m_points;
    // Distance from the start to the point with the same index in m_points; it never decreases, as
    // the binary search in PointAt requires.
    std::vector<float> m_distances;
};

// Offsets of a shake, one per shake, the last one back at rest; at even times over the tween.
class ShakeOffsets {
public:
    ShakeOffsets(Random& random, float duration, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut)
    {
        // At least two entries are needed: one real shake and the final rest. It also keeps count
        // - 1, the divisor of the fade, above 0. A vibrato of 10 over 0.5 seconds gives 5.
        const int count = std::max(2, static_cast<int>(std::ceil(static_cast<float>(vibrato) * duration)));
        const float spread = glm::radians(std::clamp(randomness, 0.0f, 180.0f));
        m_offsets.reserve(static_cast<std::size_t>(count));
        glm::vec3 direction = RandomDirection(random);
        for (int i = 0; i < count - 1; ++i) {
            // Each shake swings back the other way, turned by up to `randomness`.
            if (i > 0) direction = Turn(-direction, random.Range(-spread, spread), random);
            // With a count of 5 the fades are 1, 0.75, 0.5 and 0.25, and the zero added after the
            // loop completes the descent. Strength multiplies per axis, so an axis with strength 0
            // stays still.
            const float fade = fadeOut ? static_cast<float>(count - 1 - i) / static_cast<float>(count - 1) : 1.0f;
            m_offsets.push_back(strength * direction * fade);
        }
        m_offsets.emplace_back(0.0f);
    }

    // Blends from the previous offset to the current one, starting from rest. With 5 offsets,
    // progress 0.5 scales to 2.5, halfway from offset 1 to offset 2. At progress 1 the index is
    // held at 4 and the blend factor is 1, which lands exactly on the final zero.
    glm::vec3 At(float progress) const
    {
        const float count = static_cast<float>(m_offsets.size());
        const float scaled = std::clamp(progress, 0.0f, 1.0f) * count;
        const std::size_t i = std::min(static_cast<std::size_t>(scaled), m_offsets.size() - 1);
        const glm::vec3 from = i == 0 ? glm::vec3(0.0f) : m_offsets[i - 1];
        return from + (m_offsets[i] - from) * (scaled - static_cast<float>(i));
    }

private:
    // A uniform height and a uniform angle around it spread directions evenly over the unit
    // sphere. The max guards the square root against a slightly negative value from rounding.
    static glm::vec3 RandomDirection(Random& random)
    {
        const float z = random.Range(-1.0f, 1.0f);
        const float angle = random.Range(0.0f, glm::two_pi<float>());
        const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return {radius * std::cos(angle), radius * std::sin(angle), z};
    }

    // Rotates about a random axis perpendicular to the direction, so the result differs from the
    // direction by the full angle.
    static glm::vec3 Turn(const glm::vec3& direction, float radians, Random& random)
    {
        glm::vec3 axis = glm::cross(direction, RandomDirection(random));
        // A random vector nearly parallel to the direction gives a cross product too short to
        // normalize, so the Y axis is tried instead. If that fails as well, the direction lies
        // along Y and the X axis is perpendicular to it.
        if (glm::dot(axis, axis) < 1e-8f) axis = glm::cross(direction, glm::vec3(0.0f, 1.0f, 0.0f));
        if (glm::dot(axis, axis) < 1e-8f) axis = glm::vec3(1.0f, 0.0f, 0.0f);
        return glm::angleAxis(radians, glm::normalize(axis)) * direction;
    }

    std::vector<glm::vec3> m_offsets;
};

// Adds the offset to the scale captured at the start, so the zero offset at the end restores that
// scale exactly.
class ShakeScaleAction final : public TransformAction {
public:
    ShakeScaleAction(Transform& transform, ShakeOffsets offsets)
        : TransformAction(transform)
        , m_offsets(std::move(offsets))
    {
    }

private:
    void StartOn(Transform& transform) override { m_start = transform.LocalScale(); }
    void ApplyTo(Transform& transform, float eased, int) override
    {
        transform.SetLocalScale(m_start + m_offsets.At(eased));
    }

    ShakeOffsets m_offsets;
    glm::vec3 m_start{1.0f};
};

class ShakeRotationAction final : public TransformAction {
public:
    ShakeRotationAction(Transform& transform, ShakeOffsets offsets)
        : TransformAction(transform)
        , m_offsets(std::move(offsets))
    {
    }

private:
    void StartOn(Transform& transform) override { m_start = transform.LocalRotation(); }
    void ApplyTo(Transform& transform, float eased, int) override
    {
        // Multiplying on the right applies the shake in the transform's own axes; the offsets are
        // read as Euler angles in degrees.
        transform.SetLocalRotation(m_start * Transform::Euler(m_offsets.At(eased)));
    }

    ShakeOffsets m_offsets;
    glm::quat m_start{1.0f, 0.0f, 0.0f, 0.0f};
};

// Creates the action with the transform as its first constructor argument and the remaining
// arguments after it. The cast selects the SetTarget overload for an Object, the one that makes
// the tween watch for the target's destruction.
template <class Action, class... Args>
Tween Run(Transform& transform, float duration, Args&&... args)
{
    Tween tween = TweenRunner::Current().Create<Action>(duration, transform, std::forward<Args>(args)...);
    tween.SetTarget(static_cast<const Object*>(&transform));
    return tween;
}

} // namespace

Tween TransformTweens::Move(Transform& transform, const glm::vec3& end, float duration)
{
    return Tweens::To(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}

Tween TransformTweens::LocalMove(Transform& transform, const glm::vec3& end, float duration)
{
    return Tweens::To(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

Tween TransformTweens::LocalMoveBy(Transform& transform, const glm::vec3& offset, float duration)
{
    return Run<MoveByAction>(transform, duration, offset);
}

Tween TransformTweens::Rotate(Transform& transform, const glm::vec3& euler, float duration, RotateMode mode)
{
    // Here the three angles are blended as plain numbers, so going from 0 to 360 makes a full
    // turn. As a quaternion, 360 degrees is the same rotation as 0 and the tween would show no
    // movement.
    if (mode == RotateMode::FastBeyond360)
        return Tweens::To(transform, &Transform::EulerAngles, &Transform::SetEulerAngles, euler, duration);
    return Rotate(transform, Transform::Euler(euler), duration);
}

Tween TransformTweens::LocalRotate(Transform& transform, const glm::vec3& euler, float duration, RotateMode mode)
{
    if (mode == RotateMode::FastBeyond360)
        return Tweens::To(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, euler, duration);
    return LocalRotate(transform, Transform::Euler(euler), duration);
}

Tween TransformTweens::Rotate(Transform& transform, const glm::quat& end, float duration)
{
    return Tweens::To(transform, &Transform::Rotation, &Transform::SetRotation, end, duration);
}

Tween TransformTweens::LocalRotate(Transform& transform, const glm::quat& end, float duration)
{
    return Tweens::To(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, end, duration);
}

Tween TransformTweens::RotateBy(Transform& transform, const glm::vec3& euler, float duration, TweenSpace space)
{
    return Run<RotateByAction>(transform, duration, euler, space);
}

Tween TransformTweens::Scale(Transform& transform, const glm::vec3& end, float duration)
{
    return Tweens::To(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

// One number scales all three axes alike.
Tween TransformTweens::Scale(Transform& transform, float end, float duration)
{
    return Scale(transform, glm::vec3(end), duration);
}

Tween TransformTweens::Jump(Transform& transform, const glm::vec3& end, float height, int jumps, float duration)
{
    return Run<JumpAction>(transform, duration, end, height, jumps, TweenSpace::World);
}

Tween TransformTweens::LocalJump(Transform& transform, const glm::vec3& end, float height, int jumps, float duration)
{
    return Run<JumpAction>(transform, duration, end, height, jumps, TweenSpace::Local);
}

Tween TransformTweens::ShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato,
    float randomness, bool fadeOut)
{
    // The offsets are drawn when the tween is made, not when it starts, so each loop replays the
    // same shake. The duration is needed here too, as it sets how many shakes there are.
    ShakeOffsets offsets(Engine::Current().Random(), duration, strength, vibrato, randomness, fadeOut);
    // Linear progress keeps the shakes evenly spaced in time; another ease would bunch them
    // together.
    return Run<ShakeScaleAction>(transform, duration, std::move(offsets))
        .SetEase(Ease::Linear);
}

Tween TransformTweens::ShakeRotation(Transform& transform, float duration, const glm::vec3& strength, int vibrato,
    float randomness, bool fadeOut)
{
    ShakeOffsets offsets(Engine::Current().Random(), duration, strength, vibrato, randomness, fadeOut);
    return Run<ShakeRotationAction>(transform, duration, std::move(offsets))
        .SetEase(Ease::Linear);
}

// PathAction copies the points into its own list, so it does not hold on to the span.
Tween TransformTweens::Path(Transform& transform, std::span<const glm::vec3> points, float duration)
{
    return Run<PathAction>(transform, duration, points, TweenSpace::World);
}

Tween TransformTweens::LocalPath(Transform& transform, std::span<const glm::vec3> points, float duration)
{
    return Run<PathAction>(transform, duration, points, TweenSpace::Local);
}

} // namespace engine
