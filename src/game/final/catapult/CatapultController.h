#pragma once

#include "game/final/FinalTargetsConfig.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/IDisposable.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/serialization/FieldTable.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace engine {
class Transform;
}

namespace Game {

class CatapultAnimator;
class FinalTargetPart;
class Player;

// The final stage's catapult: seats the player's fighter, plays the show and throw animations
// and flies the fighter as a rag-doll to the aimed target part, or to the miss point.
class CatapultController : public engine::Behaviour, public engine::IDisposable {
public:
    // Points of a flight path before its end point; the end point follows them.
    static constexpr int FlightPathSteps = 20;

    engine::Event<> EventPlayerSitFinished;
    engine::Event<> EventCatapultShowFinished;
    engine::Event<> EventCatapultThrowFinished;
    // A throw without an aimed part has landed.
    engine::Event<> EventPlayerLosed;

    CatapultAnimator* Animator() const;
    engine::Transform* PersonAnchorTransform() const;
    engine::Transform* LoseAnchorTransform() const;

    void Init();
    void Reinit();
    void Show();
    // With the animation the fighter runs to the start point and jumps into the seat; without,
    // it is placed there at once.
    void SetPlayer(Player& player, bool withAnimation);
    // finalTargetPart none: a miss.
    void ThrowPerson(FinalTargetPart* finalTargetPart, const FinalTargetsConfig::ThrowPowerItem& throwPowerItem);
    void TryDisableSequence();
    void Dispose() override;

    // From `start` to `end` in even steps of the way, lifted along world up by the band's
    // offset curve, then `end` itself.
    static std::vector<glm::vec3> FlightPath(
        const glm::vec3& start, const glm::vec3& end, const FinalTargetsConfig::ThrowPowerItem& throwPowerItem);

    static const engine::FieldTable<CatapultController>& Fields();

protected:
    void OnDestroy() override;

private:
    void SetCatapultTrigger(const char* triggerName) const;
    engine::Routine ShowWhenAnimatorReady();
    void OnShowFinished();
    void StartPlayerMoveSequence(Player& player);
    void OnThrowFinished();
    void OnFlightComplete();
    void RemoveAnimatorHandlers();

    engine::Ref<CatapultAnimator> m_catapultAnimator;
    engine::Ref<engine::Transform> m_startJumpPoint;
    engine::Ref<engine::Transform> m_personAnchorTransform;
    float m_repositionDuration = 0.5f;
    engine::AnimationCurve m_repositionEaseCurve = engine::AnimationCurve::Linear();
    float m_jumpForce = 2.0f;
    float m_jumpDuration = 0.5f;
    engine::AnimationCurve m_thrownSpeedCurve = engine::AnimationCurve::Linear();
    engine::Ref<engine::Transform> m_loseAnchorTransform;
    engine::Ref<Player> m_player;
    engine::Ref<FinalTargetPart> m_throwFinalTargetPart;
    std::optional<FinalTargetsConfig::ThrowPowerItem> m_throwPowerItem;
    engine::Tween m_sequence;

    engine::RoutineHandle m_showRoutine;
    engine::Event<>::Id m_showFinished = 0;
    engine::Event<>::Id m_throwFinished = 0;
};

} // namespace Game
