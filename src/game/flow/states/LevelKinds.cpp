/*
 * Tells the kind of the current level from the runtime type of the level info held by the game
 * data, so there is no separate kind flag to keep in step.
 */
#include "game/flow/states/LevelKinds.h"

#include "game/flow/controllers/BonusLevelInfo.h"
#include "game/flow/controllers/CustomLevelInfo.h"
#include "game/flow/controllers/FightLevelInfo.h"
#include "game/flow/data/GameDataModel.h"

namespace Orvex::GameCore::LevelKinds {
namespace {

template <class T>
bool HoldsA(const GameDataModel& gameData)
{
    // A dynamic_cast of null gives null, so holding no level answers false. Types derived from T
    // match as well.
    return dynamic_cast<const T*>(gameData.AbstractCustomLevelInfo.Get()) != nullptr;
}

} // namespace

bool IsFightLevel(const GameDataModel& gameData)
{
    return HoldsA<Game::FightLevelInfo>(gameData);
}

bool IsMainFightLevel(const GameDataModel& gameData)
{
    return HoldsA<Game::CustomLevelInfo>(gameData);
}

bool IsBonusLevel(const GameDataModel& gameData)
{
    return HoldsA<Game::BonusLevelInfo>(gameData);
}

bool HasLevel(const GameDataModel& gameData)
{
    return gameData.AbstractCustomLevelInfo.Get() != nullptr;
}

} // namespace Orvex::GameCore::LevelKinds
