/*
 * Builds debug options that show the current level's sub-level ids, start a resource check and
 * change the player's skin or weapon set. The choices store a selection on the player, and a
 * separate button turns it into a shop id and applies it. That works because the option lists and
 * the id lookups share the same positions. Inject has to run first, since the options read the
 * services and the player it stores.
 */
#include "game/debug/CustomDebugGame.h"

#include "game/debug/LevelsResourcesCheck.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/levels/LevelsConfig.h"
#include "modules/model/user/User.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <array>

namespace Game::Debug {

using Option = engine::DebugConsole::Option;

namespace {

// The position is the value of the player's skin selection and the number put in the shop id, so
// reordering the names would make a label apply another skin.
constexpr std::array<const char*, 6> SkinTypeNames{"girl_0", "girl_1", "girl_2", "girl_3", "girl_4", "girl_5"};

// One row of the weapon table: the label shown in the choice and the shop id it applies. A row's
// position is the selection value, so index 1 shows "long_nails_pair" and applies
// "WeaponSetShopItemConfig_Nails_Long_Pair".
struct WeaponSetType {
    const char* name;
    const char* id;
};
// The shop's ids mix underscores and hyphens: they are copied exactly, never made from the name.
constexpr std::array<WeaponSetType, 16> WeaponSetTypes{{
    {"long_nails", "WeaponSetShopItemConfig_Nails_Long_1"},
    {"long_nails_pair", "WeaponSetShopItemConfig_Nails_Long_Pair"},
    {"long_nails_shield_bag", "WeaponSetShopItemConfig_Nails_Long-ShieldBag_1"},
    {"long_nails_shield_suitcase", "WeaponSetShopItemConfig_Nails_Long-ShieldSuitcase_1"},
    {"middle_nails", "WeaponSetShopItemConfig_Nails_Middle_1"},
    {"middle_nails_pair", "WeaponSetShopItemConfig_Nails_Middle-Pair"},
    {"middle_nails_shield_bag", "WeaponSetShopItemConfig_Nails_Middle-ShieldBag_1"},
    {"middle_nails_shield_suitcase", "WeaponSetShopItemConfig_Nails_Middle-ShieldSuitcase_1"},
    {"short_nails_pair", "WeaponSetShopItemConfig_Nails_Short-Pair"},
    {"mace_nails", "WeaponSetShopItemConfig_Nails_Mace_1"},
    {"mace_nails_pair", "WeaponSetShopItemConfig_Nails_Mace-Pair"},
    {"mace_nails_bag", "WeaponSetShopItemConfig_Nails_Mace-ShieldBag_1"},
    {"axe_nails", "WeaponSetShopItemConfig_Nails_Axe-1"},
    {"axe_nails_pair", "WeaponSetShopItemConfig_Nails_Axe-Pair"},
    {"axe_nails_shield_bag", "WeaponSetShopItemConfig_Nails_Axe-ShieldBag_1"},
    {"jedy_nails_pair", "WeaponSetShopItemConfig_Nails_Jedy-Pair"},
}};

// Keeps the table's order, so the index chosen in the list can be used on the table directly.
std::vector<std::string> WeaponSetTypeNames()
{
    std::vector<std::string> names;
    for (const WeaponSetType& type : WeaponSetTypes) names.emplace_back(type.name);
    return names;
}

} // namespace

// The names handed to the watcher match option names in Options; renaming an option means changing
// it here too.
void CustomDebugGame::Inject(engine::Injector& injector)
{
    injector.Get(m_gameCoreConfig);
    injector.Get(m_user);
    Game::Player* player = nullptr;
    injector.Get(player);
    m_player = player;
    // The default page's level number is refreshed too, so it never shows a stale number.
    WatchLevelNumber({LevelNumberProperty, "SubLevelIds"});
}

std::vector<Option> CustomDebugGame::Options()
{
    // The callbacks capture this object, so it must outlive the returned options. They read the
    // player when called, and with no player the choices show index 0.
    return {
        LevelNumberOption({}),
        Option::Value("Game", "SubLevelIds", [this] { return SubLevelIds(); }),
        Option::Button("Game", "CheckLevelsResources", [this] { CheckLevelsResources(); }),
        Option::Choice(
            FighterCategory, "PlayerSkinType", {SkinTypeNames.begin(), SkinTypeNames.end()},
            [this] { return m_player ? static_cast<int>(m_player->PlayerSkin) : 0; },
            [this](int value) {
                // Stores the selection alone; the skin on screen changes when ChangeSkin is
                // pressed.
                if (Game::Player* player = m_player.Get()) player->PlayerSkin = static_cast<Player::PlayerSkinType>(value);
            }),
        Option::Button(FighterCategory, "ChangeSkin", [this] { ChangeSkin(); }),
        Option::Choice(
            FighterCategory, "PlayerNailsWeaponType", WeaponSetTypeNames(),
            [this] { return m_player ? static_cast<int>(m_player->PlayerNailsWeapon) : 0; },
            [this](int value) {
                if (Game::Player* player = m_player.Get()) player->PlayerNailsWeapon = static_cast<Player::PlayerNailsWeaponType>(value);
            }),
        Option::Button(FighterCategory, "ChangeWeapon", [this] { ChangeWeapon(); }),
    };
}

std::string CustomDebugGame::SubLevelIds() const
{
    Orvex::GameCore::LevelsConfig* levels = m_gameCoreConfig ? m_gameCoreConfig->GetLevelsConfig() : nullptr;
    // Both the catalogue and the user must be present before the level index is read; otherwise
    // the config is null and the text is empty.
    const auto* config = levels && m_user ? levels->GetLevelConfig(m_user->Data().CurrentLevelIndex.Value()) : nullptr;
    return config ? fmt::format("{}", fmt::join(config->SubLevels, "\n\r")) : std::string();
}

void CustomDebugGame::CheckLevelsResources()
{
    // The config is dereferenced below, so a missing one is logged and the check does not start.
    if (!m_gameCoreConfig) {
        engine::Log::Error("ERROR: CustomDebugGame -> GameCoreConfig is NULL!");
        return;
    }
    LevelsResourcesCheck::Start(*m_gameCoreConfig, engine::Engine::Current().Extension<engine::AssetStore>());
}

void CustomDebugGame::ChangeSkin()
{
    Game::Player* player = m_player.Get();
    // No player and a selection without an id both end as an empty string, so one test covers the
    // two cases.
    const std::string id = player ? SkinId(player->PlayerSkin) : std::string();
    if (!id.empty()) player->ChangeSkin(id);
}

void CustomDebugGame::ChangeWeapon()
{
    Game::Player* player = m_player.Get();
    const std::string id = player ? WeaponSetId(player->PlayerNailsWeapon) : std::string();
    if (!id.empty()) player->ChangeWeapon(id);
}

std::string CustomDebugGame::SkinId(Player::PlayerSkinType type)
{
    // A negative value becomes a very large number when cast to an unsigned type, so this single
    // upper bound rejects it too. Value 2 gives "PersonSkinShopItemConfig_girl_2", and 6 gives an
    // empty string.
    const auto index = static_cast<std::size_t>(type);
    return index < SkinTypeNames.size() ? fmt::format("PersonSkinShopItemConfig_girl_{}", index) : std::string();
}

std::string CustomDebugGame::WeaponSetId(Player::PlayerNailsWeaponType type)
{
    // The same unsigned cast guards the table lookup: 0 to 15 pick a row, and other values give an
    // empty string.
    const auto index = static_cast<std::size_t>(type);
    return index < WeaponSetTypes.size() ? WeaponSetTypes[index].id : std::string();
}

} // namespace Game::Debug
