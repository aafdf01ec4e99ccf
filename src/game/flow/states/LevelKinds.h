#pragma once

namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}

namespace Orvex::GameCore::LevelKinds {

// What the level controller the game data holds now is; false while it holds none.
using GameDataModel = ::Modules::Core::Modules::Scripts::Model::GameData::GameDataModel;

// A fight level of any mode (the event mode's included), not a bonus level.
bool IsFightLevel(const GameDataModel& gameData);
// The main game's fight level.
bool IsMainFightLevel(const GameDataModel& gameData);
bool IsBonusLevel(const GameDataModel& gameData);
bool HasLevel(const GameDataModel& gameData);

} // namespace Orvex::GameCore::LevelKinds
