#pragma once

#include "Transcript.h"

#include "framework/loading/CoreLoader.h"
#include "framework/loading/LoadingScreenController.h"
#include "framework/loading/SplashScreenController.h"

#include "engine/core/Engine.h"

#include <string>

namespace app {

// Tells the transcript what the boot shows: the splash, the loading screen and its bar, and the
// scenes coming and going. Call Look once per frame.
class BootWatcher {
public:
    BootWatcher(engine::Engine& engine, Transcript& transcript);
    ~BootWatcher();

    void Look();
    // The boot object says start-up is over (the loading screen may stay up when the game's
    // loading screens are switched off).
    bool BootDone() const { return m_coreLoader && m_coreLoader->IsBootCompleted(); }

private:
    void FindScreens();
    void LookAtSplash();
    void LookAtLoading();

    engine::Engine& m_engine;
    Transcript& m_transcript;
    engine::Event<engine::Scene&, engine::LoadSceneMode>::Id m_loaded;
    engine::Event<engine::Scene&>::Id m_unloaded;
    engine::Ref<Orvex::Modules::Core::Loading::CoreLoader> m_coreLoader;
    engine::Ref<Orvex::Modules::Core::Loading::SplashScreenController> m_splash;
    engine::Ref<Orvex::Modules::Core::Loading::LoadingScreenController> m_loading;
    bool m_splashShown = false;
    bool m_loadingShown = false;
    engine::Event<float>::Id m_targetChanged = 0;
    int m_shownTens = -1;
};

} // namespace app
