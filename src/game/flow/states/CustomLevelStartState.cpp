#include "game/flow/states/CustomLevelStartState.h"

#include "game/flow/IGameState.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/states/LevelKinds.h"
#include "game/flow/states/SubLevelCompleteState.h"
#include "game/flow/states/SubLevelStartState.h"

#include "services/analytics/IAnalytics.h"

#include "engine/core/Engine.h"
#include "engine/di/Injector.h"

namespace Orvex::GameCore {

CustomLevelStartState::~CustomLevelStartState()
{
    StopWaiting();
}

void CustomLevelStartState::Inject(engine::Injector& injector)
{
    LevelStartState::Inject(injector);
    injector.Get(GameDataModel);
}

void CustomLevelStartState::SetLevelParams()
{
    WriteLevelParams();
    // Coins picked up count for the level they were picked up in only, won or lost.
    GameDataModel->CollectedCoins = 0;
    StopWaiting();
    if (TryReportLevelStart()) return;
    m_waitForLevel = engine::Engine::Current().Stages().Add(engine::FrameStage::Update, engine::StageOrder::Behaviours, [this] {
        if (TryReportLevelStart()) StopWaiting();
    });
}

bool CustomLevelStartState::TryReportLevelStart()
{
    // A level that ended without a controller showing has nothing to report.
    if (!IsLevelRunning()) return true;
    if (!LevelKinds::HasLevel(*GameDataModel)) return false;
    // Bonus levels send no level event.
    if (LevelKinds::IsMainFightLevel(*GameDataModel)) Analytics->CustomEvent("game_start_level", {{"sublevel_number", 1}});
    return true;
}

bool CustomLevelStartState::IsLevelRunning() const
{
    if (IsOnState()) return true;
    BaseGameState* current = GameState->CurrentState();
    return dynamic_cast<SubLevelStartState*>(current) || dynamic_cast<SubLevelCompleteState*>(current);
}

void CustomLevelStartState::StopWaiting()
{
    if (m_waitForLevel == 0) return;
    engine::Engine::Current().Stages().Remove(m_waitForLevel);
    m_waitForLevel = 0;
}

} // namespace Orvex::GameCore
