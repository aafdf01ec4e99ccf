#pragma once

#include "../flow/controllers/FightLevelFixture.h"

#include "game/final/FinalController.h"
#include "game/final/FinalTargetController.h"
#include "game/final/FinalTargetPart.h"
#include "game/final/FinalTargetsConfig.h"
#include "game/final/catapult/CatapultController.h"
#include "game/flow/data/GameDataModel.h"

#include "framework/storage/Storage.h"
#include "modules/model/common/LoadDataCommand.h"
#include "modules/model/common/SaveDataCommand.h"

#include "engine/serialization/JsonRecord.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <nlohmann/json.hpp>

#include <string>

namespace final_testing {

namespace Common = Modules::Core::Modules::Scripts::Model::Common;

using namespace controller_testing;

// The shipped final stage (catapult, target anchor, miss point) of a flat test level, with the
// game data kept in an in-memory store and the shipped final-stage tuning.
class FinalStageTest : public FightLevelTest {
protected:
    static constexpr const char* FinalStageId = "4f1c0b9e7a2d4e6c8b3a5d7f9e1c2b4a";
    static constexpr const char* GameDataKey = "Modules.Core.Modules.Scripts.Model.GameData.GameDataModel";

    FinalStageTest()
    {
        container.Bind<engine::IKeyValueStore>().FromInstance(&store);
        container.Bind<Orvex::Storage::IStorage>().To<Orvex::Storage::Storage>().AsSingle();
        container.Bind<Common::SaveDataCommand::Factory>().AsSingle();
        container.Bind<Common::LoadDataCommand::Factory>().AsSingle();
        container.Inject(static_cast<Common::DataModel<>&>(gameData));
        gameData.Load();
        finalConfig = container.TryResolve<Game::FinalTargetsConfig>();
        EXPECT_NE(finalConfig, nullptr);
    }

    // The final stage under a flat level of `bots` bots; the player at `levelIndex` on the last
    // of the level's two sub-levels.
    TestCustomLevel* MakeFinalLevel(int bots, int levelIndex)
    {
        TestCustomLevel* level = MakeLevel(bots);
        user.Data().CurrentLevelIndex.SetValue(levelIndex);
        user.Data().CurrentSubLevel.SetValue(1);
        stage = LoadTemplate(FinalStageId)->Instantiate(container, &level->GetTransform());
        finalController = stage->GetComponent<Game::FinalController>();
        return level;
    }

    // A stand-alone final stage, as the level's set-up would prepare it.
    Game::FinalController* MakeStage()
    {
        stage = LoadTemplate(FinalStageId)->Instantiate(container);
        finalController = stage->GetComponent<Game::FinalController>();
        return finalController;
    }

    // The game data as stored.
    nlohmann::ordered_json Stored() const
    {
        const std::string text = store.GetString(GameDataKey);
        return text.empty() ? nlohmann::ordered_json::object() : nlohmann::ordered_json::parse(text);
    }
    int StoredRemaining() const { return Stored().value("CurrentFinalTargetRemainingParts", -100); }
    int StoredIndex() const { return Stored().value("CurrentFinalTargetIndex", -100); }

    // Standing parts of the created target.
    int TargetParts() const
    {
        Game::FinalTargetController* target = finalController ? finalController->TargetController() : nullptr;
        return target ? static_cast<int>(target->FinalTargetParts().size()) : -1;
    }

    void WithConfig(const nlohmann::ordered_json& fields)
    {
        // A record reads into fresh defaults: the shipped values stay where the test sets none.
        nlohmann::ordered_json values = engine::JsonRecord::ToJson(*finalConfig);
        values.update(fields);
        std::string error;
        ASSERT_TRUE(engine::JsonRecord::FromJson(values, *finalConfig, error)) << error;
    }

    engine::MemoryKeyValueStore store;
    Game::FinalTargetsConfig* finalConfig = nullptr;
    engine::SceneObject* stage = nullptr;
    Game::FinalController* finalController = nullptr;
};

} // namespace final_testing
