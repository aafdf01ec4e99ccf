/*
 * Names, scales and moves one label over its fighter, and throws up messages from it. Setup puts
 * the label straight on the fighter; after that each FixedUpdate runs UpdatePosition, which takes
 * the scale from the depth and smooths the position toward m_targetLocalPosition. Messages take a
 * separate path: ShowMessage rents one from a pool, and its finished event brings it back through
 * OnMessageShowFinished.
 */
#include "game/ui/stats/UIStatsController.h"

#include "game/fighters/IStats.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/math/VectorMath.h"

#include <algorithm>

namespace Game::UI {
namespace {

// Below this squared distance the label counts as arrived.
constexpr float ArrivedDistanceSqr = 1e-10f;

} // namespace

const engine::FieldTable<UIStatsController>& UIStatsController::Fields()
{
    static const auto table = engine::FieldTable<UIStatsController>{}
                                  .Add("m_contentRectTransform", &UIStatsController::m_contentRectTransform)
                                  .Add("m_nicknameText", &UIStatsController::m_nicknameText)
                                  .Add("m_playerViewportPositionZ", &UIStatsController::m_playerViewportPositionZ)
                                  .Add("m_flagImage", &UIStatsController::m_flagImage)
                                  .Add("m_uiStatsMessagePrefab", &UIStatsController::m_uiStatsMessagePrefab)
                                  .Add("m_smoothTargetLocalPositionTime", &UIStatsController::m_smoothTargetLocalPositionTime);
    return table;
}

// Needs the label to be under its final parent already, because the target is computed in that
// parent's space. A null fighter leaves the label idle: UpdatePosition returns at once.
void UIStatsController::Setup(IStats* stats, engine::Camera* uiCamera)
{
    m_cachedStats = stats;
    m_cachedParentCamera = uiCamera;
    if (!stats) return;
    if (engine::Text* nickname = m_nicknameText.Get()) nickname->SetText(stats->Nickname());
    m_targetLocalPosition = TargetLocalPosition(stats->GetViewportPosition());
    // Jumps to the target, so a new label does not glide in from the template's own position.
    GetTransform().SetLocalPosition({m_targetLocalPosition, 0.0f});
    UpdatePosition();
}

void UIStatsController::UpdatePosition()
{
    if (!m_cachedStats || !m_cachedStats->IsActive()) return;
    const glm::vec3 viewportPosition = m_cachedStats->GetViewportPosition();
    // At depth 0 the point is in the camera's plane: no size can be given, so it counts as behind.
    if (viewportPosition.z <= 0.0f) return;

    // Scale is inversely proportional to depth: with the default 4.45, a fighter at depth 8.9 gets
    // scale 0.5 and one at 2.225 gets scale 2.
    const float scale = m_playerViewportPositionZ / viewportPosition.z;
    if (engine::RectTransform* content = m_contentRectTransform.Get()) content->GetTransform().SetLocalScale(glm::vec3(scale));

    const glm::vec3 statsPosition = m_cachedStats->GetGlobalPosition();
    // A global position of exactly zero hides the name; it is tested on each step, so the name
    // returns once the position differs.
    if (engine::Text* nickname = m_nicknameText.Get()) nickname->GetSceneObject().SetActive(statsPosition != glm::vec3(0.0f));

    // The conversion through the camera is skipped while the fighter's points are unchanged. The
    // stored viewport point starts at zero and the depth here is above 0, so the first run to get
    // this far computes the target.
    if (viewportPosition != m_lastViewportPosition || statsPosition != m_lastStatsPosition) {
        m_targetLocalPosition = TargetLocalPosition(viewportPosition);
        m_lastViewportPosition = viewportPosition;
        m_lastStatsPosition = statsPosition;
    }

    const glm::vec2 current(GetTransform().LocalPosition());
    const glm::vec2 toTarget = m_targetLocalPosition - current;
    // The limit is on the squared distance, so 1e-10 means 1e-5 local units.
    if (glm::dot(toTarget, toTarget) < ArrivedDistanceSqr) return;
    // UpdatePosition is driven by FixedUpdate, so the smoothing must advance by the fixed step,
    // not the frame time.
    const float deltaTime = engine::Engine::Current().Time().FixedStep();
    // The velocity is a member because SmoothDamp carries it from one step to the next; resetting
    // it would make the motion jerk.
    const glm::vec2 next = engine::VectorMath::SmoothDamp(
        current, m_targetLocalPosition, m_smoothTargetLocalPositionVelocity, m_smoothTargetLocalPositionTime, deltaTime);
    GetTransform().SetLocalPosition({next, 0.0f});
}

// Without a camera the old target is returned, so the label stays where it was heading. Without a
// parent, world space serves as local space. The depth is dropped in both cases.
glm::vec2 UIStatsController::TargetLocalPosition(const glm::vec3& viewportPosition) const
{
    const engine::Camera* camera = m_cachedParentCamera.Get();
    if (!camera) return m_targetLocalPosition;
    const glm::vec3 world = camera->ViewportToWorldPoint(viewportPosition);
    const engine::Transform* parent = GetTransform().Parent();
    return glm::vec2(parent ? parent->InverseTransformPoint(world) : world);
}

void UIStatsController::ShowMessage(const std::string& message)
{
    // The pool is made from the prefab on the first message, so a label that shows none pays
    // nothing for it.
    if (!m_uiStatsMessagePool) m_uiStatsMessagePool.emplace(m_uiStatsMessagePrefab.Get());
    UIStatsMessage* shown = m_uiStatsMessagePool->Rent();
    if (!shown) return;
    engine::Transform& transform = shown->GetTransform();
    // The message becomes a sibling of the label, not a child, so it starts at the label's
    // position but does not follow its later movement.
    transform.SetParent(GetTransform().Parent(), false);
    transform.SetPosition(GetTransform().Position());
    engine::Connection finished
        = shown->EventAnimationShowFinished.Connect(*this, [this](UIStatsMessage& done) { OnMessageShowFinished(done); });
    m_shownMessages.emplace_back(shown, std::move(finished));
    shown->Show(message);
    shown->GetSceneObject().SetActive(true);
}

void UIStatsController::OnMessageShowFinished(UIStatsMessage& message)
{
    const auto entry = std::ranges::find_if(m_shownMessages, [&](const auto& shown) { return shown.first.Get() == &message; });
    if (entry != m_shownMessages.end()) {
        // The message goes back to the pool and may be rented again; a connection left behind
        // would call this handler twice at the next finish.
        entry->second.Release();
        m_shownMessages.erase(entry);
    }
    m_uiStatsMessagePool->Return(&message);
}

} // namespace Game::UI
