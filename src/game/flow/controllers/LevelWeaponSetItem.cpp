/*
 * Resolves one weapon-set offer to a shop config: the fixed set, the set worn in a slot, or a draw
 * from an album. The slot and random paths share the exclusion list kept in the game data: each
 * adds the ids it hands out, and the draw skips what the list holds. Order therefore matters, as
 * resolving a worn set before the random offer keeps that set out of the draw.
 */
#include "game/flow/controllers/LevelWeaponSetItem.h"

#include "features/shop/configs/AlbumItemsConfig.h"
#include "features/shop/configs/ShopItems.h"
#include "features/shop/configs/WeaponSetShopItemConfig.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/data/GameDataModel.h"

#include "modules/model/user/User.h"
#include "modules/rewards/RewardsResourcesManager.h"

#include "engine/core/Engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Game {

namespace {

const WeaponSetShopItemConfig* SetOfItem(const Orvex::Modules::Rewards::RewardsResourcesManager& rewards, const WeaponSetItem* item)
{
    // A missing item and an item without an id both end as nullptr, so callers can pass on a
    // failed search or cast unchecked.
    if (!item || !item->Id()) return nullptr;
    return rewards.GetGiftConfig<WeaponSetShopItemConfig>(*item->Id());
}

const WeaponSetItem* InSlot(const std::vector<std::shared_ptr<WeaponSetItem>>& owned, int slot)
{
    for (const auto& item : owned)
        if (item->SlotIndex == slot) return item.get();
    return nullptr;
}

const char* BoolText(bool value)
{
    // fmt would print a bool in lower case, so the capitalised words are supplied here.
    return value ? "True" : "False";
}

bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

const WeaponSetShopItemConfig* LevelWeaponSetItem::GetConfig(User& user, const Orvex::Modules::Rewards::RewardsResourcesManager& rewards,
    const Orvex::Modules::Shop::Configs::AlbumItemsConfig* album, GameConfig& gameConfig, bool useRandomItemSelection,
    GameDataModel& gameDataModel)
{
    // A fixed offer returns before the exclusion list is touched, so its set can still come up in
    // a random draw.
    if (IsSpecific) return WeaponSetShopItemConfig.get();

    std::vector<std::shared_ptr<WeaponSetItem>> owned = user.GetItems<WeaponSetItem>();
    // Once items with a negative slot are dropped, the size below counts only sets placed in a
    // slot.
    std::erase_if(owned, [](const auto& item) { return item->SlotIndex < 0; });
    const bool randomSlot = gameConfig.WayChoosingWeapons() == GameConfig::EWayChoosingWeapons::Version_A;
    // The random variant allows one offer more than there are worn sets. With one set worn, index
    // 1 passes in that variant (1 >= 2 is false) and gives nullptr otherwise (1 >= 1).
    if (WeaponSlotIndex >= static_cast<int>(owned.size()) + (randomSlot ? 1 : 0)) return nullptr;

    const Game::WeaponSetShopItemConfig* result = nullptr;
    if (randomSlot && WeaponSlotIndex == 1) {
        result = GetRandomItem(rewards, album, useRandomItemSelection, gameDataModel);
    } else {
        const WeaponSetItem* item = InSlot(owned, WeaponSlotIndex);
        // Slots 0 and 1 stand in for each other: if the only worn set is in slot 1, the offer with
        // index 0 looks in 1 - 0 = 1.
        if (!item) item = InSlot(owned, 1 - WeaponSlotIndex);
        result = SetOfItem(rewards, item);
    }
    if (result) {
        gameDataModel.Data().ExceptionInRandomItemId.push_back(result->Id);
        gameDataModel.Save();
    }
    return result;
}

const WeaponSetShopItemConfig* LevelWeaponSetItem::GetRandomItem(const Orvex::Modules::Rewards::RewardsResourcesManager& rewards,
    const Orvex::Modules::Shop::Configs::AlbumItemsConfig* album, bool useRandomItemSelection, GameDataModel& gameDataModel)
{
    auto& data = gameDataModel.Data();
    // This has to precede the draw, which reads the same list; otherwise the last random set could
    // come up again.
    if (data.LastRandomItem) data.ExceptionInRandomItemId.push_back(*data.LastRandomItem);
    if (useRandomItemSelection) {
        RandomItem = GeneratorRandom(rewards, album, gameDataModel);
        // A draw that found nothing leaves the last shown set as it was.
        if (RandomItem) data.LastRandomItem = RandomItem->Id;
    }
    gameDataModel.Save();
    return RandomItem;
}

const WeaponSetShopItemConfig* LevelWeaponSetItem::GeneratorRandom(const Orvex::Modules::Rewards::RewardsResourcesManager& rewards,
    const Orvex::Modules::Shop::Configs::AlbumItemsConfig* album, GameDataModel& gameDataModel)
{
    if (!album) return nullptr;
    // Drawing among the allowed entries alone gives each the chance a redraw-until-allowed would,
    // and ends when every set of the album is excluded.
    const std::vector<std::string>& excluded = gameDataModel.Data().ExceptionInRandomItemId;
    std::vector<const Game::WeaponSetShopItemConfig*> allowed;
    for (const auto& entry : album->AlbumItemConfigs()) {
        if (!entry.ShopItemConfig()) continue;
        // The cast yields null for a reward that is not a weapon set, and the check below then
        // skips the entry.
        const auto record = std::dynamic_pointer_cast<WeaponSetItem>(entry.ShopItemConfig()->GetRewardItem());
        const Game::WeaponSetShopItemConfig* config = SetOfItem(rewards, record.get());
        if (config && !Contains(excluded, config->Id)) allowed.push_back(config);
    }
    if (allowed.empty()) return nullptr;
    // The index must stay below the size, so this relies on Range excluding its upper bound: three
    // allowed sets give 0 to 2.
    return allowed[engine::Engine::Current().Random().Range(0, static_cast<int>(allowed.size()))];
}

std::string LevelWeaponSetItem::ToString() const
{
    return fmt::format("[LevelWeaponSetItem IsSpecific={0} Order={1} IsAd={2} WeaponSlotIndex={3} UseRandomAnimation={4}]", BoolText(IsSpecific),
        Order, BoolText(IsAd), WeaponSlotIndex, BoolText(UseRandomAnimation));
}

const engine::FieldTable<LevelWeaponSetItem>& LevelWeaponSetItem::Fields()
{
    static const auto table = engine::FieldTable<LevelWeaponSetItem>{}
                                  .Add("IsSpecific", &LevelWeaponSetItem::IsSpecific)
                                  .Add("WeaponSetShopItemConfig", &LevelWeaponSetItem::WeaponSetShopItemConfig)
                                  .Add("WeaponSlotIndex", &LevelWeaponSetItem::WeaponSlotIndex)
                                  .Add("Order", &LevelWeaponSetItem::Order)
                                  .Add("IsAd", &LevelWeaponSetItem::IsAd)
                                  .Add("UseRandomAnimation", &LevelWeaponSetItem::UseRandomAnimation);
    return table;
}

} // namespace Game
