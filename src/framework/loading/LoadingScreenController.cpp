/*
 * Drives the loading screen from activation to hiding. Initialize resets the values and starts a
 * per-frame routine that eases the shown value towards the target; ChangeProgress moves that
 * target and raises an event. EndProgress stops the routine before writing the full state, and
 * DeInitialize stops it and hides the object. Widget references are checked at each use, so a
 * screen lacking some of them still runs.
 */
#include "framework/loading/LoadingScreenController.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

#include <fmt/format.h>

namespace Orvex::Modules::Core::Loading {

const engine::FieldTable<LoadingScreenController>& LoadingScreenController::Fields()
{
    using Self = LoadingScreenController;
    static const auto table = engine::FieldTable<Self>{}
                                  .Add("m_progressBar", &Self::m_progressBar)
                                  .Add("m_usePercents", &Self::m_usePercents)
                                  .Add("m_percent", &Self::m_percent)
                                  .Add("m_speed", &Self::m_speed)
                                  .Add("m_gameIcon", &Self::m_gameIcon)
                                  .Add("m_androidIcon", &Self::m_androidIcon)
                                  .Add("m_iosIcon", &Self::m_iosIcon)
                                  .Add("m_tallundLogo", &Self::m_tallundLogo)
                                  .Add("m_gameNameText", &Self::m_gameNameText);
    return table;
}

void LoadingScreenController::Initialize(bool showTallundLogo)
{
    if (engine::Text* percent = m_percent.Get()) percent->GetSceneObject().SetActive(m_usePercents);
    GetSceneObject().SetActive(true);

    m_percentValue = 0.0f;
    m_oldValue = 0.0f;
    // The target starts at full, so the bar creeps forward even before the first ChangeProgress
    // call.
    m_progress = 1.0f;
    if (engine::Slider* bar = m_progressBar.Get()) bar->SetValue(0.0f);
    if (engine::Text* percent = m_percent.Get()) percent->SetText("0%");

    ShowGameIcon(showTallundLogo);
    if (engine::SceneObject* logo = m_tallundLogo.Get()) logo->SetActive(showTallundLogo);
    if (engine::SceneObject* name = m_gameNameText.Get()) name->SetActive(showTallundLogo);

    m_stateUpdateCoroutine = StartRoutine(StateUpdateCoroutine());
}

void LoadingScreenController::ShowGameIcon(bool visible)
{
    engine::Image* icon = m_gameIcon.Get();
    if (!icon) return;
    icon->GetSceneObject().SetActive(visible);
    // Without a valid reference the image keeps the sprite it already has.
    if (!m_androidIcon.IsValid()) return;
    // The icon is an asset of its own; it appears once it has loaded.
    m_androidIcon.Load<engine::Sprite>(engine::Engine::Current().Extension<engine::AssetStore>())
        .AddCompleted([target = m_gameIcon](const engine::AssetHandle<engine::Sprite>& loaded) {
            // The reference is resolved again here because the image may be gone by the time
            // loading finishes; a load without a result leaves the sprite unchanged.
            if (engine::Image* image = target.Get(); image && loaded.Result())
                image->SetSprite(std::make_shared<const engine::Sprite>(*loaded.Result()));
        });
}

void LoadingScreenController::ChangeProgress(float percent)
{
    // With targets 0.3 and then 0.7, the second call sets the shown value to 0.3 and the routine
    // eases on from there. The first call after Initialize snaps to 0, whatever the bar had
    // reached by then.
    m_percentValue = m_oldValue;
    m_oldValue = percent;
    m_progress = percent;
    m_progressTargetChanged.Raise(percent);
}

void LoadingScreenController::EndProgress()
{
    // Stopped first, as another pass of the routine would overwrite the final text and bar.
    // ShownValue() still reports the last eased value afterwards.
    StopUpdateCoroutine();
    if (engine::Text* text = m_percent.Get()) text->SetText("100%");
    if (engine::Slider* bar = m_progressBar.Get()) bar->SetValue(1.0f);
}

void LoadingScreenController::StopUpdateCoroutine()
{
    if (m_stateUpdateCoroutine) StopRoutine(m_stateUpdateCoroutine);
    // Clearing the handle makes a repeated stop do nothing, for example DeInitialize after
    // EndProgress.
    m_stateUpdateCoroutine = {};
}

void LoadingScreenController::DeInitialize()
{
    StopUpdateCoroutine();
    GetSceneObject().SetActive(false);
}

engine::Routine LoadingScreenController::StateUpdateCoroutine()
{
    for (;;) {
        // The share of the remaining distance covered this frame. At speed 0.5 and a 0.02 s frame
        // it is 0.01, so a start at 0 with target 1 gives 0.01, then 0.0199. The upper clamp keeps
        // a very long frame from overshooting the target.
        const float fraction = std::clamp(engine::Engine::Current().Time().DeltaTime() * m_speed, 0.0f, 1.0f);
        m_percentValue += (m_progress - m_percentValue) * fraction;
        // The fraction is dropped: 99.9 shows as 99; only EndProgress writes 100.
        if (engine::Text* text = m_percent.Get()) text->SetText(fmt::format("{0}%", static_cast<int>(m_percentValue * 100.0f)));
        if (engine::Slider* bar = m_progressBar.Get()) bar->SetValue(m_percentValue);
        co_await engine::NextFrame{};
    }
}

} // namespace Orvex::Modules::Core::Loading
