/*
 * Scene changes and the bar's target arrive as events, while the splash, the loading screen and
 * the percentage on it are polled by Look. Polling compares each value with the last one told, so
 * a line is written only on a change. The screens are searched for among the kept-alive root
 * objects until all three are found. The engine must outlive the watcher, whose destructor
 * unsubscribes from it.
 */
#include "BootWatcher.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace app {

using Orvex::Modules::Core::Loading::CoreLoader;
using Orvex::Modules::Core::Loading::LoadingScreenController;
using Orvex::Modules::Core::Loading::SplashScreenController;

BootWatcher::BootWatcher(engine::Engine& engine, Transcript& transcript)
    : m_engine(engine)
    , m_transcript(transcript)
{
    m_loaded = engine.Scenes().SceneLoaded.Add([this](engine::Scene& scene, engine::LoadSceneMode) {
        m_transcript.Line(fmt::format("scene {} '{}' loaded", scene.BuildIndex(), scene.Name()));
    });
    m_unloaded = engine.Scenes().SceneUnloaded.Add([this](engine::Scene& scene) {
        m_transcript.Line(fmt::format("scene {} '{}' unloaded", scene.BuildIndex(), scene.Name()));
    });
}

BootWatcher::~BootWatcher()
{
    // The loading screen may never have been found or may be gone by now, so its handler is
    // removed only if it is still there.
    if (LoadingScreenController* loading = m_loading.Get()) loading->ProgressTargetChanged().Remove(m_targetChanged);
    m_engine.Scenes().SceneLoaded.Remove(m_loaded);
    m_engine.Scenes().SceneUnloaded.Remove(m_unloaded);
}

void BootWatcher::Look()
{
    FindScreens();
    LookAtSplash();
    LookAtLoading();
}

void BootWatcher::FindScreens()
{
    if (m_coreLoader && m_splash && m_loading) return;
    for (engine::SceneObject* root : m_engine.Scenes().KeepAliveScene().RootObjects()) {
        if (!m_coreLoader) m_coreLoader = root->GetComponentInChildren<CoreLoader>(true);
        if (!m_splash) m_splash = root->GetComponentInChildren<SplashScreenController>(true);
        if (!m_loading) m_loading = root->GetComponentInChildren<LoadingScreenController>(true);
    }
    // An id of 0 stands for not subscribed yet. Without that check, each further search for the
    // other screens would add another handler and repeat the line.
    if (LoadingScreenController* loading = m_loading.Get(); loading && !m_targetChanged) {
        m_targetChanged = loading->ProgressTargetChanged().Add([this](float target) {
            // Adding 0.5 makes the cast round to the nearest: 0.346 becomes 35.1 and is told as
            // 35.
            m_transcript.Line(fmt::format("loading bar heads for {}%", static_cast<int>(target * 100.0f + 0.5f)));
        });
    }
}

void BootWatcher::LookAtSplash()
{
    const bool shown = m_splash && m_splash->GetSceneObject().ActiveInHierarchy();
    if (shown == m_splashShown) return;
    m_splashShown = shown;
    m_transcript.Line(shown ? "splash screen shown" : "splash screen over");
}

void BootWatcher::LookAtLoading()
{
    LoadingScreenController* loading = m_loading.Get();
    const bool shown = loading && loading->GetSceneObject().ActiveInHierarchy();
    if (shown != m_loadingShown) {
        m_loadingShown = shown;
        m_transcript.Line(shown ? "loading screen shown" : "loading screen hidden");
    }
    if (!shown) return;

    engine::Transform* percent = loading->GetTransform().Find("Percent");
    const auto* text = percent ? percent->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    // The bar creeps a little every frame; tell only each new ten per cent and the end.
    const std::string& shownText = text->GetText();
    // atoi stops at the per cent sign, so "47%" gives 4 and "9%" gives 0. Text that does not start
    // with a number counts as 0 too.
    const int tens = shownText == "100%" ? 10 : std::atoi(shownText.c_str()) / 10;
    if (tens == m_shownTens) return;
    m_shownTens = tens;
    m_transcript.Line(fmt::format("loading bar shows {}", shownText));
}

} // namespace app
