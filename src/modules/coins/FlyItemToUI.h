#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/FieldTable.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>

namespace Orvex::Modules::Coins {

// Moves its object along a bent path to a point, and plays an appearance on it, for content that
// flies a single item. A caller waiting for the flight is always answered: at the finish, or
// when the object is destroyed on the way.
class FlyItemToUI : public engine::Behaviour {
public:
    using FinishedCallback = std::function<void(FlyItemToUI&)>;

    static const engine::FieldTable<FlyItemToUI>& Fields();

    // Replaces a flight under way. The path bends sideways to the line of flight, as seen by
    // gameCamera, by a random amount in [x, z] across and [y, w] along it.
    void ShowFlyAnimation(const engine::Camera* gameCamera, const glm::vec3& finishPosition, const glm::vec4& flyOffsetPositions,
        float delay, float duration, FinishedCallback onFinished);
    // Replaces an appearance waiting for its delay.
    void ShowAppearanceAnimation(float delay, float duration);

    // The current flight's start, control point and finish.
    const glm::vec3& StartPosition() const { return m_StartPosition; }
    const glm::vec3& OffsetPosition() const { return m_OffsetPosition; }
    const glm::vec3& FinishPosition() const { return m_FinishPosition; }

protected:
    void OnDestroy() override;

private:
    engine::Routine FlyRoutine(float delay, float duration);
    engine::Routine AppearanceRoutine(float delay, float duration);
    void Finish();

    engine::Ref<engine::Animator> m_animator;
    FinishedCallback OnPrevFinished;
    engine::RoutineHandle m_flyCoroutine;
    engine::RoutineHandle m_appearanceCoroutine;
    glm::vec3 m_StartPosition{0.0f};
    glm::vec3 m_OffsetPosition{0.0f};
    glm::vec3 m_FinishPosition{0.0f};
};

} // namespace Orvex::Modules::Coins
