#include "PlayCommand.h"

#include "AdScenarioFile.h"
#include "AdWatcher.h"
#include "BootWatcher.h"
#include "ModuleWatcher.h"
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

namespace app {
namespace {

// Simulated seconds the boot may take before the run gives up on it.
constexpr double BootTimeLimit = 120.0;

std::unique_ptr<engine::IKeyValueStore> OpenProgress(const PlayOptions& options, std::ostream& out)
{
    const auto directory = engine::DataDirectory::Resolve(options.dataDir);
    if (!directory) return nullptr;
    auto store = engine::SqliteKeyValueStore::Open(*directory / engine::DataDirectory::StoreFileName);
    if (!store) return nullptr;
    if (options.fresh) {
        for (const std::string& key : store->Keys()) store->DeleteKey(key);
    }
    out << "Progress is kept in " << directory->string() << (options.fresh ? " (starting fresh)" : "") << "\n";
    return store;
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
    const auto progress = OpenProgress(options, out);
    if (!progress) return 1;

    engine::Engine engine;
    engine.Random().InitState(options.seed);
    Transcript transcript(out, engine.Time());
    Pinfray::Application application(*progress);
    BootWatcher watcher(engine, transcript);
    if (!SetUpDevice(options, application)) return 1;

    const auto started = std::chrono::steady_clock::now();
    application.Boot();
    engine::DiContainer& container = application.Context().Container();
    ModuleWatcher modules(container, transcript);
    AdWatcher ads(container, application.Sdks().ads, transcript);
    transcript.Line(fmt::format("start-up: {} waiters and {} sub-loaders bound",
        container.ResolveAll<Orvex::Modules::Core::Loading::IWaiter>().size(),
        container.ResolveAll<Orvex::Modules::Core::Loading::IAppSubLoader>().size()));
    const int frameLimit = static_cast<int>(BootTimeLimit / engine.Time().FrameStep());
    while (!watcher.BootDone() && engine.Time().FrameCount() < frameLimit) {
        engine.Step();
        watcher.Look();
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
    return 0;
}

} // namespace app
