#pragma once

#include "framework/ui/widgets/UiAnimatedWidget.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

#include <glm/vec2.hpp>

namespace engine {
class Localization;
class RectTransform;
class SignalBus;
class Text;
}

namespace Game {
class FinalTargetsConfig;
}

namespace Game::UI {

class AnnouncerWidget;

// The throw-power gauge: a needle sweeps over the coloured bands until the player taps, which
// fires "CatapultPower" with the power the needle stopped at and announces its band.
class CatapultPowerBar : public Orvex::Core::UI::UiAnimatedWidget {
public:
    static constexpr float NeedleSweepDegrees = 180.0f;

    void Inject(engine::Injector& injector) override;

    void ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate) override;
    void HideWidget(bool immediate) override;
    void StopSliderCoroutine();
    // The tap on the gauge.
    void OnEventTriggerCatapultFire();

    // 1 with the needle in the middle, 0 at either end.
    float PowerRatio() const;
    engine::Image* EventTriggerImage() const { return m_eventTriggerImage.Get(); }

    static const engine::FieldTable<CatapultPowerBar>& Fields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetTapEnabled(bool enabled);
    void LayOutSectors();
    engine::Routine SliderRoutine();
    void StepSlider(float deltaTime);
    void SetNeedle(float value);

    engine::Ref<engine::Image> m_eventTriggerImage;
    engine::Ref<engine::Text> m_tapToFireText;
    engine::Ref<engine::RectTransform> m_sectorsGroupRectTransform;
    engine::Ref<engine::RectTransform> m_handleRotatorRectTransform;
    engine::AnimationCurve m_speedCurve;
    glm::vec2 m_speedRange{1.0f, 2.0f};
    engine::Ref<AnnouncerWidget> m_announcerWidget;
    engine::SignalBus* m_signalBus = nullptr;
    Game::FinalTargetsConfig* m_finalTargetsConfig = nullptr;
    engine::Localization* m_localization = nullptr;
    engine::RoutineHandle m_sliderCoroutine;
    float m_sliderStepDirection = 1.0f;
    float m_sliderValue = 0.0f;
    engine::ListenerId m_tapListener = 0;
};

} // namespace Game::UI
