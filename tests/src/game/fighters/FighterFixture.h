/*
 * Gives the fighter tests a running engine, a container filled from the shipped config installer,
 * and helpers that build fighters, items and levels in it. The constructor binds the signal bus
 * and game data, installs and starts the container, then listens for kills and collects the
 * victims' names. Tests choose the level by what they put into the game data, which the container
 * hands out by address, so a change there takes effect without a rebuild.
 */
#pragma once

#include "GameTypes.h"
#include "features/shop/configs/ShopItems.h"
#include "game/fighters/Enemy.h"
#include "game/fighters/Player.h"
#include "game/fighters/items/BaseHandItem.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/controllers/BonusLevelInfo.h"
#include "game/flow/controllers/FightLevelInfo.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/installers/FightSignals.h"
#include "game/flow/installers/GameInstaller.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"
#include "engine/haptics/Haptics.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialization/JsonRecord.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace fighter_testing {

using GameDataModel = Modules::Core::Modules::Scripts::Model::GameData::GameDataModel;

// Shipped asset ids the tests name.
inline constexpr const char* SwordId = "33cb191240fa3f4c260dd16cc6392523";
inline constexpr const char* AxeId = "ff9e5189633aa087c59faf81c51d9af6";
inline constexpr const char* ShieldId = "b94d69849ead53cf2f40aaae9525617e";
inline constexpr const char* SkinId = "2feeae59fe183546c1a3774877a3c070";
inline constexpr const char* BotId = "ba728de8624bcb369ff3435852af8ee6";
inline constexpr const char* SkinConfigId = "PersonSkinShopItemConfig_stick_0";

// Opens the protected fight state to the tests and makes showing the result do nothing, so that a
// finished fight needs no result screen.
class TestFightLevel : public Game::FightLevelInfo {
public:
    void SetFightState(bool fighting) { m_isFightState = fighting; }

protected:
    void ShowLevelResult(bool, float, float, Persons) override {}
};
class TestBonusLevel : public Game::BonusLevelInfo {};

// The shipped configs and catalogue installed into a container with a signal bus and the game
// data, one frame a fixed step.
class FighterTest : public ::testing::Test {
protected:
    static constexpr float Step = 1.0f / 60.0f;

    // Runs once before the first fixture of a suite is built, because the constructor already
    // loads a game type from the asset store.
    static void SetUpTestSuite() { Pinfray::RegisterGameTypes(); }

    FighterTest()
    {
        engine.Time().SetFrameStep(Step);
        engine.Time().SetFixedStep(Step);
        // The bus and the game data are bound before the installer runs and the container starts.
        // The resolves come after the start.
        container.Bind<engine::SignalBus>().AsSingle();
        container.Bind<GameDataModel>().FromInstance(&gameData);
        installer = engine.Extension<engine::AssetStore>().LoadResource<Game::GameInstaller>("ConfigsInstaller");
        container.Install(*installer);
        container.Start();
        signals = container.Resolve<engine::SignalBus>();
        config = container.Resolve<Game::GameConfig>();
        // Keeps a copy of the name, not the pointer, so a test can still read who died after the
        // object is gone.
        signals->Subscribe<Game::FightSignals::PersonKilledPayload>(
            Game::FightSignals::PersonKilled, [this](Game::PersonBase* killed) { killedNames.push_back(killed->GetSceneObject().Name()); });
    }

    // This body runs before the members are destroyed, so scene objects go while the container,
    // the game data and the engine still exist.
    ~FighterTest() override { engine.Scenes().DestroyAll(); }

    // A template of the shipped content, loaded.
    const engine::Template* LoadTemplate(const std::string& id)
    {
        // Loading finishes over engine steps, so the engine is driven until the handle is done,
        // for ten steps at most.
        auto handle = engine.Extension<engine::AssetStore>().Load<engine::Template>(id);
        engine.StepUntil([&] { return handle.IsDone(); }, 10);
        return handle.Result();
    }

    // A shipped item template with some of its component's fields replaced.
    const engine::Template* ItemVariant(const std::string& file, const nlohmann::ordered_json& fields)
    {
        // Edits the item's JSON before a template is made from it. Only components whose type name
        // contains "Controller" get the new fields, so {"m_isRV", true} reaches the weapon or
        // shield logic and leaves the other components as shipped.
        std::ifstream in(engine::ContentFolder::Default() / "items" / file);
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(in);
        for (auto& component : document["components"])
            if (component["$type"].get<std::string>().find("Controller") != std::string::npos)
                for (const auto& [key, value] : fields.items()) component[key] = value;
        std::string error;
        // The fixture owns each variant for the rest of the test, which keeps the raw pointer
        // returned below valid.
        variants.push_back(engine::Template::Create(document, &engine.Extension<engine::AssetStore>().Catalogue(), error));
        EXPECT_TRUE(variants.back()) << error;
        return variants.back().get();
    }

    template <class Fighter>
    Fighter* MakeFighter(const std::string& name, const glm::vec3& position)
    {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* fighter = object->AddComponent<Fighter>();
        // The component is added by hand and not through a template instantiated with the
        // container, so its dependencies have to be injected here, before Init is called.
        container.Inject(static_cast<Game::PersonBase&>(*fighter));
        return fighter;
    }

    // A fighter in the stick-figure skin, alive.
    template <class Fighter>
    Fighter* MakeSkinnedFighter(const std::string& name, const glm::vec3& position)
    {
        Fighter* fighter = MakeFighter<Fighter>(name, position);
        fighter->Init(nullptr);
        fighter->InstantiateMesh(*LoadTemplate(SkinId));
        return fighter;
    }

    TestFightLevel* EnterFightLevel(bool fighting = true)
    {
        auto* level = engine::SceneObject::Create("Level")->AddComponent<TestFightLevel>();
        level->SetFightState(fighting);
        // This assignment is what makes the level current. Setting the field to null later takes
        // the fight level away again, though the object stays in the scene.
        gameData.AbstractCustomLevelInfo = level;
        return level;
    }

    void SetRewardedVideoSwitch(bool on)
    {
        std::string error;
        // Sets the field by its serialized name in the config object the container resolved, so
        // the value lasts until the next call.
        ASSERT_TRUE(engine::JsonRecord::FromJson({{"m_rvWeaponDestroyDamageObjects", on}}, *config, error)) << error;
    }

    int HeavyImpacts() { return engine::Haptics::Current().Count(engine::HapticImpact::Heavy); }

    // Members are destroyed in reverse order: the container goes before the engine, and the log
    // capture goes last.
    engine::LogCapture log;
    engine::Engine engine;
    engine::DiContainer container;
    GameDataModel gameData;
    std::shared_ptr<Game::GameInstaller> installer;
    engine::SignalBus* signals = nullptr;
    Game::GameConfig* config = nullptr;
    std::vector<std::string> killedNames;
    std::vector<std::shared_ptr<engine::Template>> variants;
};

} // namespace fighter_testing
