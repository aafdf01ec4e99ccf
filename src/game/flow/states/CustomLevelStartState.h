#pragma once

#include "game/flow/states/LevelStartState.h"

#include "engine/core/FrameStages.h"

namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}

namespace Orvex::GameCore {

// The game's level start: "game_start_level" waits for the level's controller, and goes
// unsent when the level ends before one shows.
class CustomLevelStartState : public LevelStartState {
public:
    ~CustomLevelStartState() override;

    void Inject(engine::Injector& injector) override;
    void BindInstance(engine::DiContainer& container) override { BindSelf<CustomLevelStartState>(container); }

protected:
    void SetLevelParams() override;

    ::Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* GameDataModel = nullptr;

private:
    // True when the wait is over.
    bool TryReportLevelStart();
    bool IsLevelRunning() const;
    void StopWaiting();

    engine::StageEntryId m_waitForLevel = 0;
};

} // namespace Orvex::GameCore
