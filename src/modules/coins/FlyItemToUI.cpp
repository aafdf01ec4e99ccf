/*
 * Moves one object along a quadratic curve and, independently, triggers an appearance on its
 * animator. ShowFlyAnimation stores the callback and the curve's points, then starts a routine
 * that sets the position frame by frame and ends in Finish. Destroying the object goes through
 * Finish too, which empties the stored callback as it takes it, so a flight is answered at most
 * once.
 */
#include "modules/coins/FlyItemToUI.h"

#include "modules/coins/FlyItemAnimatorKeys.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>

namespace Orvex::Modules::Coins {
namespace {

// A zero-length vector stays zero; dividing by its length would put NaN into the path.
glm::vec3 NormalizedOrZero(const glm::vec3& v)
{
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

} // namespace

const engine::FieldTable<FlyItemToUI>& FlyItemToUI::Fields()
{
    static const auto table = engine::FieldTable<FlyItemToUI>{}.Add("m_animator", &FlyItemToUI::m_animator);
    return table;
}

void FlyItemToUI::ShowFlyAnimation(const engine::Camera* gameCamera, const glm::vec3& finishPosition, const glm::vec4& flyOffsetPositions,
    float delay, float duration, FinishedCallback onFinished)
{
    if (m_flyCoroutine) StopRoutine(m_flyCoroutine);
    OnPrevFinished = std::move(onFinished);

    const glm::vec3 start = GetTransform().Position();
    const glm::vec3 travel = finishPosition - start;
    const glm::vec3 along = NormalizedOrZero(travel);
    if (!gameCamera) engine::Log::Error("FlyItemToUI '{}': ShowFlyAnimation(): no camera; the path does not bend", GetSceneObject().Name());
    const glm::vec3 forward = gameCamera ? NormalizedOrZero(gameCamera->GetTransform().Forward()) : glm::vec3(0.0f);
    const glm::vec3 side = glm::cross(forward, along);

    engine::Random& random = engine::Engine::Current().Random();
    const glm::vec3 offset{random.Range(flyOffsetPositions.x, flyOffsetPositions.z), random.Range(flyOffsetPositions.y, flyOffsetPositions.w), 0.0f};
    const glm::vec3 bend{glm::dot(side, offset), glm::dot(along, offset), glm::dot(forward, offset)};

    m_StartPosition = start;
    // The control point is the middle of the straight line plus the bend. From (0,0,0) to (10,0,0)
    // with a bend of (0,2,0) it is (5,2,0), and the curve passes halfway to it, through (5,1,0).
    m_OffsetPosition = start + travel * 0.5f + bend;
    m_FinishPosition = finishPosition;
    m_flyCoroutine = StartRoutine(FlyRoutine(delay, duration));
}

engine::Routine FlyItemToUI::FlyRoutine(float delay, float duration)
{
    if (delay > 0.0f) co_await engine::Seconds{delay};
    engine::Transform& transform = GetTransform();
    // Read after the delay, so an object moved while waiting starts from where it now stands.
    const glm::vec3 from = transform.Position();
    const glm::vec3 control = m_OffsetPosition;
    const glm::vec3 finish = m_FinishPosition;
    float elapsed = 0.0f;
    // With a duration of zero or less the loop is skipped, so nothing divides by it and the object
    // goes straight to the finish.
    while (elapsed < duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const glm::vec3 a = from + (control - from) * t;
        const glm::vec3 b = control + (finish - control) * t;
        transform.SetPosition(a + (b - a) * t);
        co_await engine::NextFrame{};
        elapsed += engine::Engine::Current().Time().DeltaTime();
    }
    // The loop ends without drawing t = 1, so the exact finish is set here.
    transform.SetPosition(finish);
    // Cleared before Finish: a callback that starts the next flight must not stop this routine
    // while it runs, nor lose its new handle afterwards.
    m_flyCoroutine = {};
    Finish();
}

void FlyItemToUI::ShowAppearanceAnimation(float delay, float duration)
{
    if (m_appearanceCoroutine) StopRoutine(m_appearanceCoroutine);
    m_appearanceCoroutine = StartRoutine(AppearanceRoutine(delay, duration));
}

engine::Routine FlyItemToUI::AppearanceRoutine(float delay, float duration)
{
    if (delay > 0.0f) co_await engine::Seconds{delay};
    // Past the delay there is nothing left to cancel, so a later call finds no routine to stop.
    m_appearanceCoroutine = {};
    engine::Animator* animator = m_animator.Get();
    if (!animator) {
        engine::Log::Error("FlyItemToUI '{}': ShowAppearanceAnimation(): no animator", GetSceneObject().Name());
        co_return;
    }
    // An appearance authored at 1 s and asked to last 0.5 s plays at speed 2. A duration of zero
    // or less leaves the speed as it was.
    if (duration > 0.0f)
        animator->SetFloat(FlyItemAnimatorKeys::AppearanceAnimSpeed, animator->GetFloat(FlyItemAnimatorKeys::AppearanceAnimDuration) / duration);
    animator->SetTrigger(FlyItemAnimatorKeys::ShowItem);
}

void FlyItemToUI::OnDestroy()
{
    Finish();
}

void FlyItemToUI::Finish()
{
    // Cleared before the call: the callback may start the next flight.
    FinishedCallback finished = std::move(OnPrevFinished);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    OnPrevFinished = nullptr;
    if (finished) finished(*this);
}

} // namespace Orvex::Modules::Coins
