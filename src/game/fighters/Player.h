#pragma once

#include "game/fighters/PosedPerson.h"
#include "game/fighters/posing/IKController.h"

#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/di/SignalBus.h"

#include <memory>

namespace Modules::Core::Modules::Scripts::Model::Item {
class IItem;
}
namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}
namespace Orvex::Modules::Rewards {
class RewardsResourcesManager;
}

namespace Game {

class DummyManager;
class IKController;
class WeaponSet;
class WeaponSetItem;

// The user's fighter: wears the equipped skin, takes the weapon set the user picks and is
// posed through its rig.
class Player : public PosedPerson {
public:
    enum class PlayerSkinType { girl_0 = 0, girl_1, girl_2, girl_3, girl_4, girl_5 };
    enum class PlayerNailsWeaponType {
        long_nails = 0, long_nails_pair, long_nails_shield_bag, long_nails_shield_suitcase, middle_nails, middle_nails_pair,
        middle_nails_shield_bag, middle_nails_shield_suitcase, short_nails_pair, mace_nails, mace_nails_pair, mace_nails_bag,
        axe_nails, axe_nails_pair, axe_nails_shield_bag, jedy_nails_pair
    };

    engine::Event<Player&> EventPlayerInited;

    void Inject(engine::Injector& injector) override;

    std::string Nickname() const override { return "you"; }
    bool IsMe() const override { return true; }
    std::string GetCountryCode() override { return "default"; }

    void Init(engine::Transform* endPoint) override;
    void DeInit() override;
    void OnMeshReady() override;

    void TryLoadUserPersonSkin();
    void OnWeaponSetItemSelected(const std::shared_ptr<WeaponSetItem>& item);
    void StartGame();
    void SaveStartPosition();
    void SetDummyManager(DummyManager* dummyManager);
    const glm::vec3& StartPosition() const { return m_startPosition; }
    IKController* GetIKController() const { return m_ikController.Get(); }

    // Debug selections of the debug panel.
    void ChangeSkin(const std::string& id);
    void ChangeWeapon(const std::string& id);

    PlayerSkinType PlayerSkin = PlayerSkinType::girl_0;
    PlayerNailsWeaponType PlayerNailsWeapon = PlayerNailsWeaponType::long_nails;

    static const engine::FieldTable<Player>& Fields();

private:
    // Equips the set's items, telling the skin about this fighter once they are attached.
    void SetupWeaponSet(const Game::WeaponSet& weaponSet);
    void OnWeaponInitialized(PersonMesh& mesh);
    void OnSkinLoaded(std::uint64_t generation, const engine::Template* prototype);

    engine::Ref<engine::Transform> m_personMeshParentTransform;
    glm::vec3 m_startPosition{0.0f};
    engine::Ref<IKController> m_ikController;
    engine::Ref<DummyManager> m_dummyManager;
    Orvex::Modules::Rewards::RewardsResourcesManager* m_rewardsResourcesManager = nullptr;
    Modules::Core::Modules::Scripts::Model::User::User* m_user = nullptr;
    engine::Connection m_itemEquipedConnection;
    engine::SignalBus::Subscription m_selectedSubscription;
    engine::AssetReference m_skinReference;
    // Goes up with every skin load and with DeInit; only the newest load of a live player lands.
    std::uint64_t m_skinLoadGeneration = 0;
};

} // namespace Game
