#pragma once

#include "framework/loading/AppSubLoadersController.h"
#include "framework/loading/IWaitersController.h"
#include "framework/loading/LoadingScreenController.h"
#include "framework/loading/SplashScreenController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/FieldTable.h"

namespace Orvex::Modules::Core::Loading {

// The boot object: the splash, then the loading bar over the start-up waiters and sub-loaders,
// then the game scene. It lives for the rest of the run; a second one destroys itself.
class CoreLoader : public engine::Behaviour {
public:
    static const engine::FieldTable<CoreLoader>& Fields();

    void Inject(engine::Injector& injector) override;

    bool UseTallundLoadings() const { return m_useTallundLoadings; }
    void SetUseTallundLoadings(bool use) { m_useTallundLoadings = use; }
    // True once start-up is over and the boot camera is off, whether or not the loading screen
    // was hidden with it.
    bool IsBootCompleted() const { return m_bootCompleted; }

protected:
    void Start() override;
    virtual engine::Routine LoadCoroutine();

private:
    engine::Routine LoadApp();
    engine::Routine LoadingComplete();
    engine::Routine UnloadStartScene();
    void HideLoading();
    static engine::Scene* GetSceneByIndex(int buildIndex);

    IWaitersController* m_waitersController = nullptr;
    AppSubLoadersController* m_appSubLoadersController = nullptr;
    engine::Ref<SplashScreenController> m_splashScreenController;
    engine::Ref<LoadingScreenController> m_loadingScreenController;
    engine::Ref<engine::Camera> m_camera;
    bool m_useTallundLoadings = true;
    bool m_bootCompleted = false;

    static inline engine::Ref<CoreLoader> s_instance;
};

} // namespace Orvex::Modules::Core::Loading
