/*
 * Ties the player's fighter to the user's choices. Init subscribes to equipped items and
 * weapon-set picks and starts loading the equipped skin; OnSkinLoaded swaps it in, and OnMeshReady
 * then connects the rig and the dummy manager. A weapon pick goes through SetupWeaponSet to the
 * skin, which reports back once the items are attached. m_skinLoadGeneration tells skin loads
 * apart, and DeInit raises it and ends both subscriptions.
 */
#include "game/fighters/Player.h"

#include "features/shop/configs/PersonSkinShopItemConfig.h"
#include "features/shop/configs/ShopItems.h"
#include "features/shop/configs/WeaponSetShopItemConfig.h"
#include "game/fighters/movement/PersonMovement.h"
#include "game/fighters/posing/DummyManager.h"
#include "game/fighters/posing/IKController.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/flow/installers/FightSignals.h"

#include "framework/assets/AssetReferenceExtension.h"
#include "modules/model/user/User.h"
#include "modules/rewards/RewardsResourcesManager.h"

#include "engine/assets/RefCodec.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace Game {

void Player::Inject(engine::Injector& injector)
{
    PersonBase::Inject(injector);
    injector.GetOptional(m_rewardsResourcesManager);
    injector.GetOptional(m_user);
}

void Player::Init(engine::Transform* endPoint)
{
    PersonBase::Init(endPoint);
    // Dropped before connecting again, as the bus subscription is below, so that a repeated Init
    // does not leave two handlers.
    m_itemEquipedConnection.Release();
    if (m_user) m_itemEquipedConnection = m_user->EventItemEquiped.Connect(*this, [this](const auto&) { TryLoadUserPersonSkin(); });
    TryLoadUserPersonSkin();
    if (engine::SignalBus* bus = Signals()) {
        bus->TryUnsubscribe(m_selectedSubscription);
        const engine::Ref<Player> self(this);
        m_selectedSubscription = bus->Subscribe<FightSignals::OnSelectedPayload>(
            FightSignals::OnSelected, [self](const FightSignals::OnSelectedPayload& item) {
                if (Player* live = self.Get()) live->OnWeaponSetItemSelected(item);
            });
    }
}

// A missing user, item, id, manager or config ends the call and keeps the current skin. The skin
// config is set before the load ends, so CurrentPersonSkin can name a skin not yet on stage.
void Player::TryLoadUserPersonSkin()
{
    const auto equipped = m_user ? m_user->GetEquippedItem<PersonSkinItem>() : nullptr;
    if (!equipped || !equipped->Id() || !m_rewardsResourcesManager) return;
    const auto* config = m_rewardsResourcesManager->GetGiftConfig<PersonSkinShopItemConfig>(*equipped->Id());
    if (!config) return;
    SetCurrentPersonSkin(config);
    // Two quick equips take generations 1 and 2; if load 1 comes in after that, 1 no longer
    // matches 2 and it is dropped.
    const std::uint64_t generation = ++m_skinLoadGeneration;
    m_skinReference = config->PrefabReference;
    const engine::Ref<Player> self(this);
    Orvex::Core::Assets::AssetRefLoadExtension::TryLoadOrCallback<engine::Template>(
        m_skinReference, [self, generation](const engine::AssetHandle<engine::Template>& loaded) {
            if (Player* live = self.Get()) live->OnSkinLoaded(generation, loaded.Result());
        });
}

void Player::OnSkinLoaded(std::uint64_t generation, const engine::Template* prototype)
{
    // A load overtaken by a newer one, or arriving after DeInit, leaves the skin alone.
    if (generation != m_skinLoadGeneration || !prototype) return;
    // The old skin stays in place until its replacement has loaded, unlike in LoadMesh, which
    // releases it first.
    ReleaseMesh(false);
    InstantiateMesh(*prototype);
}

void Player::OnWeaponSetItemSelected(const std::shared_ptr<WeaponSetItem>& item)
{
    if (!item || !item->Id() || !m_rewardsResourcesManager) return;
    const auto* config = m_rewardsResourcesManager->GetGiftConfig<WeaponSetShopItemConfig>(*item->Id());
    if (config) SetupWeaponSet(config->WeaponSet());
}

void Player::SetupWeaponSet(const WeaponSet& weaponSet)
{
    PersonMesh* mesh = GetPersonMesh();
    if (!mesh) return;
    // Subscribed first: a set already loaded is attached inside SetupWeapons.
    auto connection = std::make_shared<engine::Connection>();
    // The handler holds a share of its own connection, so it can release it on the first call and
    // run once per set.
    const engine::Ref<Player> self(this);
    *connection = mesh->EventWeaponInitialized.Connect(*this, [self, connection](PersonMesh& initialized) {
        connection->Release();
        if (Player* live = self.Get()) live->OnWeaponInitialized(initialized);
    });
    mesh->SetupWeapons(weaponSet);
}

void Player::OnWeaponInitialized(PersonMesh& mesh)
{
    // Repeats the Setup done in OnMeshReady, because these items were not attached then.
    mesh.Setup(this);
}

void Player::OnMeshReady()
{
    PersonBase::OnMeshReady();
    PersonMesh* mesh = GetPersonMesh();
    if (!mesh) return;
    mesh->Setup(this);
    m_ikController = mesh->Controller();
    if (IKController* rig = m_ikController.Get()) {
        // A new rig starts at weight 0, with no pull on the pose until something raises it.
        rig->SetIKWeight(0.0f);
        rig->Init(this);
    }
    if (DummyManager* manager = m_dummyManager.Get()) manager->Init(m_ikController.Get());
    // Raised once the rig and dummy manager are set up, but before an inactive skin is switched on
    // and, for the first skin, before IsInited turns true.
    EventPlayerInited.Raise(*this);
    if (!mesh->GetSceneObject().ActiveSelf()) mesh->GetSceneObject().SetActive(true);
    SetInited(true);
}

void Player::DeInit()
{
    // Done first, so that an equipped-skin load finishing later cannot dress a fighter that was
    // shut down.
    ++m_skinLoadGeneration;
    PersonBase::DeInit();
    m_itemEquipedConnection.Release();
    if (PersonMovement* movement = Movement()) movement->StopMoving();
    if (IKController* rig = m_ikController.Get()) rig->DeInit();
    if (DummyManager* manager = m_dummyManager.Get()) manager->DeInit();
    if (engine::SignalBus* bus = Signals()) bus->TryUnsubscribe(m_selectedSubscription);
    m_selectedSubscription = {};
    if (engine::DiContainer* container = Container()) container->Unbind<IKController>();
}

void Player::StartGame()
{
    SetTrigger("pose");
}

void Player::SaveStartPosition()
{
    m_startPosition = GetTransform().Position();
}

void Player::SetDummyManager(DummyManager* dummyManager)
{
    m_dummyManager = dummyManager;
}

void Player::ChangeSkin(const std::string& id)
{
    ReleaseMesh(false);
    const auto* config = m_rewardsResourcesManager ? m_rewardsResourcesManager->GetGiftConfig<PersonSkinShopItemConfig>(id) : nullptr;
    if (!config) {
        engine::Log::Error("NAME {} NOT FOUND", id);
        return;
    }
    // Makes an equipped-skin load still under way stale, so it cannot replace the skin chosen
    // here.
    ++m_skinLoadGeneration;
    m_skinReference = config->PrefabReference;
    LoadMesh(m_skinReference);
    if (m_user) m_user->EquipItem(config->GetRewardItem(), true);
}

void Player::ChangeWeapon(const std::string& id)
{
    const auto* config = m_rewardsResourcesManager ? m_rewardsResourcesManager->GetGiftConfig<WeaponSetShopItemConfig>(id) : nullptr;
    if (config) SetupWeaponSet(config->WeaponSet());
}

const engine::FieldTable<Player>& Player::Fields()
{
    // Starts from the base table, so the fields of PersonBase stay included.
    static const auto table = engine::FieldTable<Player>{PersonBase::Fields()}.Add(
        "m_personMeshParentTransform", &Player::m_personMeshParentTransform);
    return table;
}

} // namespace Game
