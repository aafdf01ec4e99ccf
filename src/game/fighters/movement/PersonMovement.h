#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace engine {
class Transform;
struct AnimationCurve;
}

namespace Game {

class PersonConfig;

// Moves one fighter over the stage with tweens: the run to its end point, repositioning along
// points, the finishing jump and turns about the vertical axis.
class PersonMovement : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    void Init(PersonConfig* personConfig, engine::Transform* endPoint);
    void DeInit() { StopMoving(); }
    void StopMoving();

    float MoveOxOffset() const { return m_moveOxOffset; }
    glm::vec3 MoveOxOffsetVector() const;
    void SetEndMoveOxOffset(float offset) { m_moveOxOffset = offset; }
    bool IsLanding() const { return m_isLanding; }
    const engine::Tween& Sequence() const { return m_sequence; }

    // Runs to the end point (shifted by the sideways offset), through `movePoints` when given.
    void RawForward(Callback eventUpdate, Callback eventComplete, const std::vector<glm::vec3>& movePoints = {});
    void Reposition(float duration, const engine::AnimationCurve& easeCurve, Callback eventUpdate, Callback eventComplete,
        engine::Transform* targetTransform, engine::UpdateType updateType, const std::vector<glm::vec3>& movePoints);
    void Jump(const glm::vec3& jumpPoint, Callback onComplete);
    // An additive turn about world up; ignored while a turn runs.
    void Rotate(float angle, float duration, engine::Ease ease);
    void TryDisableRotateTween();
    // Back to the start rotation tilted by `angle` about world right; the caller keeps the tween.
    engine::Tween RotatePersonOnHeight(float angle);

    static const engine::FieldTable<PersonMovement>& Fields();

private:
    // The speed of the run; a speed that would never arrive is logged and replaced.
    float RunSpeed() const;

    engine::Ref<engine::Transform> m_endPoint;
    glm::vec3 m_startEulerAngle{0.0f};
    float m_moveOxOffset = 0.0f;
    PersonConfig* m_personConfig = nullptr;
    engine::Tween m_sequence;
    engine::Tween m_rotateTween;
    bool m_isLanding = false;
};

} // namespace Game
