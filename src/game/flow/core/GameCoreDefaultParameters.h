#pragma once

#include "services/analytics/AnalyticsParameters.h"

#include <string>

namespace engine {
class Injector;
}

namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}

namespace Orvex::GameCore {

class GameCoreConfig;

// The level fields the game-core module adds to every analytics event sent with default
// parameters. Reporting never moves a repeat policy on: the level is looked up without a draw.
class GameCoreDefaultParameters {
public:
    void Inject(engine::Injector& injector);

    // Sets "level_number", "sublevel_id" and "coins", replacing earlier values of those keys.
    Orvex::Core::Analytics::AnalyticsParameters& DefaultParameters(Orvex::Core::Analytics::AnalyticsParameters& parameters) const;
    Orvex::Core::Analytics::AnalyticsParameters DefaultParameters() const;

    // The sub-level being played, or right after a level completion (the index has moved on)
    // the completed level's last one; empty when the level is not known.
    std::string GetSublevelId() const;

private:
    ::Modules::Core::Modules::Scripts::Model::User::User* m_user = nullptr;
    GameCoreConfig* m_config = nullptr;
};

} // namespace Orvex::GameCore
