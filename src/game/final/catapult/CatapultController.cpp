/*
 * Runs the catapult as a chain of asynchronous steps: show, seat the fighter, throw, fly, land.
 * Each step starts an animation, tween or movement and returns at once; its end comes back through
 * a callback, which raises the matching event for the stage. The throw spans two callbacks:
 * ThrowPerson stores the target and the power band, the end of the throw clip starts the flight
 * from them, and the landing decides whether the throw was a miss. SetPlayer has to come before
 * ThrowPerson, because the flight moves the fighter stored there.
 */
#include "game/final/catapult/CatapultController.h"

#include "game/fighters/Player.h"
#include "game/fighters/movement/PersonMovement.h"
#include "game/fighters/posing/IKController.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/final/FinalTargetPart.h"
#include "game/final/catapult/CatapultAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/serialization/codecs/AnimationCurveCodec.h"

namespace Game {
namespace {

// Gives null as soon as one link of the chain from player to skin to rig is missing, so callers
// need a single check.
engine::Rigidbody* RootRigidbodyOf(const Player* player)
{
    const PersonMesh* skin = player ? player->GetPersonMesh() : nullptr;
    const IKController* rig = skin ? skin->Controller() : nullptr;
    return rig ? rig->RootRigidbody() : nullptr;
}

} // namespace

const engine::FieldTable<CatapultController>& CatapultController::Fields()
{
    static const auto table = engine::FieldTable<CatapultController>{}
                                  .Add("m_catapultAnimator", &CatapultController::m_catapultAnimator)
                                  .Add("m_startJumpPoint", &CatapultController::m_startJumpPoint)
                                  .Add("m_personAnchorTransform", &CatapultController::m_personAnchorTransform)
                                  .Add("m_repositionDuration", &CatapultController::m_repositionDuration)
                                  .Add("m_repositionEaseCurve", &CatapultController::m_repositionEaseCurve)
                                  .Add("m_jumpForce", &CatapultController::m_jumpForce)
                                  .Add("m_jumpDuration", &CatapultController::m_jumpDuration)
                                  .Add("m_thrownSpeedCurve", &CatapultController::m_thrownSpeedCurve)
                                  .Add("m_loseAnchorTransform", &CatapultController::m_loseAnchorTransform);
    return table;
}

CatapultAnimator* CatapultController::Animator() const { return m_catapultAnimator.Get(); }
engine::Transform* CatapultController::PersonAnchorTransform() const { return m_personAnchorTransform.Get(); }
engine::Transform* CatapultController::LoseAnchorTransform() const { return m_loseAnchorTransform.Get(); }

void CatapultController::Init()
{
    SetCatapultTrigger("reset");
}

void CatapultController::Reinit()
{
    // Neither waits for the animator nor subscribes to the end of the show clip, which Show does.
    SetCatapultTrigger("reset");
    SetCatapultTrigger("show");
}

void CatapultController::SetCatapultTrigger(const char* triggerName) const
{
    if (CatapultAnimator* animator = m_catapultAnimator.Get()) animator->SetTrigger(triggerName);
}

void CatapultController::Show()
{
    // Stops an earlier wait, so that two routines don't both set the trigger once the animator is
    // ready.
    StopRoutine(m_showRoutine);
    m_showRoutine = StartRoutine(ShowWhenAnimatorReady());
}

engine::Routine CatapultController::ShowWhenAnimatorReady()
{
    CatapultAnimator* catapult = m_catapultAnimator.Get();
    if (!catapult || !catapult->Animator()) {
        engine::Log::Error("ERROR: CatapultController: Show(): m_catapultAnimator is NULL!");
        co_return;
    }
    while (!catapult->Animator()->IsInitialized()) co_await engine::NextFrame{};
    // A show repeated before the last one ended still has its handler; without this removal the
    // end of the clip would be reported twice.
    catapult->EventShowFinished.Remove(m_showFinished);
    m_showFinished = catapult->EventShowFinished.Add([this] { OnShowFinished(); });
    catapult->SetTrigger("show");
}

void CatapultController::OnShowFinished()
{
    // The handler serves one show. It is removed and its id cleared before the event is raised, so
    // a listener that calls Show again doesn't get its new id overwritten.
    if (CatapultAnimator* catapult = m_catapultAnimator.Get()) catapult->EventShowFinished.Remove(m_showFinished);
    m_showFinished = 0;
    EventCatapultShowFinished.Raise();
}

void CatapultController::SetPlayer(Player& player, bool withAnimation)
{
    m_player = &player;
    if (withAnimation) {
        StartPlayerMoveSequence(player);
        return;
    }
    // Only the position changes here: the skin is not parented to the seat and
    // EventPlayerSitFinished is not raised.
    if (const engine::Transform* seat = m_personAnchorTransform.Get()) player.GetTransform().SetPosition(seat->Position());
}

void CatapultController::StartPlayerMoveSequence(Player& player)
{
    // Two sequences would otherwise move the same root transform at once.
    TryDisableSequence();
    player.StartMoveAnimation();
    const engine::Transform* startJump = m_startJumpPoint.Get();
    const engine::Transform* seat = m_personAnchorTransform.Get();
    if (!startJump || !seat) {
        engine::Log::Error("ERROR: CatapultController: SetPlayer(): m_startJumpPoint or m_personAnchorTransform is NULL!");
        return;
    }
    engine::Transform& root = player.GetTransform();
    const engine::Ref<Player> seated(&player);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // The run and the jump play one after the other: with the default durations 0.5 + 0.5 they
    // take 1.0. The sit animation starts when the run ends, so it plays during the jump.
    sequence.Append(engine::TransformTweens::Move(root, startJump->Position(), m_repositionDuration)
                        .SetEase(m_repositionEaseCurve)
                        .OnComplete([seated] {
                            if (Player* live = seated.Get()) live->PlaySitAnimation();
                        }));
    sequence.Append(engine::TransformTweens::Jump(root, seat->Position(), m_jumpForce, 1, m_jumpDuration));
    // The callback holds references instead of raw pointers, since the catapult or the fighter may
    // be gone before the tween ends.
    const engine::Ref<CatapultController> self(this);
    sequence.OnComplete([self, seated] {
        CatapultController* catapult = self.Get();
        if (!catapult) return;
        PersonMesh* skin = seated ? seated->GetPersonMesh() : nullptr;
        // Parents the skin, not the fighter's root, so the visible body follows the seat as the
        // catapult moves.
        if (skin) skin->GetTransform().SetParent(catapult->m_personAnchorTransform.Get());
        // Cleared before the event, so a listener that seats a player again keeps the sequence it
        // has just started.
        catapult->m_sequence = {};
        catapult->EventPlayerSitFinished.Raise();
    });
    m_sequence = sequence;
}

void CatapultController::TryDisableSequence()
{
    m_sequence.Kill();
    m_sequence = {};
}

void CatapultController::ThrowPerson(FinalTargetPart* finalTargetPart, const FinalTargetsConfig::ThrowPowerItem& throwPowerItem)
{
    // Both are kept because the flight starts only when the throw clip ends. The band is copied,
    // so the caller's item need not live that long.
    m_throwFinalTargetPart = finalTargetPart;
    m_throwPowerItem = throwPowerItem;
    CatapultAnimator* catapult = m_catapultAnimator.Get();
    if (!catapult) {
        engine::Log::Error("ERROR: CatapultController: ThrowPerson(): m_catapultAnimator is NULL!");
        return;
    }
    catapult->EventThrowFinished.Remove(m_throwFinished);
    m_throwFinished = catapult->EventThrowFinished.Add([this] { OnThrowFinished(); });
    catapult->SetTrigger("throw");
}

// With 20 steps t runs 0, 0.05 ... 0.95 and the end makes 21 points. From (0,0,0) to (10,0,0) with
// FlyMaxOffsetY 2 and a curve value of 0.5 at t = 0.5, point 10 is (5,1,0).
std::vector<glm::vec3> CatapultController::FlightPath(
    const glm::vec3& start, const glm::vec3& end, const FinalTargetsConfig::ThrowPowerItem& throwPowerItem)
{
    std::vector<glm::vec3> points;
    points.reserve(FlightPathSteps + 1);
    const float step = 1.0f / static_cast<float>(FlightPathSteps);
    for (int i = 0; i < FlightPathSteps; ++i) {
        const float t = static_cast<float>(i) * step;
        const float lift = throwPowerItem.FlyMaxOffsetY * throwPowerItem.FlyOffsetCurve.Evaluate(t);
        points.push_back(start + (end - start) * t + glm::vec3(0.0f, lift, 0.0f));
    }
    // The end is added without lift, so the path finishes exactly on the anchor whatever the curve
    // gives near 1.
    points.push_back(end);
    return points;
}

void CatapultController::OnThrowFinished()
{
    if (CatapultAnimator* catapult = m_catapultAnimator.Get()) catapult->EventThrowFinished.Remove(m_throwFinished);
    m_throwFinished = 0;

    Player* player = m_player.Get();
    PersonMesh* skin = player ? player->GetPersonMesh() : nullptr;
    if (skin && m_throwPowerItem) skin->SwitchToRagDoll(m_throwPowerItem->FlyFX);
    engine::Rigidbody* root = RootRigidbodyOf(player);
    PersonMovement* movement = player ? player->Movement() : nullptr;
    const FinalTargetPart* aimed = m_throwFinalTargetPart.Get();
    // An empty part reference selects the miss point. An aimed part that has no anchor does not
    // fall back to it and takes the error branch below.
    const engine::Transform* anchor = aimed ? aimed->AnchorTransform() : m_loseAnchorTransform.Get();
    if (!root || !movement || !anchor || !m_throwPowerItem) {
        // Nothing to fly: the throw lands where it is, so the stage still hears how it ended.
        engine::Log::Error("ERROR: CatapultController: the thrown player has no root rigid body, movement or anchor to fly to!");
        EventCatapultThrowFinished.Raise();
        OnFlightComplete();
        return;
    }

    engine::Transform& flown = root->GetTransform();
    const engine::Ref<CatapultController> self(this);
    // Moves the rag-doll's root body, not the fighter's own transform, and does so in the fixed
    // update, in step with physics.
    movement->Reposition(m_throwPowerItem->FlyDuration, m_thrownSpeedCurve, nullptr,
        [self] {
            if (CatapultController* catapult = self.Get()) catapult->OnFlightComplete();
        },
        &flown, engine::UpdateType::Fixed, FlightPath(flown.Position(), anchor->Position(), *m_throwPowerItem));
    // Tells that the flight has begun, not that it has landed. The error branch raises it before
    // the landing too, so listeners get the same order.
    EventCatapultThrowFinished.Raise();
}

void CatapultController::OnFlightComplete()
{
    if (engine::Rigidbody* root = RootRigidbodyOf(m_player.Get())) {
        // Hands the body back to physics, so it drops from the anchor instead of hanging there.
        root->SetIsKinematic(false);
        root->SetUseGravity(true);
    }
    // A hit raises nothing here; only a throw whose part reference is empty counts as lost.
    if (!m_throwFinalTargetPart) EventPlayerLosed.Raise();
}

void CatapultController::RemoveAnimatorHandlers()
{
    if (CatapultAnimator* catapult = m_catapultAnimator.Get()) {
        catapult->EventShowFinished.Remove(m_showFinished);
        catapult->EventThrowFinished.Remove(m_throwFinished);
    }
    m_showFinished = 0;
    m_throwFinished = 0;
}

void CatapultController::Dispose()
{
    // The animator handlers capture a bare `this`, so they must be gone before this object is.
    RemoveAnimatorHandlers();
    StopRoutine(m_showRoutine);
    TryDisableSequence();
}

void CatapultController::OnDestroy()
{
    Dispose();
    engine::Behaviour::OnDestroy();
}

} // namespace Game
