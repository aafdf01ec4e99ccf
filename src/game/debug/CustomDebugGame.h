#pragma once

#include "game/debug/LevelDebugOptions.h"
#include "game/fighters/Player.h"

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class Injector;
}
namespace Orvex::GameCore {
class GameCoreConfig;
}

namespace Game::Debug {

// The debug pages of the game's own content: the current level's sub-levels, a check that
// every level of the catalogue can be loaded, and the player's skin and weapon set.
class CustomDebugGame : public LevelDebugOptions {
public:
    // "Pinfray" is the page of the player's fighter.
    static constexpr const char* FighterCategory = "Pinfray";

    // Takes the services and starts watching the level number.
    void Inject(engine::Injector& injector);

    std::vector<engine::DebugConsole::Option> Options() override;

    // The sub-level ids of the level at the profile's level index, joined with "\n\r".
    std::string SubLevelIds() const;
    // Logs what it found once every sub-level of the catalogue has been asked for, one a frame.
    void CheckLevelsResources();
    void ChangeSkin();
    void ChangeWeapon();

    // The shop ids the debug selections stand for; empty for a value without one.
    static std::string SkinId(Player::PlayerSkinType type);
    static std::string WeaponSetId(Player::PlayerNailsWeaponType type);

private:
    Orvex::GameCore::GameCoreConfig* m_gameCoreConfig = nullptr;
    engine::Ref<Game::Player> m_player;
};

} // namespace Game::Debug
