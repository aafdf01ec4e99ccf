#pragma once

#include "engine/tween/Tween.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>

namespace engine {

class Transform;

enum class RotateMode {
    Fast,          // the shortest way to the end rotation
    FastBeyond360, // through the Euler angles as given, so 360 turns once around
};

enum class TweenSpace { World, Local };

// Tweens of a transform. Each one targets the transform: it stops when the transform's object is
// destroyed and is found by kill by target. Euler angles are in degrees.
class TransformTweens {
public:
    static Tween Move(Transform& transform, const glm::vec3& end, float duration);
    static Tween LocalMove(Transform& transform, const glm::vec3& end, float duration);
    // Moves by `offset` through the changes it makes, so it adds up with other moves of the
    // same transform.
    static Tween LocalMoveBy(Transform& transform, const glm::vec3& offset, float duration);

    static Tween Rotate(Transform& transform, const glm::vec3& euler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(
        Transform& transform, const glm::vec3& euler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween Rotate(Transform& transform, const glm::quat& end, float duration);
    static Tween LocalRotate(Transform& transform, const glm::quat& end, float duration);
    // Turns by `euler` on top of the rotation at the start, about the world axes or the
    // transform's own.
    static Tween RotateBy(
        Transform& transform, const glm::vec3& euler, float duration, TweenSpace space = TweenSpace::World);

    static Tween Scale(Transform& transform, const glm::vec3& end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);

    // Moves the world position to `end` in `jumps` hops of `height` along world up.
    static Tween Jump(Transform& transform, const glm::vec3& end, float height, int jumps, float duration);
    // The same in the parent's space, hopping along the parent's up.
    static Tween LocalJump(Transform& transform, const glm::vec3& end, float height, int jumps, float duration);

    // Shakes about the value at the start and comes back to it. `vibrato` is shakes per second,
    // `randomness` (0..180 degrees) how far each shake may turn from straight back, and with
    // `fadeOut` the shakes shrink towards the end. Drawn from the engine's random numbers when
    // made; linear unless eased otherwise.
    static Tween ShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
        float randomness = 90.0f, bool fadeOut = true);
    // Strength in degrees per Euler axis, applied in the transform's own axes.
    static Tween ShakeRotation(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
        float randomness = 90.0f, bool fadeOut = true);

    // At even speed along straight lines from the position at the start through each point.
    static Tween Path(Transform& transform, std::span<const glm::vec3> points, float duration);
    static Tween LocalPath(Transform& transform, std::span<const glm::vec3> points, float duration);
};

} // namespace engine
