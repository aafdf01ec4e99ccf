/*
 * Times three paths of the game flow on an engine with an in-memory store: a sub-level shown and
 * hidden, level lookups past the end of the catalogue, and the game data saved and loaded. The
 * first two share a fixture that loads the real config and starts a container over it, while the
 * third builds a smaller container of its own. In each, the bindings are made before Start, and
 * injection or loading comes after it.
 */
#include "GameTypes.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/levels/LevelLoader.h"

#include "framework/storage/Storage.h"
#include "modules/model/common/DataModel.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <benchmark/benchmark.h>

namespace GameFlowBench {

using namespace Orvex::GameCore;
using Modules::Core::Modules::Scripts::Model::Common::DataModel;
using Modules::Core::Modules::Scripts::Model::Common::LoadDataCommand;
using Modules::Core::Modules::Scripts::Model::Common::SaveDataCommand;
using Modules::Core::Modules::Scripts::Model::GameData::GameDataModel;

// The shipped game-core config with its catalogue, injected over an in-memory store.
class ShippedCatalogue {
public:
    ShippedCatalogue()
    {
        Pinfray::RegisterGameTypes();
        handle = engine.Extension<engine::AssetStore>().Load<GameCoreConfig>("Configs/GameCoreConfig");
        // A frame runs between the request and Result, so the load gets its chance to finish
        // before the pointer is read.
        engine.Step();
        config = handle.Result();
        container.Bind<engine::IKeyValueStore>().FromInstance(static_cast<engine::IKeyValueStore*>(&store));
        container.Bind<GameCoreConfig>().FromInstance(config);
        container.Bind<LevelResourceLoader::Factory>().AsSingle();
        container.Start();
        container.Inject(*config);
    }
    // A destructor body runs before the members go, so scene objects are destroyed while the
    // container, config and store they may point to still exist.
    ~ShippedCatalogue() { engine.Scenes().DestroyAll(); }

    // Members are destroyed in reverse order: the container goes first, then the handle and the
    // store, and the engine last.
    engine::Engine engine;
    engine::MemoryKeyValueStore store;
    engine::AssetHandle<GameCoreConfig> handle;
    GameCoreConfig* config = nullptr;
    engine::DiContainer container;
};

// One show and one hide of a loaded sub-level per iteration, with the frame that destroys it.
void BM_ShowAndHideSubLevel(benchmark::State& state)
{
    ShippedCatalogue run;
    auto* loader = engine::SceneObject::Create("LevelLoader")->AddComponent<LevelLoader>();
    run.container.Inject(static_cast<engine::Behaviour&>(*loader));
    loader->Load("fight_01_1", {});
    run.engine.Step();
    int shown = 0;
    for (auto _ : state) {
        // A null level adds nothing, so one failed show leaves the count below the iterations and
        // the check after the loop reports it.
        loader->Show("fight_01_1", [&](LevelInfo<>* level) { shown += level != nullptr; });
        loader->TryHideCurrentLevel();
        run.engine.Step();
    }
    if (shown != state.iterations()) state.SkipWithError("a show failed");
}
BENCHMARK(BM_ShowAndHideSubLevel)->Iterations(1000);

// Level lookups past the end of the catalogue through the half policy: a draw for every new
// index, the stored pick for a replay, and a lookup for a report.
void BM_RepeatPolicyLookups(benchmark::State& state)
{
    ShippedCatalogue run;
    LevelsConfig& levels = *run.config->GetLevelsConfig();
    // Starts one past the last level. With 30 levels the first iteration asks for 30 and then 29,
    // which is still in the catalogue; the second asks for 31 and then 30, the one just drawn.
    int index = static_cast<int>(levels.Levels.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(levels.GetLevelConfig(index));
        benchmark::DoNotOptimize(levels.GetLevelConfig(index - 1));
        benchmark::DoNotOptimize(levels.PeekLevelConfig(index));
        ++index;
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_RepeatPolicyLookups)->Iterations(10000);

void BM_GameDataSaveAndLoad(benchmark::State& state)
{
    engine::Engine engine;
    engine::MemoryKeyValueStore store;
    engine::DiContainer container;
    container.Bind<engine::IKeyValueStore>().FromInstance(static_cast<engine::IKeyValueStore*>(&store));
    container.Bind<Orvex::Storage::IStorage>().To<Orvex::Storage::Storage>().AsSingle();
    container.Bind<SaveDataCommand::Factory>().AsSingle();
    container.Bind<LoadDataCommand::Factory>().AsSingle();
    auto model = DataModel<>::BindData<GameDataModel>(container);
    container.Start();
    model->Load();
    // Filled after the first Load, so the first timed Save writes 20 gift ids, gift_0 to gift_19,
    // and 20 weapon sets.
    for (int i = 0; i < 20; ++i) {
        model->Data().PassedBonusProgressGiftIds.push_back("gift_" + std::to_string(i));
        model->Data().ShopItemsOrderWeaponSets.push_back("weapon_set_" + std::to_string(i));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(model->Save());
        benchmark::DoNotOptimize(model->Load());
    }
}
BENCHMARK(BM_GameDataSaveAndLoad);

} // namespace GameFlowBench
