#include "PlayCommand.h"

#include "AdScenarioFile.h"
#include "AdWatcher.h"
#include "BootWatcher.h"
#include "LoopWatcher.h"
#include "ModuleWatcher.h"
#include "EventLog.h"
#include "ServicesWatcher.h"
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
    LoopWatcher loop(container, transcript);
    transcript.Line(fmt::format("start-up: {} waiters and {} sub-loaders bound",
        container.ResolveAll<Orvex::Modules::Core::Loading::IWaiter>().size(),
        container.ResolveAll<Orvex::Modules::Core::Loading::IAppSubLoader>().size()));
    const int frameLimit = static_cast<int>(BootTimeLimit / engine.Time().FrameStep());
    while (!watcher.BootDone() && engine.Time().FrameCount() < frameLimit) {
        engine.Step();
        watcher.Look();
        services.Look();
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    if (!watcher.BootDone()) {
        transcript.Line("the boot did not finish; stopping");
        return 1;
    }
    transcript.Line(fmt::format("language '{}', {} frames per second asked for", application.Language(), engine.Time().TargetFrameRate()));
    if (auto* user = container.TryResolve<Modules::Core::Modules::Scripts::Model::User::User>())
        transcript.Line(fmt::format("player profile loaded: level {}, {} coins", user->Data().CurrentLevelIndex.Value() + 1, user->CoinsCount()));
    transcript.Line(fmt::format("boot finished: {} frames, {:.3f} s of game time, in {:.1f} ms", engine.Time().FrameCount(),
        engine.Time().Elapsed(), wallSeconds * 1000.0));

    // There is no fight to play yet: the run ends once the first one is on the stage.
    const int fightLimit = engine.Time().FrameCount() + static_cast<int>(FirstFightTimeLimit / engine.Time().FrameStep());
    while (!loop.FightShown() && engine.Time().FrameCount() < fightLimit) {
        engine.Step();
        services.Look();
    }
    for (int frame = 0; frame < FramesOnTheFirstFight; ++frame) {
        engine.Step();
        services.Look();
    }
    transcript.Line(loop.FightShown() ? "no fight can be played yet: stopping at the first one" : "the first fight never came; stopping");
    return loop.FightShown() ? 0 : 1;
}

} // namespace app
