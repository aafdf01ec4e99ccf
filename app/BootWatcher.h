#pragma once

#include "Transcript.h"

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
    // The loading screen has been shown and hidden again.
    bool BootDone() const { return m_bootDone; }

private:
    void FindScreens();
    void LookAtSplash();
    void LookAtLoading();

    engine::Engine& m_engine;
    Transcript& m_transcript;
    engine::Event<engine::Scene&, engine::LoadSceneMode>::Id m_loaded;
    engine::Event<engine::Scene&>::Id m_unloaded;
    engine::Ref<Orvex::Modules::Core::Loading::SplashScreenController> m_splash;
    engine::Ref<Orvex::Modules::Core::Loading::LoadingScreenController> m_loading;
    bool m_splashShown = false;
    bool m_loadingShown = false;
    bool m_bootDone = false;
    engine::Event<float>::Id m_targetChanged = 0;
    int m_shownTens = -1;
};

} // namespace app
