/*
 * Runs a group of breakable child parts in two settings. During a level, Init prepares and hides
 * the parts, then ShowTarget turns on those still standing and passes their contacts on as one
 * event of the target. In the result screens, ChangeTransform sizes the model and HighlightTarget
 * rebuilds the state before the last throw, then can break the difference. Both settings read the
 * same part list, and its order carries meaning: low indices are the parts that stay, higher ones
 * are gone or break.
 */
#include "game/final/FinalTargetController.h"

#include "game/final/FinalTargetPart.h"
#include "game/final/FinalTargetsConfig.h"
#include "game/flow/data/GameDataModel.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"
#include "engine/serialization/codecs/AnimationCurveCodec.h"
#include "engine/serialization/codecs/GlmCodecs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Game {

void FinalTargetController::Inject(engine::Injector& injector)
{
    // The model is optional: without it ShowTarget counts zero remaining parts and shows none.
    injector.GetOptional(m_gameDataModel);
}

const std::vector<engine::Ref<FinalTargetPart>>& FinalTargetController::FinalTargetParts()
{
    // A filled list, including one that came from the stored fields, is reused as it is until one
    // of its references turns empty.
    if (!m_finalTargetParts.empty() && !HasDestroyedPart()) return m_finalTargetParts;
    m_finalTargetParts.clear();
    for (FinalTargetPart* part : GetSceneObject().GetComponentsInChildren<FinalTargetPart>()) m_finalTargetParts.emplace_back(part);
    return m_finalTargetParts;
}

bool FinalTargetController::HasDestroyedPart() const
{
    // This asks whether a part's object is gone. FinalTargetPart::DestroyPart only swaps looks, so
    // a part broken that way still counts as present and keeps its index.
    return std::any_of(m_finalTargetParts.begin(), m_finalTargetParts.end(), [](const auto& part) { return !part; });
}

void FinalTargetController::Init()
{
    const auto& parts = FinalTargetParts();
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        // Parts beyond the remaining count are prepared and hidden too, so ShowTarget only has to
        // switch on the ones it needs.
        if (!*part) continue;
        (*part)->Init();
        (*part)->GetSceneObject().SetActive(false);
    }
}

void FinalTargetController::ShowTarget()
{
    // Old connections go first; otherwise a second ShowTarget would listen twice to the same part
    // and raise the event twice per touch.
    ReleasePartConnections();
    m_activeFinalTargetParts.clear();
    const int remaining = m_gameDataModel ? m_gameDataModel->Data().CurrentFinalTargetRemainingParts : 0;
    const auto& parts = FinalTargetParts();
    // Limits the stored count to the parts that exist: 7 remaining with 5 parts shows 5, while 3
    // remaining shows indices 0 to 2. A negative count shows none.
    const int shown = std::min(remaining, static_cast<int>(parts.size()));
    for (int i = 0; i < shown; ++i) {
        FinalTargetPart* part = parts[static_cast<std::size_t>(i)].Get();
        if (!part) continue;
        part->GetSceneObject().SetActive(true);
        engine::Transform& transform = part->GetTransform();
        // Starts at zero so that a part waiting for its delay stays invisible. With the default
        // timings, index 3 begins growing at 0.6 s and reaches full size at 0.85 s.
        transform.SetLocalScale(glm::vec3(0.0f));
        engine::TransformTweens::Scale(transform, glm::vec3(1.0f), m_partAnimationDuration)
            .SetDelay(m_partAnimationDelay * static_cast<float>(i))
            .SetEase(m_partAnimationScaleCurve);
        m_activeFinalTargetParts.emplace_back(part);
        m_partConnections.push_back(part->EventPersonCollision.Connect(
            *this, [this](FinalTargetPart& touched, const engine::Collision&, PersonMesh&) { OnPersonCollision(touched); }));
    }
    // Brings the model back from the UI scale that ChangeTransform sets.
    if (engine::Transform* first = FirstChild()) first->SetLocalScale(m_scaleDefault);
}

void FinalTargetController::OnPersonCollision(FinalTargetPart&)
{
    // Listeners learn which target was hit, not which part. Nothing here filters repeats, so a
    // body touching several parts raises the event several times.
    EventPersonCollisioned.Raise(*this);
}

void FinalTargetController::Dispose()
{
    ReleasePartConnections();
}

void FinalTargetController::ReleasePartConnections()
{
    for (engine::Connection& connection : m_partConnections) connection.Release();
    m_partConnections.clear();
}

void FinalTargetController::ChangeTransform()
{
    engine::Transform* first = FirstChild();
    if (!first) return;
    first->SetLocalScale(m_scaleUI);
    if (m_positionAdjustment != glm::vec3(0.0f)) first->SetLocalPosition(first->LocalPosition() + m_positionAdjustment);
}

void FinalTargetController::HighlightTarget(int currentFinalTargetRemainingParts, FinalTargetsConfig& finalTargetsConfig, bool isPlayExplosion)
{
    // A copy, because the delayed callback below keeps it: the callback then depends neither on
    // this controller nor on its cached list being unchanged.
    const std::vector<engine::Ref<FinalTargetPart>> parts = FinalTargetParts();
    // Adds back what the last throw broke. With 4 parts remaining and 3 broken, indices 0 to 6 are
    // shown and the explosion starts at index 4.
    const int standingBefore = currentFinalTargetRemainingParts + finalTargetsConfig.DestroyableFinalTargetParts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        FinalTargetPart* part = parts[i].Get();
        if (!part) continue;
        const bool shown = static_cast<int>(i) < standingBefore;
        part->GetSceneObject().SetActive(shown);
        if (!shown) continue;
        part->Init();
        part->ChangeView(0.0f, 0.0f, finalTargetsConfig);
    }
    if (!isPlayExplosion) return;
    // A negative count would become a huge index in the unsigned conversion, and the loop below
    // would break nothing.
    const std::size_t firstBroken = static_cast<std::size_t>(std::max(currentFinalTargetRemainingParts, 0));
    engine::Tweens::NewSequence().AppendInterval(HighlightExplosionDelay).AppendCallback([parts, firstBroken] {
        for (std::size_t i = firstBroken; i < parts.size(); ++i) {
            FinalTargetPart* part = parts[i].Get();
            // A part may have been removed during the delay, so its reference is tested again.
            if (!part) continue;
            part->DestroyPart();
            part->PlayExplosion();
        }
    });
}

engine::Transform* FinalTargetController::FirstChild() const
{
    const engine::Transform& root = GetTransform();
    return root.ChildCount() > 0 ? root.GetChild(0) : nullptr;
}

const engine::FieldTable<FinalTargetController>& FinalTargetController::Fields()
{
    // Lists the stored settings and the part list; active parts, connections and the model are
    // filled at run time and stay out.
    static const auto table = engine::FieldTable<FinalTargetController>{}
                                  .Add("m_partAnimationScaleCurve", &FinalTargetController::m_partAnimationScaleCurve)
                                  .Add("m_partAnimationDuration", &FinalTargetController::m_partAnimationDuration)
                                  .Add("m_partAnimationDelay", &FinalTargetController::m_partAnimationDelay)
                                  .Add("m_softMoneyProfit", &FinalTargetController::m_softMoneyProfit)
                                  .Add("m_finalTargetParts", &FinalTargetController::m_finalTargetParts)
                                  .Add("m_positionAdjustment", &FinalTargetController::m_positionAdjustment)
                                  .Add("m_scaleDefault", &FinalTargetController::m_scaleDefault)
                                  .Add("m_scaleUI", &FinalTargetController::m_scaleUI);
    return table;
}

} // namespace Game
