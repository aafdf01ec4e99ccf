#include "PlayCommand.h"

#include "Transcript.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <fmt/format.h>

#include <chrono>

namespace app {

int Play(const PlayOptions& options, std::ostream& out)
{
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
