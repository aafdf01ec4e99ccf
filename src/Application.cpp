/*
 * Builds the game on the current engine in two phases. The constructor registers types and queues
 * the installer for the device services; Boot() then installs the context, sets the build list and
 * loads the first scene from a template through the context's container. The container holds plain
 * pointers into this object and to the caller's store, so the store must outlive the Application.
 */
#include "Application.h"

#include "GameTypes.h"
#include "framework/debug/DebugTools.h"
#include "framework/loading/CoreLoadingInstaller.h"
#include "modules/core/loading/LoaderConfigs.h"

#include "sdk/SdkStandIns.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Template.h"
#include "engine/context/SceneContexts.h"
#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/storage/IKeyValueStore.h"

#include <fmt/format.h>

namespace Pinfray {
namespace {

// The device's services, which the framework's installers take as given, and the game's list of
// data models that bind themselves.
class PlatformInstaller : public engine::Installer {
public:
    PlatformInstaller(engine::IKeyValueStore& store, engine::Localization& localization, sdk::SdkStandIns& sdks)
        : m_store(store)
        , m_localization(localization)
        , m_sdks(sdks)
        , m_dataModels(std::make_shared<Modules::Core::Modules::Scripts::Model::Common::AutoBindDataModels>(AutoBoundDataModels()))
    {
    }
    void InstallBindings() override
    {
        // Bound by address, without a copy: the container does not own the store or the
        // localization.
        Container().Bind<engine::IKeyValueStore>().FromInstance(&m_store);
        Container().Bind<engine::Localization>().FromInstance(&m_localization);
        m_sdks.Bind(Container());
        Container().Bind<Modules::Core::Modules::Scripts::Model::Common::AutoBindDataModels>().FromInstance(m_dataModels);
    }

private:
    engine::IKeyValueStore& m_store;
    engine::Localization& m_localization;
    sdk::SdkStandIns& m_sdks;
    std::shared_ptr<Modules::Core::Modules::Scripts::Model::Common::AutoBindDataModels> m_dataModels;
};

// A scene of the build list: the template of the same name among the built-in resources,
// filled through a scene container under the application-wide one.
engine::SceneDefinition SceneFromResource(const char* name, engine::DiContainer& container)
{
    // The lambda keeps the bare name pointer and a reference to the container, so both must live
    // as long as the build list. Boot() passes string literals and the context's own container.
    return {name, [name, &container](engine::Scene& scene) {
                engine::Engine& engine = engine::Engine::Current();
                // "Game" loads "Scenes/Game"; if no such template is found, nothing is built into
                // the scene.
                if (auto contents = engine.Extension<engine::AssetStore>().LoadResource<engine::Template>(fmt::format("Scenes/{}", name)))
                    engine.Extension<engine::SceneContexts>().Build(scene, *contents, container);
            }};
}

} // namespace

Application::Application(engine::IKeyValueStore& store)
    : Application(store, std::make_unique<sdk::SdkStandIns>())
{
}

Application::Application(engine::IKeyValueStore& store, std::unique_ptr<sdk::SdkStandIns> sdks)
    : m_localization(std::make_unique<engine::Localization>(
          store, engine::ContentFolder::Default() / "localization", engine::Localization::DeviceLanguage()))
    , m_sdks(std::move(sdks))
{
    RegisterGameTypes();
    // The hooks are static, not part of m_context, so those of an earlier Application could still
    // be there. Clearing has to come before the two registrations, or it would drop what they add.
    engine::ProjectContext::ClearPreInstallHooks();
    Orvex::Core::Loading::Installers::CoreLoadingInstaller::ProjectContextRegistration();
    Orvex::Modules::Core::Loading::LoaderConfigs::ProjectContextRegistration();
    m_context.Installers().push_back(std::make_shared<PlatformInstaller>(store, *m_localization, *m_sdks));
}

const std::string& Application::Language() const
{
    return m_localization->Language();
}

Application::~Application()
{
    // Scene objects hold services of the container; they go first.
    engine::Engine::Current().Scenes().DestroyAll();
    engine::ProjectContext::ClearPreInstallHooks();
}

void Application::Boot()
{
    engine::PhysicsSettings::ApplyResource(engine::Engine::Current());
    // Must run before the scenes load, since their templates are filled from this container.
    m_context.Install();
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    engine::DiContainer& container = m_context.Container();
    // The order gives the scene indices: "Boot" is 0 and "Game" is 1, matching BootSceneIndex and
    // GameSceneIndex. New scenes belong at the end.
    scenes.SetBuildList({SceneFromResource("Boot", container), SceneFromResource("Game", container),
        SceneFromResource("GameScene", container), SceneFromResource("Scene_Forest", container)});
    scenes.LoadScene(BootSceneIndex);
    Orvex::Core::Debug::DebugTools::AfterSceneLoad(m_context.Container());
}

} // namespace Pinfray
