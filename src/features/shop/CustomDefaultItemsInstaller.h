#pragma once

#include "engine/di/IInitializable.h"

namespace engine {
class Injector;
}
namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}
namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}
namespace Orvex::Modules::Rewards {
class RewardsResourcesManager;
}

namespace Game {

class GameConfig;

// The start-up grant of the catalogue's default items: a new player owns and wears the first
// default skin and finds the default weapon sets in the weapon slots, in catalogue order. Items
// already owned are never granted again, so later starts change nothing but the display orders
// of players who owned items before those lists existed.
class CustomDefaultItemsInstaller : public engine::IInitializable {
public:
    void Inject(engine::Injector& injector);
    void Initialize() override;

private:
    void GrantDefaultItems();
    void CompleteShopOrders();

    ::Modules::Core::Modules::Scripts::Model::User::User* m_user = nullptr;
    GameConfig* m_gameConfig = nullptr;
    ::Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameDataModel = nullptr;
    Orvex::Modules::Rewards::RewardsResourcesManager* m_rewardsResourcesManager = nullptr;
};

} // namespace Game
