/*
 * Supplies small concrete module parts, a recording registry and a fixture for tests of modules
 * built from templates. A test describes a template in JSON with the static helpers, Instantiate
 * turns it into an object context in a child of the application's container, and Part finds a
 * component in the result. Logic, view and UI parts note their bindings in one shared journal,
 * which the fixture points at its own list. Boot comes before Instantiate, so that the registry is
 * bound by then.
 */
#pragma once

#include "tests/src/framework/ui/UiFixture.h"

#include "modules/core/IModulesRegistry.h"
#include "modules/core/ModuleView.h"
#include "modules/core/ModuleWithArgs.h"
#include "modules/core/ui/ModuleUi.h"
#include "modules/core/ui/ModuleUiPanel.h"
#include "modules/core/ui/ModuleUiWithArgs.h"
#include "modules/core/ui/UiPanelWithArgs.h"

#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/assets/Template.h"
#include "engine/context/ObjectContext.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvex::Modules::Core::testing {

// Has no functions of its own; it serves as a second contract under which TestModule is bound
// beside its own type.
class IWatched {
public:
    virtual ~IWatched() = default;
};

class TestModule : public Module, public IWatched {
public:
    // Not owned, and null while no fixture is alive, so each writer checks it first. The fixture's
    // constructor sets it and its destructor clears it.
    static inline std::vector<std::string>* Journal = nullptr;

protected:
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<TestModule, IWatched>(container); }
    void OnBindingBase(const PartBinding& binding) override
    {
        // Noted before the base class handles the binding, so the entries stand in the order in
        // which the bindings begin.
        if (Journal) Journal->push_back("bind " + TypeName());
        Module::OnBindingBase(binding);
    }
};

struct TestArgs : BaseModule::AbstractArgs {
    explicit TestArgs(int number = 0)
        : value(number)
    {
    }
    int value;
};
// Shares only its base with TestArgs, so it cannot pass for the arguments TestArgsModule takes.
struct OtherArgs : BaseModule::AbstractArgs {};

class TestArgsModule : public ModuleWithArgs<TestArgs> {
public:
    // Null until a test sets it, which leaves the module without default arguments.
    std::shared_ptr<TestArgs> defaultArgs;

protected:
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<TestArgsModule>(container); }
    std::shared_ptr<TestArgs> CreateDefaultModuleArgs() override { return defaultArgs; }
};

class TestView : public ModuleView<TestModule> {
protected:
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<TestView>(container); }
    void OnBindingBase(const PartBinding& binding) override
    {
        // Writes to the module's journal and not to one of its own, so that a single list shows
        // the order across the parts.
        if (TestModule::Journal) TestModule::Journal->push_back("bind " + TypeName());
        ModuleView::OnBindingBase(binding);
    }
};

class TestUi : public UI::ModuleUi<TestModule> {
protected:
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<TestUi>(container); }
    void OnBindingBase(const PartBinding& binding) override
    {
        if (TestModule::Journal) TestModule::Journal->push_back("bind " + TypeName());
        ModuleUi::OnBindingBase(binding);
    }
};

class TestArgsUi : public UI::ModuleUiWithArgs<TestArgsModule, TestArgs> {
protected:
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<TestArgsUi>(container); }
};

class TestModulePanel : public UI::ModuleUiPanel<TestModule> {};
class TestArgsPanel : public UI::UiPanelWithArgs<TestArgsModule, TestArgs> {};

// A state of the module's state machine that asks for the module's services.
class TestState : public engine::StateBehaviour {
public:
    void BindInstance(engine::DiContainer& container) override { container.Bind<TestState>().FromInstance(this); }
};

// Stands in for the modules controller.
class FakeRegistry : public IModulesRegistry {
public:
    // What held at the moment of registration. The stage is copied because the module may move on
    // to another one afterwards.
    struct Entry {
        engine::DiContainer* container;
        Module* module;
        Orvex::Core::Utils::SubscriptionStage stage;
    };

    void AddModuleFromContainer(engine::DiContainer& container) override
    {
        Module* module = container.Resolve<Module>();
        // If no module is resolved, the container is still recorded, with a null module and the
        // stage None.
        added.push_back({&container, module, module ? module->CurrentSubscriptionStage() : Orvex::Core::Utils::SubscriptionStage::None});
    }
    void RemoveModule(engine::DiContainer& container) override { removed.push_back(&container); }

    std::vector<Entry> added;
    std::vector<engine::DiContainer*> removed;
};

// The UI fixture with the module parts registered, a fake registry in the application
// container, and module templates read from JSON.
class ModuleFixture : public Orvex::Core::UI::testing::UiFixture {
protected:
    static void SetUpTestSuite()
    {
        UiFixture::SetUpTestSuite();
        auto& components = engine::ComponentRegistry::Global();
        // The two strings together form the `$type` a template writes, here
        // "Tests.Modules.TestModule, Tests".
        components.Register<TestModule, Module>("Tests.Modules.TestModule", "Tests");
        components.Register<TestArgsModule, Module>("Tests.Modules.TestArgsModule", "Tests");
        components.Register<TestView, ModuleViewBase>("Tests.Modules.TestView", "Tests");
        components.Register<TestUi, UI::DependedUiBase>("Tests.Modules.TestUi", "Tests");
        components.Register<TestArgsUi, UI::DependedUiBase>("Tests.Modules.TestArgsUi", "Tests");
        components.Register<TestModulePanel, Orvex::Core::UI::UIPanel>("Tests.Modules.TestModulePanel", "Tests");
        components.Register<TestArgsPanel, Orvex::Core::UI::UIPanel>("Tests.Modules.TestArgsPanel", "Tests");
        // The state registry is shared by the whole process while this setup runs once per suite,
        // so a later suite finds the state already there.
        if (!engine::StateBehaviourRegistry::Instance().Find("module-test.State"))
            engine::StateBehaviourRegistry::Instance().Register<TestState>("module-test.State");
    }

    ModuleFixture() { TestModule::Journal = &bindings; }
    ~ModuleFixture() override
    {
        // `bindings` is destroyed right after this body, and the static pointer would outlive it.
        TestModule::Journal = nullptr;
        // Destroying the instances unregisters their modules from the registry below.
        engine.Scenes().DestroyAll();
    }

    void Boot()
    {
        UiFixture::Boot();
        // Bound in the application's container, the parent of the containers Instantiate creates,
        // so modules in those can resolve it.
        container->Bind<IModulesRegistry>().FromInstance(&registry);
    }

    static std::string PanelOf(const std::string& name, const std::string& type)
    {
        // The nested braces make `components` an array holding one object:
        // {"name":"Start","components":[{"$type":"...","m_layerOrder":1}]}.
        return nlohmann::ordered_json{{"name", name}, {"components", {{{"$type", type}, {"m_layerOrder", 1}}}}}.dump();
    }

    // A module template: the root carries the installer and the logic part, `children` the rest.
    static nlohmann::ordered_json ModuleTemplate(const std::string& moduleType, nlohmann::ordered_json children,
        nlohmann::ordered_json moduleFields = nlohmann::ordered_json::object())
    {
        nlohmann::ordered_json module = {{"$type", moduleType}};
        // Merged after `$type` is set, so a field of the same name given by the caller wins.
        module.update(moduleFields);
        return {{"name", "Root"}, {"components", {{{"$type", "Orvex.Modules.Core.PrefabModuleInstaller, Pinfray"}}, module}},
            {"children", std::move(children)}};
    }
    static nlohmann::ordered_json Child(const std::string& name, nlohmann::ordered_json components)
    {
        return {{"name", name}, {"components", std::move(components)}};
    }
    static nlohmann::ordered_json UiPart(const std::string& type, const std::string& startPanel = {})
    {
        nlohmann::ordered_json part = {{"$type", type}};
        // The key is left out entirely when no panel is named, instead of being written with an
        // empty id.
        if (!startPanel.empty()) part["m_startPanelRef"] = {{"asset", startPanel}};
        return Child("Ui", {part});
    }

    // An instance of the template in a child container of the application's.
    engine::ObjectContext* Instantiate(const nlohmann::ordered_json& document)
    {
        std::string error;
        templates.push_back(engine::Template::Create(document, &Store().Catalogue(), error));
        // A bad template is reported here with its parse error and then returned as null, which
        // Part accepts, so the test reaches its own assertions.
        EXPECT_NE(templates.back(), nullptr) << error;
        return templates.back() ? engine::ObjectContext::Instantiate(*templates.back(), *container) : nullptr;
    }
    template <class T>
    static T* Part(engine::ObjectContext* context)
    {
        // Passing true includes inactive children in the search.
        return context ? context->GetSceneObject().GetComponentInChildren<T>(true) : nullptr;
    }

    std::vector<std::string> bindings;
    FakeRegistry registry;
    // Holds each created template until the fixture ends, so none disappears while its instances
    // are in use.
    std::vector<std::shared_ptr<engine::Template>> templates;
};

} // namespace Orvex::Modules::Core::testing
