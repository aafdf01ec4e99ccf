#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Tweens of a body: each step hands the body its next place with MovePosition (or
// MoveRotation), so a kinematic body pushes what it meets on the way. Run them on the fixed
// update, so each value is the target of the physics step that follows.
class RigidbodyTweens {
public:
    static Tween Move(Rigidbody& body, const glm::vec3& end, float duration)
    {
        return Tweens::To(body, &Rigidbody::Position, &Rigidbody::MovePosition, end, duration);
    }
    static Tween Rotate(Rigidbody& body, const glm::quat& end, float duration)
    {
        return Tweens::To(body, &Rigidbody::Rotation, &Rigidbody::MoveRotation, end, duration);
    }
};

} // namespace engine
