#pragma once

#include "Transcript.h"

#include "engine/core/Object.h"
#include "engine/di/SignalBus.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class DiContainer;
class Time;
} // namespace engine

namespace Game {
class BaseHandItem;
class PersonBase;
class WeaponSetItem;
} // namespace Game

namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}

namespace app {

// Tells the transcript what happens in a fight: the weapon set the fighter takes up, the start,
// every hand item that breaks and what broke it, every death and what dealt it, and the game
// slowing down and speeding up again. Call Look once per frame.
class FightWatcher {
public:
    FightWatcher(engine::DiContainer& container, const engine::Time& time, Transcript& transcript);
    ~FightWatcher();
    FightWatcher(const FightWatcher&) = delete;
    FightWatcher& operator=(const FightWatcher&) = delete;

    void Look();

private:
    struct WatchedItem {
        engine::Ref<Game::BaseHandItem> item;
        bool broken = false;
    };

    void OnPush();
    void OnSelected(const std::shared_ptr<Game::WeaponSetItem>& weaponSet);
    void OnPersonKilled(Game::PersonBase& person);
    void LookAtItems();
    void LookAtTimeScale();
    // The opposing hand item nearest to a broken one: what it clashed with.
    WatchedItem* Breaker(const Game::BaseHandItem& broken);
    std::string Who(const Game::PersonBase* person) const;
    std::string Whose(const Game::BaseHandItem& item) const;

    const engine::Time& m_time;
    Transcript& m_transcript;
    engine::SignalBus* m_signals = nullptr;
    Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameData = nullptr;
    engine::SignalBus::Subscription m_pushed;
    engine::SignalBus::Subscription m_selected;
    engine::SignalBus::Subscription m_killed;
    // The hand items of the fight under way, gathered at its start.
    std::vector<WatchedItem> m_items;
    float m_lastTimeScale = 1.0f;
    float m_toldTimeScale = 1.0f;
};

} // namespace app
