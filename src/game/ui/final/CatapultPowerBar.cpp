/*
 * Runs the throw gauge from show to tap. ShowWidget resets the slider to 0 and starts a routine
 * that moves it back and forth between 0 and 1 frame by frame, and the needle's angle follows the
 * same value. A tap freezes that value, turns it into a power ratio, fires the signal and then has
 * the announcer show the matching band's text. The slider value, its direction and the routine
 * handle are shared by these steps, so the routine is stopped before it is started again or its
 * result is read.
 */
#include "game/ui/final/CatapultPowerBar.h"

#include "game/final/FinalTargetsConfig.h"
#include "game/flow/installers/FightSignals.h"
#include "game/ui/final/AnnouncerWidget.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/di/SignalBus.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serialization/codecs/AnimationCurveCodec.h"
#include "engine/serialization/codecs/GlmCodecs.h"

#include <algorithm>
#include <cmath>

namespace Game::UI {

const engine::FieldTable<CatapultPowerBar>& CatapultPowerBar::Fields()
{
    // Built on the first call and reused after that. It starts from the base widget's table, so
    // the inherited fields stay in it.
    static const auto table = engine::FieldTable<CatapultPowerBar>{UiAnimatedWidget::Fields()}
                                  .Add("m_eventTriggerImage", &CatapultPowerBar::m_eventTriggerImage)
                                  .Add("m_tapToFireText", &CatapultPowerBar::m_tapToFireText)
                                  .Add("m_sectorsGroupRectTransform", &CatapultPowerBar::m_sectorsGroupRectTransform)
                                  .Add("m_handleRotatorRectTransform", &CatapultPowerBar::m_handleRotatorRectTransform)
                                  .Add("m_speedCurve", &CatapultPowerBar::m_speedCurve)
                                  .Add("m_speedRange", &CatapultPowerBar::m_speedRange)
                                  .Add("m_announcerWidget", &CatapultPowerBar::m_announcerWidget);
    return table;
}

void CatapultPowerBar::Inject(engine::Injector& injector)
{
    // These pointers start as null. The bus and the config are checked before use, so without a
    // bus a tap fires no signal, and without a config there are no sectors and no announcement.
    injector.GetOptional(m_signalBus);
    injector.GetOptional(m_finalTargetsConfig);
    injector.GetOptional(m_localization);
}

// Only the tap image takes taps: the gauge's art lies over the HUD's buttons while hidden.
void CatapultPowerBar::Awake()
{
    for (engine::Graphic* graphic : GetSceneObject().GetComponentsInChildren<engine::Graphic>(true))
        if (graphic != m_eventTriggerImage.Get()) graphic->SetRaycastTarget(false);
}

float CatapultPowerBar::PowerRatio() const
{
    // Distance from the middle, doubled and inverted: slider 0.5 gives 1, 0.25 and 0.75 both give
    // 0.5, and 0 or 1 gives 0.
    return 1.0f - std::abs(std::clamp(m_sliderValue, 0.0f, 1.0f) - 0.5f) * 2.0f;
}

void CatapultPowerBar::ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate)
{
    UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    if (AnnouncerWidget* announcer = m_announcerWidget.Get()) announcer->HideWidget(true);
    // A second show without a hide would otherwise leave two routines stepping the same slider,
    // doubling its speed.
    StopSliderCoroutine();
    m_sliderCoroutine = StartRoutine(SliderRoutine());
    SetTapEnabled(true);
    if (engine::Text* label = m_tapToFireText.Get()) label->GetSceneObject().SetActive(true);
    LayOutSectors();
    // Resetting after StartRoutine is fine because the routine waits for the next frame before its
    // first step.
    m_sliderStepDirection = 1.0f;
    m_sliderValue = 0.0f;
    SetNeedle(0.0f);
}

void CatapultPowerBar::HideWidget(bool immediate)
{
    UiAnimatedWidget::HideWidget(immediate);
    if (AnnouncerWidget* announcer = m_announcerWidget.Get()) announcer->HideWidget(immediate);
    SetTapEnabled(false);
    StopSliderCoroutine();
}

void CatapultPowerBar::StopSliderCoroutine()
{
    StopRoutine(m_sliderCoroutine);
}

// The tap lands on the image's button; with the image off the gauge takes no tap.
void CatapultPowerBar::SetTapEnabled(bool enabled)
{
    engine::Image* image = m_eventTriggerImage.Get();
    if (!image) return;
    image->SetEnabled(enabled);
    auto* button = image->GetComponent<engine::Button>();
    if (!button) return;
    button->SetEnabled(enabled);
    // Zero means no listener yet. The handler is added on the first call that finds a button, even
    // a disabling one, and later shows and hides reuse it, so one tap doesn't fire several times.
    if (m_tapListener == 0) m_tapListener = button->OnClick().AddListener([this] { OnEventTriggerCatapultFire(); });
}

void CatapultPowerBar::OnEventTriggerCatapultFire()
{
    // Taps go off first, so one show yields one throw. The slider must be stopped too, so that the
    // power read below matches where the needle rests. The next ShowWidget brings the taps and the
    // label back.
    SetTapEnabled(false);
    StopSliderCoroutine();
    if (engine::Text* label = m_tapToFireText.Get()) label->GetSceneObject().SetActive(false);
    const float powerRatio = PowerRatio();
    if (m_signalBus) m_signalBus->Fire(FightSignals::CatapultPower, powerRatio);
    const auto* item = m_finalTargetsConfig ? m_finalTargetsConfig->GetThrowPowerItem(powerRatio) : nullptr;
    if (!item) return;
    if (AnnouncerWidget* announcer = m_announcerWidget.Get())
        announcer->ShowTranslated(item->AnnouncerKey, item->AnnouncerColor, m_localization);
}

// One sector per band, each filled from the gauge's start to the top of its band; the higher
// bands lie over the lower ones.
void CatapultPowerBar::LayOutSectors()
{
    engine::RectTransform* group = m_sectorsGroupRectTransform.Get();
    if (!group || !m_finalTargetsConfig) return;
    const auto& items = m_finalTargetsConfig->SortedThrowPowerItems();
    engine::Transform& parent = group->GetTransform();
    for (int i = parent.ChildCount(); i < static_cast<int>(items.size()); ++i) {
        engine::SceneObject* sector = engine::SceneObject::Create("Sector" + std::to_string(i), &parent);
        sector->AddComponent<engine::RectTransform>();
        sector->AddComponent<engine::Image>()->SetRaycastTarget(false);
    }
    // Walks from the last band to the first, so width is the sum of bands i to last and the last
    // child gets the smallest fill. Each sector is turned by half of the unfilled sweep: bands 0
    // to 0.5, 0.5 to 0.8 and 0.8 to 1 give fills 1, 0.5 and 0.2, turned by 0, 45 and 72 degrees.
    // Children beyond the band count are switched off and kept for a later layout.
    float width = 0.0f;
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        engine::Transform& sector = *parent.GetChild(i);
        const bool used = i < static_cast<int>(items.size());
        sector.GetSceneObject().SetActive(used);
        if (!used) continue;
        const auto& item = items[static_cast<std::size_t>(i)];
        width += item.MaxPowerRatio - item.MinPowerRatio;
        sector.SetLocalEulerAngles({0.0f, 0.0f, (1.0f - width) * NeedleSweepDegrees * 0.5f});
        if (auto* image = sector.GetSceneObject().GetComponent<engine::Image>()) {
            image->SetFillAmount(width);
            image->SetColor(item.BarSectorColor);
        }
    }
}

engine::Routine CatapultPowerBar::SliderRoutine()
{
    while (true) {
        co_await engine::NextFrame{};
        StepSlider(engine::Engine::Current().Time().DeltaTime());
    }
}

void CatapultPowerBar::StepSlider(float deltaTime)
{
    // The curve is read at the slider's position, not at elapsed time, and blends between the two
    // speeds: with a range of 1 to 2, a curve value of 0.5 gives 1.5 gauge lengths per second.
    const float speed = m_speedRange.x + (m_speedRange.y - m_speedRange.x) * m_speedCurve.Evaluate(m_sliderValue);
    m_sliderValue += m_sliderStepDirection * deltaTime * speed;
    // Overshoot is dropped, not reflected: 0.95 plus a step of 0.15 lands on 1, and the next step
    // goes down.
    if (m_sliderValue > 1.0f) {
        m_sliderValue = 1.0f;
        m_sliderStepDirection = -1.0f;
    } else if (m_sliderValue < 0.0f) {
        m_sliderValue = 0.0f;
        m_sliderStepDirection = 1.0f;
    }
    SetNeedle(m_sliderValue);
}

void CatapultPowerBar::SetNeedle(float value)
{
    if (engine::RectTransform* needle = m_handleRotatorRectTransform.Get())
        needle->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, value * NeedleSweepDegrees});
}

void CatapultPowerBar::OnDestroy()
{
    // The listener captures a bare this, so it has to leave the button before the gauge is gone.
    if (engine::Image* image = m_eventTriggerImage.Get())
        if (auto* button = image->GetComponent<engine::Button>(); button && m_tapListener != 0) button->OnClick().RemoveListener(m_tapListener);
    m_tapListener = 0;
    UiAnimatedWidget::OnDestroy();
}

} // namespace Game::UI
