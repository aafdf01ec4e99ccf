#pragma once

#include "tests/src/modules/core/ModuleFixture.h"

#include "framework/installers/CoreInstaller.h"
#include "framework/ui/UIPanels.h"
#include "framework/ui/signals/StartShowPanelSignal.h"
#include "modules/core/ModuleShowValidator.h"
#include "modules/core/ModulesContainer.h"
#include "modules/core/ModulesController.h"
#include "modules/core/loading/IModuleLoadingWaiter.h"
#include "modules/core/loading/LoaderConfigs.h"
#include "modules/core/signals/HideModuleSignal.h"
#include "modules/core/signals/ShowModuleSignal.h"

#include "engine/context/SceneContexts.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <functional>
#include <optional>

namespace Orvex::Modules::Core::testing {

// Lets a test refuse shows, and notes every question.
class SwitchValidator : public ModuleShowValidator {
public:
    static inline bool Allowed = true;
    static inline int Asked = 0;

    bool CanShow(const std::shared_ptr<BaseModule::AbstractArgs>& /*args*/) override
    {
        ++Asked;
        return Allowed;
    }
};

// A module whose assets take LoadFrames frames to load and then load with LoadResult.
class SlowModule : public Module {
public:
    static inline int LoadFrames = 0;
    static inline bool LoadResult = true;

protected:
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<SlowModule>(container); }
    void OnLoadAssets() override { Count(LoadFrames); }

private:
    void Count(int frames)
    {
        if (frames <= 0) {
            OnAssetsLoaded(LoadResult);
            return;
        }
        engine::Engine::Current().RunNextFrame([self = engine::Ref<SlowModule>(this), frames] {
            if (SlowModule* module = self.Get()) module->Count(frames - 1);
        });
    }
};

// Holds the start-up loading screen until a test lets go; notes each question.
class WaiterModule : public Module, public Loading::IModuleLoadingWaiter {
public:
    static inline std::vector<std::string>* Asked = nullptr;
    bool hold = true;

    bool NeedWaitLoadingScreen() override
    {
        if (Asked) Asked->push_back(TypeName());
        return hold;
    }
};
class FirstWaiter : public WaiterModule {
protected:
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<FirstWaiter>(container); }
};
class SecondWaiter : public WaiterModule {
protected:
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<SecondWaiter>(container); }
};

// The module fixture with the real modules controller: the framework's core and UI bindings and
// the loader configs read from a "LoaderConfigs" resource of the scratch content.
class ModulesFixture : public ModuleFixture {
public:
    using Mode = Loading::LoadingModuleConfig::Mode;

    // One loading config: a template id, else a list of scene names.
    static nlohmann::ordered_json Config(const std::string& name, Mode mode, const std::string& moduleTemplate = {},
        const std::vector<std::string>& scenes = {}, bool validated = false)
    {
        nlohmann::ordered_json config = {{"m_name", name}, {"m_loadMode", static_cast<int>(mode)}};
        if (!moduleTemplate.empty()) config["m_moduleRef"] = {{"asset", moduleTemplate}};
        if (!scenes.empty()) {
            config["m_scenes"] = nlohmann::ordered_json::array();
            for (const std::string& scene : scenes) config["m_scenes"].push_back({{"m_mode", 1}, {"m_name", scene}});
        }
        if (validated) config["m_validator"] = {{"$type", "Tests.Modules.SwitchValidator, Tests"}};
        return config;
    }

protected:
    static inline const std::string LoadingPanel{Orvex::Core::UI::UIPanels::LoadingPanel};

    static void SetUpTestSuite()
    {
        ModuleFixture::SetUpTestSuite();
        auto& components = engine::ComponentRegistry::Global();
        components.Register<SlowModule, Module>("Tests.Modules.SlowModule", "Tests");
        components.Register<FirstWaiter, Module>("Tests.Modules.FirstWaiter", "Tests");
        components.Register<SecondWaiter, Module>("Tests.Modules.SecondWaiter", "Tests");
        engine::TypeRegistry::Global().Register<SwitchValidator, ModuleShowValidator>("Tests.Modules.SwitchValidator", "Tests");
    }

    ModulesFixture()
    {
        SwitchValidator::Allowed = true;
        SwitchValidator::Asked = 0;
        SlowModule::LoadFrames = 0;
        SlowModule::LoadResult = true;
    }

    ~ModulesFixture() override
    {
        // The modules unregister from the controller, which goes with the container, before the
        // configs it was built from.
        engine.Scenes().DestroyAll();
        container.reset();
    }

    // A module template in the catalogue under the id.
    void AddModule(unsigned id, const nlohmann::ordered_json& document) { AddPanel(id, document.dump()); }

    // The scene's contents are one object tree, filled through a scene container.
    engine::SceneDefinition Scene(const std::string& name, const std::optional<nlohmann::ordered_json>& contents = std::nullopt)
    {
        if (!contents) return {name, [](engine::Scene&) {}};
        std::string error;
        std::shared_ptr<engine::Template> tree = engine::Template::Create(*contents, &Store().Catalogue(), error);
        EXPECT_NE(tree, nullptr) << error;
        return {name, [this, tree](engine::Scene& scene) {
                    if (tree) engine.Extension<engine::SceneContexts>().Build(scene, *tree, *container);
                }};
    }

    void WriteLoaderConfigs(const std::vector<nlohmann::ordered_json>& configs, const std::string& mainModule = {})
    {
        Write("resources/LoaderConfigs.json",
            nlohmann::ordered_json{{"$type", "Orvex.Modules.Core.Loading.LoaderConfigs, Pinfray"}, {"m_mainModuleConfig", mainModule},
                {"m_configs", configs}}
                .dump());
    }

    // The engine's stores read the scratch content as it stands.
    void ReadContent()
    {
        setenv("PINFRAY_CONTENT_DIR", content.Path().c_str(), 1);
        engine.Extension<engine::AssetStore>();
        engine.Extension<engine::AnimatorControllers>();
        unsetenv("PINFRAY_CONTENT_DIR");
    }

    // Reads the content as it stands (with the configs given) and wires the modules up.
    void BootModules(const std::vector<nlohmann::ordered_json>& configs, const std::string& mainModule = {},
        const std::function<void(engine::DiContainer&)>& moreBindings = {})
    {
        WriteLoaderConfigs(configs, mainModule);
        ReadContent();
        container = std::make_unique<engine::DiContainer>();
        container->Install<Orvex::Core::Installers::CoreInstaller>();
        container->Bind<engine::IKeyValueStore>().FromInstance(&store);
        Orvex::Core::UI::Installer::Install(
            *container, Store().LoadResource<engine::Template>("UI/UIManager"), Store().LoadResource<Orvex::Core::UI::CoreUIConfig>("UI/CoreUIConfig"));
        loaderConfigs = Loading::LoaderConfigs::Load();
        ASSERT_NE(loaderConfigs, nullptr);
        container->Install(*loaderConfigs);
        if (moreBindings) moreBindings(*container);
        container->Start();
        manager = container->Resolve<Orvex::Core::UI::UIManager>();
        bus = container->Resolve<engine::SignalBus>();
        modules = container->Resolve<ModulesController>();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(modules, nullptr);
        manager->EventPanelShow.Add([this](const std::string& id) { Note("shown " + Name(id)); });
        manager->EventPanelHide.Add([this](const std::string& id) { Note("hidden " + Name(id)); });
        modules->OnModuleShowEvent.Add([this](Module& module) { Note("show event " + module.TypeName()); });
        modules->OnModuleHideEvent.Add([this](Module& module) { Note("hide event " + module.TypeName()); });
    }

    Module* Registered(const std::string& name) const { return modules->Container().TryGetModule(name); }
    bool Showing(const std::string& name) const
    {
        const Module* module = Registered(name);
        return module && module->IsShowed().Value();
    }

    // Steps until the operation has completed; its result, or nullopt when it never did.
    std::optional<bool> Finish(const std::shared_ptr<Operation>& operation, int maxFrames = 120)
    {
        std::optional<bool> result;
        if (!operation) return result;
        operation->AddCompleted([&result](Orvex::Core::Commands::ICommand&, bool success) { result = success; });
        engine.StepUntil([&] { return result.has_value(); }, maxFrames);
        return result;
    }

    // Lets every panel command and deferred destruction still under way end.
    void Settle() { engine.StepFrames(10); }

    void Note(const std::string& what) { events.push_back(At(what, Frame())); }
    // The events without their frames.
    std::vector<std::string> Order() const
    {
        std::vector<std::string> order;
        for (const std::string& event : events) order.push_back(event.substr(0, event.rfind(' ')));
        return order;
    }
    static std::string Name(const std::string& id) { return id == LoadingPanel ? "loading" : id; }

    std::vector<std::string> events;
    engine::MemoryKeyValueStore store;
    std::shared_ptr<Loading::LoaderConfigs> loaderConfigs;
    ModulesController* modules = nullptr;
};

} // namespace Orvex::Modules::Core::testing
