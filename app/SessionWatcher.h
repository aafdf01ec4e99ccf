#pragma once

#include "Transcript.h"

#include "game/flow/BaseGameStateEvent.h"

namespace engine {
class DiContainer;
}
namespace Orvex::GameCore {
class StateManagerProxy;
namespace Main {
class DataModel;
}
} // namespace Orvex::GameCore
namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}
namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}

namespace app {

// Tells the transcript the record a level leaves when it ends, as the result screens read it:
// won or lost, the coins of profit, the coins earned, and the coins the player has.
class SessionWatcher {
public:
    SessionWatcher(engine::DiContainer& container, Transcript& transcript);
    ~SessionWatcher();
    SessionWatcher(const SessionWatcher&) = delete;
    SessionWatcher& operator=(const SessionWatcher&) = delete;

private:
    void OnLevelEnded();

    Transcript& m_transcript;
    Orvex::GameCore::StateManagerProxy* m_hub = nullptr;
    Orvex::GameCore::Main::DataModel* m_session = nullptr;
    Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameData = nullptr;
    Modules::Core::Modules::Scripts::Model::User::User* m_user = nullptr;
    Orvex::GameCore::BaseGameStateEvent::HandlerId m_ended = 0;
};

} // namespace app
