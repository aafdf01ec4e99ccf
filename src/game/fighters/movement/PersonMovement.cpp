/*
 * Turns movement requests for a fighter into tweens on its transform. Init has to come first, as
 * it supplies the config, the end point and the start rotation that the later calls read. A run is
 * held in m_sequence and a turn in m_rotateTween, so that each can be stopped or tested later.
 * Completion handlers capture a reference to the component and check it before touching its state,
 * since the fighter may be gone when a tween ends.
 */
#include "game/fighters/movement/PersonMovement.h"

#include "game/fighters/movement/PersonConfig.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Game {
namespace {

constexpr glm::vec3 WorldRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 WorldUp{0.0f, 1.0f, 0.0f};

// +1 for zero, as the turns expect.
float SignOf(float value)
{
    return value >= 0.0f ? 1.0f : -1.0f;
}

// The path itself is linear, so an ease set on the returned sequence is the only one that shapes
// the motion.
engine::Tween PathSequence(engine::Transform& transform, const std::vector<glm::vec3>& points, float duration)
{
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TransformTweens::Path(transform, points, duration).SetEase(engine::Ease::Linear));
    return sequence;
}

} // namespace

void PersonMovement::Init(PersonConfig* personConfig, engine::Transform* endPoint)
{
    m_personConfig = personConfig;
    m_endPoint = endPoint;
    // RotatePersonOnHeight measures its tilt from this rotation, so the fighter must be standing
    // in its neutral pose here.
    m_startEulerAngle = GetTransform().EulerAngles();
}

void PersonMovement::StopMoving()
{
    m_sequence.Kill();
    m_sequence = {};
}

glm::vec3 PersonMovement::MoveOxOffsetVector() const
{
    return WorldRight * m_moveOxOffset;
}

float PersonMovement::RunSpeed() const
{
    const float speed = m_personConfig ? m_personConfig->ForwardRawSpeed() : PersonConfig::DefaultForwardRawSpeed;
    // RawForward divides by this value. The comparison rejects zero, negative and NaN speeds, and
    // isfinite rejects infinity, which would give a run of no duration.
    if (speed > 0.0f && std::isfinite(speed)) return speed;
    engine::Log::Error("PersonMovement: run speed {} cannot reach the end point; running at {} units/s", speed,
        PersonConfig::DefaultForwardRawSpeed);
    return PersonConfig::DefaultForwardRawSpeed;
}

void PersonMovement::RawForward(Callback eventUpdate, Callback eventComplete, const std::vector<glm::vec3>& movePoints)
{
    // Without an end point neither callback is called, so a caller waiting for completion gets
    // only the log entry.
    engine::Transform* endPoint = m_endPoint.Get();
    if (!endPoint) {
        engine::Log::Error("PersonMovement: RawForward(): {} has no end point", GetSceneObject().Name());
        return;
    }
    std::vector<glm::vec3> points = movePoints;
    glm::vec3 last = endPoint->Position() + MoveOxOffsetVector();
    // The platform height offset applies only to a run with intermediate points; a direct run ends
    // at the end point's own height.
    if (!movePoints.empty() && m_personConfig) last += WorldUp * m_personConfig->PlatformEndPointOffsetOy();
    points.push_back(last);

    // Time comes from the horizontal distance to the unshifted end point, so neither the sideways
    // offset nor a detour changes it: from x = 0 to x = 10 at speed 2 the run takes 5 seconds.
    const float duration = std::abs(endPoint->Position().x - GetTransform().Position().x) / RunSpeed();
    engine::Tween sequence = PathSequence(GetTransform(), points, duration);
    if (m_personConfig) sequence.SetEase(m_personConfig->Ease());
    if (eventUpdate) sequence.OnUpdate(std::move(eventUpdate));
    const engine::Ref<PersonMovement> self(this);
    // The caller's callback runs first and may destroy the fighter, which is why the reference is
    // checked only after it.
    sequence.OnComplete([self, eventComplete = std::move(eventComplete)] {
        if (eventComplete) eventComplete();
        if (PersonMovement* live = self.Get()) live->StopMoving();
    });
    m_sequence = sequence;
}

void PersonMovement::Reposition(float duration, const engine::AnimationCurve& easeCurve, Callback eventUpdate,
    Callback eventComplete, engine::Transform* targetTransform, engine::UpdateType updateType,
    const std::vector<glm::vec3>& movePoints)
{
    // Any transform can be moved in place of the fighter's own. The path consists of the given
    // points alone; no end point is added.
    engine::Transform& moved = targetTransform ? *targetTransform : GetTransform();
    m_sequence.Kill();
    engine::Tween sequence = PathSequence(moved, movePoints, duration);
    sequence.SetUpdateType(updateType).SetEase(easeCurve);
    if (eventUpdate) sequence.OnUpdate(std::move(eventUpdate));
    const engine::Ref<PersonMovement> self(this);
    sequence.OnComplete([self, eventComplete = std::move(eventComplete)] {
        if (eventComplete) eventComplete();
        if (PersonMovement* live = self.Get()) live->StopMoving();
    });
}

void PersonMovement::Jump(const glm::vec3& jumpPoint, Callback onComplete)
{
    StopMoving();
    m_isLanding = true;
    // Without a config the jump has no height and lasts one second.
    const float height = m_personConfig ? m_personConfig->JumpForce() : 0.0f;
    const float duration = m_personConfig ? m_personConfig->JumpDuration() : 1.0f;
    const engine::Ref<PersonMovement> self(this);
    engine::TransformTweens::Jump(GetTransform(), jumpPoint, height, 1, duration).OnComplete([self, onComplete = std::move(onComplete)] {
        // Cleared before the callback, so that code run from it already sees IsLanding() as false.
        if (PersonMovement* live = self.Get()) live->m_isLanding = false;
        if (onComplete) onComplete();
    });
}

void PersonMovement::Rotate(float angle, float duration, engine::Ease ease)
{
    if (m_rotateTween.IsActive()) return;
    // The sign follows the facing: an angle of 90 turns by +90 when forward points to +x and by
    // -90 when it points to -x.
    const glm::vec3 turn = WorldUp * angle * SignOf(GetTransform().Forward().x);
    const engine::Ref<PersonMovement> self(this);
    m_rotateTween = engine::TransformTweens::RotateBy(GetTransform(), turn, duration, engine::TweenSpace::Local)
                        .SetEase(ease)
                        .OnComplete([self] {
                            // Dropping the finished tween makes room for the next turn, which
                            // Rotate refuses while one is active.
                            if (PersonMovement* live = self.Get()) live->TryDisableRotateTween();
                        });
}

void PersonMovement::TryDisableRotateTween()
{
    m_rotateTween.Kill();
    m_rotateTween = {};
}

engine::Tween PersonMovement::RotatePersonOnHeight(float angle)
{
    // The target is absolute, so tilts do not add up: 15 followed by 10 ends at 10 from the start
    // rotation. When the right axis points to -x, 15 becomes -15.
    const glm::vec3 target = m_startEulerAngle + WorldRight * angle * SignOf(GetTransform().Right().x);
    const float duration = m_personConfig ? m_personConfig->AngleRotationDuration() : 0.2f;
    return engine::TransformTweens::Rotate(GetTransform(), target, duration, engine::RotateMode::Fast);
}

const engine::FieldTable<PersonMovement>& PersonMovement::Fields()
{
    static const auto table = engine::FieldTable<PersonMovement>{}.Add("m_moveOxOffset", &PersonMovement::m_moveOxOffset);
    return table;
}

} // namespace Game
