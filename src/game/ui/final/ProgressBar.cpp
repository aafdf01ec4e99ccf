/*
 * Plays the segment row as a timed sequence. SetProgress fades the row in, resets the pictures and
 * starts one Pop per affected segment, each delayed by PopStep more than the one before. Each Pop
 * runs a coroutine that waits, scales the segment up and swaps its picture at the peak. Coroutines
 * and tweens outlast the call that starts them, so they hold Refs and check them again before use.
 */
#include "game/ui/final/ProgressBar.h"

#include "game/final/FinalTargetsConfig.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Game::UI {

namespace {

engine::Tween FadeTo(engine::Image& image, float alpha, float duration)
{
    // Only alpha differs from the colour at the time of the call; red, green and blue are carried
    // into the end colour so the fade keeps the tint.
    engine::Color end = image.GetColor();
    end.a = alpha;
    return engine::Tweens::To(
        image, [](const engine::Image& target) { return target.GetColor(); },
        [](engine::Image& target, const engine::Color& color) { target.SetColor(color); }, end, duration);
}

} // namespace

void ProgressBar::SetProgress(int currentValueProgress, bool isWin, const FinalTargetsConfig& finalTargetsConfig)
{
    const int segments = static_cast<int>(m_barParts.size());
    const int standing = currentValueProgress;
    if (standing < 0 || standing > segments) return;
    const int destroyed = segments - standing;
    AnimationShowProgressBar(1.0f, 0.0f);
    Clear();
    if (isWin) {
        // With 5 segments, 2 standing and 1 part per throw, 3 are destroyed: segments 0 and 1 get
        // m_full at 0 and 0.25 s, and segment 2 gets m_current at 0.5 s. If a throw's count
        // exceeds the destroyed parts this goes negative and all of them get m_current.
        const int brokenByLastThrow = destroyed - finalTargetsConfig.DestroyableFinalTargetParts;
        for (int i = 0; i < destroyed; ++i)
            Pop(i, static_cast<float>(i) * PopStep, i >= brokenByLastThrow ? m_current : m_full);
    } else {
        // With nothing standing there is no segment after the destroyed ones to mark as failed.
        if (standing == 0) return;
        for (int i = 0; i < destroyed; ++i) Pop(i, static_cast<float>(i) * PopStep, m_full);
        Pop(destroyed, static_cast<float>(destroyed) * PopStep, m_fall);
    }
    // A loss has popped the first segment as the failed one already.
    if (standing == segments && isWin) Pop(0, 0.0f, m_fall);
    if (standing == 0 && isWin) {
        // The fade runs from 2 to 2.5 s, before the object is destroyed at 3 s. Pops of up to
        // seven segments are over by 2 s: 6 * 0.25 + 0.3 + 0.2.
        AnimationShowProgressBar(0.0f, FinishedFadeDelay);
        StartRoutine(DestroyAfter(FinishedDestroyDelay));
    }
}

void ProgressBar::Clear()
{
    for (const auto& segment : m_barParts) m_sprites.Show(segment.Get(), m_empty);
}

void ProgressBar::AnimationShowProgressBar(float alpha, float duration)
{
    for (const auto& segment : m_barParts)
        if (engine::Image* image = segment.Get()) FadeTo(*image, alpha, FadeDuration).SetDelay(duration);
    if (engine::Image* chest = m_ches.Get()) FadeTo(*chest, alpha, FadeDuration).SetDelay(duration);
}

void ProgressBar::Pop(int index, float delay, const engine::AssetReference& sprite)
{
    // The completion callback in Animation indexes m_barParts without a check and relies on this
    // one, so the list must not shrink while a pop is running.
    if (index < 0 || index >= static_cast<int>(m_barParts.size())) return;
    engine::Image* segment = m_barParts[static_cast<std::size_t>(index)].Get();
    if (!segment) return;
    StartRoutine(Animation(engine::Ref<engine::Transform>(&segment->GetTransform()), index, delay, sprite));
}

engine::Routine ProgressBar::Animation(engine::Ref<engine::Transform> segment, int index, float delay, engine::AssetReference sprite)
{
    // The sprite is taken by value because the coroutine reads it after the caller has returned.
    // The segment may be gone after the wait, so it is looked up only then.
    if (delay > 0.0f) co_await engine::Seconds{delay};
    engine::Transform* transform = segment.Get();
    if (!transform) co_return;
    const engine::Ref<ProgressBar> self(this);
    engine::TransformTweens::Scale(*transform, glm::vec3(PopScale), PopUpDuration).OnComplete([self, segment, index, sprite] {
        ProgressBar* bar = self.Get();
        engine::Transform* live = segment.Get();
        if (!bar || !live) return;
        engine::TransformTweens::Scale(*live, glm::vec3(1.0f), PopDownDuration);
        bar->m_sprites.Show(bar->m_barParts[static_cast<std::size_t>(index)].Get(), sprite);
    });
}

engine::Routine ProgressBar::DestroyAfter(float seconds)
{
    co_await engine::Seconds{seconds};
    engine::Destroy(&GetSceneObject());
}

const engine::FieldTable<ProgressBar>& ProgressBar::Fields()
{
    static const auto table = engine::FieldTable<ProgressBar>{}
                                  .Add("m_barParts", &ProgressBar::m_barParts)
                                  .Add("m_ches", &ProgressBar::m_ches)
                                  .Add("m_full", &ProgressBar::m_full)
                                  .Add("m_empty", &ProgressBar::m_empty)
                                  .Add("m_fall", &ProgressBar::m_fall)
                                  .Add("m_current", &ProgressBar::m_current);
    return table;
}

} // namespace Game::UI
