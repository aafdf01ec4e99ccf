#pragma once

#include "tests/src/modules/model/ModelContainer.h"

#include "game/flow/BaseGameState.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/StateManagerProxy.h"
#include "game/flow/levels/LevelLoader.h"
#include "game/flow/session/MainDataModel.h"

#include "modules/model/user/User.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvex::GameCore::testing {

// A loop state that notes what it sees; its graph fields name it and may give a trigger to set
// as it is entered or as the menu's start is reported.
class RecordingState : public BaseGameState {
public:
    static inline std::vector<std::string>* Journal = nullptr;
    std::string name;
    std::string enterTrigger;
    std::function<void(RecordingState&)> onEnter;

    bool ReadFields(const nlohmann::ordered_json& fields, std::string& error) override
    {
        name = fields.value("name", "");
        enterTrigger = fields.value("enterTrigger", "");
        if (!name.empty()) return true;
        error = "name: expected a string";
        return false;
    }
    void BindInstance(engine::DiContainer& container) override { BindSelf<RecordingState>(container); }

    using BaseGameState::SetTrigger;

protected:
    void OnEnter() override
    {
        Note("OnEnter");
        if (onEnter) onEnter(*this);
        if (!enterTrigger.empty()) SetTrigger(enterTrigger.c_str());
    }
    void OnExit() override { Note("OnExit"); }
    void OnStateComplete() override
    {
        Note("OnStateComplete");
        SetTrigger("OnNext");
    }
    void OnLevelComplete() override { Note("OnLevelComplete"); }

private:
    void Note(const std::string& what)
    {
        if (Journal) Journal->push_back(name + "." + what);
    }
};

class DerivedRecordingState : public RecordingState {
public:
    void BindInstance(engine::DiContainer& container) override { BindSelf<DerivedRecordingState>(container); }
};

// An engine, the application container as the loop sees it (the hub under all its interfaces,
// the loop config, a level loader, the player profile and the session model) and animators of
// graphs given as JSON.
class LoopFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto& registry = engine::StateBehaviourRegistry::Instance();
        if (!registry.Find("loop-test.State")) registry.Register<RecordingState>("loop-test.State");
        if (!registry.Find("loop-test.DerivedState")) registry.Register<DerivedRecordingState>("loop-test.DerivedState");
    }

    LoopFixture()
    {
        RecordingState::Journal = &journal;
        auto& container = models.container;
        container.Bind<StateManagerProxy, IStateComplete, ILevelResult, ILevelExit, IGameState, IGameStateListener>().FromInstance(&hub);
        container.Bind<GameCoreConfig>().FromInstance(&config);
        container.Bind<LevelLoader>().FromInstance(engine::SceneObject::Create("LevelLoader")->AddComponent<LevelLoader>());
        using ::Modules::Core::Modules::Scripts::Model::Common::DataModel;
        DataModel<>::BindData<::Modules::Core::Modules::Scripts::Model::User::User>(container);
        DataModel<>::BindData<Main::DataModel>(container);
    }

    ~LoopFixture() override
    {
        RecordingState::Journal = nullptr;
        // The states go with their animators, while the hub they report to is still there.
        engine.Scenes().DestroyAll();
    }

    // An animator on a new object playing the graph; its states are bound into the container,
    // which starts (and loads the profile) with the first animator.
    engine::Animator* Play(const nlohmann::ordered_json& graph)
    {
        std::string error;
        std::optional<engine::AnimatorGraph> parsed = engine::AnimatorGraph::FromJson(graph, error);
        EXPECT_TRUE(parsed) << error;
        if (!parsed) return nullptr;
        auto* animator = engine::SceneObject::Create("Loop")->AddComponent<engine::Animator>();
        animator->SetGraph(std::make_shared<const engine::AnimatorGraph>(std::move(*parsed)));
        for (engine::StateBehaviour* state : animator->GetBehaviours<engine::StateBehaviour>()) state->BindInstance(models.container);
        if (!models.container.IsStarted()) {
            EXPECT_TRUE(models.LoadAll());
        }
        return animator;
    }

    template <class T = RecordingState>
    T* State(engine::Animator& animator, const std::string& name)
    {
        for (T* state : animator.GetBehaviours<T>())
            if (state->name == name) return state;
        return nullptr;
    }

    // A state of the recording kind (or the named kind) for a graph.
    static nlohmann::ordered_json StateJson(const std::string& name, const std::string& enterTrigger = {},
        const std::string& type = "loop-test.State", float length = 0.0f)
    {
        nlohmann::ordered_json fields = {{"name", name}};
        if (!enterTrigger.empty()) fields["enterTrigger"] = enterTrigger;
        return {{"name", name}, {"length", length}, {"behaviours", {{{"type", type}, {"fields", fields}}}}};
    }
    static nlohmann::ordered_json Transition(const std::string& from, const std::string& to, const std::string& trigger)
    {
        return {{"from", from}, {"to", to}, {"conditions", {{{"parameter", trigger}}}}};
    }

    std::int64_t Frame() { return engine.Time().FrameCount(); }

    std::vector<std::string> journal;
    engine::LogCapture log;
    engine::Engine engine;
    engine::MemoryKeyValueStore store;
    model_testing::ModelContainer models{store};
    StateManagerProxy hub;
    GameCoreConfig config;
};

} // namespace Orvex::GameCore::testing
