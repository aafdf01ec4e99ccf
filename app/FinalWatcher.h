#pragma once

#include "Transcript.h"

#include "engine/core/CallbackList.h"
#include "engine/core/Object.h"
#include "engine/di/SignalBus.h"

namespace engine {
class DiContainer;
}
namespace Game {
class FinalController;
class FinalTargetsConfig;
} // namespace Game
namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}

namespace app {

// Tells the transcript what happens in a final stage: the player seated in the catapult with
// the target in sight, the power of the throw and what its band breaks, the parts the target
// loses and has left, and a throw that misses. Call Look once per frame.
class FinalWatcher {
public:
    FinalWatcher(engine::DiContainer& container, Transcript& transcript);
    ~FinalWatcher();
    FinalWatcher(const FinalWatcher&) = delete;
    FinalWatcher& operator=(const FinalWatcher&) = delete;

    void Look();

private:
    void Watch(Game::FinalController* finalController);
    void OnSeated();
    void OnThrow(float powerRatio);
    void OnFinished(bool isWin);
    int RemainingParts() const;

    Transcript& m_transcript;
    engine::SignalBus* m_signals = nullptr;
    Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameData = nullptr;
    Game::FinalTargetsConfig* m_config = nullptr;
    engine::SignalBus::Subscription m_power;
    engine::Ref<Game::FinalController> m_watched;
    engine::Connection m_seated;
    engine::Connection m_finished;
    // The target's standing parts as last told; a drop is a hit.
    int m_toldRemaining = 0;
};

} // namespace app
