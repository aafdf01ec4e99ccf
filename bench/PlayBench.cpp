#include "ScratchFolder.h"

#include "PlayCommand.h"

#include "engine/ui/Device.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <regex>
#include <sstream>
#include <string>

namespace {

// Game seconds of a run, from its last line ("wall time: ... for 123.456 s of game time").
double GameSeconds(const std::string& transcript)
{
    static const std::regex last(R"(for ([0-9.]+) s of game time\n$)");
    std::smatch match;
    return std::regex_search(transcript, match, last) ? std::stod(match[1].str()) : 0.0;
}

// A whole `pinfray play --fresh --levels 10` session: boot, ten levels by the autopilot and the
// way back to the menu, with the transcript written to memory. The goal is at least 200 game
// seconds to the wall second.
void BM_PlayTenLevels(benchmark::State& state)
{
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::ScratchFolder folder;
        app::PlayOptions options;
        options.dataDir = folder.Path();
        options.fresh = true;
        options.seed = 7;
        options.levels = 10;
        std::ostringstream transcript;
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        const int exitCode = app::Play(options, transcript);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.PauseTiming();
        engine::Device::Reset();
        gameSeconds += GameSeconds(transcript.str());
        if (exitCode != 0) {
            state.SkipWithError("the session did not play its ten levels");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayTenLevels)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
