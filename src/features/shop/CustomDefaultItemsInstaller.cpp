/*
 * Gives the player each catalogue item flagged as default that is not owned yet, then brings the
 * two shop display-order lists into line with what is owned. Initialize loads the user and the
 * game data, runs GrantDefaultItems and then CompleteShopOrders, and saves both. The two passes
 * may offer the same id to a list; AppendOnce makes that harmless.
 */
#include "features/shop/CustomDefaultItemsInstaller.h"

#include "features/shop/configs/PersonSkinShopItemConfig.h"
#include "features/shop/configs/ShopItems.h"
#include "features/shop/configs/WeaponSetShopItemConfig.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/data/GameDataModel.h"

#include "modules/model/user/User.h"
#include "modules/rewards/RewardsResourcesManager.h"

#include "engine/di/Injector.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

namespace Game {

namespace {

using Orvex::Modules::Shop::Configs::AbstractShopItemConfig;
using ItemPtr = ::Modules::Core::Modules::Scripts::Model::User::User::ItemPtr;

// An id already listed keeps its place, so running this at each start does not reorder the shop.
void AppendOnce(std::vector<std::string>& ids, const std::string& id)
{
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// Compares exact runtime types, so an equipped skin matches only another record of the same class.
// The record must not be null, because it is dereferenced before the search.
bool HasEquippedOfType(const ::Modules::Core::Modules::Scripts::Model::User::User& user, const ItemPtr& record)
{
    const auto& wanted = *record;
    return std::any_of(user.Data().EquippedItems().begin(), user.Data().EquippedItems().end(), [&](const ItemPtr& equipped) {
        return equipped && typeid(*equipped) == typeid(wanted);
    });
}

} // namespace

void CustomDefaultItemsInstaller::Inject(engine::Injector& injector)
{
    injector.Get(m_user);
    injector.Get(m_gameConfig);
    injector.Get(m_gameDataModel);
    injector.Get(m_rewardsResourcesManager);
}

void CustomDefaultItemsInstaller::Initialize()
{
    // One missing dependency skips the whole step, so nothing is loaded, granted or saved.
    if (!m_user || !m_gameConfig || !m_gameDataModel || !m_rewardsResourcesManager) return;
    // Both loads come first because the ownership tests read the user and the order lists are
    // extended in the loaded data.
    m_user->Load();
    m_gameDataModel->Load();
    GrantDefaultItems();
    CompleteShopOrders();
    m_gameDataModel->Save();
    m_user->Save();
}

void CustomDefaultItemsInstaller::GrantDefaultItems()
{
    auto& data = m_gameDataModel->Data();
    for (const AbstractShopItemConfig* config : m_rewardsResourcesManager->GetGiftConfigs<AbstractShopItemConfig>()) {
        // Skipping owned items also leaves alone the slot or equipment the player has since
        // chosen.
        if (!config->IsDefault || m_user->GetItem(config->Id)) continue;
        const ItemPtr record = config->GetRewardItem();
        if (!record) continue;
        const ItemPtr owned = m_user->AddItem(record, false, false);
        if (record->IsEquipable()) {
            // Only a type with nothing equipped gets one, so the first default skin is worn and
            // later ones are just owned. EquipItem receives a second, freshly made record.
            if (!HasEquippedOfType(*m_user, record)) m_user->EquipItem(config->GetRewardItem(), true);
            if (dynamic_cast<const PersonSkinItem*>(record.get())) AppendOnce(data.ShopItemsOrderPersonSkins, config->Id);
        } else if (auto* weaponSet = dynamic_cast<WeaponSetItem*>(owned.get())) {
            // The new record is still out of use, so it does not count itself.
            const auto sets = m_user->GetItems<WeaponSetItem>();
            const int inUse = static_cast<int>(std::count_if(sets.begin(), sets.end(), [](const auto& item) { return item->SlotIndex >= 0; }));
            // The count of sets in use serves as the next slot. With 3 slots and sets in 0 and 1,
            // the new set gets 2; the following one counts 3, fails 3 < 3 and stays out of use at
            // -1.
            weaponSet->SlotIndex = inUse < m_gameConfig->WeaponSetSlotsCount() ? inUse : -1;
            AppendOnce(data.ShopItemsOrderWeaponSets, config->Id);
        }
    }
}

void CustomDefaultItemsInstaller::CompleteShopOrders()
{
    auto& data = m_gameDataModel->Data();
    // Covers skins that are owned but were not granted above; they land after the ids already
    // listed.
    for (const auto* skin : m_rewardsResourcesManager->GetGiftConfigs<PersonSkinShopItemConfig>())
        if (m_user->GetItem(skin->Id)) AppendOnce(data.ShopItemsOrderPersonSkins, skin->Id);
    for (const auto* weaponSet : m_rewardsResourcesManager->GetGiftConfigs<WeaponSetShopItemConfig>())
        if (m_user->GetItem(weaponSet->Id)) AppendOnce(data.ShopItemsOrderWeaponSets, weaponSet->Id);
}

} // namespace Game
