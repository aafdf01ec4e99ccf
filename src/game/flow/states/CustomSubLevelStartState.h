/*
 * Extends the base sub-level state with events for its start, win and loss, each handler still
 * calling the base one.
 */
#pragma once

#include "game/flow/states/SubLevelStartState.h"

namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}
namespace Orvex::Core::Analytics {
class IAnalytics;
}

namespace Orvex::GameCore {

// The game's sub-level start, with the sub-level analytics.
class CustomSubLevelStartState : public SubLevelStartState {
public:
    void Inject(engine::Injector& injector) override;
    void BindInstance(engine::DiContainer& container) override { BindSelf<CustomSubLevelStartState>(container); }

protected:
    // Runs the base entry first, so the level kind is judged after it.
    void OnEnter() override;
    void OnLevelComplete() override;
    void OnLevelFail() override;

    // Null until Inject fills it, as is the game data pointer below, so injection must precede
    // entry.
    Core::Analytics::IAnalytics* Analytics = nullptr;
    ::Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* GameDataModel = nullptr;

private:
    // {"sublevel_number": the sub-level played, counted from 1}.
    void SendSubLevelEvent(const char* eventName);
};

} // namespace Orvex::GameCore
