#pragma once

#include "engine/serialization/FieldTable.h"

#include <memory>
#include <string>

namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}
namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}
namespace Orvex::Modules::Rewards {
class RewardsResourcesManager;
}
namespace Orvex::Modules::Shop::Configs {
class AlbumItemsConfig;
}

namespace Game {

class GameConfig;
class WeaponSetShopItemConfig;

// One weapon-set offer of a fight sub-level: a fixed set, or the set the player wears in a slot,
// or (with the random variant) a set drawn from an album.
class LevelWeaponSetItem {
public:
    using User = ::Modules::Core::Modules::Scripts::Model::User::User;
    using GameDataModel = ::Modules::Core::Modules::Scripts::Model::GameData::GameDataModel;

    // The set the offer stands for, or nullptr when its slot is empty (the button hides). A
    // random offer draws anew only with useRandomItemSelection; without, it gives the set it drew
    // last. The result's id joins the game data's exclusions, so the random offer differs from it.
    const Game::WeaponSetShopItemConfig* GetConfig(User& user, const Orvex::Modules::Rewards::RewardsResourcesManager& rewards,
        const Orvex::Modules::Shop::Configs::AlbumItemsConfig* album, GameConfig& gameConfig, bool useRandomItemSelection,
        GameDataModel& gameDataModel);
    const Game::WeaponSetShopItemConfig* GetRandomItem(const Orvex::Modules::Rewards::RewardsResourcesManager& rewards,
        const Orvex::Modules::Shop::Configs::AlbumItemsConfig* album, bool useRandomItemSelection, GameDataModel& gameDataModel);
    // One uniform draw among the album's sets that are not excluded; nullptr when none is left.
    static const Game::WeaponSetShopItemConfig* GeneratorRandom(const Orvex::Modules::Rewards::RewardsResourcesManager& rewards,
        const Orvex::Modules::Shop::Configs::AlbumItemsConfig* album, GameDataModel& gameDataModel);

    // "[LevelWeaponSetItem IsSpecific={0} Order={1} IsAd={2} WeaponSlotIndex={3} UseRandomAnimation={4}]"
    std::string ToString() const;

    static const engine::FieldTable<LevelWeaponSetItem>& Fields();

    bool IsSpecific = false;
    std::shared_ptr<Game::WeaponSetShopItemConfig> WeaponSetShopItemConfig;
    int WeaponSlotIndex = 0;
    int Order = 0;
    bool IsAd = false;
    bool UseRandomAnimation = true;
    // The last set drawn for this offer; it points into the reward catalogue, which lives as long
    // as the application.
    const Game::WeaponSetShopItemConfig* RandomItem = nullptr;
};

} // namespace Game
