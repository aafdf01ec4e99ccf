#include "Application.h"

#include "GameTypes.h"
#include "framework/debug/DebugTools.h"
#include "framework/loading/CoreLoadingInstaller.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/di/SceneContexts.h"
#include "engine/storage/IKeyValueStore.h"

#include <fmt/format.h>

namespace Pinfray {
namespace {

// The device's services, which the framework's installers take as given.
class PlatformInstaller : public engine::Installer {
public:
    explicit PlatformInstaller(engine::IKeyValueStore& store)
        : m_store(store)
    {
    }
    void InstallBindings() override { Container().Bind<engine::IKeyValueStore>().FromInstance(&m_store); }

private:
    engine::IKeyValueStore& m_store;
};

// A scene of the build list: the template of the same name among the built-in resources,
// filled through a scene container under the application-wide one.
engine::SceneDefinition SceneFromResource(const char* name, engine::DiContainer& container)
{
    return {name, [name, &container](engine::Scene& scene) {
                engine::Engine& engine = engine::Engine::Current();
                if (auto contents = engine.Extension<engine::AssetStore>().LoadResource<engine::Template>(fmt::format("Scenes/{}", name)))
                    engine.Extension<engine::SceneContexts>().Build(scene, *contents, container);
            }};
}

} // namespace

Application::Application(engine::IKeyValueStore& store)
{
    RegisterGameTypes();
    engine::ProjectContext::ClearPreInstallHooks();
    Orvex::Core::Loading::Installers::CoreLoadingInstaller::ProjectContextRegistration();
    m_context.Installers().push_back(std::make_shared<PlatformInstaller>(store));
}

Application::~Application()
{
    // Scene objects hold services of the container; they go first.
    engine::Engine::Current().Scenes().DestroyAll();
    engine::ProjectContext::ClearPreInstallHooks();
}

void Application::Boot()
{
    m_context.Install();
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    scenes.SetBuildList({SceneFromResource("Boot", m_context.Container()), SceneFromResource("Game", m_context.Container())});
    scenes.LoadScene(BootSceneIndex);
    Orvex::Core::Debug::DebugTools::AfterSceneLoad(m_context.Container());
}

} // namespace Pinfray
