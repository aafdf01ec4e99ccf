#pragma once

#include <string>

namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}

namespace Orvex::GameCore {

class GameCoreConfig;

namespace UserExtension {

// The sub-level id of the player's current level and sub-level. A sub-level index past the
// level's list is logged and its first id is given; empty when the level has none.
std::string GetTargetLevelId(const ::Modules::Core::Modules::Scripts::Model::User::User& user, const GameCoreConfig& gameConfig);

} // namespace UserExtension
} // namespace Orvex::GameCore
