/*
 * Drives the focus point in two halves. A routine decides where the focus should go
 * (m_targetFocusPos) and how fast to follow, while UpdateHandler() eases the current focus towards
 * it and passes the result to the handler. The routine moves to a random target, then alternates
 * idling with chance moves to new targets until it is stopped. Idling jitters around the angles
 * that NewTarget() left in m_ax and m_ay.
 */
#include "tools/eyes/EyesRandomMovement.h"

#include "tools/eyes/EyesHandler.h"
#include "tools/math/ToolMath.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace Orvex::TechArt::Tools::Eyes {
namespace {

// Where the vertical jitter reads the noise field, far from the horizontal one so the two move apart.
constexpr float SecondNoiseOffset = 57.31f;

float FrameTime() { return engine::Engine::Current().Time().DeltaTime(); }

} // namespace

void EyesRandomMovement::OnStart()
{
    // Without this a restart would leave two loops writing the same target and speed.
    StopRoutine(m_movementRoutine);
    m_movementRoutine = StartRoutine(Movement());
}

void EyesRandomMovement::UpdateHandler()
{
    if (!engine::Engine::Current().Routines().IsRunning(m_movementRoutine)) return;
    // Closes a share of the remaining gap: speed 10 and a frame of 0.02 s cover 0.2 of it. The
    // clamp keeps a long frame from overshooting.
    m_currFocusPos += (m_targetFocusPos - m_currFocusPos) * std::clamp(m_currMovementSpeed * FrameTime(), 0.0f, 1.0f);
    Handler().SetFocusTarget(m_currFocusPos);
}

engine::Routine EyesRandomMovement::Movement()
{
    m_ax = 0.0f;
    m_ay = 0.0f;
    const float changeDuration = Settings().movementDuration;
    m_currFocusPos = Handler().FocusPos();
    // Must be set before NewTarget(), which places its point at this distance; it then stays fixed
    // for the whole run.
    m_originalDistance = Handler().FocusDistance();
    const glm::vec3 first = NewTarget();
    m_targetFocusPos = first;
    co_await Change(m_currFocusPos, first, changeDuration);
    while (true) {
        // When no change is drawn, m_ax and m_ay stay as they are and the next idle circles the
        // same target.
        if (engine::Engine::Current().Random().Value() < chanceForChange) {
            const glm::vec3 target = NewTarget();
            co_await Change(m_currFocusPos, target, changeDuration);
        }
        co_await Idle();
        // An idle of no length must still give the frame back, or the loop never would.
        if (idleDuration <= 0.0f) co_await engine::NextFrame{};
    }
}

// The points are passed by value because the routine goes on using them after its waits.
engine::Routine EyesRandomMovement::Change(glm::vec3 from, glm::vec3 to, float duration)
{
    m_currMovementSpeed = 10.0f;
    float timer = 0.0f;
    while (duration > timer) {
        timer += FrameTime();
        const float p = std::min(1.0f, timer / duration);
        // The clamp keeps a curve that swings outside 0..1 from carrying the target past either
        // end.
        m_targetFocusPos = from + (to - from) * std::clamp(Settings().movementCurve.Evaluate(p), 0.0f, 1.0f);
        co_await engine::NextFrame{};
    }
}

engine::Routine EyesRandomMovement::Idle()
{
    // One setting serves twice here: as the follow speed and as the rate at which the noise is
    // read.
    m_currMovementSpeed = idleMovementSpeed;
    float timer = 0.0f;
    while (timer < idleDuration) {
        timer += FrameTime();
        const float p = std::min(1.0f, timer / idleDuration);
        const auto t = static_cast<float>(engine::Engine::Current().Time().RealtimeSinceStartup());
        const float rx = m_noise.Sample((p + t) * idleMovementSpeed, (t - p) * idleMovementSpeed);
        const float ry = m_noise.Sample((t - p) * idleMovementSpeed + SecondNoiseOffset, (p + t) * idleMovementSpeed);
        // A sample of 0.75 becomes 0.5, which with an innerConeAngle of 10 puts the angle 5
        // degrees off the target's.
        m_targetFocusPos = TargetAt(m_ax + (2.0f * rx - 1.0f) * innerConeAngle, m_ay + (2.0f * ry - 1.0f) * innerConeAngle);
        co_await engine::NextFrame{};
    }
}

glm::vec3 EyesRandomMovement::NewTarget()
{
    const float h = Handler().Constraint();
    engine::Random& random = engine::Engine::Current().Random();
    m_ax = random.Range(-h, h);
    m_ay = random.Range(-h, h);
    return TargetAt(m_ax, m_ay);
}

glm::vec3 EyesRandomMovement::TargetAt(float ax, float ay) const
{
    // Each tangent is an offset on the plane z = 1: angles of 45 and 0 give (1, 0, 1), normalized
    // to about (0.71, 0, 0.71).
    const glm::vec3 direction = Math::Normalized(glm::vec3(std::tan(glm::radians(ax)), std::tan(glm::radians(ay)), 1.0f));
    return Handler().EyesPos() + Handler().Transform()->TransformVector(direction) * m_originalDistance;
}

} // namespace Orvex::TechArt::Tools::Eyes
