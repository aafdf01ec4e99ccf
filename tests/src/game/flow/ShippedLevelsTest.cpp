/*
 * Reads shipped level content and checks that it is complete and consistent, without playing a
 * level. The fixture's constructor takes the sub-level names from the level config, loads the
 * template behind each one and keeps the results in lists the tests share. The tests then look at
 * the templates' prototypes directly. Two of them also parse JSON from the content folder, to see
 * fields as stored rather than as loaded.
 */
#include "../ui/weapons/WeaponChoiceFixture.h"

#include "game/fighters/Enemy.h"
#include "game/fighters/PersonBase.h"
#include "game/fighters/items/BaseHandItem.h"
#include "game/fighters/posing/DummyPositionStorage.h"
#include "game/flow/controllers/CustomLevelInfo.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/levels/repeat/RepeatRandomHalfLevelsConfig.h"
#include "modules/core/loading/LoaderConfigs.h"
#include "modules/core/loading/LoadingModuleConfig.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <set>

namespace Game::testing {
namespace {

using namespace Orvex::GameCore;

struct ShippedLevel {
    std::string subLevel;
    std::string file;
    // Not owned: taken from the asset handle at the same index in the fixture's list.
    const engine::Template* contents = nullptr;
};

// The level templates of the shipped catalogue, in play order, over the services of the weapon
// choice with a new player's two worn sets.
class ShippedLevelsTest : public WeaponChoiceFixture {
protected:
    // Gtest's ASSERT macros can't be used in a constructor, so each check here is an EXPECT
    // followed by its own early return or continue.
    ShippedLevelsTest()
    {
        UseShippedCatalogue();
        Start();
        OwnShipped("Sword", 0);
        OwnShipped("SwordShield", 1);
        auto& assets = engine.Extension<engine::AssetStore>();
        // The game-core module's loading config holds the loop's config.
        const auto loaders = assets.LoadResource<Orvex::Modules::Core::Loading::LoaderConfigs>(Orvex::Modules::Core::Loading::LoaderConfigs::ResourceName);
        EXPECT_NE(loaders, nullptr);
        if (!loaders || !loaders->MainModuleConfig()) return;
        // A container local to this constructor, used only to get the config out; the fixture's
        // own bindings stay untouched.
        engine::DiContainer configs;
        configs.Bind<engine::IKeyValueStore>().FromInstance(&store);
        loaders->MainModuleConfig()->InstallConfigs(configs);
        configs.Start();
        GameCoreConfig* core = configs.TryResolve<GameCoreConfig>();
        EXPECT_NE(core, nullptr);
        if (!core) return;
        // Copied by value, because the tests read the levels after this container and the loaders
        // have gone out of scope.
        levels = *core->GetLevelsConfig();
        const LevelsConfigAddressable* addressable = core->GetLevelsConfigAddressable();
        EXPECT_EQ(addressable->Levels.size(), addressable->LevelInfos.size());
        for (const auto& level : levels.Levels) {
            for (const std::string& subLevel : level.SubLevels) {
                const engine::AssetReference* reference = addressable->GetLevel(subLevel);
                EXPECT_NE(reference, nullptr) << subLevel;
                // A sub-level without a reference is reported and then left out of both lists, so
                // the handle and the entry for one level keep the same index.
                if (!reference) continue;
                const engine::AssetEntry* entry = assets.Catalogue().Find(reference->Id());
                handles.push_back(assets.Load<engine::Template>(reference->Id()));
                shipped.push_back({subLevel, entry ? entry->file : std::string()});
            }
        }
        // Results are read only after every load has been requested and the engine has stepped
        // once; reading them inside the loop above would skip that step.
        engine.Step();
        for (std::size_t i = 0; i < shipped.size(); ++i) shipped[i].contents = handles[i].Result();
    }

    static std::vector<Enemy*> EnemiesOf(const ShippedLevel& level)
    {
        return level.contents->Prototype()->GetComponentsInChildren<Enemy>(true);
    }
    // An unknown name fails the test but still yields the first level, since a reference has to be
    // returned. The caller's later checks then run against that level, so read this failure first.
    const ShippedLevel& Find(const std::string& subLevel) const
    {
        for (const auto& level : shipped)
            if (level.subLevel == subLevel) return level;
        ADD_FAILURE() << subLevel;
        return shipped.front();
    }

    LevelsConfig levels;
    std::vector<engine::AssetHandle<engine::Template>> handles;
    std::vector<ShippedLevel> shipped;
};

TEST_F(ShippedLevelsTest, EverySubLevelOfTheCatalogueHasAFightLevelTemplate)
{
    EXPECT_TRUE(LevelsConfig::RejectionOf(levels.Levels).empty());
    ASSERT_FALSE(shipped.empty());
    for (const auto& level : shipped) {
        // Fatal, because the next two lines dereference the template.
        ASSERT_NE(level.contents, nullptr) << level.subLevel;
        EXPECT_NE(level.contents->Prototype()->GetComponent<CustomLevelInfo>(), nullptr) << level.subLevel;
        EXPECT_FALSE(EnemiesOf(level).empty()) << level.subLevel;
    }
}

// Every reference inside a template names a part of the same template, of the named kind, so a
// field the loader does not read yet cannot hold a broken path either.
TEST_F(ShippedLevelsTest, ReferencesInsideALevelNameItsOwnParts)
{
    for (const auto& level : shipped) {
        SCOPED_TRACE(level.file);
        std::ifstream in(engine::ContentFolder::Default() / level.file);
        const auto json = nlohmann::ordered_json::parse(in);
        const engine::Transform& root = level.contents->Prototype()->GetTransform();
        int references = 0;
        // Held in a std::function so that it can call itself. Strings, numbers and other plain
        // values end the recursion.
        std::function<void(const nlohmann::ordered_json&)> walk = [&](const nlohmann::ordered_json& node) {
            if (node.is_array())
                for (const auto& item : node) walk(item);
            if (!node.is_object()) return;
            for (const char* kind : {"component", "object"}) {
                if (!node.contains(kind) || !node.at(kind).is_string()) continue;
                ++references;
                const std::string path = node.at(kind);
                // Inside the lambda a failed ASSERT leaves only the current node; its siblings and
                // the rest of the file are still walked.
                ASSERT_TRUE(path.starts_with(level.subLevel)) << path;
                // Drops the level name and the slash: for level "fight_02_1", the path
                // "fight_02_1/EnemyPlatform/Stand" is cut at 10 + 1 = 11, leaving
                // "EnemyPlatform/Stand". A path that is just the level name leaves nothing and
                // stands for the root itself.
                const std::string below = path.size() > level.subLevel.size() ? path.substr(level.subLevel.size() + 1) : "";
                EXPECT_NE(below.empty() ? &root : root.Find(below), nullptr) << path;
            }
            for (const auto& [key, value] : node.items()) walk(value);
        };
        walk(json);
        // Without a minimum, a walk that matched no keys would pass with nothing checked.
        EXPECT_GT(references, 4);
    }
}

// The first level teaches on one enemy, then meets two of which one stands still; every stored
// pose sets every pose handle of the shipped skin.
TEST_F(ShippedLevelsTest, EnemiesHoldAStoredPoseForEveryHandle)
{
    // Hides the fixture's list of asset handles, which has the same name, for the rest of this
    // test.
    const std::set<std::string> handles{"Body", "ChestDummy", "HeadDummy", "LeftHandDummy", "LeftWeaponDummy", "RightHandDummy",
        "RightWeaponDummy", "LeftFootDummy", "RightFootDummy"};
    for (const auto& level : shipped) {
        for (const Enemy* enemy : EnemiesOf(level)) {
            SCOPED_TRACE(level.subLevel + "/" + enemy->GetSceneObject().Name());
            ASSERT_NE(enemy->PositionStorage(), nullptr);
            std::set<std::string> posed;
            for (const auto& entry : enemy->PositionStorage()->DummyPositionConfig().DummyControllerPositions()) posed.insert(entry.DummyControllerName);
            // Compared as whole sets: a missing or an unknown name fails, while a name stored
            // twice counts once.
            EXPECT_EQ(posed, handles);
        }
    }
    ASSERT_EQ(levels.Levels.front().SubLevels.size(), 2u);
    EXPECT_EQ(EnemiesOf(Find("fight_01_1")).size(), 1u);
    const auto second = EnemiesOf(Find("fight_01_2"));
    // Fatal, as both entries are indexed below. Which enemy is first depends on the order in which
    // the prototype's children are searched.
    ASSERT_EQ(second.size(), 2u);
    EXPECT_TRUE(second[0]->IsCanMove());
    EXPECT_FALSE(second[1]->IsCanMove());
}

TEST_F(ShippedLevelsTest, ALevelStandsOnTiltedPlatformsAndOneHasAnOwnerlessHazard)
{
    const engine::Transform& platforms = Find("fight_02_1").contents->Prototype()->GetTransform();
    ASSERT_NE(platforms.Find("PlayerPlatform"), nullptr);
    EXPECT_NEAR(platforms.Find("PlayerPlatform")->LocalEulerAngles().z, 15.0f, 1e-3f);
    EXPECT_NEAR(platforms.Find("PlayerSpawnPoint")->LocalPosition().x, -4.0f, 1e-6f);
    EXPECT_NEAR(platforms.Find("PlayerPlatform")->LocalScale().y, 0.2f, 1e-6f);
    ASSERT_NE(platforms.Find("EnemyPlatform/Stand"), nullptr);

    int hazards = 0;
    // Sums over the whole catalogue, adding 1 for an item with no person found above it and 0
    // otherwise, so a single such item in one level is enough.
    for (const auto& level : shipped)
        for (const BaseHandItem* item : level.contents->Prototype()->GetComponentsInChildren<BaseHandItem>(true))
            hazards += item->GetComponentInParent<PersonBase>() == nullptr;
    EXPECT_GE(hazards, 1);
}

// With the two sets a new player wears, every offer stands for a set, and every level has a
// fixed offer and one behind a video.
TEST_F(ShippedLevelsTest, EveryOfferResolvesToASetForANewPlayer)
{
    std::ifstream in(engine::ContentFolder::Default() / "ui/weapons/WeaponsWidget.json");
    const auto row = nlohmann::ordered_json::parse(in);
    // The album is picked by position, as the third component in the widget's file; reordering
    // those components breaks this lookup. The result stays in a local because the loop passes its
    // raw pointer.
    auto shippedAlbum = Read<Orvex::Modules::Shop::Configs::AlbumItemsConfig>(row.at("components").at(2).at("m_albumItemsConfig"));
    for (const auto& level : shipped) {
        SCOPED_TRACE(level.subLevel);
        // Emptied for each level, so the outcome doesn't depend on ids left by the levels before
        // it.
        gameData->Data().ExceptionInRandomItemId.clear();
        auto offers = level.contents->Prototype()->GetComponent<CustomLevelInfo>()->LevelWeaponSetItems();
        bool hasFixed = false;
        bool hasVideo = false;
        for (auto& offer : offers) {
            // One offer may set both flags; they are checked after the loop because they describe
            // the level's offers together.
            hasFixed |= offer.IsSpecific;
            hasVideo |= offer.IsAd;
            EXPECT_NE(offer.GetConfig(*user, *rewards, shippedAlbum.get(), *config, true, *gameData), nullptr) << offer.ToString();
        }
        EXPECT_TRUE(hasFixed);
        EXPECT_TRUE(hasVideo);
    }
}

} // namespace
} // namespace Game::testing
