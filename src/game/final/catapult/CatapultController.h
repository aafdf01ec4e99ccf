#pragma once

#include "game/final/FinalTargetsConfig.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/IDisposable.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/serialization/FieldTable.h"

#include <optional>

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
    engine::Event<> EventPlayerSitFinished;
    engine::Event<> EventCatapultShowFinished;
    engine::Event<> EventCatapultThrowFinished;
    // A throw without an aimed part has landed.
    engine::Event<> EventPlayerLosed;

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

    static const engine::FieldTable<CatapultController>& Fields();

private:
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
};

} // namespace Game
