#include "PlayCommand.h"

#include "Transcript.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <fmt/format.h>

#include <chrono>

namespace app {

namespace {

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

} // namespace

int Play(const PlayOptions& options, std::ostream& out)
{
    const auto progress = OpenProgress(options, out);
    if (!progress) return 1;

    engine::Engine engine;
    engine.Random().InitState(options.seed);
    engine.Scenes().SetBuildList({{"Boot", nullptr}});

    Transcript transcript(out, engine.Time());
    engine.Scenes().SceneLoaded.Add([&](engine::Scene& scene, engine::LoadSceneMode) {
        transcript.Line(fmt::format("scene {} '{}' loaded with {} root objects", scene.BuildIndex(), scene.Name(), scene.RootCount()));
    });

    const auto started = std::chrono::steady_clock::now();
    engine.Scenes().LoadScene(0);
    const auto frames = static_cast<int>(options.seconds / engine.Time().FrameStep() + 0.5);
    engine.StepFrames(frames);
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    transcript.Line(fmt::format("ran {} frames, {:.3f} s of game time, in {:.1f} ms", engine.Time().FrameCount(),
        engine.Time().Elapsed(), wallSeconds * 1000.0));
    return 0;
}

} // namespace app
