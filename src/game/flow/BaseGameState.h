#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Event.h"
#include "engine/di/DiContainer.h"

#include <string>

namespace engine {
class Animator;
}

namespace Modules::Core::Modules::Scripts::Model::User {
class User;
class UserModel;
} // namespace Modules::Core::Modules::Scripts::Model::User

namespace Orvex::GameCore {

class GameCoreConfig;
class IGameState;
class IGameStateListener;
class ILevelExit;
class ILevelResult;
class IStateComplete;
class LevelLoader;

namespace Main {
class DataModel;
}

// Base of every state of the main loop's graph. A state never picks its successor: it sets
// triggers and integers on the animator running the graph, and reacts to the hub's reports
// only while it is entered.
//
// Enter: the four hub subscriptions, IsOnState, OnEnter, then the hub's OnStateEnter.
// Exit: the hub's OnStateExit, OnExit, then the subscriptions removed in reverse.
class BaseGameState : public engine::StateBehaviour {
public:
    ~BaseGameState() override;

    void Inject(engine::Injector& injector) override;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) final;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) final;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) final;

    bool IsOnState() const { return m_isOnState; }
    // The animator that runs the graph; none before the first entry.
    engine::Animator* Animator() const { return m_animator; }

protected:
    virtual void OnInit(engine::Animator& animator) { m_animator = &animator; }
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    virtual void OnStateComplete() {}
    virtual void OnLevelRestart() {}
    virtual void OnLevelComplete() {}
    virtual void OnReturnToMenu() {}

    // Binds the state under its own class and the given interfaces, and has the container
    // inject it when it starts.
    template <class Self, class... Interfaces>
    void BindSelf(engine::DiContainer& container)
    {
        Self* self = static_cast<Self*>(this);
        container.Bind<Self, Interfaces...>().FromInstance(self);
        container.QueueForInject(*self);
    }

    void SetTrigger(const char* trigger) const;
    // The player profile's stored record.
    ::Modules::Core::Modules::Scripts::Model::User::UserModel& Profile() const;
    // The sub-level id of the player's current level and sub-level.
    std::string TargetLevelId() const;
    // Sub-level ids of the level at the index; 0 when the catalogue has no answer.
    int SubLevelCount(int levelIndex) const;

    ILevelResult* LevelResult = nullptr;
    IGameState* GameState = nullptr;
    GameCoreConfig* GameConfig = nullptr;
    Main::DataModel* GameCoreDataModel = nullptr;
    GameCore::LevelLoader* LevelLoader = nullptr;
    ::Modules::Core::Modules::Scripts::Model::User::User* User = nullptr;
    IGameStateListener* GameStateListener = nullptr;

private:
    // In the reverse order of their adding.
    void RemoveHubSubscriptions();

    ILevelExit* m_levelExit = nullptr;
    IStateComplete* m_stateComplete = nullptr;
    bool m_isOnState = false;
    bool m_isInit = false;
    engine::Animator* m_animator = nullptr;
    engine::Event<>::Id m_stateCompleteHandler = 0;
    engine::Event<>::Id m_levelCompleteHandler = 0;
    engine::Event<>::Id m_levelRestartHandler = 0;
    engine::Event<>::Id m_returnToMenuHandler = 0;
};

} // namespace Orvex::GameCore
