#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Orvex::Modules::Core::Loading {

// The loading bar and its percent text. The shown value eases towards the target and never
// jumps, except that a new target first snaps it to the previous one.
class LoadingScreenController : public engine::Behaviour {
public:
    static const engine::FieldTable<LoadingScreenController>& Fields();

    void Initialize(bool showTallundLogo);
    void ChangeProgress(float percent);
    // "100%" and a full bar; the bar stops following.
    void EndProgress();
    void StopUpdateCoroutine();
    void DeInitialize();

    float ShownValue() const { return m_percentValue; }
    // The value the bar is heading for, and each new one as it is set.
    float Progress() const { return m_progress; }
    engine::Event<float>& ProgressTargetChanged() { return m_progressTargetChanged; }

private:
    engine::Routine StateUpdateCoroutine();
    void ShowGameIcon(bool visible);

    engine::Ref<engine::Slider> m_progressBar;
    bool m_usePercents = true;
    engine::Ref<engine::Text> m_percent;
    float m_speed = 0.5f;
    engine::Ref<engine::Image> m_gameIcon;
    engine::AssetReference m_androidIcon;
    engine::AssetReference m_iosIcon;
    engine::Ref<engine::SceneObject> m_tallundLogo;
    engine::Ref<engine::SceneObject> m_gameNameText;
    engine::RoutineHandle m_stateUpdateCoroutine;
    float m_percentValue = 0.0f;
    float m_oldValue = 0.0f;
    float m_progress = 1.0f;
    engine::Event<float> m_progressTargetChanged;
};

} // namespace Orvex::Modules::Core::Loading
