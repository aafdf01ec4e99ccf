/*
 * Exercises a module's life without templates or UI: injection initialises it, LoadAssets hands it
 * arguments, Show and Hide bracket its show subscriptions, and destruction ends what is left.
 * Small subclasses supply what the tests observe, namely call counters, a default argument object
 * and a record of what a validator was asked. Fields that initialisation or show will read are set
 * before the module is injected. The last test drives a typed show validator on its own, with no
 * module.
 */
#include "modules/core/Module.h"
#include "modules/core/ModuleShowValidatorArgs.h"
#include "modules/core/ModuleWithArgs.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"
#include "engine/reactive/ReactiveProperty.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Orvex::Modules::Core;
using Orvex::Core::Utils::SubscriptionStage;
using engine::Log::Level;

namespace {

struct ShowArgs : BaseModule::AbstractArgs {};
// Unrelated to ShowArgs beyond the common base, so passing it makes the cast to ShowArgs fail.
struct Other : BaseModule::AbstractArgs {};

// Subscribes to the source once in its initialisation and once in every show.
class CountingModule : public Module {
public:
    // Must be set before Inject, because OnInit dereferences it.
    engine::ReactiveProperty<int>* source = nullptr;
    // Kept outside the module, so they can be read once it is gone.
    int* initCalls = nullptr;
    int* showCalls = nullptr;

protected:
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<CountingModule>(container); }
    void OnInit() override
    {
        Module::OnInit();
        // The counter pointer is captured by value instead of this, so a call never reads the
        // module itself.
        Subscribe(*source, [calls = initCalls](int) { ++*calls; });
    }
    void OnShow() override
    {
        Module::OnShow();
        Subscribe(*source, [calls = showCalls](int) { ++*calls; });
    }
};

class ArgsModule : public ModuleWithArgs<ShowArgs> {
public:
    std::shared_ptr<ShowArgs> defaultArgs;

protected:
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<ArgsModule>(container); }
    std::shared_ptr<ShowArgs> CreateDefaultModuleArgs() override { return defaultArgs; }
};

class ArgsValidator : public ModuleShowValidatorArgs<ShowArgs> {
public:
    // Empty means CanShowArgs was never reached; a held null means it was reached with null
    // arguments.
    std::optional<std::shared_ptr<ShowArgs>> asked;

protected:
    bool CanShowArgs(const std::shared_ptr<ShowArgs>& args) override
    {
        asked = args;
        return true;
    }
};

class ModuleTest : public ::testing::Test {
protected:
    template <class T>
    T* Make()
    {
        T* part = engine::SceneObject::Create("Module")->AddComponent<T>();
        return part;
    }

    // Declared first and so destroyed last: the engine goes before the source that its modules
    // subscribe to.
    engine::ReactiveProperty<int> source{0};
    engine::LogCapture log;
    engine::Engine engine;
    engine::DiContainer container;
};

TEST_F(ModuleTest, AModuleWithoutUiPartCompletesItsLoadBeforeLoadAssetsReturns)
{
    auto* module = Make<ArgsModule>();
    container.Inject(*module);
    std::optional<bool> result;
    BaseModule* reported = nullptr;
    const auto args = std::make_shared<ShowArgs>();
    // No frame is stepped before the checks, so the callback has to run inside this call.
    module->LoadAssets(args, [&](bool success, BaseModule& part) {
        result = success;
        reported = &part;
    });
    EXPECT_EQ(result, true);
    EXPECT_EQ(reported, module);
    EXPECT_TRUE(module->LoadingAssets().Value());
    EXPECT_EQ(module->BaseArgs(), args);

    bool shown = false;
    module->Show([&] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(module->IsShowed().Value());
    module->Hide();
    EXPECT_FALSE(module->IsShowed().Value());
    EXPECT_EQ(module->BaseArgs(), nullptr);
    EXPECT_EQ(module->CurrentSubscriptionStage(), SubscriptionStage::Inactive);
}

TEST_F(ModuleTest, HideEndsTheShowSubscriptionsAndDestructionEndsTheRest)
{
    int initCalls = 0;
    int showCalls = 0;
    auto* module = Make<CountingModule>();
    module->source = &source;
    module->initCalls = &initCalls;
    module->showCalls = &showCalls;
    EXPECT_EQ(module->CurrentSubscriptionStage(), SubscriptionStage::None);
    container.Inject(*module);
    EXPECT_EQ(module->CurrentSubscriptionStage(), SubscriptionStage::Inactive);
    module->Show({});
    EXPECT_EQ(module->CurrentSubscriptionStage(), SubscriptionStage::Show);
    source.SetValue(1);
    // Subscribing delivers the current value at once, so each counter stands at 1 before
    // SetValue(1) brings it to 2.
    EXPECT_EQ(initCalls, 2);
    EXPECT_EQ(showCalls, 2);

    module->Hide();
    source.SetValue(2);
    // The value 2 reaches the initialisation's subscription, taking it from 2 to 3, while the show
    // counter stays where Hide left it.
    EXPECT_EQ(initCalls, 3);
    EXPECT_EQ(showCalls, 2);

    // Destroyed while shown: the show subscription goes as well as the initialisation's.
    module->Show({});
    // The second show subscribes afresh and receives the current value 2, which accounts for this
    // third call.
    EXPECT_EQ(showCalls, 3);
    engine::DestroyImmediate(&module->GetSceneObject());
    source.SetValue(3);
    EXPECT_EQ(initCalls, 3);
    EXPECT_EQ(showCalls, 3);
}

TEST_F(ModuleTest, ModuleWithArgsTakesItsArgumentsForOneShow)
{
    const auto given = std::make_shared<ShowArgs>();
    const auto fallback = std::make_shared<ShowArgs>();
    struct Case {
        const char* name;
        std::shared_ptr<BaseModule::AbstractArgs> shownWith;
        std::shared_ptr<ShowArgs> defaultArgs;
        std::shared_ptr<ShowArgs> expected;
        bool castError;
    };
    // Null arguments fall back to the default, but arguments of the wrong type do not: they log a
    // cast error and leave the module with null, even though a default exists.
    const Case cases[] = {
        {"given", given, fallback, given, false},
        {"default", nullptr, fallback, fallback, false},
        {"no default", nullptr, nullptr, nullptr, false},
        {"another type", std::make_shared<Other>(), fallback, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        auto* module = Make<ArgsModule>();
        module->defaultArgs = c.defaultArgs;
        container.Inject(*module);
        module->LoadAssets(c.shownWith, {});
        module->Show({});
        EXPECT_EQ(module->Args(), c.expected);
        EXPECT_EQ(log.Contains(Level::Error, "Invalid cast"), c.castError);
        module->Hide();
        EXPECT_EQ(module->Args(), nullptr);
    }
}

TEST_F(ModuleTest, ATypedValidatorRefusesArgumentsOfAnotherType)
{
    ArgsValidator validator;
    const auto args = std::make_shared<ShowArgs>();
    EXPECT_TRUE(validator.CanShow(args));
    EXPECT_EQ(validator.asked, args);
    // Null is let through to CanShowArgs; the type check refuses objects that are not ShowArgs.
    EXPECT_TRUE(validator.CanShow(nullptr));
    EXPECT_EQ(validator.asked, nullptr);

    // Cleared so that an empty value afterwards proves the refusal came before CanShowArgs.
    validator.asked.reset();
    EXPECT_FALSE(validator.CanShow(std::make_shared<Other>()));
    EXPECT_FALSE(validator.asked.has_value());
    EXPECT_TRUE(log.Contains(Level::Error, "Invalid cast"));
}

} // namespace
