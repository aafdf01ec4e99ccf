#pragma once

#include "game/debug/LevelDebugOptions.h"

#include <string>
#include <vector>

namespace engine {
class Injector;
}
namespace Orvex::Core::Ads {
class IAds;
}
namespace Orvex::Core::Analytics {
class IAnalytics;
}
namespace Orvex::Modules::Core {
class ModulesController;
}
namespace Orvex::GameCore {
class GameCoreConfig;
class ILevelResult;
class LevelLoader;
} // namespace Orvex::GameCore

namespace Game::Debug {

// The debug pages of the game loop: the ad and analytics services, the coin balance, the level
// number and the current level, which it can end, restart or reload, and the feature modules.
class DebugGame : public LevelDebugOptions {
public:
    // Takes the services and starts watching the level number.
    void Inject(engine::Injector& injector);

    std::vector<engine::DebugConsole::Option> Options() override;

    // The id of the catalogue level at the profile's level index; empty when there is none.
    std::string LevelId() const;
    int CoinsCount() const;
    // Saves the profile at once.
    void SetCoinsCount(int value);
    // Shows the player's current sub-level, again when it is the one on screen.
    void ReloadLevel();

private:
    Orvex::Modules::Core::ModulesController* m_modulesController = nullptr;
    Orvex::GameCore::ILevelResult* m_levelResult = nullptr;
    Orvex::Core::Ads::IAds* m_ads = nullptr;
    Orvex::Core::Analytics::IAnalytics* m_analytics = nullptr;
    Orvex::GameCore::GameCoreConfig* m_gameCoreConfig = nullptr;
    Orvex::GameCore::LevelLoader* m_levelLoader = nullptr;
};

} // namespace Game::Debug
