/*
 * Runs the loading overlay on two waits that Tick checks against game time. ShowPanel makes the
 * background transparent, switches the spinner off and stamps the start; once the delay is over
 * ShowVisual starts the fade and the spinner, and later ticks wait out the minimum display time
 * before setting m_canHide. m_showLoading tells Tick which wait it is in. HidePanel and OnDestroy
 * both stop the spinner's tween.
 */
#include "framework/ui/loading/LoadingPanel.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/Observables.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Orvex::Core::UI {
namespace {

double GameTime()
{
    return engine::Engine::Current().Time().Elapsed();
}

// The background keeps its colour; only its alpha moves.
void SetAlpha(engine::Image& image, float alpha)
{
    engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

} // namespace

const engine::FieldTable<LoadingPanel>& LoadingPanel::Fields()
{
    static const auto table = engine::FieldTable<LoadingPanel>{UIPanel::Fields()}
                                  .Add("m_bgImage", &LoadingPanel::m_bgImage)
                                  .Add("m_loadingTransform", &LoadingPanel::m_loadingTransform)
                                  .Add("m_delayBeforeShow", &LoadingPanel::m_delayBeforeShow)
                                  .Add("m_minShowLoadingDuration", &LoadingPanel::m_minShowLoadingDuration);
    return table;
}

void LoadingPanel::ShowPanel(bool showInstance)
{
    UIPanel::ShowPanel(showInstance);
    if (engine::Transform* spinner = m_loadingTransform.Get()) spinner->GetSceneObject().SetActive(false);
    if (engine::Image* background = m_bgImage.Get()) SetAlpha(*background, 0.0f);
    m_panelStartTime = GameTime();
}

void LoadingPanel::Tick()
{
    if (State() != PanelState::Show && State() != PanelState::Showing) return;
    const double now = GameTime();
    // With both durations at 0.5 and a show at 10.0, the visual comes at about 10.5 and m_canHide
    // turns true at about 11.0. Testing m_canHide first keeps it from being set again on later
    // frames.
    if (m_showLoading) {
        if (!m_canHide.Value() && now - m_showLoadingStartTime + TimeTolerance >= m_minShowLoadingDuration) m_canHide.SetValue(true);
    } else if (now - m_panelStartTime + TimeTolerance >= m_delayBeforeShow) {
        ShowVisual(now);
    }
}

void LoadingPanel::ShowVisual(double now)
{
    if (engine::Image* background = m_bgImage.Get()) {
        engine::Tweens::To(
            *background, [](const engine::Image& image) { return image.GetColor().a; },
            &SetAlpha, 1.0f, SHOW_ANIM_DURATION_SEC);
    }
    // TriggerVisual is raised halfway through the fade, 0.1 s in. The callback captures this, so
    // the subscription is kept for OnDestroy to dispose.
    m_visualTrigger = engine::Observables::Timer(SHOW_ANIM_DURATION_SEC / 2.0f).Subscribe([this](const engine::Unit&) {
        TriggerVisual.Raise(true);
    });
    if (engine::Transform* spinner = m_loadingTransform.Get()) {
        spinner->GetSceneObject().SetActive(true);
        // One full turn every two seconds, repeated without end until StopSpinner kills it; linear
        // easing keeps the speed even where one loop meets the next.
        engine::TransformTweens::RotateBy(*spinner, {0.0f, 0.0f, -360.0f}, 2.0f, engine::TweenSpace::Local)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetEase(engine::Ease::Linear);
    }
    m_showLoadingStartTime = now;
    // Before the first visual m_canHide still has its initial true, so a short load need not wait
    // to hide the overlay.
    m_canHide.SetValue(false);
    m_showLoading = true;
}

void LoadingPanel::HidePanel(bool hideInstance)
{
    StopSpinner();
    // Raised before the base hide: the awaiter stops listening on the hide signal.
    if (m_showLoading) TriggerVisual.Raise(false);
    UIPanel::HidePanel(hideInstance);
}

void LoadingPanel::OnDestroy()
{
    if (m_visualTrigger) m_visualTrigger->Dispose();
    StopSpinner();
    UIPanel::OnDestroy();
}

void LoadingPanel::StopSpinner()
{
    if (engine::Transform* spinner = m_loadingTransform.Get()) engine::Tweens::KillTarget(static_cast<const engine::Object*>(spinner));
}

} // namespace Orvex::Core::UI
