#include "PlayCommand.h"

#include "AdScenarioFile.h"
#include "AdWatcher.h"
#include "Autopilot.h"
#include "BootWatcher.h"
#include "EventLog.h"
#include "FightWatcher.h"
#include "FinalWatcher.h"
#include "LoopWatcher.h"
#include "ModuleWatcher.h"
#include "ServicesWatcher.h"
#include "SessionWatcher.h"
#include "Transcript.h"

#include "Application.h"
#include "framework/loading/IAppSubLoader.h"
#include "framework/loading/IWaiter.h"
#include "modules/model/user/User.h"

#include "sdk/SdkStandIns.h"

#include "engine/core/Engine.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/ui/Device.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>

namespace app {
namespace {

// Simulated seconds the boot may take before the run gives up on it.
constexpr double BootTimeLimit = 120.0;
// Simulated seconds from the end of the boot to the first fight on the stage.
constexpr double FirstFightTimeLimit = 30.0;
// Long enough for the curtain to open over the first fight.
constexpr int FramesOnTheFirstFight = 60;
// Simulated seconds the loop may stay in one state before the run calls it stuck.
constexpr double StallLimit = 120.0;

std::unique_ptr<engine::IKeyValueStore> OpenProgress(const PlayOptions& options, const std::filesystem::path& directory, std::ostream& out)
{
    auto store = engine::SqliteKeyValueStore::Open(directory / engine::DataDirectory::StoreFileName);
    if (!store) return nullptr;
    // All keys or none: a run stopped half-way must not leave half a profile.
    if (options.fresh) {
        if (!store->DeleteAll()) return nullptr;
        // A new player is a new installation: the SDK's kept remote values go too.
        std::error_code ignored;
        std::filesystem::remove(directory / sdk::FirebaseSdk::ActivatedFileName, ignored);
    }
    out << "Progress is kept in " << directory.string() << (options.fresh ? " (starting fresh)" : "") << "\n";
    if (store->IsReadOnly()) out << "That folder is read-only: progress made in this run will not be saved\n";
    return store;
}

// The fetch fails at once unless a file says otherwise.
std::optional<sdk::FirebaseScenario> ReadRemoteConfig(const PlayOptions& options, std::ostream& out)
{
    sdk::FirebaseScenario scenario;
    if (options.remoteConfig.empty()) return scenario;
    std::ifstream stream(options.remoteConfig, std::ios::binary);
    if (!stream) {
        out << "Cannot read the remote config " << options.remoteConfig.string() << "\n";
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    std::string error;
    auto read = sdk::FirebaseScenario::FromJson(text, error);
    if (!read) out << "The remote config " << options.remoteConfig.string() << " is not usable: " << error << "\n";
    return read;
}

// The phone and the ad networks of this run, before anything boots.
bool SetUpDevice(const PlayOptions& options, Pinfray::Application& application)
{
    auto scenario = LoadAdScenario(options.ads);
    if (!scenario) return false;
    engine::Device::SetPlatform(options.platform == "iphone" ? engine::RuntimePlatform::IPhonePlayer : engine::RuntimePlatform::Android);
    if (!scenario->online) engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    application.Sdks().ads.SetScenario(std::move(*scenario));
    return true;
}

// Without levels to play: the run ends once the first fight is on the stage.
int StopAtTheFirstFight(engine::Engine& engine, const LoopWatcher& loop, ServicesWatcher& services, Transcript& transcript)
{
    const auto fightLimit = engine.Time().FrameCount() + static_cast<std::int64_t>(FirstFightTimeLimit / engine.Time().FrameStep());
    while (!loop.FightShown() && engine.Time().FrameCount() < fightLimit) {
        engine.Step();
        services.Look();
    }
    for (int frame = 0; frame < FramesOnTheFirstFight; ++frame) {
        engine.Step();
        services.Look();
    }
    transcript.Line(loop.FightShown() ? "no level to play: stopping at the first fight" : "the first fight never came; stopping");
    return loop.FightShown() ? 0 : 1;
}

// The autopilot plays until `levels` levels have ended and the loop is back in the menu, or
// until the loop stays in one state for too long.
int PlayLevels(int levels, engine::Engine& engine, engine::DiContainer& container, const LoopWatcher& loop, ServicesWatcher& services,
    Transcript& transcript)
{
    FightWatcher fights(container, engine.Time(), transcript);
    FinalWatcher finalStage(container, transcript);
    SessionWatcher session(container, transcript);
    Autopilot autopilot(container, engine, transcript);
    while (loop.LevelsPlayed() < levels || !loop.InMenu()) {
        if (engine.Time().UnscaledElapsed() - loop.LastChange() >= StallLimit) {
            transcript.Line(fmt::format("stuck for {:g} s in {}; stopping", StallLimit, loop.CurrentStateName()));
            return 1;
        }
        engine.Step();
        services.Look();
        fights.Look();
        finalStage.Look();
        autopilot.Look();
    }
    transcript.Line(fmt::format("{} {} played, {} won: stopping", loop.LevelsPlayed(), loop.LevelsPlayed() == 1 ? "level" : "levels", loop.LevelsWon()));
    return 0;
}

} // namespace

int Play(const PlayOptions& options, std::ostream& out)
{
    const auto directory = engine::DataDirectory::Resolve(options.dataDir);
    if (!directory) return 1;
    auto remoteConfig = ReadRemoteConfig(options, out);
    if (!remoteConfig) return 1;
    const auto progress = OpenProgress(options, *directory, out);
    if (!progress) return 1;

    const auto eventLog = EventLog::Open(*directory);
    if (!eventLog) return 1;

    engine::Engine engine;
    engine.Random().InitState(options.seed);
    Transcript transcript(out, engine.Time());
    Pinfray::Application application(*progress, std::make_unique<sdk::SdkStandIns>(*eventLog, std::move(*remoteConfig), *directory));
    BootWatcher watcher(engine, transcript);
    if (!SetUpDevice(options, application)) return 1;

    const auto started = std::chrono::steady_clock::now();
    application.Boot();
    engine::DiContainer& container = application.Context().Container();
    ModuleWatcher modules(container, transcript);
    ServicesWatcher services(container, *eventLog, transcript);
    AdWatcher ads(container, application.Sdks().ads, transcript);
    LoopWatcher loop(container, engine.Time(), transcript);
    transcript.Line(fmt::format("start-up: {} waiters and {} sub-loaders bound",
        container.ResolveAll<Orvex::Modules::Core::Loading::IWaiter>().size(),
        container.ResolveAll<Orvex::Modules::Core::Loading::IAppSubLoader>().size()));
    const int frameLimit = static_cast<int>(BootTimeLimit / engine.Time().FrameStep());
    while (!watcher.BootDone() && engine.Time().FrameCount() < frameLimit) {
        engine.Step();
        watcher.Look();
        services.Look();
    }
    if (!watcher.BootDone()) {
        transcript.Line("the boot did not finish; stopping");
        return 1;
    }
    transcript.Line(fmt::format("language '{}', {} frames per second asked for", application.Language(), engine.Time().TargetFrameRate()));
    if (auto* user = container.TryResolve<Modules::Core::Modules::Scripts::Model::User::User>())
        transcript.Line(fmt::format("player profile loaded: level {}, {} coins", user->Data().CurrentLevelIndex.Value() + 1, user->CoinsCount()));
    transcript.Line(fmt::format("boot finished: {} frames, {:.3f} s of game time", engine.Time().FrameCount(), engine.Time().Elapsed()));

    const int exitCode = options.levels > 0 ? PlayLevels(options.levels, engine, container, loop, services, transcript)
                                            : StopAtTheFirstFight(engine, loop, services, transcript);
    // The one line that differs from run to run.
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    out << fmt::format("wall time: {:.1f} ms for {:.3f} s of game time\n", wallSeconds * 1000.0, engine.Time().UnscaledElapsed());
    return exitCode;
}

} // namespace app
