/*
 * Boots the whole application and times the stretch from the first fight to the menu of the next
 * level. The content is copied to a temporary folder, where each level file is replaced by one
 * holding a single component that reports a win a frame after it starts, so the time goes to the
 * game's own flow and not to fighting. An environment variable names that copy, so it has to be in
 * place before a game boots and to stay until the game is gone.
 */
#include "Application.h"
#include "GameTypes.h"
#include "game/flow/BaseGameState.h"
#include "game/flow/ILevelResult.h"
#include "game/flow/StateManagerProxy.h"
#include "game/flow/controllers/CustomLevelInfo.h"
#include "game/flow/data/GameDataModel.h"

#include "modules/model/user/User.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/di/Injector.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using GameDataModel = Modules::Core::Modules::Scripts::Model::GameData::GameDataModel;

// A fight sub-level that is won the frame after it shows.
class WonAtOnceLevel : public Game::CustomLevelInfo {
public:
    // Neither pointer is owned. Initialize and the routine use them unchecked, so injection has to
    // come first.
    void Inject(engine::Injector& injector) override
    {
        injector.Get(m_gameData);
        injector.Get(m_result);
    }
    void Initialize(Orvex::GameCore::LevelConfig* config) override
    {
        CustomLevelInfo::Initialize(config);
        // Published before the routine starts, so the level can already be found through the game
        // data when the win is reported.
        m_gameData->AbstractCustomLevelInfo = this;
        StartRoutine(ReportWin());
    }
    void DeInitialize() override
    {
        // Cleared ahead of the base's teardown, so the game data does not keep a pointer to a
        // level that is going away.
        m_gameData->AbstractCustomLevelInfo = nullptr;
        CustomLevelInfo::DeInitialize();
    }

private:
    engine::Routine ReportWin()
    {
        // Without this wait the win would be reported from inside Initialize, while the caller is
        // still setting the level up.
        co_await engine::NextFrame{};
        m_result->OnLevelComplete();
    }

    GameDataModel* m_gameData = nullptr;
    Orvex::GameCore::ILevelResult* m_result = nullptr;
};

// The shipped content with every sub-level won at once, read from a scratch copy.
class BenchContent {
public:
    BenchContent()
        : m_folder(std::filesystem::temp_directory_path() / "pinfray-bench-loop")
    {
        // A run that was cut short can leave its folder behind, and the copy below fails on files
        // that already exist.
        std::filesystem::remove_all(m_folder);
        std::filesystem::copy(engine::ContentFolder::Default(), m_folder, std::filesystem::copy_options::recursive);
        for (const auto& entry : std::filesystem::directory_iterator(m_folder / "levels")) {
            // The temporary stream truncates the file and closes it at the end of the statement.
            // The file's stem stays the level's name, and the nested braces make "components" a
            // list of one object.
            std::ofstream(entry.path()) << nlohmann::json{{"name", entry.path().stem().string()},
                {"components", {{{"$type", "Bench.WonAtOnceLevel, Bench"}}}}}.dump();
        }
        setenv("PINFRAY_CONTENT_DIR", m_folder.c_str(), 1);
        // The benchmark library may enter the benchmark more than once while it settles on an
        // iteration count, so a static initialiser keeps the registration to once per process.
        static const bool registered = [] {
            Pinfray::RegisterGameTypes();
            return engine::ComponentRegistry::Global().Register<WonAtOnceLevel, engine::Behaviour>("Bench.WonAtOnceLevel", "Bench");
        }();
        (void)registered;
    }
    ~BenchContent()
    {
        unsetenv("PINFRAY_CONTENT_DIR");
        std::filesystem::remove_all(m_folder);
    }

private:
    std::filesystem::path m_folder;
};

// A complete game with its own empty store, so no iteration starts from the progress of the one
// before.
struct LoopGame {
    LoopGame() { application.Boot(); }

    // Can be polled from the first frame, since a missing state manager, user, state or animator
    // just counts as no. Both the level index and the animator state must match, so neither one
    // changing ahead of the other ends the wait. The caller passes 1 after winning the first
    // level.
    bool InMenuOfLevel(int index)
    {
        auto& container = application.Context().Container();
        auto* hub = container.TryResolve<Orvex::GameCore::StateManagerProxy>();
        auto* user = container.TryResolve<Modules::Core::Modules::Scripts::Model::User::User>();
        Orvex::GameCore::BaseGameState* state = hub ? hub->CurrentState() : nullptr;
        return state && user && user->Data().CurrentLevelIndex.Value() == index && state->Animator()
            && state->Animator()->GetCurrentStateInfo(0).IsName("menu");
    }
    bool InFirstFight()
    {
        auto* hub = application.Context().Container().TryResolve<Orvex::GameCore::StateManagerProxy>();
        Orvex::GameCore::BaseGameState* state = hub ? hub->CurrentState() : nullptr;
        return state && state->Animator() && state->Animator()->GetCurrentStateInfo(0).IsName("sublevel_start");
    }

    // The application is built over the store, so it is declared last and destroyed first.
    engine::MemoryKeyValueStore store;
    engine::Engine engine;
    Pinfray::Application application{store};
};

// The first level's road, from its first fight on the stage (two fights won at once, the level
// complete with no result screen yet) back to the menu of the next level.
void BM_LevelRoad(benchmark::State& state)
{
    const BenchContent content;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<LoopGame>();
        game->engine.StepUntil([&] { return game->InFirstFight(); }, 2000);
        const std::int64_t start = game->engine.Time().FrameCount();
        state.ResumeTiming();
        game->engine.StepUntil([&] { return game->InMenuOfLevel(1); }, 2000);
        // Only the frames of the timed stretch are added. Two iterations of 300 and 310 frames
        // would show as 305, since the counter divides by the iterations.
        frames += game->engine.Time().FrameCount() - start;
        state.PauseTiming();
        // The teardown happens with the clock stopped, and the clock runs again before the loop
        // comes round.
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelRoad)->Unit(benchmark::kMillisecond);

} // namespace
